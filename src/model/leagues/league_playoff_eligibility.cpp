// league_playoff_eligibility.cpp - who may be on a playoff roster under the
// league's post-season roster rules, and who may replace an injured player.
#include "model/leagues/league.h"

#include "model/people/player.h"
#include "model/teams/team.h"

void LEAGUE::mark_playoff_eligible_players()
{
    if (!postseason_roster_rules)
        return;
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i)
        teams.get_as<TEAM>(i)->mark_playoff_eligible_players();
}
