// option_list_replay_test.cpp - the option list fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput option_list_fuzz_entry
#include "fuzz/option_list_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, OptionList)
{
    EXPECT_GT(replay_fuzz_corpus("option_list_fuzz", option_list_fuzz_entry), 0u);
}
