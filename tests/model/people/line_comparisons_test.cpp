// line_comparisons_test.cpp - statistics lines list latest year first with
// a flag of 0, then by stint, then the higher level and league; fielding
// lines by position and the lower level.
#include "model/people/line_comparisons.h"

#include <gtest/gtest.h>

#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/line_keys.h"

namespace {

BASIC_BATTING_STATS batting(int16_t year, uint8_t stint, uint8_t level, int32_t league)
{
    BASIC_BATTING_STATS line;
    line.year = year;
    line.stint = stint;
    line.level_id = level;
    line.league_id = league;
    return line;
}

TEST(LineComparisons, BattingLinesByYearStintLevelAndLeague)
{
    const BASIC_BATTING_STATS same = batting(2008, 1, 2, 7);
    const BASIC_BATTING_STATS twin = batting(2008, 1, 2, 7);
    EXPECT_EQ(compare_batting_lines(&same, &twin, 0), 0);
    EXPECT_EQ(compare_batting_lines(&same, &twin, 1), 0);
    struct CASE {
        BASIC_BATTING_STATS first;
        BASIC_BATTING_STATS second;
    };
    // The first line of each pair comes first with a flag of 0.
    const CASE cases[] = {
        {batting(2009, 0, 1, 1), batting(2008, 5, 9, 9)},
        {batting(2008, 2, 1, 1), batting(2008, 1, 9, 9)},
        {batting(2008, 1, 3, 1), batting(2008, 1, 2, 9)},
        {batting(2008, 1, 2, 8), batting(2008, 1, 2, 7)},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.first.year * 1000 + c.first.stint * 100 + c.first.level_id * 10 + c.first.league_id);
        EXPECT_LT(compare_batting_lines(&c.first, &c.second, 0), 0);
        EXPECT_GT(compare_batting_lines(&c.second, &c.first, 0), 0);
        // A non-zero flag is the kept order of the lines.
        const int kept = compare_line_keys(&c.first, &c.second);
        EXPECT_EQ(compare_batting_lines(&c.first, &c.second, 1), kept);
    }
}

TEST(LineComparisons, FieldingLinesByPositionThenTheLowerLevel)
{
    BASIC_FIELDING_STATS catcher;
    catcher.year = 2008;
    catcher.position = 2;
    catcher.level_id = 2;
    BASIC_FIELDING_STATS shortstop = catcher;
    shortstop.position = 6;
    shortstop.level_id = 1;
    EXPECT_LT(compare_fielding_lines(&catcher, &shortstop, 0), 0);
    EXPECT_LT(compare_fielding_lines(&catcher, &shortstop, 1), 0);
    shortstop.position = 2;
    EXPECT_GT(compare_fielding_lines(&catcher, &shortstop, 0), 0);
    shortstop.year = 2009;
    EXPECT_GT(compare_fielding_lines(&catcher, &shortstop, 0), 0);
    EXPECT_LT(compare_fielding_lines(&catcher, &shortstop, 1), 0);
}

}   // namespace
