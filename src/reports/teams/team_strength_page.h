// team_strength_page.h - "team_<id>_positional_strength_overview.html": per
// fielding position and pitching role the team's best player and prospect
// and its places in its league now, in its organisation and overall.
#pragma once

#include <cstdint>

#include "platform/vond_string.h"

// The file name goes to the caller first. A wrong team id shows its error
// box; a team without league writes nothing, silently.
bool write_team_positional_strength_page(VOND_STRING *file_name, int32_t team_id);
void make_team_positional_strength_page(VOND_STRING *file_name, int32_t team_id);
