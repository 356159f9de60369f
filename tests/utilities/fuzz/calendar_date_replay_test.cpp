// calendar_date_replay_test.cpp - the calendar date fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput calendar_date_fuzz_entry
#include "fuzz/calendar_date_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, CalendarDate)
{
    EXPECT_GT(replay_fuzz_corpus("calendar_date_fuzz", calendar_date_fuzz_entry), 0u);
}
