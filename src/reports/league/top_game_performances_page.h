// top_game_performances_page.h - the season's best single-game batting and
// pitching lines of a league, scored and ranked.
#pragma once

#include <cstdint>
#include <string>

class BASIC_BATTING_STATS;
class BASIC_PITCHING_STATS;

// 5 R + 11 H + 4 HR + 5 RBI + 5 BB - 5 AB; a line of fewer than two hits
// does not qualify (false).
bool score_batting_game(const BASIC_BATTING_STATS &line, int16_t *score);
// 5 IP + thirds + K - 2 HA - 2 ER - 2 R - BB + 42; fewer than five whole
// innings do not qualify.
bool score_pitching_game(const BASIC_PITCHING_STATS &line, int16_t *score);

// league_<id>_top_game_performances.html: at most 25 of each.
std::string make_top_game_performances_report(int32_t league_id);
