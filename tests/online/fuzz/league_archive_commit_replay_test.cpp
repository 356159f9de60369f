// league_archive_commit_replay_test.cpp - the fuzz corpus of the web-space league archive's commit, replayed.
#define LEAGUE_ARCHIVE_COMMIT_FUZZ_REPLAY
#define LLVMFuzzerTestOneInput league_archive_commit_fuzz_entry
#include "fuzz/league_archive_commit_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"
#include "support/test_home.h"

TEST(FuzzCorpus, LeagueArchiveCommit)
{
    TEST_HOME home;
    EXPECT_GT(replay_fuzz_corpus("league_archive_commit_fuzz", league_archive_commit_fuzz_entry), 0u);
}
