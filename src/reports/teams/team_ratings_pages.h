// team_ratings_pages.h - a team's ratings pages as one scout sees its
// active players: "team_<id>_ratings_report.html" (current batting,
// pitching and fielding ratings and the defensive rating at each position)
// and "team_<id>_potential_ratings_report.html" (potential batting and
// pitching ratings).
#pragma once

#include <cstdint>

#include "platform/vond_string.h"

// The scout: -1 the scouting agency ("KSA"), else a coach's id; an id
// that names no coach counts as the agency.
void make_team_ratings_report(VOND_STRING *file_name, int32_t team_id, int32_t scout_id);
void make_team_potential_ratings_report(VOND_STRING *file_name, int32_t team_id, int32_t scout_id);

// The same, telling whether the file was written.
bool write_team_ratings_report(VOND_STRING *file_name, int32_t team_id, int32_t scout_id);
bool write_team_potential_ratings_report(VOND_STRING *file_name, int32_t team_id, int32_t scout_id);
