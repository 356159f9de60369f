// geography_records_replay_test.cpp - the nation, city and region readers'
// fuzz corpus, replayed.
#define LLVMFuzzerTestOneInput geography_records_fuzz_entry
#include "fuzz/geography_records_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, GeographyRecords)
{
    EXPECT_GT(replay_fuzz_corpus("geography_records_fuzz", geography_records_fuzz_entry), 0u);
}
