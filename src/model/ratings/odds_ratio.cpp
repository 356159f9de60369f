// odds_ratio.cpp - the odds-ratio rule.
#include "model/ratings/odds_ratio.h"

#include <cmath>

int odds_ratio_chance(double batter_rate, double pitcher_rate, double league_rate)
{
    // Extended precision, so that b == c reproduces a to the last digit.
    const long double a = batter_rate;
    const long double b = pitcher_rate;
    const long double c = league_rate;
    const long double odds = a * b / c;
    const long double chance = 100000.0L * odds / (odds + (1.0L - a) * (1.0L - b) / (1.0L - c));
    return static_cast<int>(std::lround(chance));
}
