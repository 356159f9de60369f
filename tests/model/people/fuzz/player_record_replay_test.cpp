// player_record_replay_test.cpp - the player record fuzz target's corpus,
// replayed.
#define LLVMFuzzerTestOneInput player_record_fuzz_entry
#include "fuzz/player_record_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, PlayerRecord)
{
    EXPECT_GT(replay_fuzz_corpus("player_record_fuzz", player_record_fuzz_entry), 0u);
}
