// stats_context.cpp - the loaded league's answers for the statistics code.
#include "model/people/stats_context.h"

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace stats_context {

DATABASE *database()
{
    return app_state.database;
}

WORLD *world()
{
    DATABASE *loaded = database();
    return loaded ? loaded->world.get() : nullptr;
}

LEAGUE *league(int32_t league_id)
{
    WORLD *loaded = world();
    return loaded ? loaded->get_league(league_id) : nullptr;
}

TEAM *team(int32_t team_id)
{
    DATABASE *loaded = database();
    return loaded ? loaded->get_team(team_id) : nullptr;
}

PARK *park_of(const TEAM *of_team)
{
    DATABASE *loaded = database();
    return loaded && of_team ? loaded->get_park(of_team->park_id) : nullptr;
}

const SCHEDULED_GAME *game(int32_t game_id)
{
    WORLD *loaded = world();
    if (!loaded)
        return nullptr;
    const SCHEDULED_GAME *found = loaded->schedule.get(game_id - 1);
    return found && !found->deleted ? found : nullptr;
}

int32_t league_year(int32_t league_id)
{
    DATABASE *loaded = database();
    return loaded ? loaded->get_league_year(league_id) : 0;
}

uint8_t league_level(int32_t league_id)
{
    DATABASE *loaded = database();
    return loaded ? loaded->get_league_level(league_id) : 0;
}

int32_t team_sub_league(int32_t team_id)
{
    const TEAM *found = team(team_id);
    return found ? database()->get_team_sub_league_index(team_id) : -2;
}

int32_t team_sub_league_in_year(int32_t team_id, int32_t)
{
    return team_sub_league(team_id);
}

int32_t team_games_played(const TEAM &)
{
    return 0;
}

int32_t team_rotation_size(const TEAM &)
{
    return 0;
}

bool team_uses_dh(const TEAM &)
{
    return false;
}

} // namespace stats_context
