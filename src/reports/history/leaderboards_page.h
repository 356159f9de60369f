// leaderboards_page.h - the all-time leaderboards of a league: the page of
// a leaderboard group (every statistic's best season and best career side
// by side) and the top 100 of one statistic.
#pragma once

#include <cstdint>

class DATA_FILE;

constexpr int16_t LEADERBOARD_TEAMS_GROUP = 1;

// Group 0 all players, 1 teams (no tables), 2 to 9 the fielding positions;
// any other group is 0. False, writing nothing, for a null file, an unknown
// league, a sub-league index the league has not, and group 1 without a sub
// league (a negative index is the whole league).
bool write_history_leaderboards(int32_t sub_league_index, DATA_FILE *file, int32_t league_id, int16_t group);

// Group 1: the sub league's team leaderboards. Any other group: the best
// 100 single seasons (or careers) of the statistic, over the whole league.
// False, writing nothing, for a null file or an unknown league.
bool write_history_stat_leaderboard(DATA_FILE *file, int32_t league_id, int16_t group, int16_t stat,
                                    bool single_season, int32_t sub_league_index);
