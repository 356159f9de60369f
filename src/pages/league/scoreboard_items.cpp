// scoreboard_items.cpp - the live coverage's item of each game of the day:
// a running game's card with the buttons that take it on screen or open
// its box score, and a played game's card with its pitchers, home runs and
// report buttons.
#include <string>

#include "app/app_state.h"
#include "engine/game.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/human_manager.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/league/game_box.h"
#include "pages/league/league_schedule_page.h"
#include "pages/live_game/score_cards.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"

namespace {

constexpr int LIVE_ITEM_DIAMOND_TOP = 87;

void add_item_button(WM_SCRIPT *item, intptr_t command, intptr_t extra, int left, int top, int right, int bottom,
                     const char *caption)
{
    item->add_child(new WM_BUTTON(command, page_owner_callback, left, top, right, bottom,
                                  skin_style_set("LIVE_SCRIPT_BUTTON"), caption, nullptr, extra),
                    true);
}

}  // namespace

WM_SCRIPT *LEAGUE_SCHEDULE_PAGE::create_live_game_item(GAME *game)
{
    WM_SCRIPT *item = make_live_score_card(*game, league_id, LIVE_ITEM_DIAMOND_TOP, nullptr);
    if (game->elapsed_seconds <= 0)
        return item;   // before the first pitch: the starters alone
    const int h = SCORE_CARD_HEIGHT;
    const WORLD *world = get_loaded_world();
    // A broadcast league's day is the commissioner's to show: no game is taken on screen.
    const bool broadcast = world && world->online_league && world->rts_broadcast;
    int box_left = 252;
    if (!broadcast) {
        const HUMAN_MANAGER *manager = app_state.database ? app_state.database->active_human_manager : nullptr;
        const bool own = manager && manager->team_id > 0
                         && ((game->teams[0] && game->teams[0]->team_id == manager->team_id)
                             || (game->teams[1] && game->teams[1]->team_id == manager->team_id));
        add_item_button(item, SCHEDULE_PLAY_LIVE_GAME, reinterpret_cast<intptr_t>(game), 12, h - 28, 106, h - 13,
                        own ? "Play Game" : "Watch Game");
    } else {
        box_left = 12;
    }
    add_item_button(item, SCHEDULE_LIVE_BOX_SCORE, reinterpret_cast<intptr_t>(game), box_left, h - 28,
                    box_left + 94, h - 13, "Box Score");
    return item;
}

std::string live_final_item_text(const SCHEDULED_GAME &game, int32_t page_league_id)
{
    // The game's own league decides what it tracks; the sums are the page league's.
    const LEAGUE *league = app_state.database ? app_state.database->get_league(game.league_id) : nullptr;
    const bool detailed = league && league->stats_detail >= 1;
    return pitchers_of_record_text(game, page_league_id, detailed) + "HR - "
           + home_run_list_text(game, page_league_id, detailed, HOME_RUN_SCAN_RECENT);
}

WM_SCRIPT *LEAGUE_SCHEDULE_PAGE::create_final_game_item(SCHEDULED_GAME *game)
{
    WM_SCRIPT *item = make_final_score_card(*game, live_final_item_text(*game, league_id), nullptr);
    const int w = SCORE_CARD_WIDTH, h = SCORE_CARD_HEIGHT;
    add_item_button(item, SCHEDULE_BOX_SCORE_BASE + game->game_id, 0, w - 98, h - 30, w - 54, h - 15, "Box ");
    add_item_button(item, SCHEDULE_LOG_BASE + game->game_id, 0, w - 50, h - 30, w - 6, h - 15, "Log ");
    return item;
}
