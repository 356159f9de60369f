// game_page_log_views.cpp - the live game page's entries for views 6 to 9
// and 11 to 14 of a player's profile.
#include "pages/player_views/game_page_log_views.h"

#include "app/app_state.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/player_views.h"
#include "pages/player_views/batting_splits_view.h"
#include "pages/player_views/game_log_view.h"
#include "pages/player_views/pitching_splits_view.h"
#include "pages/player_views/streaks_view.h"
#include "pages/player_views/vs_pitchers_view.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/page_base.h"

namespace {

// The menus' items reach the page's handle with this command; it hands a
// command it does not know on to handle_callback with the selection code.
constexpr intptr_t LOG_VIEWS_SELECTION_COMMAND = 0;

// The page's player after his header is built; null (header or not) when
// the page shows none.
PLAYER *log_views_player(GAME_PAGE *page)
{
    DATABASE *database = app_state.database;
    if (!database || !page->frame || page->player_id <= 0)
        return nullptr;
    // The header comes before the lookup because the callers lay out their views from the
    // header_width it sets. Callers still have to test the result, since the lookup itself can
    // give null.
    page->create_player_header();
    return database->get_player(page->player_id);
}

// The layout of the views without menus: right of the header, from the
// top, the header's width now the view's.
WM_SCREEN_OBJECT *log_views_plain_layout(GAME_PAGE *page)
{
    WM_SCREEN_OBJECT *holder = page->frame->content();
    // Read header_width before it is overwritten below. With a holder 1000 wide and a header of
    // 300, view_x becomes 302 and header_width 696; swapping the steps would place the view by its
    // own width.
    page->view_x = page->header_width + 2;
    page->view_y = 0;
    page->header_width = holder->width - page->view_x - 2;
    return holder;
}

// A working copy of the shared settings for one build. The view may change the copy;
// show_split_view then writes back view_mode alone, so the scope, team and double split settings
// stay as they were.
SPLIT_VIEW_CHOICES log_views_choices()
{
    const PLAYER_VIEW_SETTINGS &settings = player_view_settings();
    SPLIT_VIEW_CHOICES choices;
    choices.view_mode = settings.stats_view;
    choices.level_scope = settings.league_scope;
    choices.versus_team = settings.versus_team;
    choices.double_split = settings.double_split;
    return choices;
}

// Menus created with this screen report to page_owner_callback with the selection command, not to
// a callback that carries the page's address as the statistics tables do.
SPLIT_VIEW_SCREEN log_views_screen()
{
    SPLIT_VIEW_SCREEN screen;
    screen.database = app_state.database;
    screen.menu_callback = page_owner_callback;
    screen.menu_data = LOG_VIEWS_SELECTION_COMMAND;
    return screen;
}

enum class LOG_VIEWS_SPLIT { BATTING, PITCHING, OPPONENTS };

// Common path of the three split views: build the header, copy the settings, let the view fill the
// layout, then carry the layout over to the page. Without a player it stops before touching the
// settings or the menu slots.
void show_split_view(GAME_PAGE *page, LOG_VIEWS_SPLIT which)
{
    PLAYER *player = log_views_player(page);
    if (!player)
        return;
    WM_SCREEN_OBJECT *holder = page->frame->content();
    SPLIT_VIEW_CHOICES choices = log_views_choices();
    SPLIT_VIEW_LAYOUT layout;
    // The view starts from this position and may move it, which is why the page takes its cursor
    // from the layout afterwards and not from header_width.
    layout.view_x = page->header_width + 2;
    const SPLIT_VIEW_SCREEN screen = log_views_screen();
    // The batting and opponents views get the choices by address and can correct view_mode; the
    // pitching view is not handed the address.
    switch (which) {
    case LOG_VIEWS_SPLIT::BATTING: create_batting_splits_view(holder, *player, &choices, screen, &layout); break;
    case LOG_VIEWS_SPLIT::PITCHING: create_pitching_splits_view(holder, *player, choices, screen, &layout); break;
    case LOG_VIEWS_SPLIT::OPPONENTS: create_opponents_batting_view(holder, *player, &choices, screen, &layout); break;
    }
    // A kind the view does not have goes back to basic for every view.
    player_view_settings().stats_view = choices.view_mode;
    page->view_x = layout.view_x;
    page->view_y = layout.view_y;
    // Half the number of 20-pixel rows that fit the holder: a height of 600 gives 30 rows, so 15.
    page->header_rows = holder->height / 20 / 2;
    page->header_width = holder->width - layout.view_x - 2;
    // Every slot is overwritten, so no menu pointer of the previously shown view remains in the
    // page.
    for (int slot = 0; slot < GAME_PAGE::VIEW_MENUS; ++slot)
        page->view_menus[slot] = layout.menus[slot];
}

void show_batting_game_log(GAME_PAGE *page)
{
    if (PLAYER *player = log_views_player(page)) {
        WM_SCREEN_OBJECT *holder = log_views_plain_layout(page);
        create_batting_game_log_grid(holder, *app_state.database, *player, page->view_x);
    }
}

void show_pitching_game_log(GAME_PAGE *page)
{
    if (PLAYER *player = log_views_player(page)) {
        WM_SCREEN_OBJECT *holder = log_views_plain_layout(page);
        create_pitching_game_log_grid(holder, *app_state.database, *player, page->view_x);
    }
}

void show_batting_vs_pitchers(GAME_PAGE *page)
{
    if (PLAYER *player = log_views_player(page)) {
        WM_SCREEN_OBJECT *holder = log_views_plain_layout(page);
        create_vs_pitchers_grid(holder, *app_state.database, *player, page->view_x, false);
    }
}

void show_streaks(GAME_PAGE *page, bool pitching)
{
    PLAYER *player = log_views_player(page);
    if (!player)
        return;
    WM_SCREEN_OBJECT *holder = page->frame->content();
    page->view_x = page->header_width + 2;
    // A quarter of the space right of the header, less a gap of 2: with a holder of 1000 and
    // view_x at 302 it is 698 / 4 - 2 = 172. view_x has to be set first, as this replaces the
    // header's width.
    page->header_width = (holder->width - page->view_x) / 4 - 2;
    // Rows of 20 pixels in the upper half: a height of 600 gives 298 / 20, cut down to 14.
    page->header_rows = (holder->height / 2 - 2) / 20;
    create_streaks_grid(holder, *app_state.database, *player, page->view_x, pitching);
}

}   // namespace

// Sets only the eight entries below and leaves the rest of the table as the caller filled it. The
// lambdas capture nothing; they fix the extra argument so that the shared functions fit entries
// that take just the page.
void install_game_page_log_views(GAME_PAGE_PLAYER_VIEWS *views)
{
    views->career_batting_stats = [](GAME_PAGE *page) { show_split_view(page, LOG_VIEWS_SPLIT::BATTING); };
    views->batting_game_log = show_batting_game_log;
    views->career_vs_teams = show_batting_vs_pitchers;
    views->batting_streaks = [](GAME_PAGE *page) { show_streaks(page, false); };
    views->career_pitching_stats = [](GAME_PAGE *page) { show_split_view(page, LOG_VIEWS_SPLIT::PITCHING); };
    views->opponents_batting = [](GAME_PAGE *page) { show_split_view(page, LOG_VIEWS_SPLIT::OPPONENTS); };
    views->pitching_game_log = show_pitching_game_log;
    views->pitching_streaks = [](GAME_PAGE *page) { show_streaks(page, true); };
}
