// fuzz_corpus_test.cpp - every corpus of tests/fuzz/corpus has its replay
// test, so each fuzz find is also run by the unit tests.
#include "support/fuzz_corpus.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

TEST(FuzzCorpus, EveryCorpusIsReplayed)
{
    std::set<std::string> replays;
    const std::filesystem::path tests(KVRN_TEST_DATA_DIR);
    for (const auto &entry : std::filesystem::recursive_directory_iterator(tests))
        if (entry.path().parent_path().filename() == "fuzz" && entry.path().parent_path() != tests / "fuzz")
            replays.insert(entry.path().filename().string());
    const std::vector<std::string> targets = fuzz_corpus_targets();
    EXPECT_FALSE(targets.empty());
    for (const std::string &target : targets) {
        const std::string reader = target.substr(0, target.rfind("_fuzz"));
        EXPECT_EQ(replays.count(reader + "_replay_test.cpp"), 1u) << target << " is not replayed";
    }
}
