// historical_moves_replay_test.cpp - the fuzz corpus of the packed move and
// lineup readers, replayed.
#define HISTORICAL_MOVES_FUZZ_REPLAY
#define LLVMFuzzerTestOneInput historical_moves_fuzz_entry
#include "fuzz/historical_moves_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"
#include "support/test_home.h"

TEST(FuzzCorpus, HistoricalMoves)
{
    TEST_HOME home;
    EXPECT_GT(replay_fuzz_corpus("historical_moves_fuzz", historical_moves_fuzz_entry), 0u);
}
