// league_rating_scales.h - every league's rating scales worked out again
// from its current players.
#pragma once

#include <cstdint>
#include <vector>

#include "model/leagues/league.h"

class WORLD;

// compute_average_ratings for every league of the world that is active.
void recalc_league_rating_scales(WORLD *world);

// What compute_average_ratings writes into one league, so that a caller can
// tell whether a recalculation changed anything.
struct LEAGUE_RATING_SCALES {
    int16_t value_grade_table[LEAGUE_VALUE_TABLE_SIZE] = {};
    int16_t value_table_b[LEAGUE_VALUE_TABLE_SIZE] = {};
    int16_t potential_grade_table[LEAGUE_VALUE_TABLE_SIZE] = {};
    int16_t stats_value_table[LEAGUE_VALUE_TABLE_SIZE] = {};
    int32_t fielding[LEAGUE_FIELDING_POSITIONS] = {};
    int32_t averages[9] = {};   // contact ... control, overall
    uint8_t babip = 0;
    double age = 0;
    double average_a = 0;
    double average_b = 0;
    std::vector<int64_t> values;   // position and value of each list entry
    std::vector<int64_t> potential_values;

    bool operator==(const LEAGUE_RATING_SCALES &other) const = default;
};

// The scales of every league of the world, in league order (empty without a
// world).
std::vector<LEAGUE_RATING_SCALES> take_league_rating_scales(const WORLD *world);
