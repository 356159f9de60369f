// major_league_contracts.h - a team's players kept in line with its league's
// contract and eligibility rules: major-league contracts for the players of
// the major-league lists, and the season-end release of those the league no
// longer allows.
#pragma once

class TEAM;

// For a top-level team in a league with financials, in its season or
// playoffs but not on opening day: every player of the active roster, then
// of the 40-man roster, holds a major-league contract paying at least the
// minimum. An option becomes a major-league year (the team paying the
// season's share already played); anything else the league's one-year
// minimum contract.
void enforce_major_league_contracts(TEAM *team);

// At the season's end: every player of the team's roster whom its league
// would not let it sign is released; from a league feeding another's draft,
// one at the age limit enters that draft. Installed for the season's end.
void release_ineligible_players(TEAM *team);
