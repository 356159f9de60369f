// sim_page_test.cpp - the simulation page frame by frame with a scripted
// engine and day step: where each target stops, Escape, Stop, interrupts and
// refused days, the three ways it hands the main area back, and the commands
// that start it or the simple day loop.
#include "pages/league/sim_page.h"
#include "support/league_day_games.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/app_framework.h"
#include "app/links/global_commands.h"
#include "dialogs/game/sim_dialog.h"
#include "dialogs/links/sim_page.h"
#include "model/world/game_engine_link.h"
#include "model/world/league_event.h"
#include "model/world/sim_interrupt.h"
#include "pages/interrupt_pages.h"
#include "pages/league/league_home_page.h"
#include "pages/league/league_schedule_page.h"
#include "pages/page_factory.h"
#include "platform/input.h"
#include "support/world_editor_fixture.h"
#include "ui/game/date_selector.h"
#include "ui/game/panel_frame.h"
#include "ui/game/schedule_flags.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

// Drives the simulation page with a fake engine and a fake day step, and checks where each run
// stops, what it played and which page follows. A test adds games, shows the home page, calls
// start and then run, which gives frames until the page hands over the main area. The page plays
// games through one hook and ends days through the other; both write to one global script, which
// also tells them when to raise an interrupt, refuse a day or press Escape. SetUp gives each test
// a fresh script and lowered interrupt.
struct SCRIPT {
    std::vector<std::string> log;   // "sim 3" by the page, "day 2031-5-10" by the day step
    // A game id; 0 matches no game, since ids count from 1.
    int32_t interrupt_after_game = 0;
    int refuse_day = 0;             // the nth day step refuses (and raises the interrupt)
    // A count of games, not an id; 0 switches it off.
    int escape_after_games = 0;     // Escape is pressed after that many games
    // Only days that were accepted are counted, so a refused step leaves days as it was.
    int days = 0, games = 0;
};
// Global because the two hooks are handed a game or a world but no test object. Assigning SCRIPT()
// starts the counts and the log over within a test.
SCRIPT script;

void scripted_sim_a_game(SCHEDULED_GAME *game)
{
    script.log.push_back("sim " + std::to_string(game->game_id));
    game->played = 1;
    // Counted before the check for Escape below, so escape_after_games = 1 acts during the first
    // game.
    ++script.games;
    if (game->game_id == script.interrupt_after_game)
        request_sim_interrupt(true, VOND_STRING("An injury needs the manager"), SIM_INTERRUPT_NO_PAGE, 0);
    if (script.games == script.escape_after_games)
        last_key = VK_ESCAPE;
}

// As the world's day step: the day's games left are played, then the day
// moves on; refused while the interrupt is raised.
bool scripted_day_step(WORLD *world, bool)
{
    // Checked first, so an interrupt raised by a game also stops the day step, and no day is
    // counted.
    if (is_sim_interrupt_raised())
        return false;
    // The step about to run is number days + 1: with refuse_day = 2 the first step passes and the
    // second is refused with days still at 1.
    if (script.days + 1 == script.refuse_day) {
        request_sim_interrupt(true, VOND_STRING("A roster must be fixed"), SIM_INTERRUPT_NO_PAGE, 0);
        return false;
    }
    for (int32_t i = 0; i < world->schedule.count(); ++i) {
        SCHEDULED_GAME *game = world->schedule.get(i);
        if (!game->played && game->get_date().same_day(world->current_date)) {
            game->played = 1;
            // Logged differently from "sim", so a test that compares the whole log sees whether
            // the page played a game itself or left it to the day step.
            script.log.push_back("day-played " + std::to_string(game->game_id));
        }
    }
    ++script.days;
    world->current_date.add_days(1);
    return true;
}

