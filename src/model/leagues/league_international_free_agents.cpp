// league_international_free_agents.cpp - the international free agents of
// the filing day, which the league's upkeep will create.
#include "model/leagues/league.h"

void LEAGUE::create_international_free_agents() {}
