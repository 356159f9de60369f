// html_parser_replay_test.cpp - the html parser fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput html_parser_fuzz_entry
#include "fuzz/html_parser_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, HtmlParser)
{
    EXPECT_GT(replay_fuzz_corpus("html_parser_fuzz", html_parser_fuzz_entry), 0u);
}
