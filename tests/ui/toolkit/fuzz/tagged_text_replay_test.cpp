// tagged_text_replay_test.cpp - the tagged text fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput tagged_text_fuzz_entry
#include "fuzz/tagged_text_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, TaggedText)
{
    EXPECT_GT(replay_fuzz_corpus("tagged_text_fuzz", tagged_text_fuzz_entry), 0u);
}
