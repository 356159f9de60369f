// league_file_replay_test.cpp - the league file fuzz target's corpus,
// replayed.
#define LLVMFuzzerTestOneInput league_file_fuzz_entry
#include "fuzz/league_file_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, LeagueFile)
{
    EXPECT_GT(replay_fuzz_corpus("league_file_fuzz", league_file_fuzz_entry), 0u);
}
