// xml_parser_replay_test.cpp - the XML fuzz target's corpus, replayed.
#define LLVMFuzzerTestOneInput xml_parser_fuzz_entry
#include "fuzz/xml_parser_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "support/fuzz_corpus.h"

TEST(FuzzCorpus, XmlParser)
{
    EXPECT_GT(replay_fuzz_corpus("xml_parser_fuzz", xml_parser_fuzz_entry), 0u);
}
