// team_personnel_page.h - "team_<id>_personnel.html": the human managers
// who run the team (as its general manager), its owner and its staff, with
// age, experience, salary and contract years left.
#pragma once

#include <cstdint>

#include "platform/vond_string.h"

// The file name goes to the caller first; a wrong team id shows the roster
// page's error box and writes nothing.
bool write_team_personnel_page(VOND_STRING *file_name, int32_t team_id);
void make_team_personnel_page(VOND_STRING *file_name, int32_t team_id);