// Sets up league 3 on Saturday, May 10th, 2031 with the scripted hooks in place. The hooks, the
// last key, the interrupt and the bar flags are global, so TearDown must put back what a test may
// have changed.
class SimPageTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        WorldEditorTest::SetUp();
        script = SCRIPT();
        // No key pressed; an Escape left from an earlier test would end the first run early.
        last_key = -1;
        request_sim_interrupt(false, VOND_STRING(), 0, 0);
        saved_engine = game_engine_link;
        game_engine_link.sim_a_game = scripted_sim_a_game;
        set_auto_play_day_step(scripted_day_step);
        // Works on a copy of the hooks in use, so only the two for interrupts change and the
        // others stay as they were.
        UI_GAME_HOOKS hooks = ui_game_hooks();
        hooks.take_sim_interrupt = take_raised_sim_interrupt;
        hooks.open_interrupt_page = open_interrupt_page;
        install_ui_game_hooks(hooks);
        app_state.current_league_id = 3;
        // The setting that sends the simulation commands to the page; with 0 they use the simple
        // day loop.
        app_state.local_user.auto_play_shows_standings = 1;
        APP_FRAMEWORK::clear_recent_page_links();
        schedule_jump_to_today = false;
        set_date(5, 10);   // a Saturday
        install_league_pages();
    }
    void TearDown() override
    {
        game_engine_link = saved_engine;
        set_auto_play_day_step(nullptr);
        request_sim_interrupt(false, VOND_STRING(), 0, 0);
        reset_global_command_link();
        install_dialogs_sim_page_link(nullptr);
        register_page_constructor(LEAGUE_HOME_PAGE_ID, nullptr);
        register_page_constructor(LEAGUE_SCHEDULE_PAGE_ID, nullptr);
        // The simulation page turns both off while it runs, and a test may end with that page
        // still open.
        bar_buttons_on = bar_date_on = true;
        WorldEditorTest::TearDown();
    }
    void set_date(int month, int day, int year = 2031)
    {
        world().current_date.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day));
    }
    CALENDAR_DATE in_days(int days) const
    {
        // Moves a copy, so asking for a date leaves the world's own date alone.
        CALENDAR_DATE date = database->world->current_date;
        date.add_days(days);
        return date;
    }
    SCHEDULED_GAME *add_game(int day_offset, int32_t away = 1, int32_t home = 2)
    {
        // The helper counts days back, hence the turned sign: an offset of 1 is tomorrow.
        return add_league_day_game(world(), -day_offset, away, home, 0, 0, false, 1905);
    }
    // The league home page, kept in the history under what follows.
    void show_home_page(uint8_t keep = 1)
    {
        auto *page = new LEAGUE_HOME_PAGE(manager);
        page->install_content_page(keep);
        manager->install_area_pages(AREA_CONTENT);
        frames(1);
    }
    int32_t shown_page_id() { return manager->get_area_page_id(AREA_CONTENT); }
    // Null as soon as another page holds the area, which is how the end of a run shows.
    SIM_PAGE *sim_page() { return dynamic_cast<SIM_PAGE *>(area_page(manager, AREA_CONTENT)); }
    void start(int32_t kind, int32_t argument, const CALENDAR_DATE &date)
    {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(start_simulation(SIM_TARGET{kind, argument, date}), PMC_INSTALL_PAGES);
        manager->install_area_pages(AREA_CONTENT);
    }
    // Frames until the page hands the main area on; the titles it showed.
    std::vector<std::string> run(int limit = 400)
    {
        std::vector<std::string> titles;
        // The limit keeps a run that never ends from hanging the test. Since the loop also ends by
        // reaching it, tests check the page shown or the days counted afterwards.
        for (int f = 0; f < limit && shown_page_id() == SIMULATION_PAGE_ID; ++f) {
            frames(1);
            // The frame just given may have closed the page, so it is looked up again and tested
            // before its title is read.
            if (SIM_PAGE *page = sim_page(); page && page->frame && page->frame->get_title())
                if (titles.empty() || titles.back() != page->frame->get_title())
                    titles.push_back(page->frame->get_title());
        }
        return titles;
    }
    std::string date_text() const
    {
        const CALENDAR_DATE &date = database->world->current_date;
        // Month and day are written without leading zeros, as in "2031-5-10".
        return std::to_string(date.year) + "-" + std::to_string(date.month) + "-" + std::to_string(date.day);
    }
    GAME_ENGINE_LINK saved_engine;
};

