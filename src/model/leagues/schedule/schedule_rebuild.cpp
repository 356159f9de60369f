// schedule_rebuild.cpp - rebuilding a league's schedule while none of its
// games has been played.
#include "model/leagues/schedule/schedule_rebuild.h"

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/program_log.h"

namespace {

// Replaces a league's regular-season games by a newly planned schedule, using the rules and start
// date stored in the league. The scan for played games comes first, because generating discards
// the games and their results with them.
bool has_played_game(const WORLD &world, int32_t league_id)
{
    for (int32_t i = 0; i < world.schedule.count(); ++i) {
        const SCHEDULED_GAME *game = world.schedule.get(i);
        if (game && !game->deleted && game->played && game->league_id == league_id)
            return true;
    }
    return false;
}

} // namespace

void schedule_rebuild(int32_t league_id)
{
    // Without a database or world the league stays null, so that case ends in the same message as
    // an unknown id.
    WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    if (!league) {
        error_msgbox("schedule_rebuild - league id not found");
        return;
    }
    // The error box says nothing in server mode, which stops silently.
    if (has_played_game(*world, league_id)) {
        error_msgbox("Could not rebuild schedule because games have already been played");
        return;
    }
    // The played-game scan covers every game type, yet what is generated here is the regular
    // season alone.
    if (!world->generate_schedule(league_id, league->rules_schedule_games_per_team, league->start_date,
                                  league->rules_schedule_typical_series, league->rules_schedule_balanced != 0,
                                  league->rules_schedule_inter_league != 0, GT_REGULAR, false))
        error_msgbox("Error - could not generate schedule");
}
