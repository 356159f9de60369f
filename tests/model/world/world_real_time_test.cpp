// world_real_time_test.cpp - the day's other games on the common clock with
// a scripted engine on the headless clock: the clock's steps, which games
// start, games of one team in turn, the jump to the user's league, the
// finish, and the stored state.
#include "model/world/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/app_state.h"
#include "model/world/game_in_progress.h"
#include "model/world/score_update.h"
#include "model/world/day_step.h"
#include "model/world/sim_interrupt.h"
#include "platform/platform_clock.h"
#include "utilities/system_routines.h"
#include "support/headless_platform.h"
#include "support/loaded_league.h"
#include "support/memory_device.h"
#include "support/scripted_game_engine.h"
#include "ui/game/ui_game_hooks.h"

namespace {

// The match is on the whole recorded string, so "sim 1" does not pass for "sim 12".
bool was_called(const std::string &call)
{
    const auto &calls = scripted_engine::calls;
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// Two leagues in regular season share one world: teams[0] to teams[5] play in the user's league
// and teams[6] to teams[9] in the other one. The tests pick teams by these indexes, so the order
// in which SetUp adds them matters.
class WorldRealTimeTest : public LoadedLeagueFixture {
protected:
    void SetUp() override
    {
        LoadedLeagueFixture::SetUp();
        headless = install_headless_platform();
        scripted_engine::install();
        world = loaded.world.get();
        // The date has to stand before a test adds its games, because add_game takes the world's
        // current date when it is given none.
        world->current_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2031), CALENDAR_DAY(12));
        league = add_league();
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        add_sub_league(league, "North", "N", {"East"});
        other_league = add_league();
        other_league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        add_sub_league(other_league, "South", "S", {"West"});
        for (int i = 0; i < 6; ++i)
            teams.push_back(add_team(league, 0, 0));
        for (int i = 0; i < 4; ++i)
            teams.push_back(add_team(other_league, 0, 0));
        // Making the first league the current one is what turns it into the user's league, to
        // which the clock jumps.
        app_state.current_league_id = league->league_id;
    }
    void TearDown() override
    {
        // Games still in progress are dropped while the scripted engine is installed and the
        // loaded world still exists, so a test may end with games running.
        loaded.world->games_in_progress.clear();
        scripted_engine::uninstall();
        app_state.current_league_id = 0;
        LoadedLeagueFixture::TearDown();
    }

    // A game of today between teams[home] and teams[away] at HHMM.
    SCHEDULED_GAME *add_game(size_t home, size_t away, uint16_t time, const CALENDAR_DATE *date = nullptr)
    {
        // The league is taken from the home team, and the time is a number of hours and minutes:
        // 1905 is five past seven in the evening, which the clock holds as 19 x 3600 + 5 x 60 =
        // 68700 seconds.
        auto game = std::make_unique<SCHEDULED_GAME>();
        const CALENDAR_DATE &day = date ? *date : world->current_date;
        game->day = static_cast<uint8_t>(day.day);
        game->month = static_cast<uint8_t>(day.month);
        game->year = static_cast<uint16_t>(day.year);
        game->home_team = teams[home]->team_id;
        game->away_team = teams[away]->team_id;
        game->league_id = teams[home]->league_id;
        game->time = time;
        // The world takes ownership of the entry. The pointer handed back only lets a test read
        // the entry's id and flags later.
        return world->add_scheduled_game(std::move(game));
    }

    // None of these pointers owns its object; SetUp fills them anew for each test.
    HEADLESS_BACKEND *headless = nullptr;
    WORLD *world = nullptr;
    LEAGUE *league = nullptr;
    LEAGUE *other_league = nullptr;
    std::vector<TEAM *> teams;
};

} // namespace

// The clock moves only when more than a second has passed since it last moved. The elapsed time is
// rounded to whole seconds first and multiplied by the speed afterwards, so 2600 ms at speed 4
// give 3 x 4 = 12 and not 10.
TEST_F(WorldRealTimeTest, StepsAddRoundedSecondsTimesSpeedAndWaitASecond)
{
    add_game(0, 1, 1905);
    world->real_time_speed = 4;
    ASSERT_TRUE(world->start_real_time_simulation(nullptr));
    const int32_t start_clock = world->real_time_clock;
    EXPECT_EQ(start_clock, 19 * 3600 + 5 * 60);

    headless->advance_clock(2600);
    world->real_time_simulation_step();
    EXPECT_EQ(world->real_time_clock, start_clock + 12);   // round(2.6) x 4

    // 900 ms are too few, and the 100 ms that follow bring the wait to exactly 1000 ms, which is
    // the edge of the rule.
    headless->advance_clock(900);
    world->real_time_simulation_step();
    EXPECT_EQ(world->real_time_clock, start_clock + 12);
    headless->advance_clock(100);   // exactly a second is not more than one
    world->real_time_simulation_step();
    EXPECT_EQ(world->real_time_clock, start_clock + 12);
}

