// game_page_player_views.cpp - the game page's side of the player views: the
// header and the views built for the page's player, the message view, and
// their installation.
#include "pages/player_views/install_player_views.h"

#include "app/app_state.h"
#include "app/page_columns.h"
#include "engine/game.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "pages/live_game/content_panels.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/player_views.h"
#include "pages/player_views/contract_view.h"
#include "pages/player_views/game_page_log_views.h"
#include "pages/player_views/player_messages_view.h"
#include "pages/player_views/player_header.h"
#include "pages/player_views/ratings_summary_view.h"
#include "panels/browser_panel/browser_panel.h"
#include "platform/vond_string.h"
#include "reports/engine/game_log_page.h"
#include "reports/players/player_report_page.h"
#include "ui/game/panel_frame.h"

namespace {

PLAYER *shown_player(const GAME_PAGE &page)
{
    DATABASE *database = app_state.database;
    return database && page.player_id > 0 ? database->get_player(page.player_id) : nullptr;
}

// The pitcher a side of the game has on the mound: the last it used.
const PLAYER *side_pitcher(const GAME *game, int side)
{
    if (!game || game->pitchers_used[side].count() == 0)
        return nullptr;
    return game->pitchers_used[side].get_as<PLAYER>(game->pitchers_used[side].count() - 1);
}

WM_SCREEN_OBJECT *make_game_browser_panel(const FOLDER &folder, const char *file_name, int width, int height,
                                          WM_SCREEN_OBJECT *parent)
{
    // No holder buttons: the frame is still being built, and its holder row
    // has the page's own.
    auto *panel = new BROWSER_PANEL(folder, static_cast<int16_t>(width), static_cast<int16_t>(height), nullptr, 0,
                                    1, 0, file_name ? file_name : "");
    parent->add_child(panel, true);
    return panel;
}

// The player's page of the league website; until its writer makes the
// file the browser shows its missing-file page for the name.
bool make_game_player_report(int32_t player_id, std::string *file_name)
{
    VOND_STRING name;
    make_player_report_page(player_id, &name);
    *file_name = name.c_str();
    return !file_name->empty();
}

void reset_game_screen_filters()
{
    PLAYER_VIEW_SETTINGS &settings = player_view_settings();
    settings.double_split = 1;
    settings.versus_team = 0;
}

}   // namespace

void GAME_PAGE::create_player_header()
{
    PLAYER *player = shown_player(*this);
    if (!player || !frame)
        return;
    WM_SCREEN_OBJECT *holder = frame->content();
    header_rows = PLAYER_HEADER_ROWS;
    header_width = get_page_column_width(4);
    if (header_width <= 0)
        header_width = page_column_width(4, holder->width);
    PLAYER_HEADER_CONTEXT context;
    context.database = app_state.database;
    context.game_pitchers[0] = side_pitcher(game.get(), 0);
    context.game_pitchers[1] = side_pitcher(game.get(), 1);
    view_y = ::create_player_header(holder, *player, header_width, &player_picture, context);
}

void GAME_PAGE::create_player_ratings_summary_view()
{
    PLAYER *player = shown_player(*this);
    if (!player || !frame)
        return;
    create_player_header();
    view_x = header_width + 2;
    create_ratings_summary_view(frame->content(), *player, header_width, header_rows, view_y);
    view_x = 0;
}

void GAME_PAGE::create_player_contract_view()
{
    PLAYER *player = shown_player(*this);
    if (!player || !frame)
        return;
    create_player_header();
    view_x = header_width + 2;
    const int holder_width = frame->content()->width;
    const int column_width = (holder_width - header_width) / 2 - 2;
    CONTRACT_VIEW_CONTEXT context;
    context.database = app_state.database;
    create_contract_grids(frame->content(), *player, view_x, header_width, PLAYER_HEADER_ROW_HEIGHT * header_rows,
                          context);
    header_width = column_width;   // the view's column for the rest of the build
    view_y = PLAYER_HEADER_ROW_HEIGHT * header_rows + 2;
}

void install_player_views()
{
    GAME_PAGE_PLAYER_VIEWS views = game_page_player_views();
    views.ratings_summary = [](GAME_PAGE *page) { page->create_player_ratings_summary_view(); };
    views.contract = [](GAME_PAGE *page) { page->create_player_contract_view(); };
    install_game_page_log_views(&views);
    views.scouting = [](GAME_PAGE *page) { page->create_player_scouting_view(); };
    views.ratings = [](GAME_PAGE *page) { page->create_player_ratings_view(); };
    views.history = [](GAME_PAGE *page) { page->create_player_history_view(); };
    views.batting_stats = [](GAME_PAGE *page, int mode) { page->create_player_batting_stats_view(mode == 1); };
    views.pitching_stats = [](GAME_PAGE *page, int mode) { page->create_player_pitching_stats_view(mode == 1); };
    views.fielding_stats = [](GAME_PAGE *page, int career, int real_life) {
        page->create_player_fielding_stats_view(career != 0, real_life != 0);
    };
    views.show_message = show_player_message;
    views.reset_filters = reset_game_screen_filters;
    set_game_page_player_views(views);
    GAME_PAGE_CONTENT_PANELS panels = game_page_content_panels();
    panels.create_message_list_panel = make_player_message_list;
    panels.create_browser_panel = make_game_browser_panel;
    panels.make_player_report_page = make_game_player_report;
    // The Game Log tab shows the page of the log written so far.
    panels.make_game_log_page = [](int32_t game_id, std::string *file_name) {
        *file_name = make_game_log_page(game_id);
        return !file_name->empty();
    };
    set_game_page_content_panels(panels);
}
