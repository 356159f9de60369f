// team_report_page.h - the home page of one team, "team_<id>.html" in the
// teams folder of the league's website, and the team page writers of the
// report run.
#pragma once

#include <cstdint>

#include "platform/vond_string.h"

struct REPORT_PAGE_WRITERS;

// Sets the file name first, also when nothing is then written: a team id
// outside the teams, an empty slot, a team without its league or a file
// that cannot be made. Frees the templates afterwards unless they are
// kept.
void make_team_report_page(VOND_STRING *file_name, int32_t team_id);
// The same, telling whether the file was written.
bool write_team_report_page(VOND_STRING *file_name, int32_t team_id);

// The report run's team pages: the home page (52), batting (43) and
// pitching (48) statistics, leaders (55), fielding (44), ratings (51) and
// potential ratings (50) as the scouting agency sees them, schedule (54)
// and roster (53); the financial report (45), the minor league system
// (46), personnel (47), positional strength (49), top prospects (56) and
// player salary (57) pages. Each adapter gives
// "" when no file was written.
void add_team_page_writers(REPORT_PAGE_WRITERS *writers);
