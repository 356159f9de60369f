// raw_image_replay_test.cpp - the raw image fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput raw_image_fuzz_entry
#include "fuzz/raw_image_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, RawImage)
{
    EXPECT_GT(replay_fuzz_corpus("raw_image_fuzz", raw_image_fuzz_entry), 0u);
}
