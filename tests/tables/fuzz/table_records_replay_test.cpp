// table_records_replay_test.cpp - the table records fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput table_records_fuzz_entry
#include "fuzz/table_records_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, TableRecords)
{
    EXPECT_GT(replay_fuzz_corpus("table_records_fuzz", table_records_fuzz_entry), 0u);
}
