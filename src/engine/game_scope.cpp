// game_scope.cpp - the "Save ... from" scopes of a game.
#include "engine/game_scope.h"

#include "engine/game.h"
#include "model/leagues/league.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/world.h"

namespace {

bool team_is_human(const TEAM *team)
{
    return team && team->human_team;
}

// Looks one level up only: a team counts when it or its direct parent is human, and a missing
// parent counts as not human.
bool organization_is_human(const TEAM *team)
{
    return team && (team->human_team || team_is_human(team->get_parent_team()));
}

}   // namespace

bool game_in_save_scope(const GAME *game, uint8_t scope)
{
    const LEAGUE *league = game->league;
    switch (scope) {
    case SAVE_ALL_LEAGUES:
        return true;
    // Without a league or a loaded world the answer is no.
    case SAVE_HUMAN_LEAGUES: {
        WORLD *world = get_loaded_world();
        return league && world && world->league_has_human_team(league->league_id);
    }
    case SAVE_HUMAN_ORGANIZATIONS:
        return organization_is_human(game->teams[0]) || organization_is_human(game->teams[1]);
    case SAVE_HUMAN_TEAMS:
        return team_is_human(game->teams[0]) || team_is_human(game->teams[1]);
    // Both ids must be 0, so a league with either a parent or a fed_league_id is left out.
    case SAVE_ALL_MAJOR_LEAGUES:
        return league && league->parent_league_id == 0 && league->fed_league_id == 0;
    default:
        return false;
    }
}
