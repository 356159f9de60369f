// people_records_replay_test.cpp - the people records fuzz target's corpus,
// replayed.
#define LLVMFuzzerTestOneInput people_records_fuzz_entry
#include "fuzz/people_records_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, PeopleRecords)
{
    EXPECT_GT(replay_fuzz_corpus("people_records_fuzz", people_records_fuzz_entry), 0u);
}
