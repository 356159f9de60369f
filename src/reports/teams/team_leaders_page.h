// team_leaders_page.h - a team's statistics leaders page, "team_<id>_
// stats.html": its five best players of the season in 25 batting and 25
// pitching categories, boxes four to a row.
#pragma once

#include <cstdint>

#include "platform/vond_string.h"

void make_team_stats_page(VOND_STRING *file_name, int32_t team_id);
// The same, telling whether the file was written.
bool write_team_stats_page(VOND_STRING *file_name, int32_t team_id);
