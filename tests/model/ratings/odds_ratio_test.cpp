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

TEST(OddsRatio, RatesItCannotCombineFallBackOnTheBatterClamped)
{
    const double nan = std::nan("");
    const struct {
        double a, b, c;
        int chance;
    } cases[] = {
        {0.3, 0.2, 0.0, 30000}, {0.3, 0.2, 1.0, 30000}, {0.3, 0.2, -0.5, 30000}, {0.3, nan, 0.25, 30000},
        {0.3, 0.2, nan, 30000}, {nan, 0.2, 0.25, 0},    {1.7, 0.2, 0.0, 100000}, {-0.2, 0.2, 1.5, 0},
        {0.0, 1.0, 0.5, 0},     {2.0, 0.5, 0.5, 100000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c);
        EXPECT_EQ(c.chance, odds_ratio_chance(c.a, c.b, c.c));
    }
}

TEST(OddsRatio, RoundsHalfAwayFromZeroAsLroundAtEveryFraction)
{
    // The fallback path rounds 100000 * a itself: values just either side
    // of a half, exact wholes and the last chance below the clamp.
    for (const double chance : {0.5, 1.5, 2.5, 12345.5, 99999.5, 7.0, 99999.0, 99999.999}) {
        for (const double a : {std::nextafter(chance / 100000, 0.0), chance / 100000,
                               std::nextafter(chance / 100000, 1.0)}) {
            SCOPED_TRACE(a);
            EXPECT_EQ(std::lround(100000.0L * a), odds_ratio_chance(a, 0.2, 0.0));
        }
    }
}
