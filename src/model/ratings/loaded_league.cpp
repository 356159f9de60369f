// loaded_league.cpp - the ratings rules' view of the loaded league.
#include "model/ratings/loaded_league.h"

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"

DATABASE *get_loaded_database()
{
    return app_state.database;
}

WORLD *get_loaded_world()
{
    return app_state.database ? app_state.database->world.get() : nullptr;
}

HUMAN_MANAGER *get_loaded_current_manager()
{
    const WORLD *world = get_loaded_world();
    return world ? app_state.database->get_human_manager(world->current_manager_id) : nullptr;
}

// As DATABASE::get_league, but through the world's inline cached hit: the
// values and the development ask for a league millions of times a year.
LEAGUE *get_loaded_league(int32_t league_id)
{
    WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    return world ? world->get_league(league_id) : nullptr;
}

LEAGUE *get_loaded_parent_league(int32_t league_id)
{
    return app_state.database ? app_state.database->get_parent_league(league_id) : nullptr;
}

TEAM *get_loaded_team(int32_t team_id)
{
    return app_state.database ? app_state.database->get_team(team_id) : nullptr;
}

COACH *get_loaded_coach(int32_t coach_id)
{
    return app_state.database ? app_state.database->get_coach(coach_id) : nullptr;
}

PARK *get_loaded_park(int32_t park_id)
{
    return app_state.database ? app_state.database->get_park(park_id) : nullptr;
}

LEAGUE *get_loaded_main_league()
{
    return app_state.database ? app_state.database->get_main_league() : nullptr;
}

int32_t get_loaded_default_year()
{
    const WORLD *world = get_loaded_world();
    return world ? world->current_date.year : 0;
}
