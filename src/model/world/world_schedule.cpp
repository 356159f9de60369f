// world_schedule.cpp - the world's schedule store: every league's games in
// one list, with slot reuse, the queries by date, league and team, the
// series a team begins, and a league's new schedule.
#include "model/world/world.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "model/leagues/league.h"
#include "model/leagues/schedule/schedule_generator.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/schedule_series.h"
#include "platform/ptr_array.h"
#include "utilities/program_log.h"

// Invariant: a game is never removed from the list. Deleting flags it, and
// the next game added takes the first deleted game's slot, so game ids stay
// small and an id is the game's slot + 1.

namespace {

constexpr int ANY_GAME_TYPE = -1;
constexpr int ANY_SIDE = -1;
constexpr int WORLD_SCHEDULE_HOME_SIDE = 1;
constexpr int WORLD_SCHEDULE_AWAY_SIDE = 0;
constexpr int PREVIOUS_OPPONENT_DAYS = 10;   // the look-back of find_previous_opponent
// A distance in days from the current date, not a number of games.
constexpr int SERIES_SCAN_DAYS = 10;         // the series scan stops past this distance

bool is_on_day(const SCHEDULED_GAME &game, const CALENDAR_DATE &date)
{
    return game.day == date.day && game.month == date.month && game.year == date.year;
}

bool world_schedule_has_team(const SCHEDULED_GAME &game, int32_t team_id)
{
    return game.home_team == team_id || game.away_team == team_id;
}

// What a default schedule file may move; put back when none loads.
struct LEAGUE_SCHEDULE_STATE {
    explicit LEAGUE_SCHEDULE_STATE(const LEAGUE &league)
        : start_date(league.start_date), preferred_start_date(league.preferred_start_date),
          allstar_date(league.allstar_date), schedule_file_1(league.schedule_file_1),
          schedule_file_2(league.schedule_file_2), balanced(league.rules_schedule_balanced),
          inter_league(league.rules_schedule_inter_league),
          force_start_day(league.rules_schedule_force_start_day),
          games_per_team(league.rules_schedule_games_per_team),
          typical_series(league.rules_schedule_typical_series),
          preferred_start_day(league.rules_schedule_preferred_start_day),
          auto_adjust_dates(league.rules_schedule_auto_adjust_dates)
    {
    }

    void restore(LEAGUE *league) const
    {
        league->start_date = start_date;
        league->preferred_start_date = preferred_start_date;
        league->allstar_date = allstar_date;
        league->schedule_file_1 = schedule_file_1;
        league->schedule_file_2 = schedule_file_2;
        league->rules_schedule_balanced = balanced;
        league->rules_schedule_inter_league = inter_league;
        league->rules_schedule_force_start_day = force_start_day;
        league->rules_schedule_games_per_team = games_per_team;
        league->rules_schedule_typical_series = typical_series;
        league->rules_schedule_preferred_start_day = preferred_start_day;
        league->rules_schedule_auto_adjust_dates = auto_adjust_dates;
    }

    CALENDAR_DATE start_date;
    CALENDAR_DATE preferred_start_date;
    CALENDAR_DATE allstar_date;
    VOND_STRING schedule_file_1;
    VOND_STRING schedule_file_2;
    uint8_t balanced;
    uint8_t inter_league;
    uint8_t force_start_day;
    uint16_t games_per_team;
    uint16_t typical_series;
    uint16_t preferred_start_day;
    uint8_t auto_adjust_dates;
};

constexpr const char *UNSUITED_LEAGUE_TEXT =
    "Cannot generate schedule for league with interleague play enabled or with unbalanced "
    "schedule.\nSet 'Interleague Play' to Off, and 'Use Balanced Schedule Format' to On in the "
    "league settings.";

// Adds the day's games of the series' pairing to its count, up to the
// first game in which one of its teams meets someone else on the same side.
void count_series_games_of_day(const PTRARRAY &games, SCHEDULE_SERIES *series)
{
    for (int32_t i = 0; i < games.count(); ++i) {
        const SCHEDULED_GAME &game = *games.get_as<SCHEDULED_GAME>(i);
        if (game.home_team == series->home_team_id && game.away_team == series->away_team_id)
            ++series->game_count;
        else if (game.home_team == series->home_team_id || game.away_team == series->away_team_id)
            return;
    }
}

} // namespace

