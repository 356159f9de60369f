// day_step_test.cpp - the world's day step on the fixture league saved on
// disk: the calendar days' work and saves in their order, the refusal and
// its retry, the profile line, reminders, a failing save, storyline starts
// and the bounded loop over due stories.
#include "model/world/day_step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/export.h"
#include "model/links/faces.h"
#include "model/links/league_passes.h"
#include "model/links/news.h"
#include "model/links/reports.h"
#include "model/people/contract_offer.h"
#include "model/people/human_manager.h"
#include "model/people/manager_note.h"
#include "model/people/player.h"
#include "model/links/trade.h"
#include "model/world/database.h"
#include "model/world/sim_interrupt.h"
#include "model/world/world.h"
#include "support/saved_league.h"
#include "support/scripted_game_engine.h"
#include "ui/game/pending_notice.h"
#include "utilities/date_text.h"
#include "utilities/game_random.h"
#include "utilities/performance_profiler.h"
#include "utilities/program_log.h"

namespace {

// The hooks installed by the fixture are lambdas without captures, so what they write to and read
// from has to live at namespace scope.
std::vector<std::string> steps;
WORLD *recorded_world = nullptr;
// This is the storyline link as it was before the fixture replaced its save function. The
// recording hook calls through it, and the destructor puts it back.
STORYLINE_FILES_LINK landed_storyline_files;

// Months and days aren't padded, so 9 June 2031 is written 2031-6-9. The expected texts below
// depend on that.
std::string day_step_date_of(const CALENDAR_DATE &date)
{
    return std::to_string(date.year) + "-" + std::to_string(date.month) + "-" + std::to_string(date.day);
}

void record(const std::string &step) { steps.push_back(step); }

// Counts starts and hands back a due story a set number of times (-1: for
// ever, as a faulty engine would).
class RECORDING_ENGINE : public STORYLINE_ENGINE_BASE {
public:
    using STORYLINE_ENGINE_BASE::STORYLINE_ENGINE_BASE;
    // The day step must pass event 0 and a league. Returning true reports a started story, though
    // nothing is added to the ongoing ones.
    bool start_storyline(int32_t event, DATABASE *, LEAGUE *league, const STORYLINE_SUBJECT_PAIRS &) override
    {
        EXPECT_EQ(event, 0);
        EXPECT_NE(league, nullptr);
        ++starts;
        return true;
    }
    // The call is counted before the answer is chosen. With `due` at 2 the answers are true, true,
    // false, so `proceeded` ends at 3; a negative value is never counted down and gives true every
    // time.
    bool proceed_due_stories(const CALENDAR_DATE &) override
    {
        ++proceeded;
        if (due == 0)
            return false;
        if (due > 0)
            --due;
        return true;
    }
    void apply_storyline_consequences(DATABASE *) override { ++applied; }
    void create_storyline_msg(DATABASE *) override { ++messages; }

