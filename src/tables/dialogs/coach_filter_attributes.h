// coach_filter_attributes.h - what a coach filter condition can test: the
// attribute table of the coach filter dialogs.
#pragma once

#include <cstdint>

#include "tables/dialogs/player_filter_attributes.h"

// 26 rows; those with rating 1 are the coach attribute dialog's boxes.
constexpr int COACH_FILTER_ATTRIBUTE_COUNT = 26;
extern const FILTER_ATTRIBUTE coach_filter_attributes[COACH_FILTER_ATTRIBUTE_COUNT];

// The first row with the id and a kind other than 0; null when there is none.
const FILTER_ATTRIBUTE *find_coach_filter_attribute(int32_t id);
