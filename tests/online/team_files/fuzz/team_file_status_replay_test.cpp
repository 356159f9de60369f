// team_file_status_replay_test.cpp - the team-file status fuzz target's
// corpus, replayed.
#define LLVMFuzzerTestOneInput team_file_status_fuzz_entry
#include "fuzz/team_file_status_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, TeamFileStatus)
{
    EXPECT_GT(replay_fuzz_corpus("team_file_status_fuzz", team_file_status_fuzz_entry), 0u);
}
