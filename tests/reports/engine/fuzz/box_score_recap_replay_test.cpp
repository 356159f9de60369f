// box_score_recap_replay_test.cpp - the recap reader fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput box_score_recap_fuzz_entry
#include "fuzz/box_score_recap_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, BoxScoreRecap)
{
    EXPECT_GT(replay_fuzz_corpus("box_score_recap_fuzz", box_score_recap_fuzz_entry), 0u);
}
