// widget_frames.cpp - the broadcast view's widgets whose content the
// player information fills in, built here as its frame and title, and the
// out-of-town scores, which build themselves.
#include <string>

#include "app/app_state.h"
#include "engine/game.h"
#include "model/people/player.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/views/field_view_widgets.h"
#include "pages/live_game/views/widget_layout.h"

void build_player_info_widget(GAME_PAGE &page, int widget, int x, int y)
{
    const PLAYER *player = nullptr;
    if (page.game)
        player = widget == WIDGET_PITCHER_INFO ? page.game->get_fielder_at(1) : page.game->batter;
    const char *title = player ? player->get_full_name().c_str() : "";
    create_widget_frame(page, widget, x, y, title, WIDGET_MINIMISE | WIDGET_MAXIMISE | WIDGET_CLOSE);
}

// The scores widget places itself, as its refresh does.
void build_scores_widget(GAME_PAGE &page, int, int)
{
    page.create_out_of_town_scores();
}
