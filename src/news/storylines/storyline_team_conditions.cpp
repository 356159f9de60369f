// storyline_team_conditions.cpp - what the team conditions read of a team:
// its record, streak and standing, its place, its money, its last games and
// its seasons.
#include "news/storylines/storyline_condition_tests.h"

#include <cmath>

#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/league_passes.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "model/world/state.h"
#include "model/world/world.h"

namespace {

constexpr int16_t RECORD_GAMES_NEEDED = 21;   // a record of 20 games tells nothing yet
// compute_split_record's kinds of the team's last games.
constexpr int LAST_5_GAMES = 22;
constexpr int LAST_10_GAMES = 21;
constexpr int LAST_20_GAMES = 23;

const TEAM &team_of(const STORYLINE_CONDITION_SUBJECT &subject) { return *subject.team; }

const SCHEDULED_GAME *last_game(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return subject.database ? subject.database->get_last_played_game(team_of(subject).team_id) : nullptr;
}

int team_runs(const SCHEDULED_GAME &game, int32_t team_id)
{
    return game.home_team == team_id ? game.runs1 : game.runs0;
}

int opponent_runs(const SCHEDULED_GAME &game, int32_t team_id)
{
    return game.home_team == team_id ? game.runs0 : game.runs1;
}

// Wins per thousand games of the team's last regular-season games, a tie
// counting as a loss; passes before its first game.
CONDITION_VALUE last_games_pct(const STORYLINE_CONDITION_SUBJECT &subject, int kind)
{
    TEAM_SEASON_RECORD record;
    team_of(subject).compute_split_record(&record, GT_REGULAR, kind, 0, nullptr);
    if (record.g == 0)
        return CONDITION_PASSES;
    return condition_value(std::round(1000.0 * record.w / record.g));
}

const CITY *team_city(const STORYLINE_CONDITION_SUBJECT &subject)
{
    const WORLD *world = subject.database ? subject.database->world.get() : nullptr;
    return world ? world->get_city(team_of(subject).city_id) : nullptr;
}

}  // namespace

CONDITION_VALUE read_team_record(const STORYLINE_CONDITION_SUBJECT &subject)
{
    const TEAM &team = team_of(subject);
    if (team.g < RECORD_GAMES_NEEDED)
        return CONDITION_FAILS;
    return condition_value(std::round(team.pct * 1000));
}

// From the playoffs on the pairings tell; before them, last season.
CONDITION_VALUE read_team_in_playoffs(const STORYLINE_CONDITION_SUBJECT &subject)
{
    const TEAM &team = team_of(subject);
    const LEAGUE *league = subject.database ? subject.database->get_league(team.league_id) : nullptr;
    if (!league)
        return CONDITION_FAILS;
    if (league->league_state >= LEAGUE_STATE_PLAYOFFS)
        return condition_flag(league->is_team_in_playoffs(team.team_id));
    return condition_flag(team.get_last_season_playoff_result() > 0);
}

CONDITION_VALUE read_team_losing_streak(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(team_of(subject).streak < 0 ? -team_of(subject).streak : 0);
}

CONDITION_VALUE read_team_winning_streak(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(team_of(subject).streak > 0 ? team_of(subject).streak : 0);
}

CONDITION_VALUE read_team_money_available(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_flag(ai_passes_link.get_max_contract_offer(subject.team) > 0);
}

CONDITION_VALUE read_team_nation(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(team_of(subject).nation_id);
}

CONDITION_VALUE read_team_state(const STORYLINE_CONDITION_SUBJECT &subject)
{
    const CITY *city = team_city(subject);
    return city && city->state ? condition_value(city->state->id) : CONDITION_FAILS;
}

CONDITION_VALUE read_team_city(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(team_of(subject).city_id);
}

CONDITION_VALUE read_team_focus(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(team_of(subject).team_focus);
}

CONDITION_VALUE read_team_games_out_of_playoffs(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(team_of(subject).gb);
}

CONDITION_VALUE read_team_days_since_last_game(const STORYLINE_CONDITION_SUBJECT &subject)
{
    const SCHEDULED_GAME *game = last_game(subject);
    if (!game)
        return CONDITION_PASSES;
    const CALENDAR_DATE played = game->get_date();
    const WORLD *world = subject.database->world.get();
    if (!played.is_set() || !world || !world->current_date.is_set())
        return CONDITION_FAILS;
    return condition_value(calendar_days_from(played, world->current_date));
}

CONDITION_VALUE read_team_last_game_at_home(const STORYLINE_CONDITION_SUBJECT &subject)
{
    const SCHEDULED_GAME *game = last_game(subject);
    return game ? condition_flag(game->home_team == team_of(subject).team_id) : CONDITION_PASSES;
}

CONDITION_VALUE read_team_last_game_won(const STORYLINE_CONDITION_SUBJECT &subject)
{
    const SCHEDULED_GAME *game = last_game(subject);
    if (!game)
        return CONDITION_PASSES;
    const int32_t team_id = team_of(subject).team_id;
    return condition_flag(team_runs(*game, team_id) > opponent_runs(*game, team_id));
}

// The crowd of the last game in whole percent of the home team's park.
CONDITION_VALUE read_team_last_game_attendance_pct(const STORYLINE_CONDITION_SUBJECT &subject)
{
    const SCHEDULED_GAME *game = last_game(subject);
    if (!game)
        return CONDITION_PASSES;
    const TEAM *home = subject.database->get_team(game->home_team);
    const PARK *park = home ? subject.database->get_park(home->park_id) : nullptr;
    if (!park || park->capacity <= 0)
        return CONDITION_FAILS;
    return condition_value(std::round(100.0 * game->attendance / park->capacity));
}

CONDITION_VALUE read_team_last_5_games_pct(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return last_games_pct(subject, LAST_5_GAMES);
}

CONDITION_VALUE read_team_last_10_games_pct(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return last_games_pct(subject, LAST_10_GAMES);
}

CONDITION_VALUE read_team_last_20_games_pct(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return last_games_pct(subject, LAST_20_GAMES);
}

CONDITION_VALUE read_team_magic_number(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(team_of(subject).magic_number);
}

CONDITION_VALUE read_team_missed_playoffs_years(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(team_of(subject).count_seasons_since(false));
}

CONDITION_VALUE read_team_no_championships_years(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(team_of(subject).count_seasons_since(true));
}

CONDITION_VALUE read_team_batting_avg(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(std::round(team_of(subject).season_stats.batting.avg * 1000));
}

CONDITION_VALUE read_team_era(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(std::round(team_of(subject).season_stats.pitching.era * 100));
}

CONDITION_VALUE read_team_rank_runs_scored(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(team_of(subject).get_league_rank_by_runs(false));
}

CONDITION_VALUE read_team_rank_runs_allowed(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(team_of(subject).get_league_rank_by_runs(true));
}
