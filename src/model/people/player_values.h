// player_values.h - the two scales under a player's value block (the block
// itself is PLAYER::compute_values).
#pragma once

#include "model/people/player_ratings.h"
#include "model/ratings/rating_sets.h"

// A runner's season of steals from his running ratings: attempts by speed,
// caught by stealing, both scaled down for stealing below 120.
struct STEAL_ESTIMATE {
    int steals = 0;
    int caught = 0;
};
STEAL_ESTIMATE estimate_steals(const RUNNING_RATING_SET &running);

// What a pitching set allowing this era is worth: 2400 below 1, 1000 at 5,
// 250 less for each further run.
double get_era_value(double era);
// What a hitter of this weighted on-base figure is worth, 0..2500: 0 at
// 0.13, 1100 at 0.35, steeper above it.
double get_hitting_value(double weighted_on_base);

// The fields of a value block PLAYER::compute_values writes for a pitcher
// or a hitter copied from a computed block into another; the rest (the
// value list, the cached statistics parts, the season performance, and a
// pitcher's running and leadoff values) stay as they were, as a
// computation into that block would leave them.
void copy_computed_values(const PLAYER_VALUES &computed, bool pitcher, PLAYER_VALUES *into);
