// vcdiff_decode_replay_test.cpp - the VCDIFF deltas fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput vcdiff_decode_fuzz_entry
#include "fuzz/vcdiff_decode_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, VcdiffDecode)
{
    EXPECT_GT(replay_fuzz_corpus("vcdiff_decode_fuzz", vcdiff_decode_fuzz_entry), 0u);
}