// For a single game: the search for a free slot starts at the beginning. Adding many games this
// way scans the list each time, which the overload with free_from avoids.
SCHEDULED_GAME *WORLD::add_scheduled_game(std::unique_ptr<SCHEDULED_GAME> game)
{
    int32_t free_from = 0;
    return add_scheduled_game(std::move(game), &free_from);
}

// Takes ownership of the game and returns a pointer that the schedule owns, or null if there was
// no game or it could not be added. Callers adding many games pass the same free_from each time,
// so that every search resumes after the slot last used. Deleted slots before that point are not
// looked at.
SCHEDULED_GAME *WORLD::add_scheduled_game(std::unique_ptr<SCHEDULED_GAME> game, int32_t *free_from)
{
    // Taken before the move, since game is empty afterwards.
    SCHEDULED_GAME *added = game.get();
    if (!added)
        return nullptr;
    // A start below 0 or past the end is brought into range, so the loop below cannot read outside
    // the list.
    int32_t slot = std::clamp(*free_from, 0, schedule.count());
    while (slot < schedule.count() && !schedule.get(slot)->deleted)
        ++slot;
    if (!schedule.add(std::move(game)))
        return nullptr;
    // A deleted game's slot: the new one moves in and the old one, now last,
    // is deleted, so the list keeps its length.
    if (slot < schedule.count() - 1) {
        schedule.swap(slot, schedule.count() - 1);
        schedule.remove(schedule.count() - 1);
    }
    // Keeps the id equal to slot + 1, so slot 3 gives id 4. Loading a saved state finds games
    // through this rule.
    added->game_id = slot + 1;
    *free_from = slot + 1;
    return added;
}

// Gives 0 for an unknown team or without a database.
int32_t WORLD::get_team_league_id(int32_t team_id) const
{
    const TEAM *team = database && team_id > 0 ? database->get_team(team_id) : nullptr;
    return team ? team->league_id : 0;
}

bool WORLD::is_known_team(int32_t team_id) const
{
    return database && team_id > 0 && database->get_team(team_id);
}

// League 0 stands for all leagues. A game also belongs to the leagues of both its teams, so one
// between teams of two leagues appears in the lists of each.
bool WORLD::game_belongs_to_league(const SCHEDULED_GAME &game, int32_t league_id) const
{
    if (league_id == 0 || game.league_id == league_id)
        return true;
    return get_team_league_id(game.home_team) == league_id
        || get_team_league_id(game.away_team) == league_id;
}

// The list is emptied first, so it can be reused from day to day. It receives pointers to games
// that the schedule still owns, in slot order and not by time.
void WORLD::get_scheduled_games_on_date(PTRARRAY *list, int32_t league_id,
                                        const CALENDAR_DATE &date) const
{
    list->clear_elements();
    for (int32_t i = 0; i < schedule.count(); ++i) {
        SCHEDULED_GAME *game = schedule.get(i);
        if (!game->deleted && is_on_day(*game, date) && game_belongs_to_league(*game, league_id))
            list->add(game);
    }
}

int16_t WORLD::count_games_on_date(int32_t league_id, const CALENDAR_DATE &date) const
{
    int16_t count = 0;
    for (int32_t i = 0; i < schedule.count(); ++i) {
        const SCHEDULED_GAME &game = *schedule.get(i);
        if (!game.deleted && is_on_day(game, date) && game_belongs_to_league(game, league_id))
            ++count;
    }
    return count;
}

bool WORLD::team_plays_on(const CALENDAR_DATE &date, int32_t team_id) const
{
    for (int32_t i = 0; i < schedule.count(); ++i) {
        const SCHEDULED_GAME &game = *schedule.get(i);
        if (!game.deleted && is_on_day(game, date) && world_schedule_has_team(game, team_id))
            return true;
    }
    return false;
}

// Looks at the game's own league only, unlike the queries by date, which also accept the teams'
// leagues.
bool WORLD::league_has_games(int32_t league_id) const
{
    for (int32_t i = 0; i < schedule.count(); ++i) {
        const SCHEDULED_GAME &game = *schedule.get(i);
        if (!game.deleted && game.league_id == league_id)
            return true;
    }
    return false;
}

// Returns the league's first all-star game in slot order, or null. The pointer refers to the
// stored game, so changes made through it reach the schedule.
SCHEDULED_GAME *WORLD::find_league_game_of_type_4(int32_t league_id) const
{
    for (int32_t i = 0; i < schedule.count(); ++i) {
        SCHEDULED_GAME *game = schedule.get(i);
        if (!game->deleted && game->league_id == league_id && game->game_type == GT_ALLSTAR)
            return game;
    }
    return nullptr;
}

