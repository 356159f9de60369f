// player_page_log_views.cpp - the player page's game logs, streaks and
// batting versus pitchers: the game screen's grids right of this page's
// header, with its layout values; and the game log's box score link.
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "pages/player/player_page.h"
#include "pages/player_views/game_log_view.h"
#include "pages/player_views/streaks_view.h"
#include "pages/player_views/vs_pitchers_view.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/page_base.h"

void PLAYER_PAGE::create_log_view(PLAYER &player, int32_t view)
{
    WM_SCREEN_OBJECT *holder = frame->content();
    const DATABASE &database = *app_state.database;
    const int left = layout_width + 2;
    layout_left = left;
    if (view == 9 || view == 14) {
        // The streaks take the upper half only.
        layout_width = (holder->width - left) / 4 - 2;
        layout_rows = (holder->height / 2 - 2) / 20;
        create_streaks_grid(holder, database, player, left, view == 14);
        return;
    }
    layout_top = 0;
    layout_width = holder->width - left - 2;
    if (view == 7)
        create_batting_game_log_grid(holder, database, player, left);
    else if (view == 13)
        create_pitching_game_log_grid(holder, database, player, left);
    else
        create_vs_pitchers_grid(holder, database, player, left, false);
}

int PLAYER_PAGE::open_box_score(int32_t game_id)
{
    const DATABASE *database = app_state.database;
    if (!database || !database->box_scores_folder || !global_command_link.open_browser_page)
        return PMC_NOTHING;
    const std::string name = "game_box_" + std::to_string(game_id) + ".html";
    const int code = global_command_link.open_browser_page(*database->box_scores_folder, name.c_str());
    if (code != PMC_INSTALL_PAGES)
        fatal_exit_with_message("PLAYER_PAGE::handle_page - unable to create browser page");
    return code;
}
