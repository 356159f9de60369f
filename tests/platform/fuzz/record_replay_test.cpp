// record_replay_test.cpp - the record fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput record_fuzz_entry
#include "fuzz/record_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, Record)
{
    EXPECT_GT(replay_fuzz_corpus("record_fuzz", record_fuzz_entry), 0u);
}
