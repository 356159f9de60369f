// league_default_totals_test.cpp - each level has its row; levels without a
// row of their own share the top one.
#include "model/leagues/league_default_totals.h"

#include <gtest/gtest.h>

#include "model/leagues/league.h"

TEST(LeagueDefaultTotals, TopRowGivesItsPlateAppearancesAndBabip)
{
    const LEAGUE_DEFAULT_TOTALS &totals = default_league_totals(LEAGUE_LEVEL_MAJOR);
    EXPECT_EQ(165000 + 16500 + 1500, totals.plate_appearances());
    EXPECT_DOUBLE_EQ((44000.0 - 5500) / (165000 - 5500 - 32000), totals.babip());
}

TEST(LeagueDefaultTotals, EachMinorLevelHasItsRowAndOthersShareTheTop)
{
    EXPECT_EQ(88639, default_league_totals(LEAGUE_LEVEL_TRIPLE_A).at_bats);
    EXPECT_EQ(4654, default_league_totals(LEAGUE_LEVEL_DOUBLE_A).doubles);
    EXPECT_EQ(1787, default_league_totals(LEAGUE_LEVEL_SINGLE_A).home_runs);
    EXPECT_EQ(21294, default_league_totals(LEAGUE_LEVEL_SHORT_SEASON_A).strikeouts);
    EXPECT_EQ(1654, default_league_totals(LEAGUE_LEVEL_ROOKIE).hit_by_pitch);
    for (const int level : {0, 1, 7, 8, 9, 10, 11}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(&default_league_totals(LEAGUE_LEVEL_MAJOR), &default_league_totals(level));
    }
}
