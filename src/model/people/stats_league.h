// stats_league.h - what the statistics queries read of the loaded league:
// its leagues, teams, players, games and the current date. Every lookup
// gives null (or the neutral year) without a loaded league.
#pragma once

#include <cstdint>

class CALENDAR_DATE;
class DATABASE;
class LEAGUE;
class PLAYER;
class SCHEDULED_GAME;
class TEAM;
class WORLD;

DATABASE *stats_database();
WORLD *stats_world();
LEAGUE *stats_league(int32_t league_id);
TEAM *stats_team(int32_t team_id);
PLAYER *stats_player(int32_t player_id);
// The world's game of that id (slot id - 1); null when out of range or
// deleted.
const SCHEDULED_GAME *stats_game(int32_t game_id);
// The league's season year, else the main league's, else the world's
// current year; 0 without a world.
int32_t stats_league_year(int32_t league_id);
// The world's current date; unset without a world.
CALENDAR_DATE stats_today();
