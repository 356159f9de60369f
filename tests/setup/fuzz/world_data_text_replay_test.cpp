// world_data_text_replay_test.cpp - the fuzz corpus of the schools, weather
// and nickname readers, replayed.
#define WORLD_DATA_TEXT_FUZZ_REPLAY
#define LLVMFuzzerTestOneInput world_data_text_fuzz_entry
#include "fuzz/world_data_text_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"
#include "support/test_home.h"

TEST(FuzzCorpus, WorldDataText)
{
    TEST_HOME home;
    EXPECT_GT(replay_fuzz_corpus("world_data_text_fuzz", world_data_text_fuzz_entry), 0u);
}
