// team_leaderboards_page.h - the three best and three worst team seasons of
// a sub league in every team statistic.
#pragma once

#include <cstdint>

class DATA_FILE;

// A sub-league index the league has not gives the tables without team
// seasons and without the sub menu. False, writing nothing, for a null
// file or an unknown league.
bool write_history_team_leaderboards(DATA_FILE *file, int32_t league_id, int32_t sub_league_index);
