// world_day_bench.cpp - the world's updates of one day for the standard new
// game's leagues, without games: each operation on an ordinary June day,
// the whole ordinary day, and 1 January's scouting, service time and
// retirements.
#include <benchmark/benchmark.h>

#include "ai/front_office.h"
#include "app/app_state.h"
#include "app/new_game_request.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "news/news_links.h"
#include "scratch_home.h"
#include "setup/new_game/headless_new_game.h"
#include "utilities/game_random.h"

namespace {

// One standard league for every bench: making it is far dearer than a day.
WORLD *standard_world()
{
    static WORLD *world = [] {
        use_scratch_home();
        set_game_random_seed(11);
        install_front_office();
        install_news_links();
        NEW_GAME_REQUEST request;
        request.game_name.clear();
        create_new_game(request);
        WORLD *made = app_state.database ? app_state.database->world.get() : nullptr;
        if (made)
            for (int32_t i = 0; i < made->leagues.count(); ++i) {
                LEAGUE *league = made->leagues.get(i);
                league->league_state = LEAGUE_STATE_REGULAR_SEASON;
                league->next_draft_type = 0;
            }
        return made;
    }();
    return world;
}

// A Tuesday in June: no month starts, no Monday columns.
void set_ordinary_day(WORLD *world)
{
    world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(world->current_date.year), CALENDAR_DAY(10));
    while (world->current_date.get_day_of_week() != 3)
        world->current_date.add_days(1);
}

template <auto OPERATION> void BM_WorldOperation(benchmark::State &state)
{
    WORLD *world = standard_world();
    if (!world) {
        state.SkipWithError("no standard league");
        return;
    }
    set_ordinary_day(world);
    for (auto _ : state)
        (world->*OPERATION)();
}
BENCHMARK(BM_WorldOperation<&WORLD::complete_due_events>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldOperation<&WORLD::start_events_of_day>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldOperation<&WORLD::update_teams_daily>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldOperation<&WORLD::update_season_states>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldOperation<&WORLD::develop_players>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldOperation<&WORLD::make_job_offers>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldOperation<&WORLD::run_computer_managers>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldOperation<&WORLD::update_staff>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldOperation<&WORLD::update_power_rankings>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldOperation<&WORLD::send_weekly_stats_news>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldOperation<&WORLD::run_monthly_scouting>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldOperation<&WORLD::process_waivers_and_ai>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldOperation<&WORLD::run_ai_trades>)->Unit(benchmark::kMillisecond);

// Everything an ordinary day runs of these updates, in the day's order.
void BM_OrdinaryDay(benchmark::State &state)
{
    WORLD *world = standard_world();
    if (!world) {
        state.SkipWithError("no standard league");
        return;
    }
    set_ordinary_day(world);
    for (auto _ : state) {
        world->complete_due_events();
        world->start_events_of_day();
        world->update_teams_daily();
        world->update_season_states();
        world->develop_players();
        world->make_job_offers();
        world->run_computer_managers();
        world->update_staff();
        world->process_waivers_and_ai();
        world->run_ai_trades();
    }
}
BENCHMARK(BM_OrdinaryDay)->Unit(benchmark::kMillisecond);

// Each run retires another year's players: a few runs only.
void BM_NewYearScouting(benchmark::State &state)
{
    WORLD *world = standard_world();
    if (!world) {
        state.SkipWithError("no standard league");
        return;
    }
    world->current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(world->current_date.year), CALENDAR_DAY(1));
    for (auto _ : state)
        world->run_ksa_scouting_update();
}
BENCHMARK(BM_NewYearScouting)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
