// make_quickstart_job_test.cpp - the make_quickstart job's arguments, and
// the dispatch between it and the headless year. The job's whole run is
// checked through the quick-start dialog, which loads what it made.
#include "pages/quickstart/make_quickstart_job.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/headless/play_year.h"

namespace {

// Checks how the job's arguments are parsed, row by row from a table, and how the first word on
// the command line picks the job. A row gives the words, whether they are accepted, a part of the
// expected error and the seed. The dispatch test passes three lines that are each turned down, and
// tells by the returned code who refused them.
TEST(MakeQuickstartJob, ArgumentsNeedAnOutputFolderAndAValidSeed)
{
    struct CASE {
        std::vector<std::string> words;
        bool accepted;
        const char *error_part;
        uint32_t seed = 0;   // the seed an accepted line gives
    };
    // Without a seed the result is 1901. 4294967296 is one more than a uint32_t can hold and must
    // be refused, not wrapped round to 0.
    const CASE cases[] = {
        {{"out=/tmp/q"}, true, "", 1901},
        {{"out=/tmp/q", "seed=7"}, true, "", 7},
        {{}, false, "out=FOLDER"},
        {{"seed=7"}, false, "out=FOLDER"},
        {{"out="}, false, "key=value"},
        {{"out=/tmp/q", "seed=0"}, false, "seed"},
        {{"out=/tmp/q", "seed=12x"}, false, "seed"},
        {{"out=/tmp/q", "seed=4294967296"}, false, "seed"},
        {{"out=/tmp/q", "preset=small"}, false, "unknown argument \"preset\""},
    };
    for (const CASE &c : cases) {
        std::string joined;
        for (const std::string &word : c.words)
            joined += word + " ";
        SCOPED_TRACE(joined);
        MAKE_QUICKSTART_OPTIONS options;
        std::string error;
        EXPECT_EQ(parse_make_quickstart_arguments(c.words, &options, &error), c.accepted);
        // Accepted rows have an empty error_part, which is found in any string, so the check for
        // an empty error below is the one that counts for them.
        EXPECT_NE(error.find(c.error_part), std::string::npos) << error;
        if (c.accepted) {
            EXPECT_EQ(options.output, "/tmp/q");
            EXPECT_TRUE(error.empty()) << error;
            EXPECT_EQ(options.seed, c.seed);
        }
    }
}

TEST(MakeQuickstartJob, OtherJobWordsGoToTheHeadlessYear)
{
    char program[] = "kvrn13";
    // One letter longer than the real job word, so a comparison of the beginning alone would
    // wrongly take it.
    char near[] = "make_quickstarts";
    char *none[] = {program, near, nullptr};
    EXPECT_EQ(run_program_headless_job(2, none), -1);
    char job[] = "make_quickstart";
    char *bare[] = {program, job, nullptr};
    EXPECT_EQ(run_program_headless_job(2, bare), MAKE_QUICKSTART_BAD_INPUT);   // no output folder
    // The invalid argument brings back the headless year's own code, which proves the dispatch
    // without playing a year.
    char year[] = "play_year";
    char bad[] = "days=x";
    char *refused[] = {program, year, bad, nullptr};
    EXPECT_EQ(run_program_headless_job(3, refused), PLAY_YEAR_BAD_INPUT);
}

} // namespace
