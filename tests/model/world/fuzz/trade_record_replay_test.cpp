// trade_record_replay_test.cpp - the trade record fuzz target's corpus,
// replayed.
#define LLVMFuzzerTestOneInput trade_record_fuzz_entry
#include "fuzz/trade_record_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, TradeRecord)
{
    EXPECT_GT(replay_fuzz_corpus("trade_record_fuzz", trade_record_fuzz_entry), 0u);
}
