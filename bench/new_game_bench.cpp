// new_game_bench.cpp - what creating the standard new game costs, its
// presets alone, and its longest building step, the rosters and staff of
// every team.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/app_state.h"
#include "app/new_game_request.h"
#include "model/world/database.h"
#include "scratch_home.h"
#include "model/world/world.h"
#include "setup/new_game/headless_new_game.h"
#include "setup/presets/league_presets.h"
#include "setup/setup_area.h"
#include "setup/world/fictional_rosters.h"
#include "setup/world/world_completion.h"
#include "utilities/game_random.h"

namespace {

void drop_current()
{
    if (app_state.database) {
        app_state.database->clear_database();
        delete app_state.database;
        app_state.database = nullptr;
    }
}

// Saved games pile up as "New Game n" in the user's folder: each run takes
// the next free name.
void BM_CreateStandardNewGame(benchmark::State &state)
{
    use_scratch_home();
    set_game_random_seed(9);
    for (auto _ : state) {
        NEW_GAME_REQUEST request;
        request.game_name.clear();
        NEW_GAME_RESULT result = create_new_game(request);
        benchmark::DoNotOptimize(result.created);
        state.PauseTiming();
        drop_current();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateStandardNewGame)->Unit(benchmark::kMillisecond)->Iterations(3);

// The presets alone: the 17 leagues and 217 teams of the North American
// group, with their cities, colours and affiliations, into a fresh world.
void BM_CreateNorthAmericanGroup(benchmark::State &state)
{
    use_scratch_home();
    for (auto _ : state) {
        state.PauseTiming();
        create_new_saved_game();
        DATABASE *database = get_new_game_database();
        state.ResumeTiming();
        create_major_american_league_group(database);
        benchmark::DoNotOptimize(database->teams.count());
        state.PauseTiming();
        set_new_game_database(nullptr);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateNorthAmericanGroup)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GenerateFictionalTeams(benchmark::State &state)
{
    use_scratch_home();
    set_game_random_seed(9);
    for (auto _ : state) {
        state.PauseTiming();
        DATABASE database("Bench New Game.lg");
        database.world = std::make_unique<WORLD>(&database);
        database.world->start_year = 2012;
        database.world->current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2012), CALENDAR_DAY(1));
        app_state.database = &database;
        create_major_american_league(&database);
        state.ResumeTiming();
        generate_fictional_teams(&database);
        state.PauseTiming();
        app_state.database = nullptr;
        database.clear_database();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GenerateFictionalTeams)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
