// world_real_time.cpp - the day's other games played on a common clock
// while a game is watched: their start, the per-frame step, the clock and
// the end of the real-time day.
#include "model/world/world.h"

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/league_pages.h"
#include "model/people/human_manager.h"
#include "model/world/database.h"
#include "model/world/day_step.h"
#include "model/world/game_engine_link.h"
#include "model/world/game_in_progress.h"
#include "model/world/score_update.h"
#include "platform/platform_clock.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/page_manager.h"
#include "utilities/game_random.h"

namespace {

// Both intervals are in real milliseconds, not in seconds of the game clock, and must be exceeded,
// not just reached.
constexpr uint64_t STEP_INTERVAL_MS = 1000;
constexpr uint64_t TICKER_INTERVAL_MS = 1000;

// Turns a clock time written as one number into seconds since midnight: 1905 gives 19 * 3600 + 5 *
// 60 = 68700.
int32_t hhmm_to_seconds(int hhmm)
{
    return hhmm / 100 * 3600 + hhmm % 100 * 60;
}

// Packs the date into one number that sorts like the date: 4 July 2024 becomes 20240704.
int32_t date_key(const SCHEDULED_GAME &game)
{
    return game.year * 10000 + game.month * 100 + game.day;
}

// By day alone: the time of day does not count.
bool is_later_day(const CALENDAR_DATE &date, const CALENDAR_DATE &other)
{
    return date.is_after(other) && !date.same_day(other);
}

// Earliest first by date, then by start time; equal games keep their order.
int16_t compare_start(const void *a, const void *b, intptr_t latest_first)
{
    const SCHEDULED_GAME &first = *static_cast<const SCHEDULED_GAME *>(a);
    const SCHEDULED_GAME &second = *static_cast<const SCHEDULED_GAME *>(b);
    int order = date_key(first) - date_key(second);
    if (order == 0)
        order = first.get_start_time_in_zone(0.0f) - second.get_start_time_in_zone(0.0f);
    if (latest_first)
        order = -order;
    // Only the sign is returned, because the difference itself may not fit 16 bits: two dates four
    // years apart differ by 40000.
    return static_cast<int16_t>(order < 0 ? -1 : order > 0 ? 1 : 0);
}

// The test for a positive id keeps games without a set team, with id 0, from being taken for games
// of the same team.
bool world_real_time_has_team(const SCHEDULED_GAME &game, int32_t team_id)
{
    return team_id > 0 && (game.home_team == team_id || game.away_team == team_id);
}

bool shares_team(const SCHEDULED_GAME &game, const SCHEDULED_GAME &other)
{
    return world_real_time_has_team(other, game.home_team) || world_real_time_has_team(other, game.away_team);
}

// Lends the game, which the list's entry still owns: the pointer is dead once that entry is
// removed.
GAME *game_at(const OWNED_PTRARRAY<GAME_IN_PROGRESS> &games, int32_t index)
{
    return games.get(index)->game;
}

// Compares the clock with start plus time played. A game that began at 68700 and has played 600
// seconds stands at 69300, so it is behind a clock of 69400. Before its start a game is never
// behind, which keeps the callers' loops from stepping it too early.
bool is_behind(const GAME *game, int32_t clock_seconds)
{
    return game_engine_link.get_start_seconds(game) + game_engine_link.get_elapsed_seconds(game)
           < clock_seconds;
}

void mark_pages_for_recreation()
{
    if (app_state.page_manager)
        app_state.page_manager->mark_all_pages_for_recreation();
}

} // namespace

// A team can be in one game at a time, so the second game of a doubleheader is held back until the
// first has left games_in_progress. A running game also blocks itself, as it shares its own teams.
bool WORLD::is_game_blocked_for_real_time(const SCHEDULED_GAME &game) const
{
    if (watched_game && shares_team(game, *watched_game))
        return true;
    for (int32_t i = 0; i < games_in_progress.count(); ++i) {
        const SCHEDULED_GAME *running = game_engine_link.get_scheduled_game(game_at(games_in_progress, i));
        if (running && shares_team(game, *running))
            return true;
    }
    // One team whose league is in the playoffs is enough to keep the game off the common clock.
    for (int32_t team_id : {game.home_team, game.away_team}) {
        const LEAGUE *league = const_cast<WORLD *>(this)->get_league(get_team_league_id(team_id));
        if (league && league->league_state == LEAGUE_STATE_PLAYOFFS)
            return true;
    }
    return false;
}

