// service_time.h - what the league's service-time queries share: the
// compensation classes of a free agent, the pure class rule, and the
// super-two class a league keeps for one day.
#pragma once

#include <cstdint>
#include <vector>

#include "utilities/calendar_date.h"

class DATABASE;

// A free agent's draft-pick compensation class (the player's
// free_agent_type). Type C is never produced by the league's rule.
constexpr int FA_COMPENSATION_NONE = 0;
constexpr int FA_COMPENSATION_TYPE_C = 1;
constexpr int FA_COMPENSATION_TYPE_B = 2;
constexpr int FA_COMPENSATION_TYPE_A = 3;
constexpr int FA_COMPENSATION_ELIGIBLE = 4;

// The class without the 2012 rules, from the season's stats value and
// playing time in percent (both after the reliever and last-season
// adjustments).
int classify_free_agent_compensation(double stats_value, double playing_time_percent);

// The super-two group of a league on one date: what the walk over the
// active players finds, kept until something it was built from changes.
struct SUPER_TWO_CLASS {
    // What the group was built from; a different key means a rebuild.
    struct KEY {
        const DATABASE *database = nullptr;
        size_t active_player_count = 0;
        int day = 0, month = 0, year = 0;
        int32_t season_year = 0;
        int32_t service_years = 0;   // the class's service years, A - 1
        bool cba_2012 = false;
        bool operator==(const KEY &other) const = default;
    };
    KEY key;
    std::vector<int32_t> class_ids;   // the class in walk order, most days first
    int16_t cutoff_days = 0;          // the remembered days; 0 while none
    std::vector<int32_t> group_ids;   // the group, ascending for the look-up
};
