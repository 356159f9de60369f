// odds_ratio_test.cpp - the odds-ratio rule gives the batter's own rate
// against a league-average pitcher and moves with the pitcher.
#include "model/ratings/odds_ratio.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(OddsRatio, EqualRatesGiveThatRate)
{
    EXPECT_EQ(10000, odds_ratio_chance(0.1, 0.1, 0.1));
}

TEST(OddsRatio, LeagueAveragePitcherGivesTheBatterRate)
{
    for (const double a : {0.0, 0.00001, 0.05, 0.123456, 0.3, 0.5, 0.87654, 0.99999}) {
        SCOPED_TRACE(a);
        EXPECT_EQ(std::lround(100000 * a), odds_ratio_chance(a, 0.27, 0.27));
    }
}

TEST(OddsRatio, BetterPitcherLowersAndWorseRaisesTheChance)
{
    // 0.3 hitter, league 0.25: a 0.2 pitcher gives 100000 * d / (d + 0.7*0.8/0.75)
    // with d = 0.24, so 24324; a 0.3 pitcher: d = 0.36 over 0.36 + 0.7*0.7/0.75, 35526.
    EXPECT_EQ(24324, odds_ratio_chance(0.3, 0.2, 0.25));
    EXPECT_EQ(35526, odds_ratio_chance(0.3, 0.3, 0.25));
}
