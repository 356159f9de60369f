// simulation_module_run.cpp - the module's games, its rest days and the
// state it gives back.
#include "dialogs/game/simulation_module_run.h"

#include <memory>

#include "dialogs/game/simulation_report.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/game_options.h"
#include "model/world/world.h"
#include "platform/vond_string.h"
#include "ui/game/progress_dialog.h"
#include "utilities/game_random.h"

namespace {

// Plays a run of exhibition games between the two teams named in the settings, has the report
// written and then gives back what it borrowed. run_simulation_module drives it: the rule
// functions decide who is at home and whether a day off follows, make_simulation_game puts the
// game in the world's schedule, play_run_game plays it, and simulation_rest_day moves both teams
// on a day. The steps share the settings and the SIMULATION_RUN. Its borrowed member must take the
// teams and league totals before the first game and give them back after the report.
constexpr uint16_t NIGHT_GAME_TIME = 1900;
constexpr int AUTOMATIC_DAY_OFF_DRAW = 3276;   // about one game in ten

bool is_series(int32_t mode)
{
    // The range test relies on the four series modes being consecutive values, 1 to 4.
    return mode >= SIM_MODE_BEST_OF_3 && mode <= SIM_MODE_BEST_OF_9;
}

int starter_pressure(int32_t mode)
{
    // The opening pick and the picks after rest days both use this value, so a run chooses its
    // starters by one rule throughout.
    return is_series(mode) ? 2 : -1;
}

const SIMULATION_MODULE_SETTINGS *settings()
{
    return simulation_module_settings();
}

bool sub_league_uses_dh(const TEAM &home)
{
    const LEAGUE *league = get_loaded_league(home.league_id);
    return league && league->sub_league_uses_dh(home.sub_league_id);
}

// The team's player list for the run, as the engine picks its roster.
PTRARRAY &run_players(TEAM *team)
{
    // Callers get the team's own list, not a copy, so don't hold it across another roster pick.
    team->get_active_roster(false);
    return team->players;
}

void take_team(SIMULATION_RUN *run, TEAM *team, int32_t mode)
{
    // Must come before the rotation changes below, or borrowed would meet the run's values instead
    // of the team's own.
    run->borrowed.take_team(team);
    PITCHING_STAFF &staff = team->pitching_staff;
    if (mode == SIM_MODE_BEST_OF_3 || mode == SIM_MODE_BEST_OF_5)
        staff.rotation_size = 3;
    else if (mode == SIM_MODE_BEST_OF_7 || mode == SIM_MODE_BEST_OF_9)
        staff.rotation_size = 4;
    // A plain number of games leaves both the size and the mode of the rotation as the team had
    // them.
    if (is_series(mode))
        staff.rotation_mode = 0;
    run->borrowed.take_rest(run_players(team), true);
    team->pick_starting_pitcher(starter_pressure(mode));
}

// One game of the run, played whole; false when it could not be prepared.
bool play_run_game(SCHEDULED_GAME *scheduled)
{
    const TEAM *home = get_loaded_team(scheduled->home_team);
    auto options = std::make_unique<GAME_OPTIONS>();
    options->uses_dh = home && sub_league_uses_dh(*home) ? 1 : 0;
    options->automatic = 1;
    options->park_id = home ? home->park_id : 0;
    // The game gets a bare pointer to the options. They are declared first and so destroyed last,
    // which keeps them alive as long as the game.
    auto game = std::make_unique<GAME>(scheduled, options.get());
    game->statistics_only = 1;   // no game log and no box score of its own
    // On failure the scheduled game stays in the world's schedule; the caller has to mark it
    // deleted.
    if (!prepare_game(game.get()))
        return false;
    game->stats_detail = 1;   // the report reads the per-game lines
    start_game(game.get());
    play_to_the_end(game.get());
    finish_game(game.get());
    return true;
}

}  // namespace

