// historical_csv_replay_test.cpp - the fuzz corpus of the historical CSV tables, replayed.
#define HISTORICAL_CSV_FUZZ_REPLAY
#define LLVMFuzzerTestOneInput historical_csv_fuzz_entry
#include "fuzz/historical_csv_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"
#include "support/test_home.h"

TEST(FuzzCorpus, HistoricalCsvTables)
{
    TEST_HOME home;
    EXPECT_GT(replay_fuzz_corpus("historical_csv_fuzz", historical_csv_fuzz_entry), 0u);
}