TEST_F(SimPageTest, EachTargetStopsAtItsDayBoundary)
{
    struct CASE {
        const char *name;
        int month, day, year;          // the starting day
        int32_t kind, argument;
        int target_offset;             // the target date from the start
        int game_offset;               // a game on that day (-99: none)
        int expected_days;
        const char *expected_date;
        bool game_played;
    };
    // A run stops at the start of its target day, with that day's games unplayed. From Thursday,
    // May 8th, next week is Monday the 12th, 4 days on, and the game at offset 4 stays open; from
    // a Monday the run takes a full 7 days, not 0.
    const CASE cases[] = {
        {"today's date", 5, 10, 2031, SIM_TARGET_DATE, 0, 0, -99, 0, "2031-5-10", false},
        {"a date passed (ran on until Escape before)", 5, 10, 2031, SIM_TARGET_DATE, 0, -3, -99, 0, "2031-5-10", false},
        {"a day without games", 5, 10, 2031, SIM_TARGET_DATE, 0, 1, -99, 1, "2031-5-11", false},
        {"a date three days ahead", 5, 10, 2031, SIM_TARGET_DATE, 0, 3, 3, 3, "2031-5-13", false},
        {"next week from a Monday", 5, 5, 2031, SIM_TARGET_NEXT_WEEK, 0, 0, -99, 7, "2031-5-12", false},
        {"next week from a Thursday, Monday's game left", 5, 8, 2031, SIM_TARGET_NEXT_WEEK, 0, 0, 4, 4, "2031-5-12",
         false},
        {"next month on its last day", 5, 31, 2031, SIM_TARGET_NEXT_MONTH, 0, 0, 1, 1, "2031-6-1", false},
        {"next year", 12, 30, 2031, SIM_TARGET_NEXT_YEAR, 0, 0, -99, 2, "2032-1-1", false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        script = SCRIPT();
        set_date(c.month, c.day, c.year);
        // Added after the date is set, because the offset counts from the case's own starting day.
        SCHEDULED_GAME *game = c.game_offset == -99 ? nullptr : add_game(c.game_offset);
        show_home_page();
        start(c.kind, c.argument, in_days(c.target_offset));
        run();
        EXPECT_NE(shown_page_id(), SIMULATION_PAGE_ID);
        EXPECT_EQ(script.days, c.expected_days);
        EXPECT_EQ(date_text(), c.expected_date);
        if (game) {
            EXPECT_EQ(game->played != 0, c.game_played);
            // The cases share one world, so the game is marked deleted before the next case moves
            // the date.
            game->deleted = 1;
        }
    }
}

TEST_F(SimPageTest, PlayoffAndEventTargetsReadTheCurrentLeague)
{
    // Already in the offseason: the first day boundary.
    database->get_league(3)->league_state = LEAGUE_STATE_OFFSEASON;
    show_home_page();
    start(SIM_TARGET_END_OF_PLAYOFFS, 0, in_days(0));
    run();
    // The state is already reached at the start, yet one day passes, because the page looks at it
    // when a day ends.
    EXPECT_EQ(script.days, 1);

    // The event's day, though the day step has already done it; another
    // league's event of that type and an event of another type do not stop.
    script = SCRIPT();
    // The offsets count from May 11th, where the first run stopped. Two decoys come first: type 9
    // in league 5 after one day, then type 7 in league 3 after two.
    world().add_league_event(in_days(1), 9, 5, "Beta draft");
    world().add_league_event(in_days(2), 7, 3, "Trade deadline");
    LEAGUE_EVENT *event = world().add_league_event(in_days(3), 9, 3, "Amateur draft");
    event->event_over = 1;
    show_home_page();
    start(SIM_TARGET_EVENT, 9, in_days(0));
    run();
    // Three days show that both the league and the type must match, and that an event marked as
    // over still counts.
    EXPECT_EQ(script.days, 3);
}

TEST_F(SimPageTest, OneGamePerFrameWithItsShareInTheTitle)
{
    // The teams go in pairs, 1 and 2, 3 and 4, 5 and 6, so each title names a different game.
    for (int k = 0; k < 3; ++k)
        add_game(0, 1 + 2 * k, 2 + 2 * k);
    add_game(1);
    show_home_page();
    start(SIM_TARGET_DATE, 0, in_days(2));
    // With no time to spend, a frame stops after one game, which makes each share visible.
    sim_page()->frame_budget_ms = 0;
    // The first frame fills the day's list and plays nothing.
    frames(1);
    EXPECT_TRUE(script.log.empty());
    const std::vector<std::string> titles = run();
    const std::string day = "SIMULATING... SATURDAY, MAY 10TH, 2031";
    // The last game's frame also steps the day, so its share is not seen:
    // the day boundary names the day just left.
    EXPECT_EQ(titles, (std::vector<std::string>{
                          day + " (33.3%) - AL: AL A1 ZEBRAS NICK @ AL A1 APES NICK...",
                          day + " (66.7%) - AL: AL A2 ZEBRAS NICK @ AL A2 APES NICK...", day}));
    // Nothing reads "day-played": the page had played each game itself before it stepped the day.
    EXPECT_EQ(script.log, (std::vector<std::string>{"sim 1", "sim 2", "sim 3", "sim 4"}));
    EXPECT_EQ(date_text(), "2031-5-12");

    // The share counts the game just played: the third of six is half.
    SIM_PAGE page(manager, SIM_TARGET_DATE, 0, in_days(1));
    // This page is never installed, so the test gives it a frame by hand; set_progress_title
    // writes to that frame.
    page.frame = new PANEL_FRAME(current_skin, 0, 0, 800, 600, "Simulating", nullptr, 0, 0, 0, nullptr, nullptr, 0);
    page.add_child(page.frame, true);
    page.set_progress_title(world().schedule.get(0), 3, 6, in_days(0));
    EXPECT_NE(std::string(page.frame->get_title()).find("(50.0%)"), std::string::npos) << page.frame->get_title();
}

TEST_F(SimPageTest, AFramesGamesRunUntilItsTimeIsSpent)
{
    // Quick games within a long budget: the day's games and its step in
    // one frame, the next day's panel built once, nothing after the last day.
    for (int k = 0; k < 3; ++k)
        add_game(0, 1 + 2 * k, 2 + 2 * k);
    add_game(1);
    show_home_page();
    start(SIM_TARGET_DATE, 0, in_days(2));
    // A minute is far more than the scripted games take, so time never splits a day here.
    sim_page()->frame_budget_ms = 60000;
    frames(2);   // the list, then the day
    EXPECT_EQ(script.games, 3);
    EXPECT_EQ(script.days, 1);
    ASSERT_NE(sim_page(), nullptr);
    // A rebuild after each game would give a higher count than these two.
    EXPECT_EQ(sim_page()->panel_builds, 2) << "built on opening and for the day after";
    EXPECT_STREQ(sim_page()->frame->get_title(), "SIMULATING... SATURDAY, MAY 10TH, 2031");
    frames(2);   // the list, then the last day
    EXPECT_EQ(script.log, (std::vector<std::string>{"sim 1", "sim 2", "sim 3", "sim 4"}));
    EXPECT_NE(shown_page_id(), SIMULATION_PAGE_ID);

    // Games slower than the budget: one a frame, the title naming each.
    script = SCRIPT();
    for (int k = 0; k < 2; ++k)
        add_game(0, 1 + 2 * k, 2 + 2 * k);
    // Each game takes at least 20 ms against a budget of 1 ms, so the time is spent after the
    // first.
    game_engine_link.sim_a_game = [](SCHEDULED_GAME *game) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        scripted_sim_a_game(game);
    };
    start(SIM_TARGET_DATE, 0, in_days(1));
    sim_page()->frame_budget_ms = 1;
    frames(2);
    // The first of the two frames makes the list and the second plays one game of two, hence the
    // 50.0% below.
    EXPECT_EQ(script.games, 1);
    EXPECT_NE(std::string(sim_page()->frame->get_title()).find("(50.0%)"), std::string::npos)
        << sim_page()->frame->get_title();
    run();
    EXPECT_EQ(script.games, 2);
    // This run started on May 12th, where the one before had stopped.
    EXPECT_EQ(date_text(), "2031-5-13");
}