// Compares addresses, so the game passed in must be the schedule's own object and not a copy.
bool WORLD::is_game_in_real_time(const SCHEDULED_GAME &game) const
{
    if (&game == watched_game)
        return true;
    for (int32_t i = 0; i < games_in_progress.count(); ++i)
        if (game_engine_link.get_scheduled_game(game_at(games_in_progress, i)) == &game)
            return true;
    return false;
}

namespace {

bool admits_for_real_time(const WORLD &world, const SCHEDULED_GAME &game)
{
    return !game.played && game.game_type != GT_ALLSTAR && &game != world.watched_game
           && !world.is_game_blocked_for_real_time(game);
}

// Today's games in start order (or the reverse), deleted ones left out.
void get_todays_games(const WORLD &world, PTRARRAY *list, bool latest_first)
{
    world.get_scheduled_games_on_date(list, 0, world.current_date);
    list->sort(compare_start, latest_first ? 1 : 0);
}

// The list takes ownership of the new game. If the engine can't create one, the list is left as it
// was and null is returned.
GAME *add_real_time_game(OWNED_PTRARRAY<GAME_IN_PROGRESS> *games, SCHEDULED_GAME *scheduled_game)
{
    GAME *game = game_engine_link.create_real_time_game(scheduled_game);
    if (!game)
        return nullptr;
    games->add(std::make_unique<GAME_IN_PROGRESS>(game));
    return game;
}

} // namespace

// Returns true only when it has set up a new set of games and started the clock. With games
// already in progress it just clears the score updates and changes the watched game, leaving the
// clock alone.
bool WORLD::start_real_time_simulation(SCHEDULED_GAME *watched)
{
    if (real_time_speed == 0)
        real_time_speed = 1;
    clear_score_updates();
    // Must be set before the games are chosen, since admits_for_real_time keeps out the watched
    // game and others with its teams.
    watched_game = watched;
    if (games_in_progress.count() > 0)
        return false;

    PTRARRAY today;
    get_todays_games(*this, &today, false);
    // Each admitted game joins the list at once and so counts in the check of the next. With the
    // earliest first, a doubleheader at 1305 and 1905 starts with the 1305 game.
    for (int32_t i = 0; i < today.count(); ++i) {
        SCHEDULED_GAME *game = today.get_as<SCHEDULED_GAME>(i);
        if (admits_for_real_time(*this, *game))
            add_real_time_game(&games_in_progress, game);
    }
    if (games_in_progress.count() == 0)
        return false;

    // The clock starts at the first game of the user's league, if any.
    const SCHEDULED_GAME *clock_game = nullptr;
    for (int32_t i = 0; !online_league && !clock_game && i < games_in_progress.count(); ++i) {
        const SCHEDULED_GAME *game = game_engine_link.get_scheduled_game(game_at(games_in_progress, i));
        if (game && app_state.current_league_id > 0
            && game_belongs_to_league(*game, app_state.current_league_id))
            clock_game = game;
    }
    // The games were added in start order, so the first entry is the earliest one.
    if (!clock_game)
        clock_game = game_engine_link.get_scheduled_game(game_at(games_in_progress, 0));
    real_time_clock = clock_game ? hhmm_to_seconds(clock_game->get_start_time_in_zone(0.0f)) : 0;
    real_time_clock_jumped = 1;

    // The first step measures its time from here, while the zero for the ticker makes its first
    // refresh due at once.
    real_time_last_step_ms = get_tick_count_ms();
    real_time_last_ticker_ms = 0;
    real_time_last_broadcast_ms = 0;
    real_time_running = 1;
    if (online_league && rts_broadcast) {
        start_broadcast_engine();
        broadcast_real_time_report(false);
    }
    // Taken again after the opening report, so the time spent on that report does not count toward
    // the next interval.
    real_time_last_broadcast_ms = get_tick_count_ms();
    return true;
}

// On true the game is gone and the later entries have moved down by one. The caller must not touch
// its pointer again and must look at the same index once more.
bool WORLD::remove_finished_real_time_game(int32_t index)
{
    GAME *game = game_at(games_in_progress, index);
    if (!game_engine_link.is_game_over(game))
        return false;
    // Has to come before the removal, which destroys the game that is being finished.
    game_engine_link.finish_game(game);
    games_in_progress.remove(index);   // deletes the game with its options
    return true;
}

