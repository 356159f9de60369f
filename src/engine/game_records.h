// game_records.h - records set while a game is played: the player's totals
// of the game against his team's and his sub-league's single-game books,
// and his season and career totals against the league's lists, announced
// the moment they fall.
#pragma once

#include <cstdint>

class GAME;
class PLAYER;
class TEAM;

// What was just credited; positive kinds are plate-appearance outcomes.
enum GAME_RECORD_KIND : int {
    RK_STRIKEOUT = 1,
    RK_WALK = 2,
    RK_GROUND_OUT = 4,
    RK_SINGLE = 6,
    RK_DOUBLE = 7,
    RK_TRIPLE = 8,
    RK_HOME_RUN = 9,
    RK_AT_BAT = -2,          // another plate appearance with an at bat
    RK_RUN_BATTED_IN = -3,
    RK_RUN = -4,
    RK_STOLEN_BASE = -5,
    RK_WIN = -6,
    RK_SAVE = -7,
};

// team: the batting side's. Regular-season and playoff games only.
void check_game_records(GAME *game, PLAYER *player, TEAM *team, int kind);
// Regular-season games of a top league only. The player's season and
// career totals before this game are taken once, at his first check, and
// the game's own line is added to them at every check.
void check_season_records(PLAYER *player, GAME *game, int kind);

// The league's record statistics whose running totals a game reads.
enum CAREER_STATISTIC : int {
    RS_HITS = 0,
    RS_HOME_RUNS = 3,
    RS_RUNS = 5,
    RS_RUNS_BATTED_IN = 6,
    RS_WINS = 8,
    RS_STRIKEOUTS = 9,
    RS_SAVES = 10,
};
// His career total of the statistic including this game so far, from the
// totals taken at his first record check (taken now when there was none).
int32_t running_career_total(PLAYER *player, GAME *game, int statistic);
