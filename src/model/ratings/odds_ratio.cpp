// odds_ratio.cpp - the odds-ratio rule.
#include "model/ratings/odds_ratio.h"

#include <cmath>

namespace {

// A chance kept within 0..100000 before it becomes an integer; NaN is 0.
int clamped_chance(long double chance)
{
    if (std::isnan(chance) || chance <= 0)
        return 0;
    if (chance >= ODDS_RATIO_CHANCE_SCALE)
        return static_cast<int>(ODDS_RATIO_CHANCE_SCALE);
    // Half away from zero as lround gives it, without its library call: the
    // fraction below the truncated whole is exact in the same precision.
    const auto whole = static_cast<int>(chance);
    return chance - static_cast<long double>(whole) >= 0.5L ? whole + 1 : whole;
}

}   // namespace

int odds_ratio_detail::extended_odds_ratio_chance(double batter_rate, double pitcher_rate, double league_rate)
{
    // Extended precision, so that b == c reproduces a to the last digit.
    const long double a = batter_rate;
    const long double b = pitcher_rate;
    const long double c = league_rate;
    // Rates the rule cannot combine (a league set without at-bats gives
    // NaN) fall back on the batter's own rate.
    if (std::isnan(a) || std::isnan(b) || std::isnan(c) || c <= 0 || c >= 1)
        return clamped_chance(ODDS_RATIO_CHANCE_SCALE * a);
    const long double odds = a * b / c;
    const long double denominator = odds + (1.0L - a) * (1.0L - b) / (1.0L - c);
    if (denominator == 0 || std::isnan(denominator))
        return clamped_chance(ODDS_RATIO_CHANCE_SCALE * a);
    return clamped_chance(ODDS_RATIO_CHANCE_SCALE * odds / denominator);
}
