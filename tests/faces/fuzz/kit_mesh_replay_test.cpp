// kit_mesh_replay_test.cpp - the kit mesh fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput kit_mesh_fuzz_entry
#include "fuzz/kit_mesh_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, KitMesh)
{
    EXPECT_GT(replay_fuzz_corpus("kit_mesh_fuzz", kit_mesh_fuzz_entry), 0u);
}