TEST_F(SimPageTest, EscapeActsAtTheDaysEndAndIsTaken)
{
    for (int k = 0; k < 3; ++k)
        add_game(0);
    // The target is next year, so only Escape can end the run this soon.
    script.escape_after_games = 1;
    show_home_page();
    start(SIM_TARGET_NEXT_YEAR, 0, in_days(0));
    run();
    // Escape came during the first game, but the other two are still played and the day is stepped
    // before the page stops.
    EXPECT_EQ(script.games, 3);
    EXPECT_EQ(script.days, 1);
    // The key is cleared, so the page that follows does not react to the same Escape.
    EXPECT_EQ(last_key, -1);
}

TEST_F(SimPageTest, AnInterruptAfterAGameEndsTheRunAndTheNextPageReportsIt)
{
    SCHEDULED_GAME *first = add_game(0);
    SCHEDULED_GAME *second = add_game(0);
    SCHEDULED_GAME *third = add_game(0);
    // The middle game raises it, which shows both sides: the game before is played and the one
    // after is not.
    script.interrupt_after_game = second->game_id;
    show_home_page();
    start(SIM_TARGET_NEXT_YEAR, 0, in_days(0));
    run();
    EXPECT_TRUE(first->played && second->played);
    EXPECT_FALSE(third->played) << "the day's other games stay unplayed";
    // No day was stepped, so the date is still that of the unfinished games.
    EXPECT_EQ(script.days, 0);
    EXPECT_EQ(shown_page_id(), LEAGUE_HOME_PAGE_ID);
    // The page shown next reports it and lowers it.
    frames(2);
    EXPECT_FALSE(is_sim_interrupt_raised());
}

