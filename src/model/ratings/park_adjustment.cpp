// park_adjustment.cpp - park factors into and out of rates and lines.
#include "model/ratings/park_adjustment.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/world/park.h"
#include "utilities/game_random.h"

namespace {

// Half the games at home, the other half neutral.
double half_factor(double factor)
{
    // A factor of 1.10 becomes 1.05, and a neutral 1 stays 1.
    return (factor + 1) / 2;
}

// The home park, and seven road parks sharing what is left of eight.
double road_balanced_factor(double factor)
{
    // Eight parks averaging 1 sum to 8, so the seven others average (8 - factor) / 7. A factor of
    // 1.10 gives (1.10 + 0.9857) / 2, about 1.043, a little under the 1.05 of half_factor.
    return (factor + (8 - factor) / 7) / 2;
}

double ratio_or_zero(double count, double volume)
{
    return volume > 0 ? count / volume : 0;
}

// Reads hits, home runs and innings as they stand, so call it only after those are final. For 100
// batters, 25 hits, 3 home runs, 10 walks and hit batters and 25 innings it gives about 4.48.
double pitching_era(const PITCHING_RATES &rates)
{
    if (rates.batters_faced <= 0 || rates.innings <= 0)
        return 0;
    const double hits = rates.hits;
    const double home_runs = rates.home_runs;
    const double on_base = rates.walks + rates.hit_by_pitch;
    return (((hits - home_runs) * 1.255 + 4 * home_runs) * 0.89 + on_base * 0.475) * (hits + on_base) /
               rates.batters_faced * 9 / rates.innings -
           0.56;
}

// Outs are the batters who did not reach base, three to an inning. The 10 is added before the
// division, so it lifts the result by about 3.3 innings: (100 - 10 - 25 + 10) / 3 = 25.
double pitching_innings(const PITCHING_RATES &rates)
{
    return round_to_int((rates.batters_faced - rates.hit_by_pitch - rates.walks - rates.hits + 10) / 3);
}

// Call it once the counts are scaled; at-bats and plate appearances are not touched by a park. An
// empty volume sets its rates to 0.
void recompute_batting_rates(BATTING_RATES *rates)
{
    rates->average = ratio_or_zero(rates->hits, rates->at_bats);
    // Each hit already counts one base, so a double adds one more, a triple two and a home run
    // three. 30 hits with 6 doubles, 1 triple and 4 home runs make 50 bases.
    rates->slugging = ratio_or_zero(rates->hits + rates->doubles + 2 * rates->triples + 3 * rates->home_runs,
                                    rates->at_bats);
    rates->on_base = ratio_or_zero(rates->hits + rates->walks + rates->hit_by_pitch, rates->plate_appearances);
}

// The hit and home-run factors a batter meets: his side's, or for a switch
// hitter two parts right-handed to one left-handed.
struct BATTER_FACTORS {
    double hits;
    double home_runs;
};

// Any code other than 1 and 2 counts as a switch hitter, which must stay in step with the
// fall-through in batter_side_factors.
bool is_switch_hitter(const PLAYER &player)
{
    return player.bats != 1 && player.bats != 2;
}

BATTER_FACTORS batter_side_factors(const PARK &park, const PLAYER &player)
{
    if (player.bats == 2)
        return {park.avg_l, park.hr_l};
    if (player.bats == 1)
        return {park.avg_r, park.hr_r};
    return {(2 * park.avg_r + park.avg_l) / 3, (2 * park.hr_r + park.hr_l) / 3};
}

// The means a pitcher meets: four right-handed batters to one left for a
// left-hander, an even mix for others.
BATTER_FACTORS pitcher_side_factors(const PARK &park, const PLAYER &player)
{
    if (player.throws == 2)
        return {(4 * park.avg_r + park.avg_l) / 5, (4 * park.hr_r + park.hr_l) / 5};
    return {(park.avg_r + park.avg_l) / 2, (park.hr_l + park.hr_r) / 2};
}

// T has to be an integer type: for a floating type min() is the smallest positive value, not the
// lowest. Clamping before the cast keeps the cast in range, so 260 becomes 255 in a uint8_t.
template <typename T> T rounded_count(double value)
{
    constexpr double LOW = std::numeric_limits<T>::min();
    constexpr double HIGH = std::numeric_limits<T>::max();
    // A count that would leave its field saturates.
    return static_cast<T>(std::clamp(static_cast<double>(round_to_int(value)), LOW, HIGH));
}

} // namespace

// Applies the whole factor, not half of it, and leaves average, slugging and on-base as they were.
// The side comes as a flag, so the caller settles which side a switch hitter bats from.
void apply_park_to_batting_counts(BATTING_RATES *rates, const PARK &park, bool left_handed_batter)
{
    rates->hits *= left_handed_batter ? park.avg_l : park.avg_r;
    rates->home_runs *= left_handed_batter ? park.hr_l : park.hr_r;
    rates->doubles *= park.d;
    rates->triples *= park.t;
}

void apply_park_to_batting_rates(BATTING_RATES *rates, const PARK &park, bool left_handed_batter)
{
    apply_park_to_batting_counts(rates, park, left_handed_batter);
    recompute_batting_rates(rates);
}

