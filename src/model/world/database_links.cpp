// database_links.cpp - the record tables' answers to the model's readers
// and the loaded league's settings that the texts below the model read.
#include "model/world/database_links.h"

#include <cstdint>

#include "app/app_state.h"
#include "model/links/teams.h"
#include "model/people/human_manager.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"

namespace {

// The league being loaded is the current one; its players and coaches are
// read before its managers, whose lists of ids are checked against them.
// Without a league every id resolves, so nothing is dropped.
bool is_loaded_player(int32_t player_id)
{
    const DATABASE *database = app_state.database;
    return !database || database->get_player(player_id) != nullptr;
}

bool is_loaded_coach(int32_t coach_id)
{
    const DATABASE *database = app_state.database;
    return !database || database->get_coach(coach_id) != nullptr;
}

// A game's time reads in the current manager's time zone.
bool current_manager_time_zone(float *offset_hours)
{
    const HUMAN_MANAGER *manager = get_loaded_current_manager();
    if (!manager)
        return false;
    *offset_hours = manager->time_zone;
    return true;
}

// Without a loaded world the coaches' ratings count as shown.
int coach_ratings_scale()
{
    const WORLD *world = get_loaded_world();
    return world ? world->coach_ratings_scale : 1;
}

}   // namespace

void install_database_links()
{
    PERSON_ID_LOOKUP lookup;
    lookup.is_player = is_loaded_player;
    lookup.is_coach = is_loaded_coach;
    set_person_id_lookup(lookup);
    set_game_time_zone_source(current_manager_time_zone);
    set_coach_rating_scale_source(coach_ratings_scale);
    TEAM_UPKEEP_LINK upkeep = team_upkeep_link;
    upkeep.set_scouting_budget = [](TEAM *team) { team->set_scouting_budget(); };
    install_team_upkeep_link(&upkeep);
}