TEST_F(SimPageTest, ARefusedDayIsReportedAndTheNextRunGoesOn)
{
    script.refuse_day = 2;
    show_home_page();
    start(SIM_TARGET_DATE, 0, in_days(5));
    run();
    EXPECT_EQ(script.days, 1);
    // The simulation page leaves the interrupt raised when it closes; the page after it shows the
    // message and lowers it.
    ASSERT_TRUE(is_sim_interrupt_raised());
    const size_t boxes = headless->message_boxes().size();
    frames(2);
    EXPECT_FALSE(is_sim_interrupt_raised());
    // Exactly one more box than before: the message is shown once, not again in the second frame.
    ASSERT_EQ(headless->message_boxes().size(), boxes + 1);
    EXPECT_EQ(headless->message_boxes().back().title_utf8, "Attention!");
    EXPECT_EQ(headless->message_boxes().back().text_utf8, "A roster must be fixed");

    // Must be cleared first: days is still 1, so the next step would again be number 2 and be
    // refused.
    script.refuse_day = 0;
    start(SIM_TARGET_DATE, 0, in_days(2));
    run();
    // The count goes on from the first run: one day then and two now.
    EXPECT_EQ(script.days, 3);
}

// At file level because the opener registered below captures nothing.
int draft_page_openings = 0;

TEST_F(SimPageTest, TheBoxIsFollowedByThePageTheInterruptNames)
{
    add_manager(false)->team_id = 4;
    register_interrupt_page_opener(SIM_INTERRUPT_DRAFT_PAGE, [](int32_t) {
        ++draft_page_openings;
        // Asks for no new page, so the home page stays on screen and only the counter shows that
        // the opener ran.
        return PMC_NOTHING;
    });
    // Which page each interrupt leads to. The test registers an opener for the draft page alone;
    // in the schedule editor's case the box is shown and the home page stays.
    const struct {
        int32_t page;
        int32_t shown_after;
        int draft_openings;
    } cases[] = {{SIM_INTERRUPT_TEAM_PAGE, TEAM_PAGE_ID, 0},
                 {SIM_INTERRUPT_DRAFT_PAGE, LEAGUE_HOME_PAGE_ID, 1},
                 {SIM_INTERRUPT_SCHEDULE_EDITOR_PAGE, LEAGUE_HOME_PAGE_ID, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        draft_page_openings = 0;
        show_home_page();
        request_sim_interrupt(true, VOND_STRING("Decide now"), c.page, 2);
        frames(3);
        EXPECT_FALSE(is_sim_interrupt_raised());
        EXPECT_EQ(headless->message_boxes().back().text_utf8, "Decide now");
        EXPECT_EQ(shown_page_id(), c.shown_after);
        EXPECT_EQ(draft_page_openings, c.draft_openings);
    }
    // Removes the opener, which would otherwise stay registered for later tests.
    register_interrupt_page_opener(SIM_INTERRUPT_DRAFT_PAGE, nullptr);
}

TEST_F(SimPageTest, StopShowsTheSchedulePageAndLeavesTheDaysGames)
{
    SCHEDULED_GAME *first = add_game(0);
    SCHEDULED_GAME *second = add_game(0);
    show_home_page();
    start(SIM_TARGET_NEXT_YEAR, 0, in_days(0));
    // One game a frame leaves the day half done when the button is pressed.
    sim_page()->frame_budget_ms = 0;
    frames(2);   // the list, the first game
    EXPECT_FALSE(bar_buttons_on);
    EXPECT_FALSE(bar_date_on);
    SIM_PAGE *page = sim_page();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->stop_button, nullptr);
    EXPECT_STREQ(page->stop_button->get_caption(), "Stop Auto-Play (ESC)");
    EXPECT_EQ(page->handle_page(nullptr, SIM_PAGE_STOP, 0), PMC_NOTHING) << "only the button itself stops";
    // The button's handler only asks for the change of page; the test installs it on the next
    // line.
    EXPECT_EQ(page->handle_page(page->stop_button, SIM_PAGE_STOP, 0), PMC_INSTALL_PAGES);
    manager->install_area_pages(AREA_CONTENT);
    frames(1);
    // Stop leads to the schedule page although the home page was kept below, unlike a run that
    // reaches its target.
    EXPECT_EQ(shown_page_id(), LEAGUE_SCHEDULE_PAGE_ID);
    EXPECT_TRUE(first->played);
    EXPECT_FALSE(second->played);
    // Unlike Escape, Stop does not finish the day: the second game stays open and the date does
    // not move.
    EXPECT_EQ(script.days, 0);
    EXPECT_TRUE(bar_buttons_on);
    EXPECT_TRUE(bar_date_on);
}

