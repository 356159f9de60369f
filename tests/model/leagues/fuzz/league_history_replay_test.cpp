// league_history_replay_test.cpp - the league history fuzz target's corpus,
// replayed.
#define LLVMFuzzerTestOneInput league_history_fuzz_entry
#include "fuzz/league_history_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, LeagueHistory)
{
    EXPECT_GT(replay_fuzz_corpus("league_history_fuzz", league_history_fuzz_entry), 0u);
}
