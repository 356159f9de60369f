// csv_exchange_replay_test.cpp - the fuzz corpus of the CSV exchange, statistics and projection imports, replayed.
#define CSV_EXCHANGE_FUZZ_REPLAY
#define LLVMFuzzerTestOneInput csv_exchange_fuzz_entry
#include "fuzz/csv_exchange_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"
#include "support/test_home.h"

TEST(FuzzCorpus, CsvExchangeFiles)
{
    TEST_HOME home;
    EXPECT_GT(replay_fuzz_corpus("csv_exchange_fuzz", csv_exchange_fuzz_entry), 0u);
}
