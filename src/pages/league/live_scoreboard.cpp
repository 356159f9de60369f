// live_scoreboard.cpp - the "Live Coverage!" tab's scoreboard: every game
// of the league's day as a live or final item, the scoring updates and the
// day's top performers; rebuilt by the real-time step about once a second
// while the tab is shown, the games grid kept where the player left it.
#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/league.h"
#include "model/links/league_pages.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/league/league_schedule_page.h"
#include "pages/live_game/game_controls.h"
#include "pages/live_game/scoreboard_parts.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/script.h"

namespace {

// The update list's bound: rows, the separators included.
constexpr int LAST_UPDATE_ROW = 500;

WM_SCRIPT *live_item(void *page, GAME *game)
{
    return static_cast<LEAGUE_SCHEDULE_PAGE *>(page)->create_live_game_item(game);
}

WM_SCRIPT *final_item(void *page, SCHEDULED_GAME *game)
{
    return static_cast<LEAGUE_SCHEDULE_PAGE *>(page)->create_final_game_item(game);
}

// A click opens the player's page, the second button his action menu.
WM_SCREEN_OBJECT *performer_button(const PLAYER &player)
{
    auto *button = new WM_BUTTON(COMMAND_OPEN_PLAYER_PAGE, APP_FRAMEWORK::global_handle_callback, 0, 0, 0, 0,
                                 skin_style_set("LIVE_SCRIPT_TEAM_BOLD"), player.get_full_name().c_str(), nullptr,
                                 player.player_id);
    button->set_draw_flags(BUTTON_CAPTION_LEFT);
    button->link_callback = APP_FRAMEWORK::global_handle_callback;
    button->link_word_1 = COMMAND_OPEN_PLAYER_ACTION_MENU;
    button->link_word_2 = player.player_id;
    return button;
}

// The schedule page on its live tab in the main area, unless the game
// screen hides that area.
LEAGUE_SCHEDULE_PAGE *shown_live_schedule_page()
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    auto *page = dynamic_cast<LEAGUE_SCHEDULE_PAGE *>(area_page(manager, AREA_CONTENT));
    if (!page || page->tab != SCHEDULE_TAB_LIVE || !page->live_holder)
        return nullptr;
    return manager->areas[AREA_CONTENT].root->visible ? page : nullptr;
}

bool is_live_scoreboard_shown()
{
    return shown_live_schedule_page() != nullptr;
}

void rebuild_live_scoreboard()
{
    if (LEAGUE_SCHEDULE_PAGE *page = shown_live_schedule_page())
        page->create_live_scoreboard();
}

}  // namespace

void LEAGUE_SCHEDULE_PAGE::create_live_scoreboard()
{
    if (!live_holder)
        return;
    remove_all_children(live_holder, false, true);
    games_grid = updates_grid = nullptr;
    const WORLD *world = get_loaded_world();
    const int width = live_holder->width, height = live_holder->height;
    if (!world || (!world->real_time_running && world->score_updates.count() == 0)) {
        add_label(live_holder, "GRID_TITLE", 0, 0, width - 1, 20, "Live Simulation is not active!", ALIGN_AS_STYLE);
        return;
    }
    LEAGUE *league = app_state.database->get_league(app_state.current_league_id);
    if (!league)
        return;
    league_id = league->league_id;
    const SCOREBOARD_GAMES games = collect_scoreboard_games(*world, league_id);
    SCOREBOARD_MAKERS makers;
    makers.page = this;
    makers.live_card = live_item;
    makers.final_card = final_item;
    makers.performer_name = performer_button;
    games_grid = add_scoreboard_cards(live_holder, height, *league, games, makers);
    if (games_grid_scroll != -1)
        games_grid->set_parameter(games_grid_scroll);
    const int lower_top = games_grid->height + 9;
    updates_grid = add_scoring_updates(live_holder, lower_top, height, league_id, *world, LAST_UPDATE_ROW, nullptr);
    updates_grid->set_parameter(updates_grid->scroll_range());
    add_top_performers(live_holder, lower_top, height, *league, games.game_ids, makers, false);
}

void install_live_scoreboard()
{
    const LIVE_SCOREBOARD_LINK link = {is_live_scoreboard_shown, rebuild_live_scoreboard};
    install_live_scoreboard_link(&link);
}
