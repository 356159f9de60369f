// active_roster.h - the computer general manager's choice of a team's
// active roster: a plain fill for an affiliate; for a top-level team every
// organisation player judged by his GM-view values with a keep bonus, the
// roster's composition taken from the league's roster limit and strategy,
// and the places filled by the selection passes, best value first.
#pragma once

#include <vector>

#include "ai/roster/selection.h"

class LEAGUE;
class PLAYER;
class TEAM;

// Rebuilds the team's active roster from empty. A top-level team's working
// list must hold its organisation with their GM-view values computed.
// full_review is for the moves that follow the choice (call-ups and the
// reorganisation of the affiliates).
void build_active_roster(TEAM *team, bool full_review);

// The organisation players of the last top-level build, in the order of
// the team's working list; the reorganisation of the affiliates takes its
// unplaced players from here.
std::vector<PLAYER *> &active_roster_organization_list();

// The roster size a top-level build aims at: the league's active roster
// limit; without one 150 for a league fed by another or using historical
// lineups, else 25.
int active_roster_target(const LEAGUE *league);

// The GM-view overall, offensive and pitching values raised by a share of
// themselves.
void raise_roster_values(PLAYER &player, double share);

// Why a player cannot be chosen: on a disabled list, injured away from the
// team (for a top-level team), designated and still held by waivers, or a
// fictional player a historical league keeps from the majors.
bool is_kept_off_roster(const TEAM &team, const LEAGUE *league, const PLAYER &player);

// Runs the passes of the policy over the candidates for the team with its
// composition for a roster of the target size, gives a player chosen for
// a field position or a bench place that position when the team lets the
// computer make transactions, and returns the run.
const ROSTER_SELECTION &choose_roster(TEAM &team, const std::vector<PLAYER *> &candidates, int target,
                                      const SELECTION_POLICY &policy, SELECTION_POOL *pool);
