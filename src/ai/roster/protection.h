// protection.h - the computer general manager's list of players protected
// from a coming expansion draft.
#pragma once

class TEAM;

// Marks draft_protected on the organisation's players the league lets the
// team protect, as its evaluator sees them: position players, starters and
// relievers in their shares, then young talent, then the best of the rest.
// Players with no more pro service years than the league auto-protects are
// neither listed nor counted. The list of a team no human runs is final; a
// human-run team's stays open for its manager. Nothing for an expansion
// team, a team whose list is final, or a league that protects no players.
void make_expansion_protection_list(TEAM *team);