// Only flags the games, so pointers and ids held elsewhere keep their meaning until an added game
// reuses the slot. Games between leagues are judged by their own league id, not by the teams.
void WORLD::delete_league_games(int32_t league_id, bool keep_regular)
{
    for (int32_t i = 0; i < schedule.count(); ++i) {
        SCHEDULED_GAME &game = *schedule.get(i);
        if (game.deleted || game.league_id != league_id)
            continue;
        // Kept: what the regular season still needs; dropped: spring and
        // playoff games and the games added outside the schedule.
        if (!keep_regular || game.game_type == GT_SPRING || game.game_type == GT_PLAYOFF
            || game.extra_game)
            game.deleted = 1;
    }
}

void WORLD::delete_league_games_of_type_2(int32_t league_id)
{
    for (int32_t i = 0; i < schedule.count(); ++i) {
        SCHEDULED_GAME &game = *schedule.get(i);
        if (!game.deleted && game.league_id == league_id && game.game_type == GT_SPRING)
            game.deleted = 1;
    }
}

CALENDAR_DATE WORLD::get_first_game_date(int32_t league_id) const
{
    CALENDAR_DATE first;
    bool found = false;
    for (int32_t i = 0; i < schedule.count(); ++i) {
        const SCHEDULED_GAME &game = *schedule.get(i);
        if (game.deleted || game.league_id != league_id)
            continue;
        const CALENDAR_DATE date = game.get_date();
        // The whole list has to be searched, because reused slots mean that slot order is not date
        // order. Without any games the result is a date that was never set.
        if (!found || date.is_before(first)) {
            first = date;
            found = true;
        }
    }
    return first;
}

// Returns the other team's id, with home_flag at 1 if the given team is at home. The flag is 0
// both for an away game and for no game, so only the returned id tells them apart. When a team
// plays twice on a day, the game in the lower slot answers.
int32_t WORLD::find_opponent_on_date(const CALENDAR_DATE &date, int32_t team_id,
                                     int *home_flag) const
{
    *home_flag = 0;
    for (int32_t i = 0; i < schedule.count(); ++i) {
        const SCHEDULED_GAME &game = *schedule.get(i);
        if (game.deleted || !is_on_day(game, date) || !world_schedule_has_team(game, team_id))
            continue;
        if (game.home_team == team_id) {
            *home_flag = 1;
            return game.away_team;
        }
        return game.home_team;
    }
    return 0;
}

// Counts only games already played, so a second game still to come that day does not add to the
// result.
int WORLD::count_played_games_on_date(const CALENDAR_DATE &date, int32_t team_id) const
{
    int count = 0;
    for (int32_t i = 0; i < schedule.count(); ++i) {
        const SCHEDULED_GAME &game = *schedule.get(i);
        if (!game.deleted && game.played && is_on_day(game, date) && world_schedule_has_team(game, team_id))
            ++count;
    }
    return count;
}

int32_t WORLD::find_previous_opponent(int32_t team_id, int *home_flag) const
{
    *home_flag = 0;
    if (!current_date.is_set())
        return 0;
    // Works on a copy, so the world's date stays as it is. The search starts with yesterday and
    // passes over days off: if the last game was three days ago, the third pass finds it.
    CALENDAR_DATE day = current_date;
    for (int back = 1; back <= PREVIOUS_OPPONENT_DAYS; ++back) {
        day.subtract_days(1);
        const int32_t opponent = find_opponent_on_date(day, team_id, home_flag);
        if (opponent != 0)
            return opponent;
    }
    return 0;
}

// Passing -1 for the type or the side means any. Side 1 counts home games and side 0 away games;
// another side value counts none. An unknown team gives 0.
int16_t WORLD::count_team_games(int32_t team_id, int game_type, int side) const
{
    if (!is_known_team(team_id))
        return 0;
    int16_t count = 0;
    for (int32_t i = 0; i < schedule.count(); ++i) {
        const SCHEDULED_GAME &game = *schedule.get(i);
        if (game.deleted || (game_type != ANY_GAME_TYPE && game.game_type != game_type))
            continue;
        const bool on_side = side == ANY_SIDE ? world_schedule_has_team(game, team_id)
            : side == WORLD_SCHEDULE_HOME_SIDE              ? game.home_team == team_id
            : side == WORLD_SCHEDULE_AWAY_SIDE              ? game.away_team == team_id
                                             : false;
        if (on_side)
            ++count;
    }
    return count;
}

