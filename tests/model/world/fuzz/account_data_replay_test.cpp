// account_data_replay_test.cpp - the account data fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput account_data_fuzz_entry
#include "fuzz/account_data_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, AccountData)
{
    EXPECT_GT(replay_fuzz_corpus("account_data_fuzz", account_data_fuzz_entry), 0u);
}
