// packed_historical_replay_test.cpp - the fuzz corpus of the packed
// historical database reader, replayed.
#define PACKED_HISTORICAL_FUZZ_REPLAY
#define LLVMFuzzerTestOneInput packed_historical_fuzz_entry
#include "fuzz/packed_historical_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"
#include "support/test_home.h"

TEST(FuzzCorpus, PackedHistoricalDatabase)
{
    TEST_HOME home;
    EXPECT_GT(replay_fuzz_corpus("packed_historical_fuzz", packed_historical_fuzz_entry), 0u);
}
