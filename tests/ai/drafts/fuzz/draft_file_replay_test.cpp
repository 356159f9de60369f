// draft_file_replay_test.cpp - the fuzz corpus of the draft order file
// reader, replayed.
#define DRAFT_FILE_FUZZ_REPLAY
#define LLVMFuzzerTestOneInput draft_file_fuzz_entry
#include "fuzz/draft_file_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"
#include "support/test_home.h"

TEST(FuzzCorpus, DraftFile)
{
    TEST_HOME home;
    EXPECT_GT(replay_fuzz_corpus("draft_file_fuzz", draft_file_fuzz_entry), 0u);
}
