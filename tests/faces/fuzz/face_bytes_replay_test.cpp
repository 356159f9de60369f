// face_bytes_replay_test.cpp - the face bytes fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput face_bytes_fuzz_entry
#include "fuzz/face_bytes_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, FaceBytes)
{
    EXPECT_GT(replay_fuzz_corpus("face_bytes_fuzz", face_bytes_fuzz_entry), 0u);
}
