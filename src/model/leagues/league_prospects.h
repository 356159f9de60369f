// league_prospects.h - the points a prospect brings his organisation's farm
// system, which the league's farm-system rank and the top systems page
// both count.
#pragma once

#include <cstdint>

// Places of the league's prospect list that bring points.
constexpr int32_t FARM_POINTS_PLACES = 100;

// The points of the prospect at that 0-based place of the ordered list
// (0 to 99): the band's points (40 for the first three down to 0 from the
// 51st on) and round((100 - place) / 5) + 1.
int32_t farm_points(int32_t place);

// For PTRARRAY::sort of TEAMs: the most farm points (held in seed_key)
// first; equal points keep their order.
int16_t compare_teams_by_farm_points(const void *team_a, const void *team_b, intptr_t user_value);
