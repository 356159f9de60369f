// stats_context.h - what the statistics code looks up in the loaded league:
// leagues, teams, parks and scheduled games by id, a league's year and
// level, a team's sub-league. Every answer is null or 0 without a loaded
// league, so the statistics operations skip what they cannot find.
#pragma once

#include <cstdint>

class DATABASE;
class LEAGUE;
class PARK;
class SCHEDULED_GAME;
class TEAM;
class WORLD;

namespace stats_context {

DATABASE *database();
WORLD *world();
LEAGUE *league(int32_t league_id);
TEAM *team(int32_t team_id);
PARK *park_of(const TEAM *team);
// The world's schedule by id (slot + 1); a deleted game counts as none.
const SCHEDULED_GAME *game(int32_t game_id);
int32_t league_year(int32_t league_id);   // DATABASE::get_league_year; 0 without a league
uint8_t league_level(int32_t league_id);  // 0 when not found
// The sub-league of the team; -2 for a missing team, which no filter
// other than "any" (-1) accepts.
int32_t team_sub_league(int32_t team_id);
int32_t team_sub_league_in_year(int32_t team_id, int32_t year);
// The team's games played this season, rotation size and designated-hitter
// rule.
int32_t team_games_played(const TEAM &team);
int32_t team_rotation_size(const TEAM &team);
bool team_uses_dh(const TEAM &team);

} // namespace stats_context
