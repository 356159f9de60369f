// park_weather_replay_test.cpp - the park and weather readers' fuzz corpus,
// replayed.
#define LLVMFuzzerTestOneInput park_weather_fuzz_entry
#include "fuzz/park_weather_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, ParkWeather)
{
    EXPECT_GT(replay_fuzz_corpus("park_weather_fuzz", park_weather_fuzz_entry), 0u);
}
