// png_replay_test.cpp - the PNG fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput png_fuzz_entry
#include "fuzz/png_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, Png)
{
    EXPECT_GT(replay_fuzz_corpus("png_fuzz", png_fuzz_entry), 0u);
}
