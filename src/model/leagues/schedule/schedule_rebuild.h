// schedule_rebuild.h - a league's regular-season schedule made anew before
// the season has begun, as the schedule editor asks for it.
#pragma once

#include <cstdint>

// Refused, with a message, for an unknown league and as soon as one of the
// league's games (of any kind, not deleted) has been played; otherwise the
// league's schedule file or the generator replaces every game of the league.
void schedule_rebuild(int32_t league_id);
