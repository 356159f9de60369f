// schedule_selection.h - the choice of a league's regular-season schedule:
// a ready-made schedule file, the generator, or last season's games with
// each division's teams mixed.
#pragma once

#include <cstdint>

#include "platform/vond_string.h"

class LEAGUE;

// The file name in small letters, cut before "_c_", else before ".lsdl";
// empty when it has neither.
VOND_STRING get_schedule_file_base(const char *file_name);

// Plans the schedule of a new season: an alternative file when files may be
// loaded, a new schedule after teams were added, else last season's games
// with each division's teams mixed and moved to the new opening day.
// Historical leagues before 1901 always get a generated schedule unless the
// check is skipped.
void alter_schedule(LEAGUE *league, bool allow_file_load, bool skip_historical_check);
