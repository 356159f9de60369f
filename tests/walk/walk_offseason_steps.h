// walk_offseason_steps.h - the offseason as a general manager plays it on
// screen, from the day after the playoffs to the next opening day: the
// played season's bracket and awards, then the days auto-played, every stop
// met answered by hand on its own page (the Rule 5 and first-year drafts
// with a pick each, a draftee signed, arbitration, an extension offered).
// Each step ends in its picture; the stops met are reported as
// "stops N: ..." (walk_report_value(part, "stops")).
#pragma once

class WALK_DRIVER;

// From the manager's home page of a league whose playoffs are over.
bool play_offseason(WALK_DRIVER *walk);

// From the manager's home page of a league whose expansion is announced (its
// protection lists' deadline today or later): the days auto-played, the
// manager's protection list handed in on the page its box opens, and the
// expansion draft that follows completed from its board.
bool play_expansion_draft(WALK_DRIVER *walk);
