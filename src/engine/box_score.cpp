// box_score.cpp - the box score page of a game.
#include "engine/box_score.h"

#include <string>

#include "engine/game.h"
#include "engine/game_scope.h"
#include "engine/links/reports.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/ratings/loaded_league.h"
#include "model/world/database.h"
#include "model/world/world.h"

// Hands a game to the report engine's page writer when the world's save scope, a watched game or
// force asks for it, and returns the writer's answer; false also comes back when the database, its
// folder or the writer is absent.
bool write_box_score(GAME *game, bool force)
{
    if (game->statistics_only)
        return false;
    const WORLD *world = get_loaded_world();
    const uint8_t scope = world ? world->save_box_scores_from : uint8_t{SAVE_NONE};
    // An all-star game counts as included whatever the scope says, and game_in_save_scope is then
    // not asked.
    const bool included = game->scheduled_game->game_type == GT_ALLSTAR || game_in_save_scope(game, scope);
    const bool watched = game->options && !game->options->automatic;
    if (!included && !watched && !force)
        return false;
    const DATABASE *database = get_loaded_database();
    const auto write = engine_reports_link().write_boxscores;
    if (!database || !database->box_scores_folder || !write)
        return false;
    const std::string name = "game_box_" + std::to_string(game->scheduled_game->game_id) + ".html";
    return write(name.c_str(), *database->box_scores_folder, game);
}
