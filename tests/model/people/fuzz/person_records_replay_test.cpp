// person_records_replay_test.cpp - the person records fuzz target's corpus,
// replayed.
#define LLVMFuzzerTestOneInput person_records_fuzz_entry
#include "fuzz/person_records_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, PersonRecords)
{
    EXPECT_GT(replay_fuzz_corpus("person_records_fuzz", person_records_fuzz_entry), 0u);
}