TEST_F(SimPageTest, TheEndHandsTheAreaBackInTurn)
{
    // A page kept under the simulation comes back, and a schedule page
    // among such pages moves to today.
    show_home_page(1);
    start(SIM_TARGET_DATE, 0, in_days(1));
    run();
    EXPECT_EQ(shown_page_id(), LEAGUE_HOME_PAGE_ID);
    // Set in this first way back only; the test clears it before the next part, which expects it
    // to stay false.
    EXPECT_TRUE(schedule_jump_to_today);
    EXPECT_EQ(manager->areas[AREA_CONTENT].count, 1) << "the simulation's history entry is gone";

    // Not kept: the first recent page, made again from its link.
    schedule_jump_to_today = false;
    // Empties the history, so that the page shown next with keep 0 leaves nothing to return to.
    manager->reset_area(AREA_CONTENT);
    show_home_page(0);
    // A precondition of this part: without a recent link the run would take the third way and end
    // on the schedule page.
    ASSERT_GT(APP_FRAMEWORK::get_recent_page_link_count(), 0);
    start(SIM_TARGET_DATE, 0, in_days(1));
    run();
    EXPECT_EQ(shown_page_id(), LEAGUE_HOME_PAGE_ID);
    EXPECT_FALSE(schedule_jump_to_today);

    // Nothing to go back to: a schedule page on today.
    manager->reset_area(AREA_CONTENT);
    // Both sources are emptied, the history above and the links here, or one of the first two ways
    // would be taken.
    APP_FRAMEWORK::clear_recent_page_links();
    start(SIM_TARGET_DATE, 0, in_days(1));
    run();
    EXPECT_EQ(shown_page_id(), LEAGUE_SCHEDULE_PAGE_ID);
    EXPECT_TRUE(bar_buttons_on && bar_date_on);
}

TEST_F(SimPageTest, LinksOfItsAreaDoNothingWhileItRuns)
{
    int opened = 0;
    // The lambda captures nothing, so it reaches the local count through a static pointer that is
    // set anew on each run.
    static int *counter = nullptr;
    counter = &opened;
    global_command_link.open_team_page = [](WM_SCREEN_OBJECT *, intptr_t) {
        ++*counter;
        // Differs from the PMC_NOTHING expected below, so a command that got through would show in
        // the code as well as in the count.
        return PMC_INSTALL_PAGES;
    };
    add_game(0);
    show_home_page();
    start(SIM_TARGET_NEXT_YEAR, 0, in_days(0));
    // One frame only makes the day's list, so the run is still going when the commands arrive.
    frames(1);
    ASSERT_EQ(shown_page_id(), SIMULATION_PAGE_ID);
    manager->make_current(AREA_CONTENT);   // a click on the page's panel
    EXPECT_EQ(APP_FRAMEWORK::global_handle_callback(nullptr, COMMAND_OPEN_TEAM_PAGE, 1), PMC_NOTHING);
    EXPECT_EQ(APP_FRAMEWORK::global_handle_callback(nullptr, COMMAND_SIMULATE_NEXT_WEEK, 0), PMC_NOTHING);
    EXPECT_EQ(opened, 0);
    // The page and its write to a link: nothing, and a success.
    PAGE_LINK link;
    // Writing succeeds but leaves the link empty, and an empty link makes no page, so a simulation
    // can't be opened again from a link.
    EXPECT_TRUE(sim_page()->write_to_page_link(&link));
    EXPECT_EQ(link.size(), 0);
    EXPECT_EQ(create_page_from_link(manager, link), nullptr);
}

