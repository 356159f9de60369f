// strategy_tabs.h - what the team page's 7-day lineups, overall strategy
// and player strategy tabs share: their command ids, the stage and score
// texts of the strategy blocks, and the day rules the paste reads.
#pragma once

#include <cstdint>
#include <string>

class DIALOG_BASE;
class TEAM;

// The strategy file chooser while it is open.
extern DIALOG_BASE *team_strategy_file_chooser;

enum STRATEGY_TAB_COMMAND : int32_t {
    ST_ASK_MANAGER_FOR_STRATEGY = 162,
    ST_RESET_STRATEGY = 163,
    ST_COPY_TO_ALL = 164,              // every time and situation
    ST_COPY_TO_ALL_TIMES = 165,        // the same situation of the four times
    ST_COPY_TO_ALL_SITUATIONS = 166,   // the nine situations of the same time
    ST_ASK_BENCH_COACH_FOR_STRATEGY = 167,
    PS_NO_PINCH_HIT_IF_TIRED = 171,
    PS_NEVER_PINCH_HIT = 172,
    PS_PITCH_COUNT = 173,
    PS_MODE = 174,
    PS_BENCH_DAYS = 177,
    PS_FORCED_POSITION = 185,
    SD_SIT_TIRED_STARTER = 186,
    PS_LOCK_TO_TEAM = 187,
    ST_TIME_FIRST = 200,        // + the strategy time, through handle_callback
    ST_SITUATION_FIRST = 220,   // + the score situation
    SD_USE_SEVEN_DAY_LINEUPS = 401,
    SD_ALLOW_ALTERNATIVE_LINEUP = 402,
    SD_ALLOW_DEPTH_CHART_SUBS = 403,
    SD_CLEAR_LINEUP_AFTER_USE = 404,
    SD_CLEAR_ALL_DAYS = 405,
    SD_AUTO_FILL_DAYS = 406,
    SD_CLEAR_DAY = 407,        // value: the weekday 1..7
    SD_PASTE_DAY = 408,        // value: the weekday
    SD_DAY_POSITION = 409,     // value: 10 x (weekday - 1) + slot + 1
    ST_COPY_BLOCK = 419,
    ST_PASTE_BLOCK = 420,
    ST_IMPORT_STRATEGY = 421,
    ST_CONFIRM_STRATEGY_FILE = 422,
    ST_EXPORT_STRATEGY = 423,
};

constexpr int STRATEGY_TIMES = 4;
constexpr int STRATEGY_SITUATIONS = 9;

// "Inning 1 - 3" .. "Inning 9 & Extra Innings"; "Tied Ballgame" ..
// "Leading by 4+ Runs"; empty out of range.
const char *strategy_time_text(int time);
const char *strategy_situation_text(int situation);

// A heading of the tabs' grids: the text in capitals.
std::string tab_title_text(std::string text);

// The situation lineup a day's paste and auto-fill copy, by the day's
// starter hand and designated-hitter rule: versus right-handers 0 or 2,
// versus left-handers 1 or 3. day is 0 (Sunday) .. 6.
int seven_day_lineup_kind(const TEAM &team, int day);
