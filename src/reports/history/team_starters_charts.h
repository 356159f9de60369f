// team_starters_charts.h - a team's regulars season by season over its
// whole history: the starter at each fielding position, and the starting
// pitchers, closer and most used relievers.
#pragma once

#include <cstdint>

class DATA_FILE;

// Each is false, writing nothing, without a file, for a team id outside the
// team table, a missing team or one whose league is unknown.
bool write_history_team_starters_positional(DATA_FILE *file, int32_t team_id);
bool write_history_team_starters_pitchers(DATA_FILE *file, int32_t team_id);
