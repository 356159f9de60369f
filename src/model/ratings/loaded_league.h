// loaded_league.h - what the values, grades and fatigue rules look up in the
// loaded league: its world, leagues, teams and coaches. Every lookup gives
// null (or the neutral answer) without a loaded league.
#pragma once

#include <cstdint>

class COACH;
class DATABASE;
class HUMAN_MANAGER;
class LEAGUE;
class PARK;
class TEAM;
class WORLD;

DATABASE *get_loaded_database();
WORLD *get_loaded_world();
// The human manager the world is being played as.
HUMAN_MANAGER *get_loaded_current_manager();
LEAGUE *get_loaded_league(int32_t league_id);
// DATABASE::get_parent_league of the loaded league.
LEAGUE *get_loaded_parent_league(int32_t league_id);
TEAM *get_loaded_team(int32_t team_id);
COACH *get_loaded_coach(int32_t coach_id);
PARK *get_loaded_park(int32_t park_id);
// DATABASE::get_main_league of the loaded league.
LEAGUE *get_loaded_main_league();
// The world's year, used where a player has no league.
int32_t get_loaded_default_year();
