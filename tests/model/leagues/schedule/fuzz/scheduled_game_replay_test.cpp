// scheduled_game_replay_test.cpp - the scheduled game fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput scheduled_game_fuzz_entry
#include "fuzz/scheduled_game_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, ScheduledGame)
{
    EXPECT_GT(replay_fuzz_corpus("scheduled_game_fuzz", scheduled_game_fuzz_entry), 0u);
}
