// saved_games_replay_test.cpp - the saved-games reader's fuzz corpus,
// replayed.
#define LLVMFuzzerTestOneInput saved_games_fuzz_entry
#include "fuzz/saved_games_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, SavedGames)
{
    EXPECT_GT(replay_fuzz_corpus("saved_games_fuzz", saved_games_fuzz_entry), 0u);
}
