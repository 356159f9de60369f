// player_list_bench.cpp - the list panels over a league's people: a
// heading click to the redrawn rows of 1,500 players on "Batting Stats 1"
// as one scrolling grid, an all-players panel of 10,000 with page
// selectors, built and filled, a heading click on a rating column of 5,000
// coaches and one on the dates of a mail list of 1,000 messages;
// milliseconds and the cells alive.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/person_name.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "panels/coach_list/coach_list_panel.h"
#include "panels/message_list/message_list_panel.h"
#include "panels/player_list/player_list_panel.h"
#include "platform/headless/headless_backend.h"
#include "platform/main_window.h"
#include "scratch_home.h"
#include "tables/records/table_view.h"
#include "tables/table/table.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/skin_records.h"
#include "platform/parameter.h"

namespace {

// The cell objects the table holds for the rows it shows.
int64_t count_objects(const TABLE *table)
{
    // The range starts out empty, so a table that leaves it untouched counts as 0 cells. The last
    // row is included in the loop below.
    int32_t first = 0, last = -1;
    table->get_shown_rows(&first, &last);
    int64_t count = 0;
    for (int32_t row = first; row <= last; ++row)
        for (int16_t column = 0; column < table->current_view.shown_count(); ++column)
            count += table->get_cell(row, column) != nullptr;
    return count;
}
int64_t count_objects(const PLAYER_LIST_PANEL *panel) { return count_objects(panel->table); }

// The display position of a column id in the table's view.
int16_t position_of(const TABLE *table, int id)
{
    // An id the view does not show gives 0, the same answer as for the first column, so the caller
    // has to select a view that holds the column first.
    for (int16_t i = 0; i < table->current_view.shown_count(); ++i)
        if (table->current_view.get_shown_column(i)->id == id)
            return i;
    return 0;
}

// 30 teams of one league and their players, with season-like totals.
struct BENCH_LISTS {
    explicit BENCH_LISTS(int count) : database("Bench.lg")
    {
        use_scratch_home();
        // Leftovers of an earlier run are cleared first, then the headless backend goes in before
        // the window is created. The skin is set up before the frame at the end, which takes
        // current_skin.
        reset_platform_state();
        set_platform_backend(std::make_unique<HEADLESS_BACKEND>());
        SCREEN_MODE mode;
        mode.width = 1024;
        mode.height = 768;
        create_main_window(mode);
        reset_toolkit_state();
        reset_grid_settings();
        init_current_skin();
        manager = std::make_unique<PAGE_MANAGER>();
        database.world = std::make_unique<WORLD>(&database);
        auto league = std::make_unique<LEAGUE>();
        league->league_id = 1;
        league->league_level = LEAGUE_LEVEL_MAJOR;
        league->world = database.world.get();
        database.world->leagues.add(std::move(league));
        for (int t = 0; t < 30; ++t) {
            auto team = std::make_unique<TEAM>(("Team " + std::to_string(t)).c_str(), "TM", "Club");
            team->league_id = 1;
            database.add_team(std::move(team));
        }
        app_state.database = &database;
        for (int i = 0; i < count; ++i) {
            auto player = std::make_unique<PLAYER>();
            names.push_back(std::make_unique<PERSON_NAME>());
            // Only 977 different names exist, so players 0 and 977 are both "Name0" and a sort by
            // name meets ties.
            names.back()->set_text(("Name" + std::to_string(i % 977)).c_str());
            // The player keeps a plain pointer to the entry. Each name sits in its own allocation,
            // so it stays where it is when the names vector grows.
            player->set_last_name_entry(names.back().get());
            // Players are dealt round the 30 teams in turn; 1,500 of them make 50 a team.
            player->team_id = 1 + i % 30;
            player->league_id = 1;
            player->position = static_cast<uint8_t>(1 + i % 10);
            // Taken before the move, which leaves the unique_ptr empty. The database owns the
            // player, and the players array only lists him for the panels.
            PLAYER *held = player.get();
            database.add_player(std::move(player));
            players.add(held);
        }
        frame = std::make_unique<PANEL_FRAME>(current_skin, 0, 0, 1024, 768, "Players", nullptr, 0, 0, 0,
                                              nullptr, nullptr, 0);
    }
    // Staff of every kind over the teams and the pool, skills spread.
    void add_coaches(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto coach = std::make_unique<COACH>();
            names.push_back(std::make_unique<PERSON_NAME>());
            names.back()->set_text(("Coach" + std::to_string(i % 911)).c_str());
            coach->set_last_name_entry(names.back().get());
            // Every third coach goes to the pool as team 0. As 30 divides by 3, these are the same
            // coaches who would have gone to teams 1, 4, 7 and so on up to 28, so the others are
            // spread over the remaining 20 teams: coach 4 joins team 5.
            coach->team_id = i % 3 == 0 ? 0 : 1 + i % 30;
            coach->position = static_cast<uint8_t>(1 + i % 9);
            // 37 and 200 share no factor, so the skill passes through all of 0 to 199 before
            // repeating, in mixed order: 0, 37, 74, 111, 148, 185, 22. Among 5,000 coaches each
            // value occurs 25 times.
            coach->scout_major = static_cast<int16_t>((i * 37) % 200);
            COACH *held = coach.get();
            database.add_coach(std::move(coach));
            coaches.add(held);
        }
    }
    // A manager's mail over 100 days, a third of it unread.
    void add_messages(int count)
    {
        // Has to come before the loop, which reads active_human_manager for every recipient.
        database.add_human_manager(std::make_unique<HUMAN_MANAGER>());
        for (int i = 0; i < count; ++i) {
            auto message = std::make_unique<MAIL_MESSAGE>();
            message->set_subject(("Report " + std::to_string(i)).c_str());
            // Dates cycle through 1 to 28 June, so 1,000 messages share 28 dates, 35 or 36 to a
            // date, and sorting by date meets many ties.
            message->date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2026), CALENDAR_DAY(1 + i % 28));
            message->delivery = 3;
            MAIL_MESSAGE *stored = database.add_message(std::move(message));
            auto entry = std::make_unique<MESSAGE_RECIPIENT>();
            // The recipient refers to the message by id, so the message is stored first and its id
            // read back from the stored object.
            entry->message_id = stored->id;
            entry->human_manager_id = database.active_human_manager->player_id;
            entry->read = i % 3 != 0;
            database.add_message_recipient(std::move(entry));
            messages.add(stored);
        }
    }
    ~BENCH_LISTS()
    {
        // Taken down from the top layer to the bottom: the frame, then the page manager, then the
        // skin, with toolkit and platform state last. The benchmarks declare their panel after the
        // BENCH_LISTS, so it is already gone when this runs.
        frame.reset();
        reset_player_list_settings();
        app_state.database = nullptr;
        manager.reset();
        free_current_skin();
        reset_toolkit_state();
        reset_platform_state();
    }
    DATABASE database;
    std::vector<std::unique_ptr<PERSON_NAME>> names;
    PTRARRAY players, coaches, messages;
    std::unique_ptr<PAGE_MANAGER> manager;
    std::unique_ptr<PANEL_FRAME> frame;
};

