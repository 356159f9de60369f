// staff_records_replay_test.cpp - the staff records fuzz target's corpus,
// replayed.
#define STAFF_RECORDS_FUZZ_REPLAY
#define LLVMFuzzerTestOneInput staff_records_fuzz_entry
#include "fuzz/staff_records_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"
#include "support/test_home.h"

TEST(FuzzCorpus, StaffRecords)
{
    // Declared first so that the home lasts through the whole replay. A count of zero fails, so a
    // missing or empty corpus cannot pass unnoticed.
    TEST_HOME home;
    EXPECT_GT(replay_fuzz_corpus("staff_records_fuzz", staff_records_fuzz_entry), 0u);
}
