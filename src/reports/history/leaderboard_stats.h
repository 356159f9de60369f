// leaderboard_stats.h - the statistic codes of the all-time leaderboards
// (101-120 batting, 201-224 pitching, 301-315 fielding, and the team codes
// 401-404, 501-512, 601-612), their labels, the league list code behind
// each player code and how its value is written.
#pragma once

#include <cstdint>
#include <string>

// Player codes by table of the leaderboards page.
constexpr int16_t FIRST_BATTING_STAT = 101;
constexpr int16_t LAST_BATTING_STAT = 120;
constexpr int16_t FIRST_PITCHING_STAT = 201;
constexpr int16_t LAST_PITCHING_STAT = 224;
constexpr int16_t FIRST_FIELDING_STAT = 301;
constexpr int16_t LAST_FIELDING_STAT = 315;

// The short label of a code; for team codes the same text as the title.
// Empty for any other code, 512 included.
std::string get_stat_abbreviation(int16_t stat);
std::string get_stat_title(int16_t stat);

// The list code of LEAGUE::build_single_season_list and build_career_list
// for a player code; 0 for any other.
int leaderboard_list_code(int16_t stat);

// One entry's value as a leaderboard shows it. For the innings codes a
// career is its whole innings and extra outs; a season is its value.
struct LEADERBOARD_VALUE {
    double value = 0;
    int32_t innings = 0;
    int32_t outs = 0;
};

// The value text of a player code on the leaderboards page (summary) or
// on its one-statistic page, for a single season or a career.
std::string leaderboard_value_text(int16_t stat, const LEADERBOARD_VALUE &value, bool single_season, bool summary);
