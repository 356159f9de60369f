// text_file_replay_test.cpp - the text file fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput text_file_fuzz_entry
#include "fuzz/text_file_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, TextFile)
{
    EXPECT_GT(replay_fuzz_corpus("text_file_fuzz", text_file_fuzz_entry), 0u);
}
