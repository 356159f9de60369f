// page_links_replay_test.cpp - the page links fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput page_links_fuzz_entry
#include "fuzz/page_links_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, PageLinks)
{
    EXPECT_GT(replay_fuzz_corpus("page_links_fuzz", page_links_fuzz_entry), 0u);
}
