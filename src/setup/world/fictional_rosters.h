// fictional_rosters.h - the people of a new world: rosters and staff of
// newly created players and coaches for every team.
#pragma once

class DATABASE;

// Every team of every active league of the database's world gets a roster
// of new players (signed, or put into the league's pool for its inaugural
// draft) and a staff of new coaches; top teams add 21 unsigned players to
// the market and every league a pool of unemployed coaches.
void generate_fictional_teams(DATABASE *database);