// Each game stands for one case: the watched game itself, a game sharing team 1 with it, a game of
// two free teams, and a game in a league that is in its playoffs. Only the third may be started by
// the engine.
TEST_F(WorldRealTimeTest, WatchedGamesTeamsAndPlayoffLeaguesAreLeftToTheDayEnd)
{
    SCHEDULED_GAME *watched = add_game(0, 1, 1905);
    SCHEDULED_GAME *opponent = add_game(2, 1, 1905);   // the watched game's away team
    SCHEDULED_GAME *free_game = add_game(3, 4, 1905);
    SCHEDULED_GAME *playoff_game = add_game(6, 7, 1905);
    other_league->league_state = LEAGUE_STATE_PLAYOFFS;
    ASSERT_TRUE(world->start_real_time_simulation(watched));
    // Comparing the whole call list also shows that the watched game is not created through the
    // engine, although the world counts it as being in real time.
    EXPECT_EQ(scripted_engine::calls, std::vector<std::string>{"create " + std::to_string(free_game->game_id)});
    EXPECT_TRUE(world->is_game_in_real_time(*watched));
    EXPECT_FALSE(world->is_game_in_real_time(*opponent));

    // Finishing the simulation ends the running game and also plays the day's games that never
    // started, here the playoff game. The opponent game is still left out, because one of its
    // teams is in the watched game.
    world->finish_real_time_simulation();
    EXPECT_TRUE(was_called("finish " + std::to_string(free_game->game_id)));
    EXPECT_TRUE(was_called("sim " + std::to_string(playoff_game->game_id)));
    EXPECT_FALSE(was_called("sim " + std::to_string(opponent->game_id)));   // shares the live game's team
    EXPECT_FALSE(was_called("sim " + std::to_string(watched->game_id)));
    EXPECT_EQ(world->watched_game, nullptr);
    EXPECT_EQ(world->games_in_progress.count(), 0);
    EXPECT_EQ(world->real_time_running, 0);
    EXPECT_EQ(scripted_engine::live_games, 0);
}

// Leaving a finished live game ends only the games already running: a game
// that has not started yet stays for the day step to play.
TEST_F(WorldRealTimeTest, FinishingTheRealTimeGamesLeavesTheUnstartedGamesOfTheDay)
{
    // Both games are between teams 0 and 1, so the later one cannot start while the earlier one
    // runs, whatever the clock says.
    SCHEDULED_GAME *early = add_game(0, 1, 1305);
    SCHEDULED_GAME *late = add_game(1, 0, 2105);   // waits for the first of its teams' games
    ASSERT_TRUE(world->start_real_time_simulation(nullptr));
    ASSERT_EQ(world->games_in_progress.count(), 1);
    // Unlike finish_real_time_simulation, this call touches only what is in games_in_progress, so
    // the late game gets neither a "create" nor a "sim".
    world->finish_real_time_games();
    EXPECT_TRUE(was_called("finish " + std::to_string(early->game_id)));
    EXPECT_TRUE(early->played);
    EXPECT_FALSE(was_called("create " + std::to_string(late->game_id)));
    EXPECT_FALSE(was_called("sim " + std::to_string(late->game_id)));
    EXPECT_FALSE(late->played);
    EXPECT_EQ(world->games_in_progress.count(), 0);
    EXPECT_EQ(world->real_time_running, 0);
    EXPECT_EQ(scripted_engine::live_games, 0);
}

// A team can be in one running game at a time. The second game, due five minutes after the first,
// has to wait until the first is over, and then starts at the current clock and not at its
// scheduled time.
TEST_F(WorldRealTimeTest, OneTeamsTwoGamesRunInTurnTheSecondAtTheClock)
{
    scripted_engine::steps_per_game = 2;
    SCHEDULED_GAME *first = add_game(0, 1, 1305);
    SCHEDULED_GAME *second = add_game(1, 0, 1310);
    world->real_time_speed = 3600;
    ASSERT_TRUE(world->start_real_time_simulation(nullptr));
    ASSERT_EQ(world->games_in_progress.count(), 1);
    EXPECT_FALSE(world->is_game_in_real_time(*second));

    // 1.5 seconds round to 2, and 2 x 3600 move the clock two hours, from 13:05 to 15:05. That is
    // past 13:10, so the same step that ends the first game can start the second.
    headless->advance_clock(1500);
    world->real_time_simulation_step();
    EXPECT_TRUE(first->played);
    ASSERT_EQ(world->games_in_progress.count(), 1);
    EXPECT_TRUE(world->is_game_in_real_time(*second));
    const GAME *running = world->games_in_progress.get(0)->game;
    EXPECT_EQ(running->start_seconds, world->real_time_clock);   // its 13:10 had passed
}

