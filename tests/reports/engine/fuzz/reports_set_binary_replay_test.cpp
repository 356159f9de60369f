// reports_set_binary_replay_test.cpp - the report set binary fuzz target's
// corpus, replayed.
#define LLVMFuzzerTestOneInput reports_set_binary_fuzz_entry
#include "fuzz/reports_set_binary_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, ReportsSetBinary)
{
    EXPECT_GT(replay_fuzz_corpus("reports_set_binary_fuzz", reports_set_binary_fuzz_entry), 0u);
}
