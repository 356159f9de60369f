// tar_replay_test.cpp - the tar fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput tar_fuzz_entry
#include "fuzz/tar_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, Tar)
{
    EXPECT_GT(replay_fuzz_corpus("tar_fuzz", tar_fuzz_entry), 0u);
}
