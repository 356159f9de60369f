// gunzip_replay_test.cpp - the gunzip fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput gunzip_fuzz_entry
#include "fuzz/gunzip_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, Gunzip)
{
    EXPECT_GT(replay_fuzz_corpus("gunzip_fuzz", gunzip_fuzz_entry), 0u);
}
