// schedule_file_replay_test.cpp - the schedule file fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput schedule_file_fuzz_entry
#include "fuzz/schedule_file_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, ScheduleFile)
{
    EXPECT_GT(replay_fuzz_corpus("schedule_file_fuzz", schedule_file_fuzz_entry), 0u);
}
