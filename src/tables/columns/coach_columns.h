// coach_columns.h - the coach column catalogue (ids 1001-1405) and its
// default and preset view sets.
#pragma once

#include <cstdint>

#include "tables/records/table_view_category.h"
#include "tables/records/table_view_column.h"

enum class COACH_COLUMN_SET : uint8_t {
    COACHES,        // all_coaches and search_coaches tables
    TEAM_COACHES,   // a team's coaches
    SCOUT_RATINGS,
    COACH_RATINGS,
    TRAINER_RATINGS,
};
constexpr int COACH_COLUMN_SET_COUNT = 5;

// A read-only array in catalogue order closed by the end mark; null for a
// value outside the enumeration.
const TABLE_VIEW_COLUMN *coach_column_set(COACH_COLUMN_SET set);
// "General Info", "Scout Ratings", "Coach Ratings", "Trainer Ratings",
// closed by an entry with an empty name.
const TABLE_VIEW_CATEGORY *coach_view_categories();

struct COACH_PRESET_VIEW {
    const char *name;
    COACH_COLUMN_SET set;
};
constexpr int COACH_PRESET_VIEW_COUNT = 3;
// In the order a new coach table adds them.
extern const COACH_PRESET_VIEW coach_preset_views[COACH_PRESET_VIEW_COUNT];
