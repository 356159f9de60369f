// player_records_replay_test.cpp - the player records fuzz target's corpus,
// replayed.
#define LLVMFuzzerTestOneInput player_records_fuzz_entry
#include "fuzz/player_records_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, PlayerRecords)
{
    EXPECT_GT(replay_fuzz_corpus("player_records_fuzz", player_records_fuzz_entry), 0u);
}
