// replay_file_replay_test.cpp - the replay reader's fuzz corpus, replayed.
#define LLVMFuzzerTestOneInput replay_file_fuzz_entry
#include "fuzz/replay_file_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, ReplayFile)
{
    EXPECT_GT(replay_fuzz_corpus("replay_file_fuzz", replay_file_fuzz_entry), 0u);
}
