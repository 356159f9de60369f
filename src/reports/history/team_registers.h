// team_registers.h - a team's batting and pitching registers: its own
// totals season by season with their sum and average per season, then
// every player who batted (pitched) for it with his totals with the team.
#pragma once

#include <cstdint>

class DATA_FILE;

// Each is false, writing nothing, without a file, for a team id outside the
// team table, a missing team or one whose league is unknown.
bool write_history_team_batting_register(DATA_FILE *file, int32_t team_id);
bool write_history_team_pitching_register(DATA_FILE *file, int32_t team_id);
