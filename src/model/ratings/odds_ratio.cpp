// odds_ratio.cpp - the odds-ratio rule.
#include "model/ratings/odds_ratio.h"

#include <cmath>

namespace {

constexpr long double ODDS_RATIO_CHANCE_SCALE = 100000.0L;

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

int extended_odds_ratio_chance(double batter_rate, double pitcher_rate, double league_rate)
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

// Below this a nonzero rate could take a product into the subnormals,
// where the error bound below no longer holds.
constexpr double SMALLEST_QUICK_RATE = 1e-100;
// The quick figure is within ~1e-10 of the exact one (a few roundings of
// 2^-53 on terms that are all >= 0, times 100000); further than this from
// a half it rounds as the extended figure does.
constexpr double QUICK_ROUNDING_MARGIN = 1e-6;

// The range first: the engine's rates are seldom exactly 0.
bool quick_rate(double rate)
{
    return (rate >= SMALLEST_QUICK_RATE && rate <= 1) || rate == 0;
}

}   // namespace

int odds_ratio_chance(double batter_rate, double pitcher_rate, double league_rate)
{
    // The engine asks this several times a plate appearance. With every rate
    // in 0..1 the rule is d / (d + e), d = a*b*(1 - c), e = (1 - a)(1 - b)c:
    // one division in double, no cancellation. Only a figure that lands by
    // a half (or rates out of that range) takes the extended path.
    const double a = batter_rate;
    const double b = pitcher_rate;
    const double c = league_rate;
    if (quick_rate(a) && quick_rate(b) && c >= SMALLEST_QUICK_RATE && c < 1) {
        const double d = a * b * (1 - c);
        const double denominator = d + (1 - a) * (1 - b) * c;
        if (denominator > 0) {
            const double chance = static_cast<double>(ODDS_RATIO_CHANCE_SCALE) * d / denominator;
            const auto whole = static_cast<int>(chance);
            const double fraction = chance - whole;
            if (std::fabs(fraction - 0.5) > QUICK_ROUNDING_MARGIN)
                return fraction > 0.5 ? whole + 1 : whole;
        }
    }
    return extended_odds_ratio_chance(batter_rate, pitcher_rate, league_rate);
}
