// value_cache_bench.cpp - the AI options tab's "Apply Changes Now": every
// player's cached value parts cleared and the league's rating scales
// recalculated, twice, over 3,000 players of a 30-team league. Players
// valued per second (each pass values every player once).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/options/global_options.h"
#include "utilities/game_random.h"

#include "money_league.h"

namespace {

// Builds a league in memory and times apply_value_weights_now on its world. The fixture puts its
// database in app_state before adding teams and players, and takes it out again when the benchmark
// function returns. The clock is read by hand around the call, so the players_per_second counter
// leaves out the setup.
constexpr int TEAM_COUNT = 30;
constexpr int PLAYER_COUNT = 3000;
// This is assumed, not measured: it has to match the number of times one apply_value_weights_now
// call values each player, or the reported rate is off by that ratio.
constexpr int PASSES = 2;

class VALUE_CACHE_LEAGUE {
public:
    VALUE_CACHE_LEAGUE() : database("Bench.lg")
    {
        add_money_league(&database, 4, 1, LEAGUE_STATE_REGULAR_SEASON, 100);
        app_state.database = &database;
        set_game_random_seed(47);
        for (int t = 0; t < TEAM_COUNT; ++t) {
            auto team = std::make_unique<TEAM>();
            team->league_id = 1;
            team->level = 1;
            database.add_team(std::move(team));
        }
        for (int p = 0; p < PLAYER_COUNT; ++p) {
            auto player = std::make_unique<PLAYER>();
            // Positions cycle through 1 to 9 and ages through 18 to 37, so the pairs repeat every
            // 180 players; p = 2999 gives position 3 and age 37.
            player->position = static_cast<uint8_t>(p % 9 + 1);
            player->age = static_cast<int16_t>(18 + p % 20);
            player->league_id = 1;
            database.add_player(std::move(player));
        }
    }
    // The body runs before the database member is destroyed, so app_state never points at a dead
    // database.
    ~VALUE_CACHE_LEAGUE() { app_state.database = nullptr; }
    // app_state holds the address of this object's own database, and a copy's destructor would
    // clear that pointer while the original was still in use.
    VALUE_CACHE_LEAGUE(const VALUE_CACHE_LEAGUE &) = delete;
    VALUE_CACHE_LEAGUE &operator=(const VALUE_CACHE_LEAGUE &) = delete;

    DATABASE database;
};

void BM_ApplyChangesNow(benchmark::State &state)
{
    VALUE_CACHE_LEAGUE league;
    double elapsed_s = 0;
    int64_t valued = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        apply_value_weights_now(*league.database.world);
        elapsed_s += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        valued += static_cast<int64_t>(PLAYER_COUNT) * PASSES;
    }
    state.counters["players_per_second"] = elapsed_s > 0 ? static_cast<double>(valued) / elapsed_s : 0;
    state.counters["players"] = PLAYER_COUNT;
}
BENCHMARK(BM_ApplyChangesNow)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
