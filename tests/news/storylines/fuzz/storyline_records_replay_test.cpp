// storyline_records_replay_test.cpp - the storyline records fuzz target's
// corpus, replayed.
#define LLVMFuzzerTestOneInput storyline_records_fuzz_entry
#include "fuzz/storyline_records_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, StorylineRecords)
{
    EXPECT_GT(replay_fuzz_corpus("storyline_records_fuzz", storyline_records_fuzz_entry), 0u);
}
