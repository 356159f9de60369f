// text_box_replay_test.cpp - the text box fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput text_box_fuzz_entry
#include "fuzz/text_box_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, TextBox)
{
    EXPECT_GT(replay_fuzz_corpus("text_box_fuzz", text_box_fuzz_entry), 0u);
}
