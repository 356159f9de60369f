// wav_reader_replay_test.cpp - the WAV fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput wav_reader_fuzz_entry
#include "fuzz/wav_reader_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, WavReader)
{
    EXPECT_GT(replay_fuzz_corpus("wav_reader_fuzz", wav_reader_fuzz_entry), 0u);
}
