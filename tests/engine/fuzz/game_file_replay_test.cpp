// game_file_replay_test.cpp - the game record reader's fuzz corpus,
// replayed.
#define LLVMFuzzerTestOneInput game_file_fuzz_entry
#include "fuzz/game_file_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, GameFile)
{
    EXPECT_GT(replay_fuzz_corpus("game_file_fuzz", game_file_fuzz_entry), 0u);
}
