// storyline_xml_replay_test.cpp - the storyline XML fuzz target's corpus,
// replayed.
#define LLVMFuzzerTestOneInput storyline_xml_fuzz_entry
#include "fuzz/storyline_xml_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, StorylineXml)
{
    EXPECT_GT(replay_fuzz_corpus("storyline_xml_fuzz", storyline_xml_fuzz_entry), 0u);
}