    int32_t starts = 0;
    int32_t proceeded = 0;
    int32_t due = 0;
    int32_t applied = 0;
    int32_t messages = 0;
};

// The day step's outside work is replaced by hooks that write a line to `steps`, so a test can
// compare what ran, in which order and on which date. The league itself is real and saved on disk.
class DayStepTest : public SavedLeagueFixture {
protected:
    DayStepTest()
    {
        // The list is shared by all tests of the process, so lines left by an earlier one have to
        // go.
        steps.clear();
        world = league.world.get();
        recorded_world = world;
        landed_storyline_files = storyline_files_link;
        // The date is read when the hook runs, not when the day starts, so each line shows on
        // which side of the date change the work was done.
        faces_card_link.scan_bb_card_files = [](int32_t year) {
            record("scan " + std::to_string(year) + " on " + day_step_date_of(recorded_world->current_date));
        };
        REPORTS_YEAR_LINK almanac{};
        almanac.generate_almanac_reports = [](int32_t year) {
            record("almanac " + std::to_string(year) + " on " + day_step_date_of(recorded_world->current_date));
        };
        install_reports_year_link(&almanac);
        EXPORT_DUMPS_LINK dumps{};
        dumps.run_automatic_dumps = [](int32_t kind, int32_t month, int32_t year) {
            record("dumps " + std::to_string(kind) + " " + std::to_string(month) + " " + std::to_string(year));
        };
        install_export_dumps_link(&dumps);
        news_day_link.send_power_rankings_message = [](LEAGUE *) { record("rankings"); };
        news_day_link.send_ruv_stats_message = [](LEAGUE *) { record("weekly stats"); };
        // Starting from a copy of the link keeps its other functions working; only the save is
        // wrapped.
        STORYLINE_FILES_LINK files = landed_storyline_files;
        files.save_storylines = [](DATABASE *database, LEAGUE_SAVE_WRITER *writer) {
            record("save on " + day_step_date_of(recorded_world->current_date));
            // The real save still runs after the line is recorded. Without it the league on disk
            // wouldn't get its storylines, and the tests that read the folder back need a complete
            // save.
            return landed_storyline_files.save_storylines(database, writer);
        };
        install_storyline_files_link(&files);
        landed_passes = ai_passes_link;
        AI_PASSES_LINK passes = ai_passes_link;
        // The release of the trade search stands for the trading pass, so "trades" marks its place
        // in the order.
        passes.free_ai_trade_search = [](AI_TRADE_SEARCH *) { record("trades"); };
        install_ai_passes_link(&passes);
        // A raised interrupt or a waiting notice from an earlier test could get the first day
        // refused. The destructor lowers both again for the tests after this one.
        request_sim_interrupt(false, VOND_STRING(), SIM_INTERRUPT_NO_PAGE, 0);
        clear_pending_notice();
        // Story starts are random, so they are off unless a test asks for them.
        league.storylines_enabled = 0;
        // The fixture manager's reminder would stop every second day.
        if (league.active_human_manager)
            league.active_human_manager->clear_notes();
    }
    // The links are globals, so each one changed above is put back here. Otherwise later tests in
    // the process would go on recording into `steps` through a null `recorded_world`.
    ~DayStepTest() override
    {
        faces_card_link.scan_bb_card_files = default_scan_bb_card_files;
        install_reports_year_link(nullptr);
        install_export_dumps_link(nullptr);
        news_day_link = NEWS_DAY_LINK{};
        install_storyline_files_link(&landed_storyline_files);
        install_ai_passes_link(&landed_passes);
        request_sim_interrupt(false, VOND_STRING(), SIM_INTERRUPT_NO_PAGE, 0);
        clear_pending_notice();
        recorded_world = nullptr;
    }

    // The order is month, day, year, while `CALENDAR_DATE` takes the year before the day.
    void set_date(int month, int day, int year)
    {
        world->current_date.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day));
    }

    // The game falls on the world's current date, so set the date first. The world owns the game,
    // and the pointer returned is for watching it.
    SCHEDULED_GAME *add_game_today(int32_t home, int32_t away)
    {
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->day = static_cast<uint8_t>(world->current_date.day);
        game->month = static_cast<uint8_t>(world->current_date.month);
        game->year = static_cast<uint16_t>(world->current_date.year);
        game->home_team = home;
        game->away_team = away;
        game->league_id = 1;
        return world->add_scheduled_game(std::move(game));
    }

    WORLD *world = nullptr;
    AI_PASSES_LINK landed_passes{};
};

} // namespace

