// world_template_replay_test.cpp - the world template reader's fuzz corpus,
// replayed.
#define WORLD_TEMPLATE_FUZZ_REPLAY
#define LLVMFuzzerTestOneInput world_template_fuzz_entry
#include "fuzz/world_template_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, WorldTemplate)
{
    EXPECT_GT(replay_fuzz_corpus("world_template_fuzz", world_template_fuzz_entry), 0u);
}
