// season_test_simulation.cpp - the day loop over the league's unplayed
// regular-season games, its preparation and its restore.
#include "dialogs/game/season_test_simulation.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "dialogs/game/exhibition_state.h"
#include "dialogs/game/simulation_module_run.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/people/player_prefetch.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/game_options.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "setup/links/test_season.h"
#include "ui/game/progress_dialog.h"

namespace {

// What each league's runs borrowed, until it is given back.
std::map<int32_t, EXHIBITION_STATE> &saved_states()
{
    static std::map<int32_t, EXHIBITION_STATE> states;
    return states;
}

CALENDAR_DATE day_of(const CALENDAR_DATE &date)
{
    CALENDAR_DATE day = date;
    day.hour = day.minute = day.second = 0;
    return day;
}

void name_league_in_module(int32_t league_id)
{
    if (SIMULATION_MODULE_SETTINGS *chosen = simulation_module_settings()) {
        chosen->first_league = league_id;
        chosen->second_league = league_id;
    }
}

void league_teams(const LEAGUE &league, PTRARRAY *teams)
{
    league.get_teams(teams, true);
}

// The real game's copy in the work game: an unplayed exhibition game that
// keeps the work game's id.
void copy_into_work_game(const SCHEDULED_GAME &real, SCHEDULED_GAME *work)
{
    const int32_t work_id = work->game_id;
    *work = real;
    work->game_id = work_id;
    work->game_type = GT_EXHIBITION;
    work->clear_result();
    work->in_progress = 0;
    work->has_replay = 0;
    work->deleted = 0;
}

bool play_work_game(SCHEDULED_GAME *work, int32_t stats_detail)
{
    const TEAM *home = get_loaded_team(work->home_team);
    const LEAGUE *league = get_loaded_league(work->league_id);
    auto options = std::make_unique<GAME_OPTIONS>();
    options->automatic = 1;
    options->park_id = home ? home->park_id : 0;
    options->uses_dh = home && league && league->sub_league_uses_dh(home->sub_league_id) ? 1 : 0;
    auto game = std::make_unique<GAME>(work, options.get());
    game->statistics_only = 1;
    if (!prepare_game(game.get()))
        return false;
    game->stats_detail = stats_detail;
    start_game(game.get());
    play_to_the_end(game.get());
    finish_game(game.get());
    return true;
}

// Ordered as the dates are (the parts are far below 256).
int64_t day_key(int64_t year, int64_t month, int64_t day)
{
    return (year * 256 + month) * 256 + day;
}

int64_t game_day_key(const SCHEDULED_GAME &game)
{
    return day_key(game.year, game.month, game.day);
}

// The schedule's games of the league that are not deleted, by day and in
// schedule order within a day: what the world's list of the league's games
// on each day gives, day after day, without a walk of the whole world's
// schedule for every day of the run.
std::vector<const SCHEDULED_GAME *> league_games_by_day(const WORLD &world, int32_t league_id)
{
    std::vector<const SCHEDULED_GAME *> games;
    for (int32_t i = 0; i < world.schedule.count(); ++i) {
        const SCHEDULED_GAME *game = world.schedule.get(i);
        if (!game->deleted && world.game_belongs_to_league(*game, league_id))
            games.push_back(game);
    }
    std::stable_sort(games.begin(), games.end(), [](const SCHEDULED_GAME *a, const SCHEDULED_GAME *b) {
        return game_day_key(*a) < game_day_key(*b);
    });
    return games;
}

// Each player is far from the last, and his window's step waits on him:
// asked for some players ahead, the walk does not wait on each in turn.
constexpr int32_t RESTED_PLAYERS_AHEAD = 4;

void rest_teams_one_day(const PTRARRAY &teams)
{
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        team->get_active_roster(true);
        const PTRARRAY &players = team->players;
        for (int32_t p = 0; p < RESTED_PLAYERS_AHEAD; ++p)
            prefetch_fatigue_window(players.get_as<PLAYER>(p));
        for (int32_t p = 0; p < players.count(); ++p) {
            prefetch_fatigue_window(players.get_as<PLAYER>(p + RESTED_PLAYERS_AHEAD));
            players.get_as<PLAYER>(p)->shift_fatigue_window();
        }
        team->pick_starting_pitcher(-1);
    }
}

