// open_game_page.cpp - the opener protocol of the live game screen.
#include "pages/live_game/open_game_page.h"

#include <memory>

#include "app/app_state.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/human_manager.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/game_in_progress.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "pages/live_game/game_page.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

// Both openers end here once they hold a game. The park picture is read through game first,
// because the move into page->game leaves the local pointer empty; after that the page holds the
// game. The return value asks the caller to install the page.
int show_game_page(PAGE_MANAGER *manager, OWNED_GAME game, int32_t view)
{
    // A game without a park or a schedule entry skips the picture. A start at 1905 picks the night
    // picture, one at 1305 the day one.
    if (game->park && game->scheduled_game)
        game->park->load_picture(game->scheduled_game->time >= SCHEDULED_GAME_NIGHT_TIME);
    for (int k : {AREA_TOP_BAR, AREA_CONTENT, AREA_BOTTOM_BAR})
        manager->areas[k].root->hide(false, true);
    auto *page = new GAME_PAGE(manager, view, 0);
    page->game = std::move(game);
    page->install(0);
    manager->areas[AREA_LIVE_GAME].root->show(false);
    return PMC_INSTALL_PAGES;
}

// The manager takes every decision of his own side.
void give_side_to_manager(GAME *game, int side)
{
    // The same flags are kept in the game and, when it has one, in its options. Both are set so
    // that the two agree on who decides for this side.
    for (uint8_t *control : {game->played_by_human, game->human_offense, game->human_defense, game->human_pitching,
                             game->human_substitutions, game->human_baserunning})
        control[side] = 1;
    if (GAME_OPTIONS *options = game->options)
        for (uint8_t *control : {options->human_managed, options->human_offense, options->human_defense,
                                 options->human_pitching, options->human_substitutions, options->human_baserunning})
            control[side] = 1;
}

}  // namespace

int open_game_page(PAGE_MANAGER *manager, SCHEDULED_GAME *scheduled)
{
    if (!manager || !scheduled || manager->area_count <= AREA_LIVE_GAME)
        return PMC_NOTHING;
    // The game is made before any area is hidden, so a failure returns with the screen as it was.
    OWNED_GAME game(create_interactive_game(scheduled));
    if (!game)
        return PMC_NOTHING;
    // Read in its own statement: inside the call below, the game could already have been moved
    // away before pregame is looked at.
    const bool is_resumed = game->pregame == 0;
    return show_game_page(manager, std::move(game), is_resumed ? GAME_VIEW_BROADCAST : GAME_VIEW_OPTIONS);
}

int open_game_page(PAGE_MANAGER *manager, GAME *live)
{
    WORLD *world = get_loaded_world();
    if (!manager || !live || !world || manager->area_count <= AREA_LIVE_GAME)
        return PMC_NOTHING;
    // Matches by pointer, and the loop ends as soon as index is set. A game that is not in the
    // list leaves -1.
    int32_t index = -1;
    for (int32_t i = 0; index < 0 && i < world->games_in_progress.count(); ++i)
        if (world->games_in_progress.get(i)->game == live)
            index = i;
    if (index < 0)
        return PMC_NOTHING;
    // Every check that can refuse the request comes before this line, because here the world gives
    // the game up.
    OWNED_GAME game(world->games_in_progress.release(index)->release_game());
    game->automatic = 0;
    game->joined_in_progress = 1;
    prepare_crowd_sound(game.get());
    // The real-time step leaves the screen's game alone.
    world->watched_game = game->scheduled_game;
    const HUMAN_MANAGER *human = app_state.database ? app_state.database->active_human_manager : nullptr;
    for (int side = 0; side < GAME_SIDES; ++side) {
        // A manager without a team (team_id 0) matches neither side. In that case auto_decide
        // keeps its value and the game is only watched.
        if (human && human->team_id > 0 && game->teams[side] && game->teams[side]->team_id == human->team_id) {
            give_side_to_manager(game.get(), side);
            game->auto_decide = 0;
        }
    }
    return show_game_page(manager, std::move(game), GAME_VIEW_BROADCAST);
}