TEST_F(DayStepTest, CalendarDaysRunTheirWorkAndSavesInOrder)
{
    struct CASE {
        const char *name;
        int month, day, year;
        // As the rows show, 4 saves daily, 3 on Mondays, 2 on the first of a month and 1 at the
        // turn of the year, while 0 and 5 save nothing.
        uint8_t auto_save;
        uint8_t archive;
        uint8_t state;
        std::vector<std::string> expected;
    };
    // The scan and almanac still carry 31 December, while saves carry the new date. The daily,
    // weekly and monthly saves come before the new day's trades and, where there are any, its
    // dumps; the yearly save comes after both. Dumps name the period just ended, so those made on
    // 1 February are for month 1.
    const std::vector<CASE> cases = {
        {"year end, yearly save", 12, 31, 2030, 1, 1, LEAGUE_STATE_PRESEASON,
         {"scan 2030 on 2030-12-31", "almanac 2030 on 2030-12-31", "dumps 1 12 2030", "dumps 0 12 2030", "trades",
          "save on 2031-1-1"}},
        {"year end, daily save, no almanac", 12, 31, 2030, 4, 0, LEAGUE_STATE_PRESEASON,
         {"scan 2030 on 2030-12-31", "save on 2031-1-1", "dumps 1 12 2030", "dumps 0 12 2030", "trades"}},
        {"year end, never saving", 12, 31, 2030, 0, 0, LEAGUE_STATE_PRESEASON,
         {"scan 2030 on 2030-12-31", "dumps 1 12 2030", "dumps 0 12 2030", "trades"}},
        {"year end, setting 5", 12, 31, 2030, 5, 0, LEAGUE_STATE_PRESEASON,
         {"scan 2030 on 2030-12-31", "dumps 1 12 2030", "dumps 0 12 2030", "trades"}},
        {"Monday, weekly save", 6, 8, 2031, 3, 0, LEAGUE_STATE_SPRING_TRAINING,
         {"rankings", "weekly stats", "save on 2031-6-9", "trades"}},
        {"Monday, monthly setting", 6, 8, 2031, 2, 0, LEAGUE_STATE_SPRING_TRAINING,
         {"rankings", "weekly stats", "trades"}},
        {"first of February, monthly save", 1, 31, 2031, 2, 0, LEAGUE_STATE_PRESEASON,
         {"dumps 0 1 2031", "save on 2031-2-1", "trades"}},
        {"first of March, weekly setting", 2, 28, 2031, 3, 0, LEAGUE_STATE_PRESEASON, {"dumps 0 2 2031", "trades"}},
        {"an ordinary day, yearly setting", 6, 10, 2031, 1, 1, LEAGUE_STATE_PRESEASON, {"trades"}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // The date is set outright for each row, even backwards, and every setting the expected
        // list depends on is written again, so no row relies on the one before.
        set_date(c.month, c.day, c.year);
        world->auto_save = c.auto_save;
        world->archive_html_reports = c.archive;
        world->leagues.get(0)->league_state = c.state;
        // Cleared right before the step, so the list holds the work of this one day.
        steps.clear();
        ASSERT_TRUE(advance_world(world, false)) << get_sim_interrupt().message.c_str();
        EXPECT_EQ(steps, c.expected);
        // The expected date is worked out by the calendar, which carries 31 December 2030 to 1
        // January 2031 and 28 February to 1 March.
        CALENDAR_DATE next;
        next.set_date(CALENDAR_MONTH(c.month), CALENDAR_YEAR(c.year), CALENDAR_DAY(c.day));
        next.add_days(1);
        EXPECT_TRUE(world->current_date.same_day(next));
    }
}

// Even months clear the computer teams' trade marks; odd months keep them.
TEST_F(DayStepTest, TheFirstOfAnEvenMonthClearsTheComputerTradeMarks)
{
    // The month given is the one that ends: 1 leads into February, which is even, and 2 into
    // March, which is odd.
    for (const auto &[month, cleared] : {std::pair{1, true}, std::pair{2, false}}) {
        SCOPED_TRACE(month);
        auto trade = std::make_unique<TRADE>();
        trade->pending_computer_offer = 1;
        league.add_trade(std::move(trade));
        CALENDAR_DATE last;
        // Going back a day from the first of the next month gives the last day of this one, 28
        // February in the second case, without a table of month lengths.
        last.set_date(CALENDAR_MONTH(month + 1), CALENDAR_YEAR(2031), CALENDAR_DAY(1));
        last.subtract_days(1);
        world->current_date = last;
        ASSERT_TRUE(advance_world(world, false));
        // The first round's mark has been cleared by then, so in the second round only the newly
        // added trade can be counted.
        int32_t marked = 0;
        for (int32_t i = 0; i < league.trades.count(); ++i)
            if (const TRADE *kept = league.trades.get(i); kept && kept->pending_computer_offer)
                ++marked;
        EXPECT_EQ(marked == 0, cleared);
    }
}

// A day starts from what a load of the league would give: the roster marks
// no save keeps cleared, and the active players in the id table's order,
// whatever the passes before left.
TEST_F(DayStepTest, ADayStartsWithTheRosterMarksAndActivePlayersOfALoad)
{
    set_date(6, 10, 2031);
    // The reversed list has to differ from the original, or comparing the order would prove
    // nothing.
    ASSERT_GT(league.active_players.size(), 2u);
    for (PLAYER *player : league.active_players)
        player->was_on_active = player->was_on_secondary = player->was_on_dl = 1;
    // The copy is taken before the reversal, since it is the order the day has to bring back.
    const std::vector<PLAYER *> in_table = league.active_players;   // as the league was loaded
    std::reverse(league.active_players.begin(), league.active_players.end());
    ASSERT_TRUE(advance_world(world, false));
    EXPECT_EQ(league.active_players, in_table);
    for (const PLAYER *player : league.active_players) {
        SCOPED_TRACE(player->player_id);
        EXPECT_EQ(player->was_on_active, 0);
        EXPECT_EQ(player->was_on_secondary, 0);
        EXPECT_EQ(player->was_on_dl, 0);
    }
}

// Nor does a save keep a contract's all-star bonus: the day drops it from
// every running contract, extension and offer, as a load gives them.
TEST_F(DayStepTest, ADayStartsWithTheContractsOfALoad)
{
    set_date(6, 10, 2031);
    ASSERT_FALSE(league.active_players.empty());
    PLAYER *player = league.active_players.front();
    player->contract.allstar_bonus = 50000;
    player->contract_extension.allstar_bonus = 40000;
    constexpr int32_t NO_SUCH_PLAYER = 999999;   // so that no pass decides on it
    auto offer = std::make_unique<CONTRACT_OFFER>();
    offer->player_id = NO_SUCH_PLAYER;
    offer->offer_id = league.contract_offers.count() + 1;
    offer->allstar_bonus = 30000;
    league.contract_offers.add(std::move(offer));
    ASSERT_TRUE(advance_world(world, false));
    EXPECT_EQ(player->contract.allstar_bonus, 0);
    EXPECT_EQ(player->contract_extension.allstar_bonus, 0);
    // The offer is looked up again by its player id and not through a kept pointer. This also
    // shows that the day left it in the list, and nothing is read through a pointer to an offer
    // that was removed.
    const CONTRACT_OFFER *kept = nullptr;
    for (int32_t i = 0; i < league.contract_offers.count(); ++i)
        if (const CONTRACT_OFFER *listed = league.contract_offers.get(i); listed && listed->player_id == NO_SUCH_PLAYER)
            kept = listed;
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->allstar_bonus, 0);
}