// Moves the clock on, lets every game catch up with it, replaces finished games and, once none are
// left, goes to the next day or stops. Calls that come too soon return without touching the clock.
bool WORLD::real_time_simulation_step()
{
    const uint64_t now = get_tick_count_ms();
    if (real_time_speed == 0 || !real_time_running || now - real_time_last_step_ms <= STEP_INTERVAL_MS)
        return false;
    const double elapsed_seconds = static_cast<double>(now - real_time_last_step_ms) / 1000.0;
    // Real time is rounded to whole seconds before the speed is applied: 3600 ms at speed 20 gives
    // 4 * 20 = 80 seconds.
    real_time_clock += round_to_int(elapsed_seconds) * real_time_speed;
    real_time_last_step_ms = now;

    const int32_t league_id = app_state.current_league_id;
    bool has_league_game_begun = false;
    bool has_league_start = false;
    int32_t earliest_league_start = 0;
    bool removed_any = false;
    for (int32_t i = 0; i < games_in_progress.count(); ++i) {
        GAME *game = game_at(games_in_progress, i);
        const SCHEDULED_GAME *scheduled = game_engine_link.get_scheduled_game(game);
        // A game counts for the current league if either team belongs to it.
        if (scheduled && league_id > 0
            && (get_team_league_id(scheduled->home_team) == league_id
                || get_team_league_id(scheduled->away_team) == league_id)) {
            const int32_t start = game_engine_link.get_start_seconds(game);
            if (start <= real_time_clock)
                has_league_game_begun = true;
            else if (!has_league_start || start < earliest_league_start) {
                has_league_start = true;
                earliest_league_start = start;
            }
        }
        // The second test is needed to leave the loop when a game ends before its time has reached
        // the clock.
        while (is_behind(game, real_time_clock) && !game_engine_link.is_game_over(game))
            game_engine_link.step_game(game, 0);
        if (remove_finished_real_time_game(i)) {
            removed_any = true;
            // The next game has moved into this index, and without the step back it would be
            // passed over.
            --i;
        }
    }
    // Done after the walk, when the finished games no longer block their teams, and before the
    // count below, so that the day isn't taken as over while games still wait.
    if (removed_any)
        add_new_real_time_games();
    // The idle time before the user's league plays is skipped once a day.
    if (!has_league_game_begun && has_league_start && !real_time_clock_jumped) {
        real_time_clock_jumped = 1;
        real_time_clock = earliest_league_start;
    }

    if (games_in_progress.count() > 0) {
        if (now - real_time_last_ticker_ms > TICKER_INTERVAL_MS)
            UPPER_AREA_PAGE::refresh_score_ticker();
        // The interval is in seconds, so 30 means 30000 ms. It is widened to 64 bits before the
        // multiplication.
        if (online_league && rts_broadcast
            && now - real_time_last_broadcast_ms > static_cast<uint64_t>(broadcast_interval) * 1000) {
            broadcast_real_time_report(false);
            real_time_last_broadcast_ms = now;
        }
        if (live_scoreboard_link.is_live_scoreboard_shown()
            && now - real_time_last_ticker_ms > TICKER_INTERVAL_MS) {
            live_scoreboard_link.create_live_scoreboard();
            real_time_last_ticker_ms = now;
        }
        return false;
    }

    // With an end date of 5 July, an empty list on 4 July moves the world on, while on 5 July
    // itself the date is no longer later and the clock stops.
    if (real_time_until_date.is_set() && is_later_day(real_time_until_date, current_date)) {
        if (advance_world(this, true)) {
            // If the new day has no game to start, real_time_running stays set, so a later step
            // finds the list empty and moves on another day.
            start_real_time_simulation(nullptr);
            mark_pages_for_recreation();
            return false;
        }
        real_time_running = 0;
        if (online_league && rts_broadcast)
            broadcast_real_time_report(true);
    } else {
        real_time_running = 0;
        if (online_league && rts_broadcast) {
            broadcast_real_time_report(false);
            broadcast_real_time_report(true);
        }
    }
    mark_pages_for_recreation();
    return false;
}

// The clock must be set before the games advance, because add_new_real_time_games reads it to
// place the start of new games.
void WORLD::set_real_time_clock(int32_t seconds)
{
    real_time_clock = seconds;
    advance_real_time_games(seconds);
}

