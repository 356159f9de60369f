// forty_man.h - the 40-man roster of a top-level team: its daily rebuild
// with the designations and texts that go with it, and the same choice on
// paper for a waiver claim.
#pragma once

class PLAYER;
class TEAM;

// Rebuilds the 40-man roster from empty: the active roster and the
// short-term disabled list first, then the best candidates by talent, the
// listed top prospects already on it before the rest. Whoever drops off is
// taken off with a text, or designated for assignment and put on
// irrevocable waivers; whoever joins is told. While a mass update runs the
// list is rebuilt and nobody is told or designated.
void trim_40_man_roster(TEAM *team);

// Whether the player, held back by a handicap, would be on the team's
// 40-man roster as the rebuild would choose it today. The GM-view values
// of the organisation and of the player must be fresh for the team's
// evaluator. No list and no roster flag changes; only the front office's
// working fields of the players are overwritten.
bool would_keep_in_organization(TEAM *team, PLAYER *player);
