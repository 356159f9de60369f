// schedule_grid_report.h - a league's whole schedule as one page: a row per
// day from the first game day to the last, a column per team.
#pragma once

#include <cstdint>

#include "platform/vond_string.h"

// Writes "league_<id>_schedule_grid.html" into the league pages folder of
// the loaded league and returns that name; for an id without a league, or
// when the page cannot be opened, nothing is written and the name is still
// given.
VOND_STRING write_schedule_grid_report(int32_t league_id);
