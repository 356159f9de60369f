// setup_area.cpp - the new-game slot and the links it answers.
#include "setup/setup_area.h"

#include "model/links/setup.h"
#include "model/world/database.h"
#include "setup/world/fictional_rosters.h"

namespace {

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
    new_game_slot().reset();
    new_game_slot() = std::move(database);
}

std::unique_ptr<DATABASE> release_new_game_database()
{
    return std::move(new_game_slot());
}

void install_setup_area()
{
    static constexpr SETUP_NEW_GAME_LINK new_game_link = {new_game_being_set_up};
    static constexpr SETUP_NEW_GAME_DATABASE_LINK database_link = {get_new_game_database};
    static constexpr SETUP_NATIONS_LINK nations_link = {populate_nations};
    install_setup_new_game_link(&new_game_link);
    install_setup_new_game_database_link(&database_link);
    install_setup_nations_link(&nations_link);
}