// The daily save comes right after the date change: the saved league has the
// new date and none of the new day's work.
TEST_F(DayStepTest, TheDailySaveHoldsTheNewDateBeforeItsEvents)
{
    set_date(6, 10, 2031);
    world->auto_save = 4;
    ASSERT_TRUE(advance_world(world, false));
    // A second database opened on the same folder reads what is on disk, so the date compared is
    // the saved one and not the one in memory.
    DATABASE reread("Fixture.lg");
    reread.league_folder = std::make_unique<FOLDER>(*league.league_folder);
    ASSERT_TRUE(reread.load_world());
    EXPECT_EQ(day_step_date_of(reread.world->current_date), "2031-6-11");
}

TEST_F(DayStepTest, AFailingSaveLeavesTheDayDoneAndTheLastSaveLoadable)
{
    set_date(6, 10, 2031);
    world->auto_save = 4;
    // This first day succeeds and leaves a good save dated 11 June, which the failing one must not
    // damage.
    ASSERT_TRUE(advance_world(world, false));
    const FOLDER_SNAPSHOT good = saved_league::dat_files(folder());
    // The fault is armed only after the good save and its snapshot, so the second day's save is
    // the one that meets it.
    fail_file_call(1, true);
    const bool advanced = advance_world(world, false);
    // If the fault had never been reached, the checks below would say nothing about a failing
    // save. It is asked for before disarming.
    EXPECT_TRUE(file_fault_fired());
    disarm_file_fault_seam();
    // The world in memory goes on to 12 June although its save failed, while the files stay byte
    // for byte those of 11 June.
    EXPECT_TRUE(advanced);
    EXPECT_EQ(day_step_date_of(world->current_date), "2031-6-12");
    EXPECT_EQ(saved_league::dat_files(folder()), good);
    DATABASE reread("Fixture.lg");
    reread.league_folder = std::make_unique<FOLDER>(*league.league_folder);
    ASSERT_TRUE(reread.load_world());
    EXPECT_EQ(day_step_date_of(reread.world->current_date), "2031-6-11");
}