// The other league plays at noon and the user's league at 19:05. The jump skips the hours before
// the user's games, and a flag limits it to once a day, so a clock set back afterwards runs on
// normally.
TEST_F(WorldRealTimeTest, ClockJumpsToTheUsersLeagueOnceADay)
{
    add_game(0, 1, 1905);
    add_game(6, 7, 1200);
    ASSERT_TRUE(world->start_real_time_simulation(nullptr));
    EXPECT_EQ(world->real_time_clock, 19 * 3600 + 5 * 60);   // the clock starts at the user's league

    // As a restored state stands: noon, no jump made today.
    world->real_time_clock = 12 * 3600;
    // With the flag cleared the next step may jump again. The 1200 ms that follow are needed
    // because a step after a second or less does nothing.
    world->real_time_clock_jumped = 0;
    headless->advance_clock(1200);
    world->real_time_simulation_step();
    EXPECT_EQ(world->real_time_clock, 19 * 3600 + 5 * 60);

    // The flag is set by now, so the step adds only round(1.2) = 1 second at the speed of one this
    // test runs at.
    world->real_time_clock = 12 * 3600;
    headless->advance_clock(1200);
    world->real_time_simulation_step();
    EXPECT_EQ(world->real_time_clock, 12 * 3600 + 1);
}

// When the last running game ends and no other is waiting, the step itself stops the real-time
// run; no finish call is needed. Starting again the same day returns false, since the only game
// has been played.
TEST_F(WorldRealTimeTest, LastGameEndsTheRealTimeDay)
{
    scripted_engine::steps_per_game = 1;
    add_game(0, 1, 1905);
    world->real_time_speed = 3600;
    ASSERT_TRUE(world->start_real_time_simulation(nullptr));
    headless->advance_clock(2000);
    world->real_time_simulation_step();
    EXPECT_EQ(world->games_in_progress.count(), 0);
    EXPECT_EQ(world->real_time_running, 0);
    EXPECT_FALSE(world->start_real_time_simulation(nullptr));   // nothing left to start
}

