// news_markup_replay_test.cpp - the news markup fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput news_markup_fuzz_entry
#include "fuzz/news_markup_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, NewsMarkup)
{
    EXPECT_GT(replay_fuzz_corpus("news_markup_fuzz", news_markup_fuzz_entry), 0u);
}
