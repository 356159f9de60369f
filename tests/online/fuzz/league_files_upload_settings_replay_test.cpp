// league_files_upload_settings_replay_test.cpp - the upload dialog's
// settings file fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput league_files_upload_settings_fuzz_entry
#include "fuzz/league_files_upload_settings_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, LeagueFilesUploadSettings)
{
    EXPECT_GT(replay_fuzz_corpus("league_files_upload_settings_fuzz", league_files_upload_settings_fuzz_entry), 0u);
}
