// team_strategy.h - the names and file orders of a team's strategy block:
// the 23 values of a player strategy entry, the five strategy values and
// the two strategy flags.
#pragma once

#include <cstdint>

constexpr int STRATEGY_ENTRIES = 36;          // 4 game stages of 9 score situations, stage major
constexpr int STRATEGY_ENTRY_VALUES = 23;
constexpr int STRATEGY_VALUE_COUNT = 5;
constexpr int STRATEGY_FLAG_COUNT = 2;

// An entry's values are indexed as the coach record declares them; the
// team file, the single-team file and the strategy file write them in name
// order, so every file order is this one table read through the index list.
constexpr const char *STRATEGY_ENTRY_NAMES[STRATEGY_ENTRY_VALUES] = {
    "stealing",     "running",          "pinchrun",    "pinchhit_pos", "pinchhit_pitch", "hook_start",
    "hook_relief",  "closer",           "lr_matchup",  "bunt_hit",     "bunt",           "hit_run",
    "run_hit",      "squeeze",          "pitch_around", "intentional_walk", "hold_runner", "guard_lines",
    "infield_in",   "outfield_in",      "corners_in",  "shift_if",     "shift_of",
};
constexpr int STRATEGY_ENTRY_FILE_ORDER[STRATEGY_ENTRY_VALUES] = {
    10, 9, 7, 20, 17, 11, 12, 16, 6, 5, 18, 15, 8, 19, 4, 3, 2, 14, 1, 21, 22, 13, 0,
};

// The general manager's values the team copies, in the coach's order.
constexpr const char *STRATEGY_VALUE_NAMES[STRATEGY_VALUE_COUNT] = {
    "favor_speed_to_power", "favor_avg_to_obp", "favor_defense_to_offense",
    "favor_pitching_to_hitting", "favor_veterans_to_prospects",
};
constexpr int STRATEGY_VALUE_FILE_ORDER[STRATEGY_VALUE_COUNT] = {1, 2, 0, 4, 3};

constexpr const char *STRATEGY_FLAG_NAMES[STRATEGY_FLAG_COUNT] = {"num_pitchers", "num_hitters"};
constexpr int STRATEGY_FLAG_FILE_ORDER[STRATEGY_FLAG_COUNT] = {1, 0};
