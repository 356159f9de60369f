// picture_template_replay_test.cpp - the picture template fuzz target's
// corpus, replayed.
#define LLVMFuzzerTestOneInput picture_template_fuzz_entry
#include "fuzz/picture_template_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, PictureTemplate)
{
    EXPECT_GT(replay_fuzz_corpus("picture_template_fuzz", picture_template_fuzz_entry), 0u);
}