void BM_HeadingClickBattingStats(benchmark::State &state)
{
    BENCH_LISTS lists(1500);
    // The setting is global and outlives a benchmark, so it is set here before the panel is built
    // and not left to what ran earlier.
    app_state.local_user.use_page_selectors = 0;
    auto panel = std::make_unique<PLAYER_LIST_PANEL>(0, 0, 1019, 719, PLAYER_LIST_LEAGUE_STATS, lists.players, 0,
                                                     lists.frame.get(), false, 0);
    panel->table->set_view_by_name("Batting Stats 1");
    // The first pass over the new view is done here, so the loop times only the clicks and what
    // follows from them.
    panel->table->monitor();
    // Looked up after the view is chosen, because a position counts only the columns that view
    // shows. It stays 0, the first column, if id 526 is not among them.
    int16_t avg = 0;
    for (int16_t i = 0; i < panel->table->current_view.shown_count(); ++i)
        if (panel->table->current_view.get_shown_column(i)->id == 526)
            avg = i;
    for (auto _ : state) {
        // The click is handed straight to the table's callback, with the table passed as an
        // integer and the column given by display position, not by id. The monitor() call after it
        // belongs to the measured cost.
        TABLE::handle_callback(nullptr, reinterpret_cast<intptr_t>(panel->table), avg);
        panel->table->monitor();
    }
    state.counters["cells_alive"] = static_cast<double>(count_objects(panel.get()));
}
BENCHMARK(BM_HeadingClickBattingStats)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_AllPlayersWithPageSelectors(benchmark::State &state)
{
    BENCH_LISTS lists(10000);
    app_state.local_user.use_page_selectors = 1;
    int64_t alive = 0;
    for (auto _ : state) {
        // Built inside the loop, so each timed pass covers the construction, the first fill and
        // the destruction at the closing brace.
        auto panel = std::make_unique<PLAYER_LIST_PANEL>(0, 0, 1019, 719, PLAYER_LIST_ALL_PLAYERS, lists.players,
                                                         0, lists.frame.get(), false, 0);
        panel->table->monitor();
        // Counted here because the panel does not outlive the pass; the figure reported is that of
        // the last one.
        alive = count_objects(panel.get());
    }
    state.counters["cells_alive"] = static_cast<double>(alive);
}
BENCHMARK(BM_AllPlayersWithPageSelectors)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HeadingClickCoachRatings(benchmark::State &state)
{
    // No players are wanted, but the window, the skin, the league and its 30 teams are still set
    // up.
    BENCH_LISTS lists(0);
    lists.add_coaches(5000);
    app_state.local_user.use_page_selectors = 0;
    preferred_coach_occupation = 0;
    auto panel = std::make_unique<COACH_LIST_PANEL>(1019, 719, COACH_LIST_ALL_COACHES, lists.coaches, 0,
                                                    lists.frame.get());
    panel->table->set_view_by_name("Scout Ratings");
    panel->table->monitor();
    const int16_t rating = position_of(panel->table, 1201);
    for (auto _ : state) {
        TABLE::handle_callback(nullptr, reinterpret_cast<intptr_t>(panel->table), rating);
        panel->table->monitor();
    }
    state.counters["cells_alive"] = static_cast<double>(count_objects(panel->table));
}
BENCHMARK(BM_HeadingClickCoachRatings)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_HeadingClickMailList(benchmark::State &state)
{
    BENCH_LISTS lists(0);
    lists.add_messages(1000);
    // The mail table takes its row height from the skin.
    WM_DLX_CONSTANT_INFO *row_height = current_skin->add_constant();
    row_height->name = "TABLE_DEFAULT_ROW_HEIGHT";
    row_height->value = PARAMETER("20");
    // Sorted once the new constant has its name and value, and before the panel that needs the
    // height is built. The constant goes into the skin this BENCH_LISTS set up, so each run adds
    // its own.
    current_skin->sort_lists();
    auto panel = std::make_unique<MESSAGE_LIST_PANEL>(lists.messages, 1019, 719, MESSAGE_LIST_MAIL, 0,
                                                      lists.frame.get(), 0);
    panel->table->monitor();
    // The position is fixed before timing starts, so every pass clicks the same heading.
    const int16_t date = position_of(panel->table, 1);
    for (auto _ : state) {
        TABLE::handle_callback(nullptr, reinterpret_cast<intptr_t>(panel->table), date);
        panel->table->monitor();
    }
    state.counters["cells_alive"] = static_cast<double>(count_objects(panel->table));
}
BENCHMARK(BM_HeadingClickMailList)->Unit(benchmark::kMillisecond)->Iterations(5);

}   // namespace
