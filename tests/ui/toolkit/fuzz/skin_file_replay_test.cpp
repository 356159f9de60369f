// skin_file_replay_test.cpp - the skin file fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput skin_file_fuzz_entry
#include "fuzz/skin_file_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, SkinFile)
{
    EXPECT_GT(replay_fuzz_corpus("skin_file_fuzz", skin_file_fuzz_entry), 0u);
}