// A save writes every game before it cleans up the first one, and a load brings back games,
// clock-side settings and score updates with the speed at zero.
TEST_F(WorldRealTimeTest, StoredStateComesBackPausedAndSavingCleansUpTheGamesAfterTheWholeWrite)
{
    SCHEDULED_GAME *first = add_game(0, 1, 1905);
    SCHEDULED_GAME *second = add_game(2, 3, 1905);
    // The two speeds differ on purpose: after the load the running speed must be 0 while the saved
    // speed must still be 7, not a copy of the 5.
    world->real_time_speed = 5;
    world->real_time_saved_speed = 7;
    ASSERT_TRUE(world->start_real_time_simulation(nullptr));
    world->games_in_progress.get(0)->game->elapsed_seconds = 1200;
    auto update = std::make_unique<SCORE_UPDATE>();
    update->text.set("Nine 2, Nine 1");
    // The update points to a team object. The restored world uses the same database, so the load
    // has to arrive at this very pointer again.
    update->first_team = teams[0];
    update->league_id = league->league_id;
    world->score_updates.add(std::move(update));

    // The calls made at the start are cleared, so that the list compared below holds the save
    // alone, in order.
    scripted_engine::calls.clear();
    MEMORY_DEVICE device;
    ASSERT_TRUE(world->put_real_time_state(&device));
    const std::string one = std::to_string(first->game_id), two = std::to_string(second->game_id);
    // Only a complete state lets the games go: a failed write leaves them whole.
    EXPECT_EQ(scripted_engine::calls,
              (std::vector<std::string>{"write " + one, "write " + two, "clean " + one, "clean " + two}));
    EXPECT_TRUE(first->in_progress && second->in_progress);
    // A save that keeps the league open writes the same and lets nothing go.
    scripted_engine::calls.clear();
    // The games are still listed in the world after the first save, so they can be written a
    // second time. With false as the second argument the "clean" calls must be missing.
    MEMORY_DEVICE kept_open;
    ASSERT_TRUE(world->put_real_time_state(&kept_open, false));
    EXPECT_EQ(scripted_engine::calls, (std::vector<std::string>{"write " + one, "write " + two}));

    // The second world gets its own copies of the schedule entries, with the same ids. The load
    // looks the games up by id there, so its effect on the flags can be told apart from the first
    // world's entries.
    WORLD restored(&loaded);
    restored.schedule.add(std::make_unique<SCHEDULED_GAME>(*first));
    restored.schedule.add(std::make_unique<SCHEDULED_GAME>(*second));
    // Clearing the copied flag makes the later check meaningful: only the load can have set it
    // again.
    restored.schedule.get(0)->in_progress = 0;
    MEMORY_DEVICE reader(device.contents());
    ASSERT_TRUE(restored.get_real_time_state(&reader));
    // A reader standing at the end shows that the load consumed exactly the bytes the save wrote.
    EXPECT_EQ(reader.tell(), reader.size());
    EXPECT_EQ(restored.real_time_speed, 0);
    EXPECT_EQ(restored.real_time_saved_speed, 7);
    EXPECT_EQ(restored.real_time_running, 1);
    ASSERT_EQ(restored.games_in_progress.count(), 2);
    const GAME *back = restored.games_in_progress.get(0)->game;
    EXPECT_EQ(back->elapsed_seconds, 1200);
    EXPECT_EQ(back->park_id, teams[0]->team_id);   // the park and rule go to the new game
    EXPECT_EQ(back->start_seconds, 19 * 3600 + 5 * 60);
    EXPECT_TRUE(restored.schedule.get(0)->in_progress);
    EXPECT_EQ(restored.count_score_updates(league->league_id), 1);
    EXPECT_EQ(restored.score_updates.get(0)->first_team, teams[0]);
    // The restored games are released here, before their world goes out of scope and before
    // TearDown uninstalls the engine.
    restored.games_in_progress.clear();
}

// The load must be all or nothing. Of the two games named, 2 is in the schedule and 99 is not, so
// a valid entry is read before the bad one is met, and it must leave no trace either.
TEST_F(WorldRealTimeTest, StateNamingAMissingScheduleEntryChangesNothing)
{
    for (int i = 0; i < 10; ++i)
        add_game(0, 1, 1905);
    MEMORY_DEVICE device;
    // The state is written by hand, so the order and width of these values have to follow what
    // get_real_time_state reads. A change to the stored format needs the same change here.
    device.put_uint8(1);
    for (int32_t value : {3, 3, 40000, 0})
        device.put_int32(value);
    CALENDAR_DATE until;
    device.put_client(&until);
    device.put_int32(2);
    for (int32_t game_id : {2, 99}) {
        device.put_int32(game_id);
        device.put_int32(0);
        device.put_uint8(0);
        device.put_int32(0);
        device.put_int32(3);
    }
    device.put_int32(0);
    // A speed set before the read shows whether a refused state has overwritten it.
    world->real_time_speed = 2;

    MEMORY_DEVICE reader(device.contents());
    EXPECT_FALSE(world->get_real_time_state(&reader));
    EXPECT_EQ(world->games_in_progress.count(), 0);
    EXPECT_EQ(world->real_time_speed, 2);
    EXPECT_EQ(world->real_time_clock, 0);
    EXPECT_EQ(scripted_engine::live_games, 0);
    // Every entry is checked, not only game 2, since a flag left set would make a game look as if
    // it were running.
    for (int32_t i = 0; i < world->schedule.count(); ++i)
        EXPECT_EQ(world->schedule.get(i)->in_progress, 0) << "game " << i + 1;
}

// The page reaches the world through an installed hook. 3000 ms at speed 2 add 6 seconds, and the
// second call for the same frame, with no time passed in between, must add nothing.
TEST_F(WorldRealTimeTest, PagesFrameHookStepsTheLoadedWorld)
{
    add_game(0, 1, 1905);
    world->real_time_speed = 2;
    ASSERT_TRUE(world->start_real_time_simulation(nullptr));
    const int32_t start_clock = world->real_time_clock;
    UI_GAME_HOOKS hooks;
    hooks.real_time_simulation_step = step_loaded_world_real_time;
    install_ui_game_hooks(hooks);
    headless->advance_clock(3000);
    run_real_time_step_for_frame(1);
    run_real_time_step_for_frame(1);
    // The hooks live outside the fixture, so they are emptied again before the loaded world goes
    // away.
    install_ui_game_hooks({});
    EXPECT_EQ(world->real_time_clock, start_clock + 6);
}