TEST_F(SimPageTest, TheCommandsStopAlikeWithBothPreferences)
{
    struct CASE {
        intptr_t command;
        intptr_t extra;
        int expected_days;
    };
    world().add_league_event(in_days(4), 9, 3, "Amateur draft");
    const SCHEDULED_GAME *game = add_game(6);
    // The days from May 10th: 22 to June 1st, and 236 to January 1st, 21 left in May, 214 from
    // June to December and one more.
    const CASE cases[] = {{COMMAND_SIMULATE_NEXT_WEEK, 0, 2},   // from Saturday to Monday
                          {COMMAND_SIMULATE_NEXT_MONTH, 0, 22},
                          {COMMAND_SIMULATE_NEXT_YEAR, 0, 236},
                          {COMMAND_SIMULATE_TO_EVENT, 9, 4},
                          {COMMAND_SIMULATE_TO_GAME, game->game_id, 6}};
    for (const CASE &c : cases)
        for (const uint8_t standings : {1, 0}) {
            SCOPED_TRACE(std::to_string(c.command) + (standings ? " on the page" : " in the simple loop"));
            // Each run moves the world's date, so it is set back before the next one.
            set_date(5, 10);
            script = SCRIPT();
            manager->reset_area(AREA_CONTENT);
            show_home_page();
            app_state.local_user.auto_play_shows_standings = standings;
            const int code = APP_FRAMEWORK::global_handle_callback(nullptr, c.command, c.extra);
            // The page only starts here and needs frames to go on. The simple loop has done all
            // its days before the call returns, so there is no page to install and no run to wait
            // for.
            EXPECT_EQ(code, standings ? PMC_INSTALL_PAGES : PMC_NOTHING);
            if (standings) {
                manager->install_area_pages(AREA_CONTENT);
                EXPECT_EQ(shown_page_id(), SIMULATION_PAGE_ID);
                run();
            }
            EXPECT_EQ(script.days, c.expected_days);
        }
    // A game id the schedule does not hold starts nothing.
    EXPECT_EQ(APP_FRAMEWORK::global_handle_callback(nullptr, COMMAND_SIMULATE_TO_GAME, 999), PMC_NOTHING);
}

TEST_F(SimPageTest, TheDialogCommandOpensTheDialogWhoseStandingsChoiceOpensThePage)
{
    show_home_page();
    EXPECT_EQ(APP_FRAMEWORK::global_handle_callback(nullptr, COMMAND_OPEN_SIM_DIALOG, 0), PMC_NOTHING);
    ASSERT_EQ(get_dialog_count(), 1);
    auto *dialog = dynamic_cast<SIM_DIALOG *>(wm_toolkit.dialog_stack.back());
    ASSERT_NE(dialog, nullptr);
    CALENDAR_DATE ahead = in_days(2);
    // Sets the date and then calls the dialog's handler for the selector, before the button is
    // pressed, so that the dialog has taken over the new date.
    dialog->date_selector()->set_date(ahead);
    const intptr_t self = reinterpret_cast<intptr_t>(dialog);
    SIM_DIALOG::handle_callback(dialog->date_selector(), self, 0);
    // The standings setting of 1 from SetUp makes this choice open the page, so the code asks for
    // an installation.
    EXPECT_EQ(SIM_DIALOG::handle_callback(dialog->button_of_kind(DIALOG_BUTTON_POSITIVE), self, SIM_DIALOG_AUTO_PLAY),
              PMC_INSTALL_PAGES);
    manager->install_area_pages(AREA_CONTENT);
    EXPECT_EQ(shown_page_id(), SIMULATION_PAGE_ID);
    run();
    // Two days is the date picked in the dialog, which shows that it reached the simulation as its
    // target.
    EXPECT_EQ(script.days, 2);
}

}  // namespace
