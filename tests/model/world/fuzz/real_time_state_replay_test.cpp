// real_time_state_replay_test.cpp - the real-time state reader's fuzz
// corpus, replayed.
#define LLVMFuzzerTestOneInput real_time_state_fuzz_entry
#include "fuzz/real_time_state_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, RealTimeState)
{
    EXPECT_GT(replay_fuzz_corpus("real_time_state_fuzz", real_time_state_fuzz_entry), 0u);
}
