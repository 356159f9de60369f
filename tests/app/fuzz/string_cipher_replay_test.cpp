// string_cipher_replay_test.cpp - the string cipher fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput string_cipher_fuzz_entry
#include "fuzz/string_cipher_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, StringCipher)
{
    EXPECT_GT(replay_fuzz_corpus("string_cipher_fuzz", string_cipher_fuzz_entry), 0u);
}
