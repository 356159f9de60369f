// ongoing_story_replay_test.cpp - the running story fuzz target's corpus,
// replayed.
#define LLVMFuzzerTestOneInput ongoing_story_fuzz_entry
#include "fuzz/ongoing_story_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, OngoingStory)
{
    EXPECT_GT(replay_fuzz_corpus("ongoing_story_fuzz", ongoing_story_fuzz_entry), 0u);
}
