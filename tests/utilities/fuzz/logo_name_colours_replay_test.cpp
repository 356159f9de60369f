// logo_name_colours_replay_test.cpp - the logo name colour fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput logo_name_colours_fuzz_entry
#include "fuzz/logo_name_colours_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, LogoNameColours)
{
    EXPECT_GT(replay_fuzz_corpus("logo_name_colours_fuzz", logo_name_colours_fuzz_entry), 0u);
}
