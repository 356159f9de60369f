// jpeg_replay_test.cpp - the JPEG fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput jpeg_fuzz_entry
#include "fuzz/jpeg_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, Jpeg)
{
    EXPECT_GT(replay_fuzz_corpus("jpeg_fuzz", jpeg_fuzz_entry), 0u);
}
