// pcx_replay_test.cpp - the PCX fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput pcx_fuzz_entry
#include "fuzz/pcx_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, Pcx)
{
    EXPECT_GT(replay_fuzz_corpus("pcx_fuzz", pcx_fuzz_entry), 0u);
}
