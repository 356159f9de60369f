// http_cdata_replay_test.cpp - the CDATA cut fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput http_cdata_fuzz_entry
#include "fuzz/http_cdata_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, HttpCdata)
{
    EXPECT_GT(replay_fuzz_corpus("http_cdata_fuzz", http_cdata_fuzz_entry), 0u);
}
