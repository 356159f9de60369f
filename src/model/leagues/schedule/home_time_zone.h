// home_time_zone.h - the UTC offset of a home team's place, which start times
// shown in another zone are converted from.
#pragma once

#include <cstdint>

// The offset in hours of the home team's city (its own zone, else its
// state's, else its nation's), or, when the city is not found, of its
// nation (0 for a nation offset outside -14..14). False when the team, or
// both its city and its nation, are unknown: the start time then stays as
// stored. Until the world keeps teams and places this finds none.
bool find_home_team_utc_offset(int32_t home_team, float *offset_hours);
