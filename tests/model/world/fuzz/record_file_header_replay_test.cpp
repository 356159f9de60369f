// record_file_header_replay_test.cpp - the record-file header fuzz target's
// corpus, replayed.
#define LLVMFuzzerTestOneInput record_file_header_fuzz_entry
#include "fuzz/record_file_header_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, RecordFileHeader)
{
    EXPECT_GT(replay_fuzz_corpus("record_file_header_fuzz", record_file_header_fuzz_entry), 0u);
}
