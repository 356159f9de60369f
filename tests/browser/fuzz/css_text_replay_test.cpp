// css_text_replay_test.cpp - the css text fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput css_text_fuzz_entry
#include "fuzz/css_text_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, CssText)
{
    EXPECT_GT(replay_fuzz_corpus("css_text_fuzz", css_text_fuzz_entry), 0u);
}
