// award_kinds.h - the kinds of award a player's award rows (PLAYER_AWARD's
// award_id) hold.
#pragma once

#include <cstdint>

constexpr uint8_t AWARD_PLAYER_OF_THE_WEEK = 0;
constexpr uint8_t AWARD_PITCHER_OF_THE_MONTH = 1;
constexpr uint8_t AWARD_BATTER_OF_THE_MONTH = 2;
constexpr uint8_t AWARD_ROOKIE_OF_THE_MONTH = 3;
constexpr uint8_t AWARD_PITCHER_OF_THE_YEAR = 4;
constexpr uint8_t AWARD_HITTER_OF_THE_YEAR = 5;
constexpr uint8_t AWARD_ROOKIE_OF_THE_YEAR = 6;
constexpr uint8_t AWARD_DEFENSE = 7;   // the best fielder of a position
constexpr uint8_t AWARD_SILENT = 8;
constexpr uint8_t AWARD_ALL_STAR = 9;
constexpr uint8_t AWARD_CUSTOM = 10;
