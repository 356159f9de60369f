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
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        team->get_roster();
        for (int32_t k = 0; k < team->players.count(); ++k)
            team->players.get_as<PLAYER>(k)->playoff_eligible = 1;
        team->get_disabled_list();
        for (int32_t k = 0; k < team->players.count(); ++k)
            team->players.get_as<PLAYER>(k)->playoff_eligible = 1;
        team->get_organization_roster();
        for (int32_t k = 0; k < team->players.count(); ++k) {
            PLAYER *player = team->players.get_as<PLAYER>(k);
            player->playoff_replacement_eligible = 1;
            if (player->rehab_days > 0)
                player->playoff_eligible = 1;
        }
    }
}