// Brings the games up to the given time without changing real_time_clock itself.
void WORLD::advance_real_time_games(int32_t clock_seconds)
{
    bool removed_any = false;
    for (int32_t i = 0; i < games_in_progress.count(); ++i) {
        GAME *game = game_at(games_in_progress, i);
        // The watched game is not stepped or removed here, so its progress stays with whoever is
        // playing it.
        if (watched_game && game_engine_link.get_scheduled_game(game) == watched_game)
            continue;
        while (is_behind(game, clock_seconds) && !game_engine_link.is_game_over(game))
            game_engine_link.step_game(game, 0);
        if (remove_finished_real_time_game(i)) {
            removed_any = true;
            --i;
        }
    }
    if (removed_any)
        add_new_real_time_games();
    // Restarts the timers after the work, so the real time it took isn't added to the clock by the
    // next step.
    const uint64_t now = get_tick_count_ms();
    real_time_last_step_ms = now;
    real_time_last_ticker_ms = now;
    real_time_last_broadcast_ms = now;
}

void WORLD::add_new_real_time_games()
{
    PTRARRAY today;
    get_todays_games(*this, &today, true);
    for (int32_t i = 0; i < today.count(); ++i) {
        SCHEDULED_GAME *scheduled = today.get_as<SCHEDULED_GAME>(i);
        if (!admits_for_real_time(*this, *scheduled) || is_game_in_real_time(*scheduled))
            continue;
        GAME *game = add_real_time_game(&games_in_progress, scheduled);
        // A game that had to wait starts now: with the clock at 75000, a start of 68400 becomes
        // 75000. Otherwise the next step would play 6600 seconds of it in one go. A start still
        // ahead is kept.
        if (game && game_engine_link.get_start_seconds(game) < real_time_clock)
            game_engine_link.set_start_seconds(game, real_time_clock);
    }
}

// Plays every game to its end first and only then finishes them, so the list keeps its size during
// both walks. Games still waiting for a team are not added here.
void WORLD::finish_real_time_games()
{
    for (int32_t i = 0; i < games_in_progress.count(); ++i) {
        GAME *game = game_at(games_in_progress, i);
        while (!game_engine_link.is_game_over(game))
            game_engine_link.step_game(game, 0);
    }
    for (int32_t i = 0; i < games_in_progress.count(); ++i)
        game_engine_link.finish_game(game_at(games_in_progress, i));
    games_in_progress.clear_elements();
    real_time_running = 0;
}

void WORLD::finish_real_time_simulation()
{
    finish_real_time_games();
    // Comes after the running games are finished, and takes care of the day's games that never
    // joined the clock.
    sim_remaining_games_of_day(false);
    broadcast_real_time_report(false);
    broadcast_real_time_report(true);
    watched_game = nullptr;
}

// Gives null without an active manager or when he has no team. The game is still owned by
// games_in_progress, so the pointer should not be kept across a step.
GAME *WORLD::get_current_team_real_time_game() const
{
    const HUMAN_MANAGER *manager = database ? database->active_human_manager : nullptr;
    if (!manager || manager->team_id <= 0)
        return nullptr;
    for (int32_t i = 0; i < games_in_progress.count(); ++i) {
        GAME *game = game_at(games_in_progress, i);
        const SCHEDULED_GAME *scheduled = game_engine_link.get_scheduled_game(game);
        if (scheduled && world_real_time_has_team(*scheduled, manager->team_id))
            return game;
    }
    return nullptr;
}

// If the team has played twice today, the first match in the day's list is returned.
SCHEDULED_GAME *WORLD::get_current_team_finished_game() const
{
    const HUMAN_MANAGER *manager = database ? database->active_human_manager : nullptr;
    if (!manager || manager->team_id <= 0)
        return nullptr;
    PTRARRAY today;
    get_scheduled_games_on_date(&today, get_team_league_id(manager->team_id), current_date);
    for (int32_t i = 0; i < today.count(); ++i) {
        SCHEDULED_GAME *game = today.get_as<SCHEDULED_GAME>(i);
        if (game->played && world_real_time_has_team(*game, manager->team_id))
            return game;
    }
    return nullptr;
}

int32_t WORLD::count_score_updates(int32_t league_id) const
{
    int32_t count = 0;
    for (int32_t i = 0; i < score_updates.count(); ++i)
        if (score_updates.get(i)->league_id == league_id)
            ++count;
    return count;
}

// Does nothing until a database with a world is loaded, so it may be called before that.
void step_loaded_world_real_time()
{
    if (app_state.database && app_state.database->world)
        app_state.database->world->real_time_simulation_step();
}
