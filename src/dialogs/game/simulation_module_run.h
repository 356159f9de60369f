// simulation_module_run.h - the simulation module's run: two teams of the
// loaded league play a number of games or a series as exhibition-type games,
// the report is written, and everything the run borrowed is given back.
#pragma once

#include <cstdint>
#include <vector>

#include "dialogs/game/exhibition_state.h"

class LEAGUE;
class SCHEDULED_GAME;
class TEAM;

// Modes and off-day choices of SIMULATION_MODULE_SETTINGS.
constexpr int32_t SIM_MODE_GAMES = 0, SIM_MODE_BEST_OF_3 = 1, SIM_MODE_BEST_OF_5 = 2,
                  SIM_MODE_BEST_OF_7 = 3, SIM_MODE_BEST_OF_9 = 4;
constexpr int32_t SIM_BALLPARK_AUTOMATIC = 0, SIM_BALLPARK_FIRST = 1, SIM_BALLPARK_SECOND = 2;
constexpr int32_t SIM_OFF_DAYS_NONE = 0, SIM_OFF_DAYS_AUTOMATIC = 1, SIM_OFF_DAYS_AFTER_2 = 2,
                  SIM_OFF_DAYS_AFTER_5 = 3, SIM_OFF_DAYS_AFTER_7 = 4;

// The module's choices for the loaded league, kept while it stays loaded and
// never saved with it.
struct SIMULATION_MODULE_SETTINGS {
    int32_t first_league = 0;
    int32_t second_league = 0;
    int32_t first_team = 0;
    int32_t second_team = 0;
    int32_t mode = 0;              // 0 a number of games, 1..4 best of 3, 5, 7, 9
    int32_t number_of_games = 162;
    int32_t ballpark = 0;          // 0 automatic, 1 the first team's park, 2 the second's
    int32_t off_days = 1;          // 0 none, 1 automatic, 2..4 after 2, 5 or 7 games
};

// The loaded league's settings; another league starts from the defaults.
// Null without a loaded league.
SIMULATION_MODULE_SETTINGS *simulation_module_settings();

struct SIMULATION_RUN {
    TEAM *first_team = nullptr;
    TEAM *second_team = nullptr;
    LEAGUE *first_league = nullptr;   // filled by the report writer
    LEAGUE *second_league = nullptr;
    int32_t wins[2] = {};             // first team, then second team
    std::vector<SCHEDULED_GAME *> games;   // in playing order; the world's schedule owns them
    EXHIBITION_STATE borrowed;
};

// Plays the run under the progress dialog and writes "simulation_report.html".
// False when a game could not be prepared (the games before it are kept
// in the report) or the teams are missing.
bool run_simulation_module(SIMULATION_RUN *run);
// A new exhibition game of the two chosen teams today, in the world's schedule.
SCHEDULED_GAME *make_simulation_game(bool second_team_at_home);
// One day of rest for both teams' players, and the next starter picked.
void simulation_rest_day(SIMULATION_RUN *run);

// The rules of the run, by 0-based game index.
int32_t simulation_game_count(int32_t mode, int32_t number_of_games);
bool simulation_second_team_at_home(int32_t mode, int32_t ballpark, int32_t game_index);
bool simulation_day_off_after(int32_t mode, int32_t off_days, int32_t game_index);
