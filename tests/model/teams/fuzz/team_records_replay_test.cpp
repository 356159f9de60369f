// team_records_replay_test.cpp - the team records fuzz target's corpus,
// replayed.
#define LLVMFuzzerTestOneInput team_records_fuzz_entry
#include "fuzz/team_records_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, TeamRecords)
{
    EXPECT_GT(replay_fuzz_corpus("team_records_fuzz", team_records_fuzz_entry), 0u);
}