// Every unplayed regular-season game of the league from today to its last
// one, each day's in schedule order (the first most_games of them when
// above 0); false at a game that cannot be prepared.
bool play_rest_of_season(int32_t league_id, int32_t stats_detail, int32_t most_games = 0)
{
    WORLD *world = get_loaded_world();
    LEAGUE *league = get_loaded_league(league_id);
    if (!world || !league)
        return false;
    EXHIBITION_STATE &state = saved_states()[league_id];
    state.take_league_totals(league);
    name_league_in_module(league_id);

    CALENDAR_DATE run_date = day_of(world->current_date);
    CALENDAR_DATE end_date = day_of(league->get_season_end_date());
    if (end_date.is_before(run_date))
        end_date = run_date;
    PTRARRAY teams;
    league_teams(*league, &teams);
    SCHEDULED_GAME *work = world->add_scheduled_game(std::make_unique<SCHEDULED_GAME>());
    if (!work)
        return false;
    state.add_run_game(work->game_id);

    // The league's games listed once by day, each day's in schedule order:
    // a run adds no game to the schedule and moves none, and a game deleted
    // or played meanwhile is still passed over below.
    const std::vector<const SCHEDULED_GAME *> games = league_games_by_day(*world, league_id);
    size_t next = 0;
    int32_t played = 0;
    bool complete = true;
    while (complete && !end_date.is_before(run_date) && (most_games <= 0 || played < most_games)) {
        const int64_t today = day_key(run_date.year, run_date.month, run_date.day);
        while (next < games.size() && game_day_key(*games[next]) < today)
            ++next;
        for (; next < games.size() && game_day_key(*games[next]) == today && complete
               && (most_games <= 0 || played < most_games);
             ++next) {
            const SCHEDULED_GAME *real = games[next];
            if (real == work || real->deleted || real->played || real->game_type != GT_REGULAR)
                continue;
            copy_into_work_game(*real, work);
            complete = play_work_game(work, stats_detail);
            ++played;
        }
        if (!complete)
            break;
        run_date.add_days(1);
        rest_teams_one_day(teams);
        step_progress_bar_dialog();
    }
    // The calibration's work game goes at once; a prediction's stays until
    // its state is given back, so that its lines are still read as lines of
    // an exhibition game, and the next run plays into a slot of its own.
    if (stats_detail == 0) {
        work->deleted = 1;
        work->played = 0;
    } else {
        state.keep_work_game(work->game_id);
    }
    return complete;
}

bool storylines_off(DATABASE *database)
{
    if (!database || !database->storyline_engine || !database->storylines_enabled)
        return false;
    database->storylines_enabled = 0;
    return true;
}

}  // namespace

bool simulate_league_season_test(int32_t league_id, int32_t most_games)
{
    DATABASE *database = get_loaded_database();
    LEAGUE *league = get_loaded_league(league_id);
    if (!database || !league)
        return false;
    const bool turned_off = storylines_off(database);
    const int32_t stats_detail = league->stats_detail;
    league->stats_detail = 0;
    EXHIBITION_STATE &state = saved_states()[league_id];
    PTRARRAY teams;
    league_teams(*league, &teams);
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        state.take_team(team);
        team->get_active_roster(true);
        state.take_rest(team->players, true);
        team->pick_starting_pitcher(-1);
    }

    const bool complete = play_rest_of_season(league_id, 0, most_games);

    league->stats_detail = stats_detail;
    state.give_back_rest_and_rotation();
    if (turned_off)
        database->storylines_enabled = 1;
    return complete;
}

void restore_exhibition_state(int32_t league_id)
{
    auto found = saved_states().find(league_id);
    if (found == saved_states().end())
        return;
    found->second.give_back_rest_and_rotation();
    found->second.give_back_totals();
    found->second.delete_kept_work_games();
    saved_states().erase(found);
}

bool simulate_league_rest_of_season(int32_t league_id)
{
    return play_rest_of_season(league_id, 1);
}

void prepare_league_teams_for_test(int32_t league_id, bool restore, bool keep)
{
    LEAGUE *league = get_loaded_league(league_id);
    if (!league)
        return;
    if (restore) {
        restore_exhibition_state(league_id);
        return;
    }
    EXHIBITION_STATE &state = saved_states()[league_id];
    PTRARRAY teams;
    league_teams(*league, &teams);
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        if (!keep)
            state.take_team(team);
        team->get_active_roster(true);
        if (!keep)
            state.take_rest(team->players, true);
        for (int32_t p = 0; p < team->players.count(); ++p)
            clear_pitching_rest(team->players.get_as<PLAYER>(p));
        team->pick_starting_pitcher(-1);
    }
}

void install_season_test_link()
{
    const SETUP_TEST_SEASON_LINK link = {simulate_league_season_test, restore_exhibition_state,
                                         prepare_league_teams_for_test, simulate_league_rest_of_season};
    install_setup_test_season_link(&link);
}
