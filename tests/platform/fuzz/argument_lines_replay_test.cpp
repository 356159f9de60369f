// argument_lines_replay_test.cpp - the argument line fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput argument_lines_fuzz_entry
#include "fuzz/argument_lines_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, ArgumentLines)
{
    EXPECT_GT(replay_fuzz_corpus("argument_lines_fuzz", argument_lines_fuzz_entry), 0u);
}
