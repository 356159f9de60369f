// odds_ratio.h - the odds-ratio rule that combines a batter's, a pitcher's
// and the league's rate of one event into the chance of that event.
#pragma once

#include <cmath>

// Chance out of 100000, rounded half away from zero: with d = a*b/c,
// 100000 * d / (d + (1 - a)(1 - b)/(1 - c)). b == c gives a itself. No clamp
// and no guard for c of 0 or 1: callers pass rates of a filled league set.
// A chance is a whole number out of this.
constexpr long double ODDS_RATIO_CHANCE_SCALE = 100000.0L;

// In line: the engine asks it several times a plate appearance.
inline int odds_ratio_chance(double batter_rate, double pitcher_rate, double league_rate);

// A league's rate with what the rule takes of it alone, for the many
// chances worked out against one league.
struct ODDS_RATIO_LEAGUE {
    double rate = 0;
    double complement = 1;   // 1 - rate
    bool quick = false;      // within the quick path's range
};
inline ODDS_RATIO_LEAGUE odds_ratio_league(double league_rate);
// The same chance as odds_ratio_chance over the league's rate.
inline int odds_ratio_chance(double batter_rate, double pitcher_rate, const ODDS_RATIO_LEAGUE &league);

namespace odds_ratio_detail {

// The rule in extended precision, for the rates and figures the quick
// path leaves.
int extended_odds_ratio_chance(double batter_rate, double pitcher_rate, double league_rate);

// Below this a nonzero rate could take a product into the subnormals,
// where the error bound below no longer holds.
constexpr double SMALLEST_QUICK_RATE = 1e-100;
// The quick figure is within ~1e-10 of the exact one (a few roundings of
// 2^-53 on terms that are all >= 0, times 100000); further than this from
// a half it rounds as the extended figure does.
constexpr double QUICK_ROUNDING_MARGIN = 1e-6;

// The range first: the engine's rates are seldom exactly 0.
inline bool quick_rate(double rate)
{
    return (rate >= SMALLEST_QUICK_RATE && rate <= 1) || rate == 0;
}

}   // namespace odds_ratio_detail

inline ODDS_RATIO_LEAGUE odds_ratio_league(double league_rate)
{
    using namespace odds_ratio_detail;
    return {league_rate, 1 - league_rate, league_rate >= SMALLEST_QUICK_RATE && league_rate < 1};
}

inline int odds_ratio_chance(double batter_rate, double pitcher_rate, const ODDS_RATIO_LEAGUE &league)
{
    using namespace odds_ratio_detail;
    // With every rate in 0..1 the rule is d / (d + e), d = a*b*(1 - c),
    // e = (1 - a)(1 - b)c: one division in double, no cancellation. Only a
    // figure that lands by a half (or rates out of that range) takes the
    // extended path.
    const double a = batter_rate;
    const double b = pitcher_rate;
    const double c = league.rate;
    if (quick_rate(a) && quick_rate(b) && league.quick) {
        const double d = a * b * league.complement;
        const double denominator = d + (1 - a) * (1 - b) * c;
        if (denominator > 0) {
            const double chance = static_cast<double>(ODDS_RATIO_CHANCE_SCALE) * d / denominator;
            const auto whole = static_cast<int>(chance);
            const double fraction = chance - whole;
            if (std::fabs(fraction - 0.5) > QUICK_ROUNDING_MARGIN)
                return fraction > 0.5 ? whole + 1 : whole;
        }
    }
    return extended_odds_ratio_chance(batter_rate, pitcher_rate, c);
}

inline int odds_ratio_chance(double batter_rate, double pitcher_rate, double league_rate)
{
    return odds_ratio_chance(batter_rate, pitcher_rate, odds_ratio_league(league_rate));
}
