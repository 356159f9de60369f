// team_roster_page.h - a team's roster page, "team_<id>_roster_page.html":
// the active roster, the 40-man roster, the disabled list and the players
// designated for assignment, each with personal data and salary.
#pragma once

#include <cstdint>

#include "platform/vond_string.h"

void make_team_roster_page(VOND_STRING *file_name, int32_t team_id);
// The same, telling whether the file was written.
bool write_team_roster_page(VOND_STRING *file_name, int32_t team_id);
