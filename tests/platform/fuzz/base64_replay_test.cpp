// base64_replay_test.cpp - the base64 fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput base64_fuzz_entry
#include "fuzz/base64_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, Base64)
{
    EXPECT_GT(replay_fuzz_corpus("base64_fuzz", base64_fuzz_entry), 0u);
}
