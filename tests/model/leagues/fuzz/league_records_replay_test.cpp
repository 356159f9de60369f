// league_records_replay_test.cpp - the league records fuzz target's corpus,
// replayed.
#define LLVMFuzzerTestOneInput league_records_fuzz_entry
#include "fuzz/league_records_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, LeagueRecords)
{
    EXPECT_GT(replay_fuzz_corpus("league_records_fuzz", league_records_fuzz_entry), 0u);
}
