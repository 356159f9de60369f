// world_geo_xml_replay_test.cpp - the world geography reader's fuzz corpus,
// replayed.
#define LLVMFuzzerTestOneInput world_geo_xml_fuzz_entry
#include "fuzz/world_geo_xml_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, WorldGeoXml)
{
    EXPECT_GT(replay_fuzz_corpus("world_geo_xml_fuzz", world_geo_xml_fuzz_entry), 0u);
}
