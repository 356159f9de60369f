// online_reply_replay_test.cpp - the league server reply fuzz target's
// corpus, replayed.
#define LLVMFuzzerTestOneInput online_reply_fuzz_entry
#include "fuzz/online_reply_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, OnlineReply)
{
    EXPECT_GT(replay_fuzz_corpus("online_reply_fuzz", online_reply_fuzz_entry), 0u);
}
