// setup_new_game.cpp - the default of the new-game link: no set-up runs.
#include "model/links/setup.h"

namespace {

bool no_new_game()
{
    return false;
}

constexpr SETUP_NEW_GAME_LINK DEFAULT_LINK = {no_new_game};

} // namespace

SETUP_NEW_GAME_LINK setup_new_game_link = DEFAULT_LINK;

void install_setup_new_game_link(const SETUP_NEW_GAME_LINK *link)
{
    if (!link) {
        reset_setup_new_game_link();
        return;
    }
    setup_new_game_link.new_game_being_set_up =
        link->new_game_being_set_up ? link->new_game_being_set_up : DEFAULT_LINK.new_game_being_set_up;
}

void reset_setup_new_game_link()
{
    setup_new_game_link = DEFAULT_LINK;
}