SIMULATION_MODULE_SETTINGS *simulation_module_settings()
{
    static const DATABASE *owner = nullptr;
    static SIMULATION_MODULE_SETTINGS settings;
    const DATABASE *database = get_loaded_database();
    if (!database)
        return nullptr;
    // The settings belong to one database. When another one is loaded, the choices fall back to
    // their defaults, because the old team and league ids mean nothing there.
    if (database != owner) {
        owner = database;
        settings = SIMULATION_MODULE_SETTINGS();
    }
    return &settings;
}

int32_t simulation_game_count(int32_t mode, int32_t number_of_games)
{
    switch (mode) {
    case SIM_MODE_BEST_OF_3: return 3;
    case SIM_MODE_BEST_OF_5: return 5;
    case SIM_MODE_BEST_OF_7: return 7;
    case SIM_MODE_BEST_OF_9: return 9;
    // A negative count becomes 0: no game is played, but the report is still written.
    default: return number_of_games > 0 ? number_of_games : 0;
    }
}

bool simulation_second_team_at_home(int32_t mode, int32_t ballpark, int32_t game_index)
{
    // A fixed ballpark overrules the pattern of the mode.
    if (ballpark == SIM_BALLPARK_FIRST)
        return false;
    if (ballpark == SIM_BALLPARK_SECOND)
        return true;
    const int32_t number = game_index + 1;
    switch (mode) {
    case SIM_MODE_BEST_OF_3: return number != 1;
    case SIM_MODE_BEST_OF_5: return number == 1 || number >= 4;
    // Games 1, 2, 6 and 7 are at the second team's park, games 3 to 5 at the first's.
    case SIM_MODE_BEST_OF_7: return number <= 2 || number >= 6;
    case SIM_MODE_BEST_OF_9: return number <= 3 || number >= 8;
    // Indexes 0 to 2 give block 0, second team at home; 3 to 5 give block 1, first team; 6 starts
    // block 2, second team again.
    default: return (game_index / 3) % 2 == 0;   // blocks of three, the second team first
    }
}

bool simulation_day_off_after(int32_t mode, int32_t off_days, int32_t game_index)
{
    const int32_t number = game_index + 1;
    switch (off_days) {
    case SIM_OFF_DAYS_AUTOMATIC:
        switch (mode) {
        case SIM_MODE_BEST_OF_3: return number == 1;
        case SIM_MODE_BEST_OF_5: return number == 2;
        // With the automatic ballpark these are the points where the home side changes, after
        // games 2 and 5.
        case SIM_MODE_BEST_OF_7: return number == 2 || number == 5;
        case SIM_MODE_BEST_OF_9: return number == 3 || number == 7;
        // Draws a random number, so ask once per game: a second call can answer differently.
        default: return game_rand() <= AUTOMATIC_DAY_OFF_DRAW;
        }
    case SIM_OFF_DAYS_AFTER_2: return number % 2 == 0;
    case SIM_OFF_DAYS_AFTER_5: return number % 5 == 0;
    case SIM_OFF_DAYS_AFTER_7: return number % 7 == 0;
    default: return false;
    }
}

SCHEDULED_GAME *make_simulation_game(bool second_team_at_home)
{
    const SIMULATION_MODULE_SETTINGS *chosen = settings();
    WORLD *world = get_loaded_world();
    TEAM *first = chosen ? get_loaded_team(chosen->first_team) : nullptr;
    TEAM *second = chosen ? get_loaded_team(chosen->second_team) : nullptr;
    if (!world || !first || !second)
        return nullptr;
    TEAM *home = second_team_at_home ? second : first;
    TEAM *away = second_team_at_home ? first : second;
    auto game = std::make_unique<SCHEDULED_GAME>();
    // The home team's own league, which the setting names unless the user
    // moved the league list after choosing the team.
    game->league_id = home->league_id;
    game->home_team = home->team_id;
    game->away_team = away->team_id;
    // Every game of the run carries the same kind of date, today's: rest days shift the players'
    // fatigue but do not move current_date.
    game->day = static_cast<uint8_t>(world->current_date.day);
    game->month = static_cast<uint8_t>(world->current_date.month);
    game->year = static_cast<uint16_t>(world->current_date.year);
    game->time = NIGHT_GAME_TIME;
    game->game_type = GT_EXHIBITION;
    game->dh = sub_league_uses_dh(*home) ? 1 : 0;
    // Ownership goes to the world; the returned pointer is only borrowed.
    return world->add_scheduled_game(std::move(game));
}

