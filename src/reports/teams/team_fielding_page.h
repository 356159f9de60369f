// team_fielding_page.h - a team's fielding statistics page, "team_<id>_
// fielding_stats.html": one table per position, pitcher to right field.
#pragma once

#include <cstdint>

#include "platform/vond_string.h"

void make_team_fielding_stats_report(VOND_STRING *file_name, int32_t team_id);
// The same, telling whether the file was written.
bool write_team_fielding_stats_report(VOND_STRING *file_name, int32_t team_id);

// The page token's word of a position: "Pitcher", "Catcher", "First_Base"
// ... "Leftfield", "Centerfield", "Rightfield", then "Designated Hitter",
// "Starting Pitcher", "Reliever", "Closer", "All Batters" for 10 to 14,
// "-" for any other code.
VOND_STRING get_fielding_position_token_name(int position);
