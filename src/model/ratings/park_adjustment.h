// park_adjustment.h - a ballpark's factors put into the rates of a plate
// appearance, or a home park taken out of a player's rates and lines.
#pragma once

#include "model/ratings/rates.h"

class BASIC_BATTING_STATS;
class BASIC_PITCHING_STATS;
class PARK;
class PLAYER;

// For the game, per plate appearance: no allocation.
void apply_park_to_batting_rates(BATTING_RATES *rates, const PARK &park, bool left_handed_batter);
// Its counts alone, the hits, home runs, doubles and triples: a plate
// appearance's outcome reads no batter's average, slugging or on-base.
void apply_park_to_batting_counts(BATTING_RATES *rates, const PARK &park, bool left_handed_batter);
void apply_park_to_pitching_rates(bool left_handed_batter, double base_babip, const PARK &park,
                                  PITCHING_RATES *rates);
// Its first step alone, the home runs: a plate appearance's outcome reads
// no pitcher's hits, average, innings or ERA.
void apply_park_to_pitching_home_runs(bool left_handed_batter, const PARK &park, PITCHING_RATES *rates);

// A home park taken out: half his games at home (the other seven parks of
// eight sharing the rest for batting rates).
void neutralize_batting_rates(const PARK &park, const PLAYER &player, BATTING_RATES *rates);
// What it divides his hits, home runs, doubles and triples by: a batter's
// season judgement takes the park out of his counts with them, working
// them out once for the lines of one park.
struct NEUTRAL_BATTING_DIVISORS {
    double hits;
    double home_runs;
    double doubles;
    double triples;
};
NEUTRAL_BATTING_DIVISORS neutral_batting_divisors(const PARK &park, const PLAYER &player);
void neutralize_pitching_rates(const PARK &park, const PLAYER &player, PITCHING_RATES *rates);
// What its first step divides the home runs a pitcher allowed by.
double neutral_home_runs_divisor(const PARK &park, const PLAYER &player);
void neutralize_batting_line(const PLAYER &player, BASIC_BATTING_STATS *line, const PARK &park);
void neutralize_pitching_line(const PLAYER &player, const PARK &park, BASIC_PITCHING_STATS *line);
