// game_page_career_views.cpp - the game page's side of the ratings,
// scouting, history and season-by-season statistics views: each builds the
// header first, then its view with the game screen's choices (its menu
// callback, its texts), and leaves the layout cursor as the next build
// expects it.
#include "app/app_state.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "pages/live_game/game_page.h"
#include "pages/player_views/batting_stats_view.h"
#include "pages/player_views/fielding_stats_view.h"
#include "pages/player_views/history_view.h"
#include "pages/player_views/pitching_stats_view.h"
#include "pages/player_views/ratings_view.h"
#include "pages/player_views/scouting_view.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/page_base.h"
#include "utilities/txt_file_cache.h"

namespace {

// Null when there is no database, when the page's player id is zero or negative, or when the
// database returns no player for the id. The ratings, scouting and history views test the result
// before they dereference it.
PLAYER *career_view_player(const GAME_PAGE &page)
{
    DATABASE *database = app_state.database;
    return database && page.player_id > 0 ? database->get_player(page.player_id) : nullptr;
}

// Every menu item of the statistics views: its code to the page's callback.
int game_page_stats_menu_callback(WM_SCREEN_OBJECT *source, intptr_t page, intptr_t code)
{
    // The page travels through the menu as an integer and is cast back here, which holds only
    // while game_page_stats_context stores a GAME_PAGE address in user_data. Zero yields
    // PMC_NOTHING.
    return page ? reinterpret_cast<GAME_PAGE *>(page)->handle_callback(source, code) : PMC_NOTHING;
}

// Ties a statistics table to this page: menu choices come back through the callback above, and the
// table gets the page's own view_menus array. The context carries raw addresses into the page, not
// copies.
STATS_VIEW_CONTEXT game_page_stats_context(GAME_PAGE &page)
{
    STATS_VIEW_CONTEXT context;
    context.menus.callback = game_page_stats_menu_callback;
    context.menus.user_data = reinterpret_cast<intptr_t>(&page);
    // Pointers from the previous view are dropped here, not deleted, so a slot the next table
    // leaves alone reads as null.
    for (WM_MENU *&slot : page.view_menus)
        slot = nullptr;
    context.menu_slots = page.view_menus;
    context.menu_slot_count = GAME_PAGE::VIEW_MENUS;
    return context;
}

}   // namespace

void GAME_PAGE::create_player_ratings_view()
{
    if (!frame)
        return;
    create_player_header();
    if (PLAYER *player = career_view_player(*this)) {
        // Has to follow create_player_header, which sets header_width: a header 300 wide puts the
        // view at 302. view_y stays as the header left it.
        view_x = header_width + 2;
        create_ratings_grids(frame->content(), *player, header_width);
    }
}

void GAME_PAGE::create_player_scouting_view()
{
    PLAYER *player = career_view_player(*this);
    if (!player || !frame)
        return;
    create_player_header();
    view_x = header_width + 2;
    create_scouting_reports(frame->content(), *player, header_width, SCOUTING_VIEW_CONTEXT());
}

void GAME_PAGE::create_player_history_view()
{
    // The day's history lines wait in the cache until flushed.
    if (app_state.txt_file_cache)
        app_state.txt_file_cache->flush_txt_file_cache();
    PLAYER *player = career_view_player(*this);
    if (!player || !frame)
        return;
    // No header is built for this view, so it starts at the left edge and takes the holder's full
    // width.
    view_x = 0;
    HISTORY_VIEW_CONTEXT context;
    context.tab_callback = page_owner_callback;
    context.tab_command = GAME_COMMAND_PLAYER_SUB_VIEW;
    create_history_view(frame->content(), *player, view_section, context);
    // Matches the top of the view's lower half: in a holder 600 high the grids end at 298 and this
    // gives 300.
    view_y = frame->content()->height / 2;
}

void GAME_PAGE::create_player_batting_stats_view(bool real_life)
{
    if (!frame)
        return;
    create_player_header();
    view_x = header_width + 2;
    // The header build moved view_y; the table stands beside the header, so the cursor returns to
    // the top.
    view_y = 0;
    create_batting_stats_table(frame->content(), career_view_player(*this), view_x,
                               real_life ? STATS_LINES::REAL_LIFE : STATS_LINES::OWN, game_page_stats_context(*this));
}

void GAME_PAGE::create_player_pitching_stats_view(bool real_life)
{
    if (!frame)
        return;
    create_player_header();
    view_x = header_width + 2;
    view_y = 0;
    create_pitching_stats_table(frame->content(), career_view_player(*this), view_x,
                                real_life ? STATS_LINES::REAL_LIFE : STATS_LINES::OWN,
                                game_page_stats_context(*this));
}

void GAME_PAGE::create_player_fielding_stats_view(bool career, bool real_life)
{
    if (!frame)
        return;
    create_player_header();
    view_x = header_width + 2;
    view_y = 0;
    // Real-life lines are requested with the career flag on, whatever was passed for career.
    create_fielding_stats_table(frame->content(), career_view_player(*this), view_x, career || real_life,
                                real_life ? STATS_LINES::REAL_LIFE : STATS_LINES::OWN,
                                game_page_stats_context(*this));
}
