// http_request_replay_test.cpp - the HTTP request fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput http_request_fuzz_entry
#include "fuzz/http_request_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, HttpRequest)
{
    EXPECT_GT(replay_fuzz_corpus("http_request_fuzz", http_request_fuzz_entry), 0u);
}
