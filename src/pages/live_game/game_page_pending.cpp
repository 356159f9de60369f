// game_page_pending.cpp - the profile's message, shown by the installed
// player views; nothing without them.
#include "pages/live_game/game_page.h"

#include "pages/live_game/player_views.h"

void GAME_PAGE::show_message()
{
    if (game_page_player_views().show_message)
        game_page_player_views().show_message(this);
}
