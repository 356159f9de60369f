// player_page_stats_views.cpp - the player page's season-by-season batting,
// pitching and fielding tables and its batting, pitching and opponents'
// batting split views: the game screen's builders with this page's menus,
// its own double split and opposing team, and its layout values; and the
// menus' selections.
#include "app/app_state.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "pages/live_game/player_views.h"
#include "pages/player/player_page.h"
#include "pages/player_views/batting_splits_view.h"
#include "pages/player_views/batting_stats_view.h"
#include "pages/player_views/fielding_stats_view.h"
#include "pages/player_views/pitching_splits_view.h"
#include "pages/player_views/pitching_stats_view.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "utilities/program_log.h"

namespace {

constexpr const char *PLAYER_VIEW_MENU_FAILURE = "PLAYER_PAGE:: undable to create view menu";

STATS_LINES stats_lines_of(int32_t view)
{
    switch (view) {
    case 17: case 18: case 19: return STATS_LINES::REAL_LIFE;
    case 20: case 21: case 22: return STATS_LINES::NEUTRALIZED;
    default: return STATS_LINES::OWN;
    }
}

}   // namespace


void PLAYER_PAGE::create_stats_table_view(PLAYER &player, int32_t view)
{
    WM_SCREEN_OBJECT *holder = frame->content();
    const int left = layout_width + 2;
    STATS_VIEW_CONTEXT context;
    context.menus.callback = PLAYER_PAGE::handle_callback;
    context.menus.user_data = reinterpret_cast<intptr_t>(this);
    context.menus.failure = PLAYER_VIEW_MENU_FAILURE;
    context.menu_slots = view_menus;
    context.menu_slot_count = PLAYER_VIEW_MENUS;
    // A year total and "TOTAL" name the team of the last line they hold.
    context.totals_without_team = false;
    const STATS_LINES lines = stats_lines_of(view);
    switch (view) {
    case 5: case 17: case 20: create_batting_stats_table(holder, &player, left, lines, context); break;
    case 10: case 18: case 21: create_pitching_stats_table(holder, &player, left, lines, context); break;
    default:
        create_fielding_stats_table(holder, &player, left, view != 15, lines, context);
        break;
    }
    layout_rows = holder->height / 40;
    layout_left = left;
    layout_width = holder->width - left - 2;
    layout_top = view_menus[0] ? view_menus[0]->height + 2 : 0;
}

void PLAYER_PAGE::create_split_view(PLAYER &player, int32_t view)
{
    WM_SCREEN_OBJECT *holder = frame->content();
    const PLAYER_VIEW_SETTINGS &settings = player_view_settings();
    SPLIT_VIEW_CHOICES choices;
    choices.view_mode = settings.stats_view;
    choices.level_scope = settings.league_scope;
    choices.versus_team = player_page_settings.versus_team;
    choices.double_split = player_page_settings.double_split;
    SPLIT_VIEW_SCREEN screen;
    screen.database = app_state.database;
    screen.menu_callback = PLAYER_PAGE::handle_callback;
    screen.menu_data = reinterpret_cast<intptr_t>(this);
    screen.menu_failure = PLAYER_VIEW_MENU_FAILURE;
    SPLIT_VIEW_LAYOUT layout;
    layout.view_x = layout_width + 2;
    switch (view) {
    case 6: create_batting_splits_view(holder, player, &choices, screen, &layout); break;
    case 11: create_pitching_splits_view(holder, player, choices, screen, &layout); break;
    default: create_opponents_batting_view(holder, player, &choices, screen, &layout); break;
    }
    // A kind the view does not have is back to basic for every view.
    player_view_settings().stats_view = choices.view_mode;
    layout_rows = holder->height / 40;
    layout_left = layout.view_x;
    layout_width = holder->width - layout.view_x - 2;
    layout_top = layout.view_y;
    for (int slot = 0; slot < PLAYER_VIEW_MENUS; ++slot)
        view_menus[slot] = layout.menus[slot];
}
