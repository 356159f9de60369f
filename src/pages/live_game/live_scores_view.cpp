// live_scores_view.cpp - the game screen's "RUV Network" view: the score
// cards of the current league's day in one list or a column per
// sub-league, its newest scoring updates and its top performers. Built in
// one pass whenever the page is; it has no timer of its own.
#include "app/app_state.h"
#include "engine/game.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/live_game/game_controls.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/score_cards.h"
#include "pages/live_game/scoreboard_parts.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"

namespace {

WM_SCRIPT *live_card(void *page, GAME *game)
{
    return static_cast<GAME_PAGE *>(page)->create_live_score_item(game);
}

WM_SCRIPT *final_card(void *page, SCHEDULED_GAME *game)
{
    return static_cast<GAME_PAGE *>(page)->create_final_score_item(game);
}

} // namespace

void GAME_PAGE::create_live_scores_view()
{
    if (!frame || !frame->content())
        return;
    WM_SCREEN_OBJECT *holder = frame->content();
    const int width = holder->width, height = holder->height;
    auto *view = new WM_SCRIPT(skin_style_set("BLANK"), 0, 0, width - 1, height - 1, "");
    holder->add_child(view, true);
    DATABASE *database = app_state.database;
    WORLD *world = database ? database->world.get() : nullptr;
    if (!world || world->games_in_progress.count() == 0) {
        add_label(view, "GRID_TITLE", 0, 0, width - 1, 20, "Live Simulation is not active!",
                  ALIGN_AS_STYLE);
        return;
    }
    LEAGUE *league = world->get_league(app_state.current_league_id);
    if (!league && game)
        league = game->league;
    if (!league)
        return;
    scores_league_id = league->league_id;

    const SCOREBOARD_GAMES games = collect_scoreboard_games(*world, league->league_id);
    SCOREBOARD_MAKERS makers;
    makers.page = this;
    makers.live_card = live_card;
    makers.final_card = final_card;
    const WM_GRID *grid = add_scoreboard_cards(view, height, *league, games, makers);
    const int lower_top = grid->height + 9;
    add_scoring_updates(view, lower_top, height, league->league_id, *world, SCOREBOARD_LAST_CARD_ROW,
                        open_score_card_link);
    add_top_performers(view, lower_top, height, *league, games.game_ids, makers, true);
}
