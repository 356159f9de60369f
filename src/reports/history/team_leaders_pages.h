// team_leaders_pages.h - a team's record book: for each batting (pitching)
// category its ten best seasons and ten best careers with the team.
#pragma once

#include <cstdint>

class DATA_FILE;

// Each is false, writing nothing, without a file, for a team id outside the
// team table, a missing team or one whose league is unknown.
bool write_history_team_batting_leaders(DATA_FILE *file, int32_t team_id);
bool write_history_team_pitching_leaders(DATA_FILE *file, int32_t team_id);
