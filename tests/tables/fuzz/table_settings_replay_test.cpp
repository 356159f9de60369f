// table_settings_replay_test.cpp - the table settings fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput table_settings_fuzz_entry
#include "fuzz/table_settings_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, TableSettings)
{
    EXPECT_GT(replay_fuzz_corpus("table_settings_fuzz", table_settings_fuzz_entry), 0u);
}
