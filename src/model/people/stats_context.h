// stats_context.h - what the recording, totals and WAR code asks of the
// loaded league beyond stats_league.h: a league's level, a team's park and
// sub-league. Every answer is null or 0 without a loaded league.
#pragma once

#include <cstdint>

class PARK;
class TEAM;

uint8_t stats_league_level(int32_t league_id);   // 0 when not found
PARK *stats_park_of(const TEAM *team);
// The team's sub-league index (TEAM::sub_league_id, or that of the year's
// history row); -2 for a missing team, which no filter but "any" (-1)
// accepts.
int32_t stats_team_sub_league(int32_t team_id);
int32_t stats_team_sub_league_in_year(int32_t team_id, int32_t year);
