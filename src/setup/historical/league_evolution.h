// league_evolution.h - a top league that changes on its own over the years:
// expansion, relocation, new nicknames and rule changes, and the one real
// realignment of 2013.
#pragma once

class LEAGUE;

// The schedule file the 2013 realignment imports from "$MYCUSTDATA/schedules".
inline constexpr const char *REALIGNMENT_SCHEDULE_FILE = "major_league_ml_c_2013.lsdl";

// The yearly step, at the start of the preseason and of the offseason: every
// enabled kind of change of the phase rolls its chance once its gap since
// its last change has passed. A league below another, one that feeds
// another's draft pool, or one without a completed season never changes.
void run_league_evolution(LEAGUE *league);
