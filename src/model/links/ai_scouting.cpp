// ai_scouting.cpp - the organisation's scouting director as the team
// record answers it.
#include "model/links/ai.h"

#include "app/app_state.h"
#include "model/teams/team.h"
#include "model/world/database.h"

int32_t get_scouting_director_id(const TEAM &team)
{
    if (team.parent_team_id == 0)
        return team.head_scout;
    const DATABASE *loaded = app_state.database;
    const TEAM *parent = loaded ? loaded->get_team(team.parent_team_id) : nullptr;
    return parent ? parent->head_scout : 0;
}
