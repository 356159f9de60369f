// call_ups.h - what follows the choice of a top-level team's active
// roster: the call-ups, the players who lost their place (released, put on
// the disabled list or designated for assignment), the 40-man roster, the
// reorganisation of the affiliates and, in a series under post-season
// roster rules, the playoff roster.
#pragma once

#include <cstdint>

class TEAM;

// Carries out the active roster just chosen for the top-level team. A
// day of one of the season's turning points, or the 1st of a month in
// season, makes the reorganisation a full review.
void complete_active_roster(TEAM &team, bool full_review);

// Today brings an event of the type, neither deleted nor done, for the
// league (an event of no league counts for every league).
bool has_open_event_today(int32_t league_id, int type);
