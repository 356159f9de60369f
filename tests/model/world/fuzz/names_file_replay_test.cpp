// names_file_replay_test.cpp - the names file reader's fuzz corpus,
// replayed.
#define LLVMFuzzerTestOneInput names_file_fuzz_entry
#include "fuzz/names_file_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, NamesFile)
{
    EXPECT_GT(replay_fuzz_corpus("names_file_fuzz", names_file_fuzz_entry), 0u);
}
