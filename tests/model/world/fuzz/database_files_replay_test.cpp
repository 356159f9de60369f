// database_files_replay_test.cpp - the league record files' fuzz corpus,
// replayed.
#define LLVMFuzzerTestOneInput database_files_fuzz_entry
#include "fuzz/database_files_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, DatabaseFiles)
{
    EXPECT_GT(replay_fuzz_corpus("database_files_fuzz", database_files_fuzz_entry), 0u);
}
