// faces_file_replay_test.cpp - the faces file fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput faces_file_fuzz_entry
#include "fuzz/faces_file_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, FacesFile)
{
    EXPECT_GT(replay_fuzz_corpus("faces_file_fuzz", faces_file_fuzz_entry), 0u);
}