void apply_park_to_pitching_home_runs(bool left_handed_batter, const PARK &park, PITCHING_RATES *rates)
{
    // Only half the park's effect is applied here, unlike the batting counts: 1.20 multiplies by
    // 1.10.
    rates->home_runs *= half_factor(left_handed_batter ? park.hr_l : park.hr_r);
}

void apply_park_to_pitching_rates(bool left_handed_batter, double base_babip, const PARK &park,
                                  PITCHING_RATES *rates)
{
    // Home runs come first because the hits are rebuilt from them. The old hits are discarded: 90
    // at-bats, 20 strikeouts, 3 home runs and a base of .300 give 3 + 67 * .300 = 23.1.
    apply_park_to_pitching_home_runs(left_handed_batter, park, rates);
    rates->hits = rates->home_runs + (rates->at_bats - rates->strikeouts - rates->home_runs) * base_babip;
    // Guarded as its neutralising twin is: no at-bats or no innings give 0.
    rates->average = ratio_or_zero(rates->hits, rates->at_bats);
    // Innings depend on the new hits, and the ERA divides by the innings, so this order matters.
    rates->innings = pitching_innings(*rates);
    rates->era = pitching_era(*rates);
}

NEUTRAL_BATTING_DIVISORS neutral_batting_divisors(const PARK &park, const PLAYER &player)
{
    const BATTER_FACTORS side = batter_side_factors(park, player);
    NEUTRAL_BATTING_DIVISORS divisors{};
    // A switch hitter's blended factors are halved against neutral parks, while a one-sided
    // batter's are balanced over the road parks. Doubles and triples have no side and are
    // road-balanced for everyone.
    if (is_switch_hitter(player)) {
        divisors.hits = half_factor(side.hits);
        divisors.home_runs = half_factor(side.home_runs);
    } else {
        divisors.hits = road_balanced_factor(side.hits);
        divisors.home_runs = road_balanced_factor(side.home_runs);
    }
    divisors.doubles = road_balanced_factor(park.d);
    divisors.triples = road_balanced_factor(park.t);
    return divisors;
}

void neutralize_batting_rates(const PARK &park, const PLAYER &player, BATTING_RATES *rates)
{
    const NEUTRAL_BATTING_DIVISORS divisors = neutral_batting_divisors(park, player);
    // Factors of 0 or more keep each divisor at one half or above, so nothing here divides by
    // zero. The counts change in place, so a second call would take the park out twice.
    rates->hits /= divisors.hits;
    rates->home_runs /= divisors.home_runs;
    rates->doubles /= divisors.doubles;
    rates->triples /= divisors.triples;
    // Without at-bats the average and slugging keep their earlier values, where
    // recompute_batting_rates would set 0.
    if (rates->at_bats > 0) {
        rates->average = rates->hits / rates->at_bats;
        rates->slugging =
            (rates->hits + rates->doubles + 2 * rates->triples + 3 * rates->home_runs) / rates->at_bats;
    }
    if (rates->plate_appearances > 0)
        rates->on_base = (rates->hits + rates->walks + rates->hit_by_pitch) / rates->plate_appearances;
}

double neutral_home_runs_divisor(const PARK &park, const PLAYER &player)
{
    return half_factor(pitcher_side_factors(park, player).home_runs);
}

void neutralize_pitching_rates(const PARK &park, const PLAYER &player, PITCHING_RATES *rates)
{
    const BATTER_FACTORS mix = pitcher_side_factors(park, player);
    rates->home_runs /= neutral_home_runs_divisor(park, player);
    rates->hits /= half_factor(mix.hits);
    if (rates->at_bats != 0)
        rates->average = rates->hits / rates->at_bats;
    // Follows the hits, which it reads, and precedes the ERA, which needs both.
    rates->innings = pitching_innings(*rates);
    rates->era = pitching_era(*rates);
}

void neutralize_batting_line(const PLAYER &player, BASIC_BATTING_STATS *line, const PARK &park)
{
    const BATTER_FACTORS side = batter_side_factors(park, player);
    // Each count is rounded on its own, and all four use the plain half factor, not the
    // road-balanced one of the rates. With a home-run factor of 1.20, 30 home runs become 30 /
    // 1.10, rounded to 27.
    line->h = rounded_count<int16_t>(line->h / half_factor(side.hits));
    line->hr = rounded_count<uint8_t>(line->hr / half_factor(side.home_runs));
    line->d = rounded_count<uint8_t>(line->d / half_factor(park.d));
    line->t = rounded_count<uint8_t>(line->t / half_factor(park.t));
}

void neutralize_pitching_line(const PLAYER &player, const PARK &park, BASIC_PITCHING_STATS *line)
{
    const BATTER_FACTORS mix = pitcher_side_factors(park, player);
    const double hits_factor = half_factor(mix.hits);
    line->hra = rounded_count<uint8_t>(line->hra / half_factor(mix.home_runs));
    line->ha = rounded_count<int16_t>(line->ha / hits_factor);
    // A left-hander's strikeouts go up with the hits mean, everyone else's down.
    line->k = rounded_count<int16_t>(player.throws == 2 ? line->k * hits_factor : line->k / hits_factor);
}
