// config_file_replay_test.cpp - the settings file fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput config_file_fuzz_entry
#include "fuzz/config_file_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, ConfigFile)
{
    EXPECT_GT(replay_fuzz_corpus("config_file_fuzz", config_file_fuzz_entry), 0u);
}
