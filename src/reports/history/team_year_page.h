// team_year_page.h - a team's history page of one season: its record,
// every player's batting, pitching and fielding lines with the team and
// its leaders of the season.
#pragma once

#include <cstdint>

class DATA_FILE;

// False, writing nothing, without a file, for a team id outside the team
// table, a missing team or one whose league is unknown.
bool write_history_team_year(DATA_FILE *file, int32_t team_id, int32_t year);
