// team_playoff_roster_reset.cpp - the playoff eligibility marked, and the
// playoff roster put away at the season's end, so that no player carries his
// eligibility into the next postseason.
#include "model/teams/team.h"

#include <algorithm>
#include <iterator>

#include "model/people/player.h"

void TEAM::clear_playoff_roster()
{
    std::fill(std::begin(playoff_roster), std::end(playoff_roster), 0);
    playoff_replacements_allowed = 0;
    get_organization_roster();
    for (int32_t i = 0; i < players.count(); ++i) {
        auto *player = static_cast<PLAYER *>(players.get(i));
        player->playoff_eligible() = 0;
        player->playoff_replacement_eligible() = 0;
    }
}

void TEAM::mark_playoff_eligible_players()
{
    get_roster();
    for (int32_t k = 0; k < players.count(); ++k)
        static_cast<PLAYER *>(players.get(k))->playoff_eligible() = 1;
    get_disabled_list();
    for (int32_t k = 0; k < players.count(); ++k)
        static_cast<PLAYER *>(players.get(k))->playoff_eligible() = 1;
    get_organization_roster();
    for (int32_t k = 0; k < players.count(); ++k) {
        auto *player = static_cast<PLAYER *>(players.get(k));
        player->playoff_replacement_eligible() = 1;
        if (player->rehab_days > 0)
            player->playoff_eligible() = 1;
    }
}