// Without a file the load returns false. With one, the clock and the games come back into the same
// world.
TEST_F(WorldRealTimeTest, GamesInProgressFileRoundTripsAndAMissingOneLoadsNothing)
{
    ASSERT_TRUE(loaded.set_up_league_folders());
    EXPECT_FALSE(loaded.load_games_in_progress());
    SCHEDULED_GAME *game = add_game(0, 1, 1905);
    ASSERT_TRUE(world->start_real_time_simulation(nullptr));
    // 70000 differs from the starting value of 68700, so the loaded clock cannot be mistaken for
    // one worked out again from the schedule.
    world->real_time_clock = 70000;
    ASSERT_TRUE(loaded.save_games_in_progress());
    EXPECT_TRUE(game->in_progress);

    // The world is emptied by hand, so what is found after the load must have come from the file.
    world->games_in_progress.clear();
    world->real_time_clock = 0;
    ASSERT_TRUE(loaded.load_games_in_progress());
    EXPECT_EQ(world->real_time_clock, 70000);
    ASSERT_EQ(world->games_in_progress.count(), 1);
    // The loaded game has to point to the world's own schedule entry, not to a copy of it.
    EXPECT_EQ(world->games_in_progress.get(0)->game->scheduled_game, game);
}

// With the target two days ahead the driver runs the day step at the end of
// today's games and starts tomorrow's; a refused day stops the run.
TEST_F(WorldRealTimeTest, TheDayEndRunsTheDayStepUntilTheTargetDate)
{
    CALENDAR_DATE tomorrow = world->current_date;
    tomorrow.add_days(1);
    CALENDAR_DATE after = world->current_date;
    after.add_days(2);
    scripted_engine::steps_per_game = 1;
    world->auto_save = 0;
    add_game(0, 1, 1905);
    SCHEDULED_GAME *next = add_game(2, 3, 1905, &tomorrow);
    world->real_time_speed = 3600;
    // The target must lie beyond tomorrow, or the run would have no reason to go on after today's
    // games.
    world->real_time_until_date = after;
    ASSERT_TRUE(world->start_real_time_simulation(nullptr));
    // Two seconds at speed 3600 are two hours on the clock. One step therefore ends today's only
    // game, moves the date on and starts tomorrow's game.
    headless->advance_clock(2000);
    world->real_time_simulation_step();
    EXPECT_TRUE(world->current_date.same_day(tomorrow));
    bool next_started = false;
    for (int32_t i = 0; i < world->games_in_progress.count(); ++i)
        next_started = next_started || game_engine_link.get_scheduled_game(world->games_in_progress.get(i)->game) == next;
    EXPECT_TRUE(next_started);
    EXPECT_EQ(world->real_time_running, 1);

    // Tomorrow's day is refused: the run ends and the date stays.
    request_sim_interrupt(true, VOND_STRING("Decide"), SIM_INTERRUPT_NO_PAGE, 0);
    // Tomorrow's game still finishes in this step; the interrupt only refuses the day step that
    // would follow it.
    headless->advance_clock(2000);
    world->real_time_simulation_step();
    // The request is not held by the fixture, so it is withdrawn here to keep it from refusing the
    // day steps of later tests.
    request_sim_interrupt(false, VOND_STRING(), SIM_INTERRUPT_NO_PAGE, 0);
    EXPECT_TRUE(world->current_date.same_day(tomorrow));
    EXPECT_EQ(world->real_time_running, 0);
    EXPECT_TRUE(next->played);
}

// The day step pumps the window once more than 300 ms have passed since
// the last pump, and takes the time again.
TEST_F(WorldRealTimeTest, TheDayStepPumpsOnlyAfterMoreThan300Ms)
{
    world->auto_save = 0;
    // The last pump time is a global that other tests may have moved, so it is set to the current
    // headless time first.
    last_pump_time = get_tick_count_ms();
    const uint64_t start = last_pump_time;
    headless->advance_clock(300);
    ASSERT_TRUE(advance_world(world, false));
    EXPECT_EQ(last_pump_time, start);
    // The first day step did not pump and left the last time alone, so this single millisecond
    // makes 301 in all and passes the limit.
    headless->advance_clock(1);
    ASSERT_TRUE(advance_world(world, false));
    // Taken after the pump, whose wait moves the headless clock on.
    EXPECT_EQ(last_pump_time, get_tick_count_ms());
    EXPECT_GE(last_pump_time, start + 301);
}
