// playoff_roster.h - the playoff roster of a league with post-season roster
// rules: who may stand on it, the computer general manager's choice of it,
// the fill a human-run team gets from its active roster, and the injury
// replacements the computer names.
#pragma once

class TEAM;

// The team's working list becomes its organisation's playoff-eligible
// players, in organisation order, less those on a disabled list with injury
// days left.
void get_playoff_candidates(TEAM *team);

// Rebuilds the playoff roster from empty with the active roster's
// composition and passes (no returning players, no expansion) over the
// eligible players; nobody changes team.
void build_playoff_roster(TEAM *team);

// The playoff roster becomes the eligible players of the active roster, in
// slot order, up to the league's active roster limit (25 without one);
// everyone else leaves the lineups, depth charts and pitching staff. True
// when anybody was placed.
bool set_playoff_roster_from_active(TEAM *team);

// Makes one player eligible in place of an injured one at the position (his
// role for a pitcher): from the team's active roster (its roster without a
// 40-man limit) first, then from the affiliates' rosters, called up to the
// 40-man and active rosters. The same position first, then anyone able to
// cover it.
void name_playoff_replacement(TEAM *team, int position);