// A game sharing a team with the live game stays unplayed: the day is
// refused before any of its work; once the live game is over the retry
// plays only that game.
TEST_F(DayStepTest, AnOpenGameRefusesTheDayAndTheRetryPlaysNothingTwice)
{
    scripted_engine::install();
    set_date(6, 10, 2031);
    world->auto_save = 4;
    // Team 2 is in the live game and in `blocked`, so `blocked` has to wait. `free_game` shares
    // team 3 with `blocked` but no team with the live game, so it is played even on the refused
    // day.
    SCHEDULED_GAME *live = add_game_today(1, 2);
    live->played = 1;
    SCHEDULED_GAME *blocked = add_game_today(2, 3);
    SCHEDULED_GAME *free_game = add_game_today(4, 3);
    world->watched_game = live;
    ASSERT_FALSE(advance_world(world, false));
    EXPECT_EQ(day_step_date_of(world->current_date), "2031-6-10");
    EXPECT_FALSE(blocked->played);
    EXPECT_TRUE(free_game->played);
    // Daily saving is on, so the empty list also shows that the refused day wrote no save.
    EXPECT_TRUE(steps.empty());
    // The refused call lets go of the live game, so nothing stands in the way of the next one.
    EXPECT_EQ(world->watched_game, nullptr);

    // The first attempt played `free_game`. Clearing the calls leaves those of the retry, which
    // must be a single one for `blocked`.
    scripted_engine::calls.clear();
    ASSERT_TRUE(advance_world(world, false));
    EXPECT_EQ(scripted_engine::calls, std::vector<std::string>{"sim " + std::to_string(blocked->game_id)});
    EXPECT_EQ(day_step_date_of(world->current_date), "2031-6-11");
    scripted_engine::uninstall();
}

TEST_F(DayStepTest, AReminderSetsTheNoticeRaisesTheInterruptAndTheNextDayIsRefused)
{
    auto manager = std::make_unique<HUMAN_MANAGER>();
    auto note = std::make_unique<MANAGER_NOTE>();
    note->title.set("Call the agent");
    note->reminder_on = 1;
    // One day is left, so the reminder falls due in the very next step.
    note->days_left = 1;
    manager->notes.push_back(std::move(note));
    league.active_human_manager = manager.get();
    set_date(6, 10, 2031);
    // The day that raises the reminder is itself completed and returns true. Only the following
    // call is refused, with the date still at 11 June.
    EXPECT_TRUE(advance_world(world, false));
    // The league holds a bare pointer to the local manager. It is cleared before the fatal checks,
    // which could return early and leave it pointing at a destroyed object.
    league.active_human_manager = nullptr;
    EXPECT_EQ(day_step_date_of(world->current_date), "2031-6-11");
    ASSERT_TRUE(is_notice_pending());
    EXPECT_EQ(pending_notice_text(), "Reminder: Call the agent");
    ASSERT_TRUE(is_sim_interrupt_raised());
    EXPECT_STREQ(get_sim_interrupt().message.c_str(), "Reminder: Call the agent");
    EXPECT_EQ(get_sim_interrupt().page, SIM_INTERRUPT_NO_PAGE);
    EXPECT_FALSE(advance_world(world, false));
    EXPECT_EQ(day_step_date_of(world->current_date), "2031-6-11");
}

