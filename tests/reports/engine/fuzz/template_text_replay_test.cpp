// template_text_replay_test.cpp - the template text fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput template_text_fuzz_entry
#include "fuzz/template_text_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, TemplateText)
{
    EXPECT_GT(replay_fuzz_corpus("template_text_fuzz", template_text_fuzz_entry), 0u);
}
