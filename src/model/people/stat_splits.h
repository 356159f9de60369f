// stat_splits.h - split codes, and the filters that cut a list of game
// lines or plate-appearance lines down to one split, period or league.
// Every filter works in place and keeps the list's order, except the game
// lines' "Last Week", which leaves the lines newest first.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/owned_ptr_array.h"

class BASIC_BATTING_STATS;
class BASIC_PITCHING_STATS;
class SHORT_BATTING_STATS;

// The split codes with a meaning of their own here (get_split_name gives
// every code's name).
constexpr int SPLIT_OVERALL = 1;
constexpr int SPLIT_VERSUS_LEFT = 2;
constexpr int SPLIT_VERSUS_RIGHT = 3;
constexpr int SPLIT_THIS_WEEK = 4;
constexpr int SPLIT_LAST_WEEK = 5;
constexpr int SPLIT_JANUARY = 6;
constexpr int SPLIT_DECEMBER = 17;
constexpr int SPLIT_ALL_STAR_GAME = 18;
constexpr int SPLIT_SPRING_TRAINING = 19;
constexpr int SPLIT_EXHIBITION = 20;
constexpr int SPLIT_PLAYOFFS = 21;
constexpr int SPLIT_LAST_YEAR = 22;
constexpr int SPLIT_TWO_YEARS_AGO = 23;
constexpr int SPLIT_CAREER = 24;
constexpr int SPLIT_AS_RELIEVER = 32;   // the last split game lines can answer

// A second split of 0 or 1 adds nothing. With a second split S2, a list
// filtered by S and then by S2 lets through the game type tied to either:
// the first stage passes S2's type, the second S's.
void filter_game_batting_lines_by_period(int split, std::vector<BASIC_BATTING_STATS *> *list);
void filter_game_pitching_lines_by_period(std::vector<BASIC_PITCHING_STATS *> *list, int split, int second_split);
void filter_plate_appearances_by_split(std::vector<SHORT_BATTING_STATS *> *list, int split, int second_split);
// The lines of the batters a pitcher faced (player_id set to the batter).
void filter_opponent_plate_appearances_by_split(std::vector<SHORT_BATTING_STATS *> *list, int split,
                                                int second_split, bool pitcher_throws_left);

// The lines of games the team played, at home or away.
void filter_game_batting_lines_by_team(std::vector<BASIC_BATTING_STATS *> *list, int32_t team_id);
// The plate appearances of one situation (33 as a pinch hitter, 42 with
// runners in scoring position, and the other situation splits), whatever
// the game; a code that names no situation keeps nothing.
void filter_plate_appearances_by_situation(std::vector<SHORT_BATTING_STATS *> *list, int situation, int unused);

// League, level and team 0 take any.
void filter_game_lines_by_league(std::vector<BASIC_BATTING_STATS *> *list, int32_t team_id, int32_t league_id,
                                 int level);
void filter_game_lines_by_league(std::vector<BASIC_PITCHING_STATS *> *list, int32_t team_id, int32_t league_id,
                                 int level);
void filter_plate_appearances_by_league(std::vector<SHORT_BATTING_STATS *> *list, int32_t league_id, int level,
                                        int32_t team_id);
// The batter's own plate appearances of the list that a copy filtered by
// league, then by the split and, with a second split, by the second split
// (as filter_plate_appearances_by_split's two stages) keeps, in their order:
// one walk that looks each game up once and copies only the lines kept.
void select_plate_appearances(const OWNED_PTRARRAY<SHORT_BATTING_STATS> &lines, int32_t league_id, int level,
                              int32_t team_id, int split, int second_split, std::vector<SHORT_BATTING_STATS *> *kept);
// With a team, only the lines of that team's batters stay.
void filter_opponent_plate_appearances_by_league(std::vector<SHORT_BATTING_STATS *> *list, int32_t league_id,
                                                 int level, int32_t team_id);

// A player's game lines of one period (no second split) in the league,
// level and team given, as filtering a copy by league and then by period
// leaves them, found without the copy: last week and a month (splits 5 and
// 6..17) read from the newest line back only as far as the period goes,
// any other period in one walk of the lines.
void select_game_lines_of_period(const OWNED_PTRARRAY<BASIC_BATTING_STATS> &lines, int split, int32_t team_id,
                                 int32_t league_id, int level, std::vector<BASIC_BATTING_STATS *> *kept);
void select_game_lines_of_period(const OWNED_PTRARRAY<BASIC_PITCHING_STATS> &lines, int split, int32_t team_id,
                                 int32_t league_id, int level, std::vector<BASIC_PITCHING_STATS *> *kept);
