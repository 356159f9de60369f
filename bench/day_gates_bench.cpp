// day_gates_bench.cpp - one check of the day gates over 30 leagues of 8,000
// and 30,000 players; the player walk runs once per league with a DFA
// period, so the time grows with leagues x players.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

constexpr int LEAGUE_COUNT = 30;
constexpr int TEAMS_PER_LEAGUE = 10;

class BENCH_WORLD {
public:
    explicit BENCH_WORLD(int player_count) : database("Bench.lg")
    {
        database.world = std::make_unique<WORLD>(&database);
        WORLD &world = *database.world;
        world.current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2031), CALENDAR_DAY(10));
        for (int32_t l = 1; l <= LEAGUE_COUNT; ++l) {
            auto league = std::make_unique<LEAGUE>();
            league->league_id = l;
            league->league_state = LEAGUE_STATE_OFFSEASON;
            league->world = &world;
            world.leagues.add(std::move(league));
            for (int t = 0; t < TEAMS_PER_LEAGUE; ++t) {
                auto team = std::make_unique<TEAM>();
                team->league_id = l;
                database.add_team(std::move(team));
            }
        }
        const int32_t team_count = LEAGUE_COUNT * TEAMS_PER_LEAGUE;
        for (int p = 0; p < player_count; ++p) {
            auto player = std::make_unique<PLAYER>();
            const int32_t team_id = p % team_count + 1;
            player->set_team(team_id, team_id, (team_id - 1) / TEAMS_PER_LEAGUE + 1);
            database.add_player(std::move(player));
        }
        app_state.database = &database;
    }
    ~BENCH_WORLD() { app_state.database = nullptr; }
    BENCH_WORLD(const BENCH_WORLD &) = delete;
    BENCH_WORLD &operator=(const BENCH_WORLD &) = delete;

    DATABASE database;
};

void BM_CheckPendingHumanDecisions(benchmark::State &state)
{
    BENCH_WORLD bench(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.database.world->check_pending_human_decisions());
    state.SetItemsProcessed(state.iterations() * LEAGUE_COUNT * state.range(0));
}
BENCHMARK(BM_CheckPendingHumanDecisions)->Arg(8000)->Arg(30000)->Unit(benchmark::kMillisecond);

} // namespace
