// injury_text_replay_test.cpp - the injury text readers' fuzz corpus,
// replayed.
#define LLVMFuzzerTestOneInput injury_text_fuzz_entry
#include "fuzz/injury_text_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, InjuryText)
{
    EXPECT_GT(replay_fuzz_corpus("injury_text_fuzz", injury_text_fuzz_entry), 0u);
}
