// local_user_replay_test.cpp - the local user fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput local_user_fuzz_entry
#include "fuzz/local_user_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, LocalUser)
{
    EXPECT_GT(replay_fuzz_corpus("local_user_fuzz", local_user_fuzz_entry), 0u);
}
