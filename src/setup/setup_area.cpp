// setup_area.cpp - the new-game slot and the links it answers.
#include "setup/setup_area.h"

#include "model/links/setup.h"
#include "model/world/database.h"
#include "setup/historical/historical_links.h"
#include "setup/world/fictional_rosters.h"
#include "setup/world/new_world_builders.h"
#include "setup/world/schools_weather.h"
#include "setup/world/team_colors.h"
#include "setup/world/team_logos.h"
#include "setup/world/team_names.h"

namespace {

// Holds one owned database in a function-local slot and hands the model a set of function tables.
// Setting fills the slot, getting lends a bare pointer, and releasing moves ownership out. The
// slot being non-null is itself the sign that a new game is being set up, so no separate flag can
// disagree with it.
std::unique_ptr<DATABASE> &new_game_slot()
{
    static std::unique_ptr<DATABASE> slot;
    return slot;
}

bool new_game_being_set_up()
{
    return new_game_slot() != nullptr;
}

}   // namespace

DATABASE *get_new_game_database()
{
    return new_game_slot().get();
}

void set_new_game_database(std::unique_ptr<DATABASE> database)
{
    // Emptied first, so that while the old database is being destroyed the getter returns null,
    // not the incoming one.
    new_game_slot().reset();
    new_game_slot() = std::move(database);
}

std::unique_ptr<DATABASE> release_new_game_database()
{
    // The move leaves the slot null, so new_game_being_set_up turns false at once.
    return std::move(new_game_slot());
}

void install_setup_area()
{
    // Static, because the addresses passed below must outlive this call.
    static constexpr SETUP_NEW_GAME_LINK new_game_link = {new_game_being_set_up};
    static constexpr SETUP_NEW_GAME_DATABASE_LINK database_link = {get_new_game_database};
    static constexpr SETUP_NATIONS_LINK nations_link = {populate_nations};
    install_setup_new_game_link(&new_game_link);
    install_setup_new_game_database_link(&database_link);
    install_setup_nations_link(&nations_link);
    install_schools_weather_links();
    static constexpr SETUP_RELOCATION_LINK relocation_link = {fill_random_team};
    install_setup_relocation_link(&relocation_link);
    // The entries match by position; the colours lambda also swaps its arguments, as the function
    // takes the team first.
    static constexpr SETUP_TEAM_IDENTITY_LINK identity_link = {
        create_random_team_cities,
        [](DATABASE *database, LEAGUE *league) { get_random_team_nickname(database, league); },
        [](DATABASE *database, TEAM *team) { set_team_colors_from_nickname(team, database); },
        create_random_team_logo,
        find_team_logo,
        find_league_logo,
        create_random_league_logo,
        write_logo_files,
        make_random_team_name,
        set_carried_over_mark};
    install_setup_team_identity_link(&identity_link);
    install_historical_links();
}