// The log line: the new date in style 2, the 19 intervals of the 20 stamps
// and the total; without the profiler nothing is stamped or written.
TEST_F(DayStepTest, TheProfileLineHoldsTheNewDateNineteenIntervalsAndTheTotal)
{
    const char *const TAG = "advance world performance profile: ";
    set_date(6, 10, 2031);
    set_logging_switch(true);
    ASSERT_EQ(get_log_stream(), nullptr);   // lines wait in the pending text
    // The pending text may already hold lines from before, so both searches start at this length.
    const auto before = static_cast<size_t>(get_pending_log_text().length());
    ASSERT_TRUE(advance_world(world, false));
    EXPECT_EQ(std::string(get_pending_log_text().c_str()).find(TAG, before), std::string::npos);

    PERFORMANCE_PROFILER profiler;
    // The global points at a local profiler, so it has to be null again before the function ends.
    // The dataset is deleted while the profiler can still be reached.
    performance_profiler = &profiler;
    ASSERT_TRUE(advance_world(world, false));
    ASSERT_EQ(profiler.datasets.size(), 1u);
    EXPECT_EQ(profiler.datasets[0]->stamps.size(), 20u);
    delete_performance_dataset("advance_world");
    performance_profiler = nullptr;
    set_logging_switch(false);

    // The text is copied after both days. The first day, run without a profiler, was already shown
    // to add no such line, so the one found here is the second day's.
    const std::string pending = get_pending_log_text().c_str();
    const size_t at = pending.find(TAG, before);
    ASSERT_NE(at, std::string::npos);
    // This cuts out the text between the tag and the end of the line: the length is the newline's
    // position less the tag's start and the tag's own length.
    const std::string logged = pending.substr(at + std::strlen(TAG), pending.find('\n', at) - at - std::strlen(TAG));
    // Built from the date after the step, 12 June, since the line has to name the new day.
    const std::string head = std::string(get_date_text(2, world->current_date).c_str()) + "\t";
    // `rfind` with position 0 can match only at the very start, so this asks whether the line
    // begins with the date.
    ASSERT_EQ(logged.rfind(head, 0), 0u) << logged;
    const size_t total_at = logged.find("\tTotal: ");
    ASSERT_NE(total_at, std::string::npos) << logged;
    // One or more digits, a point and exactly one decimal.
    const std::regex interval(R"(\d+\.\d)");
    const std::string body = logged.substr(head.size(), total_at - head.size());
    int32_t fields = 0;
    size_t from = 0;
    // The fields are split at tabs. When no further tab is found the rest is taken as the last
    // field and the loop ends, so 18 tabs give 19 fields.
    for (size_t tab = 0; tab != std::string::npos; from = tab + 1) {
        tab = body.find('\t', from);
        const std::string field = body.substr(from, tab == std::string::npos ? std::string::npos : tab - from);
        EXPECT_TRUE(std::regex_match(field, interval)) << field;
        ++fields;
    }
    EXPECT_EQ(fields, 19) << body;
    // "\tTotal: " is 8 characters long, counting the tab and the space after the colon.
    EXPECT_TRUE(std::regex_match(logged.substr(total_at + 8), interval)) << logged;
}

