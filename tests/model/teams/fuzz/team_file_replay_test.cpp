// team_file_replay_test.cpp - the single-team file fuzz target's corpus,
// replayed.
#define LLVMFuzzerTestOneInput team_file_fuzz_entry
#include "fuzz/team_file_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, TeamFile)
{
    EXPECT_GT(replay_fuzz_corpus("team_file_fuzz", team_file_fuzz_entry), 0u);
}
