// player_list_bench.cpp - player list panels over a league's players: a
// heading click to the redrawn rows of 1,500 players on "Batting Stats 1"
// as one scrolling grid, and an all-players panel of 10,000 with page
// selectors, built and filled; milliseconds and the cells alive.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/person_name.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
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

namespace {

// The cell objects the table holds for the rows it shows.
int64_t count_objects(const PLAYER_LIST_PANEL *panel)
{
    int32_t first = 0, last = -1;
    panel->table->get_shown_rows(&first, &last);
    int64_t count = 0;
    for (int32_t row = first; row <= last; ++row)
        for (int16_t column = 0; column < panel->table->current_view.shown_count(); ++column)
            count += panel->table->get_cell(row, column) != nullptr;
    return count;
}

// 30 teams of one league and their players, with season-like totals.
struct BENCH_LISTS {
    explicit BENCH_LISTS(int count) : database("Bench.lg")
    {
        use_scratch_home();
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
            names.back()->text = ("Name" + std::to_string(i % 977)).c_str();
            player->set_last_name_entry(names.back().get());
            player->team_id = 1 + i % 30;
            player->league_id = 1;
            player->position = static_cast<uint8_t>(1 + i % 10);
            PLAYER *held = player.get();
            database.add_player(std::move(player));
            players.add(held);
        }
        frame = std::make_unique<PANEL_FRAME>(current_skin, 0, 0, 1024, 768, "Players", nullptr, 0, 0, 0,
                                              nullptr, nullptr, 0);
    }
    ~BENCH_LISTS()
    {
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
    PTRARRAY players;
    std::unique_ptr<PAGE_MANAGER> manager;
    std::unique_ptr<PANEL_FRAME> frame;
};

void BM_HeadingClickBattingStats(benchmark::State &state)
{
    BENCH_LISTS lists(1500);
    app_state.local_user.use_page_selectors = 0;
    auto panel = std::make_unique<PLAYER_LIST_PANEL>(0, 0, 1019, 719, PLAYER_LIST_LEAGUE_STATS, lists.players, 0,
                                                     lists.frame.get(), false, 0);
    panel->table->set_view_by_name("Batting Stats 1");
    panel->table->monitor();
    int16_t avg = 0;
    for (int16_t i = 0; i < panel->table->current_view.shown_count(); ++i)
        if (panel->table->current_view.get_shown_column(i)->id == 526)
            avg = i;
    for (auto _ : state) {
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
        auto panel = std::make_unique<PLAYER_LIST_PANEL>(0, 0, 1019, 719, PLAYER_LIST_ALL_PLAYERS, lists.players,
                                                         0, lists.frame.get(), false, 0);
        panel->table->monitor();
        alive = count_objects(panel.get());
    }
    state.counters["cells_alive"] = static_cast<double>(alive);
}
BENCHMARK(BM_AllPlayersWithPageSelectors)->Unit(benchmark::kMillisecond)->Iterations(3);

}   // namespace
