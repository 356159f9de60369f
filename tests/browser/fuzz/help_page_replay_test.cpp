// help_page_replay_test.cpp - the fuzz corpus of the fetched help pages, replayed.
#define HELP_PAGE_FUZZ_REPLAY
#define LLVMFuzzerTestOneInput help_page_fuzz_entry
#include "fuzz/help_page_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"
#include "support/test_home.h"

TEST(FuzzCorpus, FetchedHelpPages)
{
    TEST_HOME home;
    EXPECT_GT(replay_fuzz_corpus("help_page_fuzz", help_page_fuzz_entry), 0u);
}
