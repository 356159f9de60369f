// team_upkeep.cpp - the defaults of the team upkeep link: no owner is
// replaced and no scouting budget changes.
#include "model/links/teams.h"

namespace {

void keep_owner(TEAM *) {}
void keep_scouting_budget(TEAM *) {}

constexpr TEAM_UPKEEP_LINK DEFAULT_TEAM_UPKEEP_LINK = {keep_owner, keep_scouting_budget};

}   // namespace

TEAM_UPKEEP_LINK team_upkeep_link = DEFAULT_TEAM_UPKEEP_LINK;

void install_team_upkeep_link(const TEAM_UPKEEP_LINK *link)
{
    if (!link) {
        reset_team_upkeep_link();
        return;
    }
    team_upkeep_link.replace_owner = link->replace_owner ? link->replace_owner : DEFAULT_TEAM_UPKEEP_LINK.replace_owner;
    team_upkeep_link.set_scouting_budget =
        link->set_scouting_budget ? link->set_scouting_budget : DEFAULT_TEAM_UPKEEP_LINK.set_scouting_budget;
}

void reset_team_upkeep_link()
{
    team_upkeep_link = DEFAULT_TEAM_UPKEEP_LINK;
}
