// focus.h - a computer team's focus ("Neutral", "Win Now", "Rebuilding"),
// set from the standings and the age of its roster.
#pragma once

class TEAM;

constexpr unsigned char TEAM_FOCUS_NEUTRAL = 0;
constexpr unsigned char TEAM_FOCUS_WIN_NOW = 1;
constexpr unsigned char TEAM_FOCUS_REBUILDING = 2;

// For a team no human runs: far out of the race and aging, a neutral team
// rebuilds (and blocks its expiring players it will not pay); close and
// aging or with an old core, it wants to win now; a rebuilding team that is
// close, or a win-now team that is far out, returns to neutral (taking its
// block down when it rebuilt). Every change is announced and latches the
// focus until the yearly rollover. Unless forced, only in the regular
// season after a third of the schedule, before the trading deadline and
// while unlatched. The division games behind are the team's gb; the
// wild-card games behind are what the league's step left in sort_value.
void set_team_focus(TEAM *team, bool forced);
