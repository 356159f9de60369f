// game_log_replay_test.cpp - the game log reader fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput game_log_fuzz_entry
#include "fuzz/game_log_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, GameLog)
{
    EXPECT_GT(replay_fuzz_corpus("game_log_fuzz", game_log_fuzz_entry), 0u);
}