void simulation_rest_day(SIMULATION_RUN *)
{
    const SIMULATION_MODULE_SETTINGS *chosen = settings();
    if (!chosen)
        return;
    for (int32_t team_id : {chosen->first_team, chosen->second_team}) {
        TEAM *team = get_loaded_team(team_id);
        if (!team)
            continue;
        PTRARRAY &players = run_players(team);
        for (int32_t i = 0; i < players.count(); ++i)
            players.get_as<PLAYER>(i)->shift_fatigue_window();
        // Picked after the fatigue shift, so that the choice sees the rested pitchers.
        team->pick_starting_pitcher(starter_pressure(chosen->mode));
    }
}

bool run_simulation_module(SIMULATION_RUN *run)
{
    const SIMULATION_MODULE_SETTINGS *chosen = settings();
    DATABASE *database = get_loaded_database();
    if (!run || !chosen || !database)
        return false;
    run->first_team = get_loaded_team(chosen->first_team);
    run->second_team = get_loaded_team(chosen->second_team);
    if (!run->first_team || !run->second_team)
        return false;
    const bool storylines_were_on = database->storyline_engine && database->storylines_enabled;
    if (storylines_were_on)
        database->storylines_enabled = 0;

    const int32_t mode = chosen->mode;
    for (TEAM *team : {run->first_team, run->second_team})
        run->borrowed.take_league_totals(get_loaded_league(team->league_id));
    run->wins[0] = run->wins[1] = 0;
    take_team(run, run->first_team, mode);
    take_team(run, run->second_team, mode);

    const int32_t game_count = simulation_game_count(mode, chosen->number_of_games);
    open_progress_bar_dialog("Please wait...", "Simulation in progress.", game_count);
    bool complete = true;
    for (int32_t index = 0; index < game_count; ++index) {
        const bool second_at_home = simulation_second_team_at_home(mode, chosen->ballpark, index);
        SCHEDULED_GAME *game = make_simulation_game(second_at_home);
        if (!game) {
            complete = false;
            break;
        }
        // Recorded before it is played, so a game that fails to prepare is still marked deleted at
        // the end.
        run->games.push_back(game);
        run->borrowed.add_run_game(game->game_id);
        if (!play_run_game(game)) {
            complete = false;
            break;
        }
        const bool home_won = game->runs1 > game->runs0;
        // If the second team is at home and the home side wins, both flags are true and the win
        // goes to wins[1].
        const bool first_won = home_won != second_at_home;
        ++run->wins[first_won ? 0 : 1];
        simulation_rest_day(run);
        // Comes on top of the ordinary day between games, so a day off means two rest days in a
        // row.
        if (simulation_day_off_after(mode, chosen->off_days, index))
            simulation_rest_day(run);
        step_progress_bar_dialog();
        // A series ends once it is decided: in a best of 7, 7 / 2 is 3, so the fourth win stops
        // it.
        if (is_series(mode) && (run->wins[0] > game_count / 2 || run->wins[1] > game_count / 2))
            break;
    }
    VOND_STRING report_name;
    write_simulation_report(run, &report_name);
    close_progress_bar_dialog();

    // The report has read the run's lines and totals: now everything goes back.
    run->borrowed.give_back_rest_and_rotation();
    run->borrowed.give_back_totals();
    // The schedule owns these games, so they are marked and not freed here.
    for (SCHEDULED_GAME *game : run->games)
        game->deleted = 1;
    run->games.clear();
    if (storylines_were_on)
        database->storylines_enabled = 1;
    return complete;
}
