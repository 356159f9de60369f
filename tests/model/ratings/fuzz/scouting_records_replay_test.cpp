// scouting_records_replay_test.cpp - the scouting records fuzz target's
// corpus, replayed.
#define LLVMFuzzerTestOneInput scouting_records_fuzz_entry
#include "fuzz/scouting_records_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, ScoutingRecords)
{
    EXPECT_GT(replay_fuzz_corpus("scouting_records_fuzz", scouting_records_fuzz_entry), 0u);
}
