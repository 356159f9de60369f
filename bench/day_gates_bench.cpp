// day_gates_bench.cpp - one check of the day gates over 30 leagues of 8,000
// and 30,000 players; the player walk runs once per league with a DFA
// period, so the time grows with leagues x players.
#include <benchmark/benchmark.h>

#include "bench_world.h"
#include "model/world/world.h"

namespace {

void BM_CheckPendingHumanDecisions(benchmark::State &state)
{
    BENCH_WORLD bench(static_cast<int>(state.range(0)), LEAGUE_STATE_OFFSEASON);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.database.world->check_pending_human_decisions());
    state.SetItemsProcessed(state.iterations() * LEAGUE_COUNT * state.range(0));
}
BENCHMARK(BM_CheckPendingHumanDecisions)->Arg(8000)->Arg(30000)->Unit(benchmark::kMillisecond);

} // namespace
