// odds_ratio_test.cpp - the odds-ratio rule gives the batter's own rate
// against a league-average pitcher and moves with the pitcher.
#include "model/ratings/odds_ratio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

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

namespace {

// The rule worked in extended precision throughout, rounded half away from
// zero: what every answer must equal, however it is worked out.
int extended_reference(double batter, double pitcher, double league)
{
    const long double a = batter, b = pitcher, c = league;
    if (std::isnan(a) || std::isnan(b) || std::isnan(c) || c <= 0 || c >= 1)
        return static_cast<int>(std::clamp(std::lround(100000.0L * a), 0L, 100000L));
    const long double odds = a * b / c;
    const long double denominator = odds + (1.0L - a) * (1.0L - b) / (1.0L - c);
    if (denominator == 0 || std::isnan(denominator))
        return static_cast<int>(std::clamp(std::lround(100000.0L * a), 0L, 100000L));
    const long double chance = 100000.0L * odds / denominator;
    if (std::isnan(chance))
        return 0;
    return static_cast<int>(std::clamp(std::lround(chance), 0L, 100000L));
}

}   // namespace

TEST(OddsRatio, EveryAnswerIsTheExtendedFigureRounded)
{
    // Figures that land a hair either side of a half (b == c gives a
    // itself), rates at and past the ends of 0..1, tiny rates and products, and a sweep
    // of the rates a game passes.
    std::vector<std::array<double, 3>> cases;
    for (const double half : {0.5, 1.5, 24323.5, 50000.5, 99998.5, 99999.5})
        for (const double league : {0.27, 0.0826, 0.5})
            for (const double toward : {0.0, 1.0}) {
                double a = half / 100000;
                for (int step = 0; step < 4; ++step, a = std::nextafter(a, toward))
                    cases.push_back({a, league, league});
            }
    for (const double a : {0.0, 1e-300, 1e-120, 1e-100, 1e-20, 0.3, 1 - 1e-16, 1.0, 1.0000001, 1.3, -0.1})
        for (const double b : {0.0, 1e-300, 1e-100, 0.2, 1 - 1e-16, 1.0, 1.2})
            for (const double c : {1e-300, 1e-100, 1e-9, 0.25, 1 - 1e-16})
                cases.push_back({a, b, c});
    // Products in the subnormals, where few digits are left: a*b near c.
    for (const double c : {9.9e-324, 4.4e-323, 1.3e-319})
        cases.push_back({1e-162, 1e-162, c});
    uint64_t state = 1901;
    const auto next = [&state](double low, double high) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return low + (high - low) * static_cast<double>(state >> 11) / 9007199254740992.0;
    };
    for (int i = 0; i < 300000; ++i)
        cases.push_back({next(0, 0.6), next(0, 0.6), next(0.001, 0.6)});
    int wrong = 0;
    for (const auto &[a, b, c] : cases)
        if (odds_ratio_chance(a, b, c) != extended_reference(a, b, c) && ++wrong <= 5)
            ADD_FAILURE() << a << " " << b << " " << c << ": " << odds_ratio_chance(a, b, c) << " against "
                          << extended_reference(a, b, c);
    EXPECT_EQ(0, wrong);
}
