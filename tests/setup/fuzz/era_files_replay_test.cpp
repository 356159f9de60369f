// era_files_replay_test.cpp - the fuzz corpus of the era file readers,
// replayed.
#define ERA_FILES_FUZZ_REPLAY
#define LLVMFuzzerTestOneInput era_files_fuzz_entry
#include "fuzz/era_files_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"
#include "support/test_home.h"

TEST(FuzzCorpus, EraFiles)
{
    TEST_HOME home;
    EXPECT_GT(replay_fuzz_corpus("era_files_fuzz", era_files_fuzz_entry), 0u);
}
