// create_player_bench.cpp - what making 5,000 new players for a league costs,
// every step of creation included.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/people/player_creation.h"
#include "model/ratings/creation_state.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

constexpr int PLAYER_COUNT = 5000;

void BM_CreatePlayersForALeague(benchmark::State &state)
{
    DATABASE database("Bench League.lg");
    database.world = std::make_unique<WORLD>(&database);
    database.world->current_date.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(2026), CALENDAR_DAY(1));
    app_state.database = &database;
    auto league = std::make_unique<LEAGUE>();
    league->league_id = 1;
    league->world = database.world.get();
    league->avg_rating_contact = league->avg_rating_stuff = 100;
    // Kept before the move so that create_player can still be given the league, which the world
    // owns from the next line on.
    const LEAGUE *made_for = league.get();
    database.world->leagues.add(std::move(league));
    // Seeded once, outside the timed loop, so later iterations carry on the random sequence and do
    // not create the same players again.
    set_game_random_seed(5);
    for (auto _ : state) {
        for (int i = 0; i < PLAYER_COUNT; ++i) {
            // The third argument cycles through 0 to 3, 1,250 players each. The player is never
            // added to the database and is freed at the end of each turn, so the league does not
            // grow and freeing him is part of the time.
            std::unique_ptr<PLAYER> player =
                create_player(0, &database, static_cast<uint8_t>(i % 4), made_for, nullptr, false, false, false, false);
            benchmark::DoNotOptimize(player->values.overall_value);
        }
    }
    // kIsRate divides this total by the elapsed time, giving players per second.
    state.counters["players_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * PLAYER_COUNT, benchmark::Counter::kIsRate);
    app_state.database = nullptr;
}
BENCHMARK(BM_CreatePlayersForALeague)->Unit(benchmark::kMillisecond);

} // namespace
