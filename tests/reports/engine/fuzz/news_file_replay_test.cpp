// news_file_replay_test.cpp - the news file fuzz target's corpus, replayed.
#define NEWS_FILE_FUZZ_REPLAY
#define LLVMFuzzerTestOneInput news_file_fuzz_entry
#include "fuzz/news_file_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, NewsFile)
{
    EXPECT_GT(replay_fuzz_corpus("news_file_fuzz", news_file_fuzz_entry), 0u);
}