// Finds the series that the team begins today and counts its games. The result keeps a game count
// of 0 if the team has no game today or is still in the series it was playing.
void WORLD::get_new_series(int32_t team_id, SCHEDULE_SERIES *series) const
{
    *series = SCHEDULE_SERIES();
    // Without a date the day scan below would never move on.
    if (!current_date.is_set())
        return;
    int previous_home_flag = 0;
    // The previous opponent can lie up to ten days back, so a day off between two games of the
    // same pairing does not start a new series.
    const int32_t previous_opponent = find_previous_opponent(team_id, &previous_home_flag);
    const int32_t league_id = get_team_league_id(team_id);

    PTRARRAY games;
    get_scheduled_games_on_date(&games, league_id, current_date);
    for (int32_t i = 0; i < games.count(); ++i) {
        const SCHEDULED_GAME &game = *games.get_as<SCHEDULED_GAME>(i);
        if (game.game_type == GT_SPRING || !world_schedule_has_team(game, team_id))
            continue;
        // The same pairing as the day before: the series goes on.
        if (game.home_team == team_id && game.away_team == previous_opponent
            && previous_home_flag == 1)
            continue;
        if (game.away_team == team_id && game.home_team == previous_opponent
            && previous_home_flag == 0)
            continue;
        series->home_team_id = game.home_team;
        series->away_team_id = game.away_team;
        // Only the first matching game counts for today, since the search stops here; the scan
        // below begins with tomorrow.
        series->game_count = 1;
        break;
    }
    if (series->game_count == 0)
        return;

    // Each day is scanned before the distance is tested, so the eleventh
    // day after today is the last one counted.
    CALENDAR_DATE day = current_date;
    do {
        day.add_days(1);
        get_scheduled_games_on_date(&games, league_id, day);
        count_series_games_of_day(games, series);
    } while (day.days_between(current_date) <= SERIES_SCAN_DAYS);
}

// Tries the league's default schedule file first and generates one only if none loads. False means
// that no schedule was made, either because the league is missing, its settings do not suit strict
// mode, or the generator failed.
bool WORLD::generate_schedule(int32_t league_id, int32_t games_per_team,
                              const CALENDAR_DATE &start_date, int32_t typical_series,
                              bool balanced, bool inter_league, int16_t game_type, bool strict)
{
    LEAGUE *league = get_league(league_id);
    if (!league) {
        silent_error_msg("A schedule was asked for a league that does not exist.");
        return false;
    }
    // Spring training and the other kinds are added beside the season's
    // games; only a regular season replaces the schedule and its calendar.
    const bool keep_existing = game_type != GT_REGULAR;
    if (!keep_existing) {
        delete_league_games(league_id, false);
        // Taken just before the load, because the attempt may change dates and rules even when it
        // fails, and the generator has to start from the league's own settings.
        const LEAGUE_SCHEDULE_STATE remembered(*league);
        // A loaded file ends the work here, so neither the generator nor the strict test below is
        // reached.
        if (league->load_default_schedule(false)) {
            league->structure_changed = 0;
            return true;
        }
        remembered.restore(league);
    }
    // Strict mode accepts only a balanced schedule without interleague play. It applies to spring
    // training and other kinds as well.
    if (strict && (inter_league || !balanced)) {
        error_msgbox(UNSUITED_LEAGUE_TEXT);
        return false;
    }
    // A second clearing, for games that an unsuccessful default load may have added after the
    // first one.
    if (!keep_existing)
        delete_league_games(league_id, false);
    auto generator = std::make_unique<SCHEDULE_GENERATOR2>(league_id, games_per_team, start_date,
                                                           typical_series, game_type, this);
    const bool generated = generator->generate();
    // The generator is destroyed before the season's events are created, and its result is kept in
    // generated for the test further down.
    generator.reset();
    // The events are created for a regular season even if generating failed, because the result is
    // tested only afterwards.
    if (!keep_existing)
        create_season_events(league, true);
    if (!generated)
        return false;
    // Cleared only on success, so after a failure the league still counts as changed.
    league->structure_changed = 0;
    return true;
}
