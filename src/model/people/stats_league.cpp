// stats_league.cpp - the statistics queries' view of the loaded league.
#include "model/people/stats_league.h"

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/calendar_date.h"

// Reads the loaded league from one shared pointer, app_state.database: teams and players come
// straight from the database, leagues and games from its world. The lookups test the database or
// world for null first, so they can be called with nothing loaded. The year and date queries build
// on them and fall back to 0 or a default-constructed date without a world.
DATABASE *stats_database()
{
    return app_state.database;
}

WORLD *stats_world()
{
    return app_state.database ? app_state.database->world.get() : nullptr;
}

LEAGUE *stats_league(int32_t league_id)
{
    WORLD *world = stats_world();
    // An id of 0 or below gives null without asking the world.
    return world && league_id > 0 ? world->get_league(league_id) : nullptr;
}

TEAM *stats_team(int32_t team_id)
{
    return app_state.database ? app_state.database->get_team(team_id) : nullptr;
}

PLAYER *stats_player(int32_t player_id)
{
    return app_state.database ? app_state.database->get_player(player_id) : nullptr;
}

const SCHEDULED_GAME *stats_game(int32_t game_id)
{
    const WORLD *world = stats_world();
    if (!world || game_id <= 0)
        return nullptr;
    // Ids start at 1 and slots at 0, so game 1 is in slot 0; the test above keeps id 0 from
    // becoming slot -1.
    const SCHEDULED_GAME *game = world->schedule.get(game_id - 1);
    return game && !game->deleted ? game : nullptr;
}

namespace {

// The default league: the strongest top-level league, else the strongest
// of all; a later league wins a tie.
const LEAGUE *main_league(const WORLD &world)
{
    const LEAGUE *best_top = nullptr;
    const LEAGUE *best_any = nullptr;
    for (int32_t i = 0; i < world.leagues.count(); ++i) {
        const LEAGUE *league = world.leagues.get(i);
        if (!league)
            continue;
        // Because of >=, ratings of 60, 70 and 70 in slots 0 to 2 leave slot 2 as the choice.
        if (!best_any || league->avg_rating_overall >= best_any->avg_rating_overall)
            best_any = league;
        if (league->league_level == LEAGUE_LEVEL_MAJOR
            && (!best_top || league->avg_rating_overall >= best_top->avg_rating_overall))
            best_top = league;
    }
    return best_top ? best_top : best_any;
}

} // namespace

int32_t stats_league_year(int32_t league_id)
{
    if (const LEAGUE *league = stats_league(league_id))
        return league->season_year;
    WORLD *world = stats_world();
    if (!world)
        return 0;
    if (const LEAGUE *league = main_league(*world))
        return league->season_year;
    return world->current_date.year;
}

CALENDAR_DATE stats_today()
{
    const WORLD *world = stats_world();
    return world ? world->current_date : CALENDAR_DATE();
}
