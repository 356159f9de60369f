// text_engine_file_replay_test.cpp - the text engine file fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput text_engine_file_fuzz_entry
#include "fuzz/text_engine_file_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, TextEngineFile)
{
    EXPECT_GT(replay_fuzz_corpus("text_engine_file_fuzz", text_engine_file_fuzz_entry), 0u);
}
