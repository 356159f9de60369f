// addon_list_replay_test.cpp - the add-on list fuzz target's corpus,
// replayed.
#define LLVMFuzzerTestOneInput addon_list_fuzz_entry
#include "fuzz/addon_list_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, AddonList)
{
    EXPECT_GT(replay_fuzz_corpus("addon_list_fuzz", addon_list_fuzz_entry), 0u);
}
