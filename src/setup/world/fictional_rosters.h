// fictional_rosters.h - the people of a new world: rosters and staff of
// newly created players and coaches for every team.
#pragma once

#include <cstdint>

class DATABASE;

// Every team of every active league of the database's world gets a roster
// of new players (signed, or put into the league's pool for its inaugural
// draft) and a staff of new coaches; top teams add 21 unsigned players to
// the market and every league a pool of unemployed coaches.
void generate_fictional_teams(DATABASE *database);

// The rosters, staff and coach pool of one league added to a running world:
// every count doubled for a top team without affiliates in a league that
// feeds no other, then the computer managers' roster pass, the league's
// initial contracts and, without an inaugural draft, its budgets.
void generate_league_rosters(DATABASE *database, int32_t league_id);

// Every nation without a league of its own gets a fresh pool of hidden
// players, the more the better its baseball; show_progress shows it in the
// progress dialog.
void populate_nations(DATABASE *database, bool show_progress);
