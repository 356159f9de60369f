// odds_ratio.h - the odds-ratio rule that combines a batter's, a pitcher's
// and the league's rate of one event into the chance of that event.
#pragma once

// Chance out of 100000, rounded half away from zero: with d = a*b/c,
// 100000 * d / (d + (1 - a)(1 - b)/(1 - c)). b == c gives a itself. No clamp
// and no guard for c of 0 or 1: callers pass rates of a filled league set.
int odds_ratio_chance(double batter_rate, double pitcher_rate, double league_rate);