// About one league-day in ten starts a story, within binomial bounds over
// a year of ten leagues; an inactive league never starts one, nor does any
// league without the switch.
TEST_F(DayStepTest, StorylinesStartOnAboutATenthOfTheLeagueDays)
{
    auto engine = std::make_unique<RECORDING_ENGINE>(&league);
    // The league takes over the engine, so a plain pointer is kept to read its counters.
    RECORDING_ENGINE *recording = engine.get();
    league.storyline_engine = std::move(engine);
    league.storylines_enabled = 1;
    // Saving is off because the year below would otherwise write the league again and again.
    world->auto_save = 0;
    for (int32_t id = 2; id <= 10; ++id) {
        auto added = std::make_unique<LEAGUE>();
        added->league_id = id;
        added->world = world;
        world->leagues.add(std::move(added));
    }
    // With a fixed seed the run is the same every time, so the result doesn't change from one run
    // to the next.
    set_game_random_seed(148);
    set_date(1, 1, 2031);
    constexpr int DAYS = 365;
    for (int day = 0; day < DAYS; ++day)
        ASSERT_TRUE(advance_world(world, false));
    const double league_days = DAYS * 10.0;
    // 365 days of ten leagues make 3650 league-days, so 365 starts are expected. The standard
    // deviation is the root of 3650 x 0.1 x 0.9, about 18.1, and four of them allow roughly 293 to
    // 437 starts.
    const double spread = 4 * std::sqrt(league_days * 0.1 * 0.9);
    EXPECT_GT(recording->starts, league_days * 0.1 - spread);
    EXPECT_LT(recording->starts, league_days * 0.1 + spread);

    // The nine added leagues are put to rest, so the first league alone decides the two cases
    // below.
    for (int32_t i = 1; i < world->leagues.count(); ++i)
        world->leagues.get(i)->league_inactive = 1;
    for (const auto &[inactive, enabled] : {std::pair{1, 1}, std::pair{0, 0}}) {
        world->leagues.get(0)->league_inactive = static_cast<uint8_t>(inactive);
        league.storylines_enabled = static_cast<uint8_t>(enabled);
        recording->starts = 0;
        // At one chance in ten, 60 days without a start would come up only about twice in a
        // thousand runs, so a league that wrongly took part would almost surely show.
        for (int day = 0; day < 60; ++day)
            ASSERT_TRUE(advance_world(world, false));
        EXPECT_EQ(recording->starts, 0) << inactive << enabled;
    }
    world->leagues.get(0)->league_inactive = 0;
}

// An engine that keeps handing back a due story ends after as many rounds
// as there were ongoing stories; a well-behaved one runs until none is due.
TEST_F(DayStepTest, TheDueStoryLoopIsBoundedByTheOngoingStories)
{
    auto engine = std::make_unique<RECORDING_ENGINE>(&league);
    RECORDING_ENGINE *recording = engine.get();
    league.storyline_engine = std::move(engine);
    league.storylines_enabled = 1;
    world->leagues.get(0)->league_inactive = 1;   // no random starts
    set_date(6, 10, 2031);
    struct CASE {
        int32_t ongoing, due, rounds, proceeded;
    };
    // With three stories and an engine that never stops, the loop ends after 3 rounds without
    // asking a fourth time. With two due it asks 3 times, the last answer being no, and does 2
    // rounds. With no ongoing story the engine isn't asked at all.
    for (const CASE &c : {CASE{1, -1, 1, 1}, CASE{3, -1, 3, 3}, CASE{3, 2, 2, 3}, CASE{0, -1, 0, 0}}) {
        SCOPED_TRACE(c.ongoing);
        // Stories of the previous case would raise the bound, so the list is emptied before the
        // exact number is added.
        recording->clear_ongoing_stories();
        for (int32_t i = 0; i < c.ongoing; ++i)
            recording->ongoing_stories.add(std::make_unique<ONGOING_STORY>());
        recording->due = c.due;
        recording->proceeded = recording->applied = recording->messages = 0;
        ASSERT_TRUE(advance_world(world, false));
        // Each round applies the consequences once and sends one message, so both counters equal
        // the rounds.
        EXPECT_EQ(recording->applied, c.rounds);
        EXPECT_EQ(recording->messages, c.rounds);
        EXPECT_EQ(recording->proceeded, c.proceeded);
    }
    world->leagues.get(0)->league_inactive = 0;
}
