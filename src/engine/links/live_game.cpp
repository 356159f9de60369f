// live_game.cpp - the installed live-screen link.
#include "engine/links/live_game.h"

namespace {

LIVE_GAME_LINK live_game_installed_link;

}   // namespace

const LIVE_GAME_LINK &live_game_link()
{
    return live_game_installed_link;
}

void set_live_game_link(const LIVE_GAME_LINK &link)
{
    live_game_installed_link = link;
}
