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
