// parameter_replay_test.cpp - the parameter fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput parameter_fuzz_entry
#include "fuzz/parameter_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, Parameter)
{
    EXPECT_GT(replay_fuzz_corpus("parameter_fuzz", parameter_fuzz_entry), 0u);
}
