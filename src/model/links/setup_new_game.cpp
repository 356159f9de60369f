// setup_new_game.cpp - the default of the new-game link: no set-up runs.
#include "model/links/setup.h"

namespace {

bool no_new_game()
{
    return false;
}

constexpr SETUP_NEW_GAME_LINK DEFAULT_SETUP_NEW_GAME_LINK = {no_new_game};

} // namespace

// Initialised from a constant, so the link already holds its default before any start-up code of
// other files runs.
SETUP_NEW_GAME_LINK setup_new_game_link = DEFAULT_SETUP_NEW_GAME_LINK;

void install_setup_new_game_link(const SETUP_NEW_GAME_LINK *link)
{
    if (!link) {
        reset_setup_new_game_link();
        return;
    }
    // Only the function pointer is copied, so the caller's link struct need not outlive this call.
    setup_new_game_link.new_game_being_set_up =
        link->new_game_being_set_up ? link->new_game_being_set_up : DEFAULT_SETUP_NEW_GAME_LINK.new_game_being_set_up;
}

void reset_setup_new_game_link()
{
    setup_new_game_link = DEFAULT_SETUP_NEW_GAME_LINK;
}

// --- The new-game database itself: none by default ---
namespace {

// The link's member is set but its result is null, so callers must test the returned DATABASE, not
// the member.
DATABASE *no_new_game_database()
{
    return nullptr;
}

constexpr SETUP_NEW_GAME_DATABASE_LINK DEFAULT_DATABASE_LINK = {no_new_game_database};

} // namespace

SETUP_NEW_GAME_DATABASE_LINK setup_new_game_database_link = DEFAULT_DATABASE_LINK;

// Independent of setup_new_game_link: installing or resetting one leaves the other as it was.
void install_setup_new_game_database_link(const SETUP_NEW_GAME_DATABASE_LINK *link)
{
    setup_new_game_database_link.get_new_game_database = link && link->get_new_game_database
        ? link->get_new_game_database
        : DEFAULT_DATABASE_LINK.get_new_game_database;
}

void reset_setup_new_game_database_link()
{
    setup_new_game_database_link = DEFAULT_DATABASE_LINK;
}
