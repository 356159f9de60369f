// person_league.cpp - the person rules' view of the loaded league.
#include "model/people/person_league.h"

#include "app/app_state.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/database.h"
#include "model/world/state.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

// Answers the person rules' questions from app_state.database, read afresh on each call. Every
// function copes with no database being loaded and then gives null, false or a default, so callers
// need no test of their own first.
bool person_league_is_loaded()
{
    return app_state.database != nullptr;
}

const WORLD *get_person_world()
{
    return app_state.database ? app_state.database->world.get() : nullptr;
}

int16_t get_person_no_beard_share()
{
    const WORLD *world = get_person_world();
    return world ? world->no_beard_share : DEFAULT_NO_BEARD_SHARE;
}

// An unknown team refuses nothing, so a person without a team keeps the normal beard draw.
bool person_team_refuses_beards(int32_t team_id)
{
    const TEAM *team = app_state.database ? app_state.database->get_team(team_id) : nullptr;
    return team && !team->beards_allowed;
}

const FOLDER *get_person_pictures_folder()
{
    return app_state.database ? app_state.database->person_pictures_folder.get() : nullptr;
}

const FOLDER *get_profile_pictures_folder()
{
    return app_state.database ? app_state.database->profile_pictures_folder.get() : nullptr;
}

// Leaves name untouched when it returns false; the caller must supply its own text, as
// get_birth_city_name does with "Unknown".
bool get_city_name_in_world(const WORLD *world, int32_t nation_id, int32_t city_id, bool with_state,
                            VOND_STRING *name)
{
    const CITY *city = world ? world->get_city_of_nation(nation_id, city_id) : nullptr;
    if (!city)
        return false;
    name->set(city->name.c_str());
    if (with_state && city->state && !city->state->name.is_empty()) {
        name->append(", ");
        name->append(city->state->name);
    }
    return true;
}
