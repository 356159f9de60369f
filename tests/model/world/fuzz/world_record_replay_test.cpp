// world_record_replay_test.cpp - the world reader's fuzz corpus, replayed.
#define LLVMFuzzerTestOneInput world_record_fuzz_entry
#include "fuzz/world_record_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, WorldRecord)
{
    EXPECT_GT(replay_fuzz_corpus("world_record_fuzz", world_record_fuzz_entry), 0u);
}
