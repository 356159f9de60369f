// bb_card_set_replay_test.cpp - the fuzz corpus of card template sets and their file names, replayed.
#define BB_CARD_SET_FUZZ_REPLAY
#define LLVMFuzzerTestOneInput bb_card_set_fuzz_entry
#include "fuzz/bb_card_set_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"
#include "support/test_home.h"

TEST(FuzzCorpus, CardSetsAndTheirNames)
{
    TEST_HOME home;
    EXPECT_GT(replay_fuzz_corpus("bb_card_set_fuzz", bb_card_set_fuzz_entry), 0u);
}
