// scheduled_game_comparisons.cpp - how scheduled games order by time.
#include "model/leagues/schedule/scheduled_game_comparisons.h"

#include "app/app_state.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/statistic_code_comparators.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "utilities/calendar_date.h"

namespace {

// Orders scheduled games for sorting by turning date and start time into one number. The three
// public functions differ in what their elements point to and in whether human teams are looked at
// first, and all end in compare_games, which sets undated games apart before any key is built.
bool has_valid_date(const SCHEDULED_GAME &game)
{
    if (game.day == 0 || game.month < 1 || game.month > 12 || game.year == 0)
        return false;
    return game.day <= get_days_in_month(CALENDAR_YEAR(game.year), CALENDAR_MONTH(game.month));
}

int64_t time_key(const SCHEDULED_GAME &game)
{
    // A 1905 start on 5 April 2024 five hours behind UTC reads 2405 at offset 0, giving
    // 202404052405. The hour past 24 keeps it on its own date, below any key of 6 April. Such
    // numbers need 64 bits.
    const int64_t date = (static_cast<int64_t>(game.year) * 100 + game.month) * 100 + game.day;
    return date * 10000 + game.get_start_time_in_zone(0);
}

int compare_games(const SCHEDULED_GAME *a, const SCHEDULED_GAME *b, bool ascending)
{
    if (!a || !b)
        return 0;
    const bool valid_a = has_valid_date(*a);
    const bool valid_b = has_valid_date(*b);
    // The direction flag is left out here on purpose of the order: undated games go last either
    // way.
    if (!valid_a || !valid_b)
        return valid_a == valid_b ? 0 : valid_a ? -1 : 1;
    return compare_values(time_key(*a), time_key(*b), ascending);
}

bool has_human_team(const SCHEDULED_GAME &game)
{
    const DATABASE *database = app_state.database;
    if (!database)
        return false;
    for (const int32_t team_id : {game.home_team, game.away_team}) {
        const TEAM *team = database->get_team(team_id);
        if (team && team->human_team)
            return true;
    }
    return false;
}

}   // namespace

int16_t compare_scheduled_games_by_time(const void *a, const void *b, intptr_t ascending)
{
    return static_cast<int16_t>(compare_games(static_cast<const SCHEDULED_GAME *>(a),
                                              static_cast<const SCHEDULED_GAME *>(b), ascending != 0));
}

int16_t compare_scheduled_games_by_local_time(const void *a, const void *b, intptr_t ascending)
{
    // This tests the outer pointers; compare_games handles a null game behind them.
    if (!a || !b)
        return 0;
    return static_cast<int16_t>(compare_games(*static_cast<const SCHEDULED_GAME *const *>(a),
                                              *static_cast<const SCHEDULED_GAME *const *>(b), ascending != 0));
}

int16_t compare_scheduled_games_by_league(const void *a, const void *b, intptr_t ascending)
{
    const auto *game_a = static_cast<const SCHEDULED_GAME *>(a);
    const auto *game_b = static_cast<const SCHEDULED_GAME *>(b);
    if (!game_a || !game_b)
        return 0;
    const int order = compare_values(has_human_team(*game_a), has_human_team(*game_b), ascending != 0);
    // The fixed true keeps games of equal rank earliest first.
    return static_cast<int16_t>(order != 0 ? order : compare_games(game_a, game_b, true));
}
