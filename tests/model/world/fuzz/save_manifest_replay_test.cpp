// save_manifest_replay_test.cpp - the save file list fuzz target's corpus,
// replayed.
#define LLVMFuzzerTestOneInput save_manifest_fuzz_entry
#include "fuzz/save_manifest_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, SaveManifest)
{
    EXPECT_GT(replay_fuzz_corpus("save_manifest_fuzz", save_manifest_fuzz_entry), 0u);
}
