// game_page_pending.cpp - the game page's members whose views and loop come
// with the later parts of the live game screen. Until then each gives the
// neutral answer: no code, an idle loop, an empty view.
#include "pages/live_game/game_page.h"

#include "pages/live_game/player_views.h"
#include "ui/toolkit/page_manager_code.h"

int GAME_PAGE::handle_callback(WM_SCREEN_OBJECT *, intptr_t)
{
    return PMC_NOTHING;
}

int GAME_PAGE::run_live_loop()
{
    return PMC_NOTHING;
}

void GAME_PAGE::load_player_picture() {}

void GAME_PAGE::create_small_field_view() {}

void GAME_PAGE::create_substitutions_view(int side)
{
    substitution_side = side;
}

void GAME_PAGE::create_live_scores_view() {}

void GAME_PAGE::show_message()
{
    if (game_page_player_views().show_message)
        game_page_player_views().show_message(this);
}
