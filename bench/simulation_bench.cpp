// simulation_bench.cpp - the simulation dialogs' runs in the season bench's
// league: games per second of a 162-game module run (its report included)
// and of a whole test season, as the calibration plays it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "app/app_state.h"
#include "dialogs/game/season_test_simulation.h"
#include "dialogs/game/simulation_module_run.h"
#include "engine/engine_link.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/folder.h"
#include "reports/engine/template_cache.h"
#include "scratch_home.h"
#include "site_report_run.h"
#include "season_league.h"
#include "utilities/folder_copy.h"

namespace {

// Runs each simulation once over a generated league and reports throughput as a counter.
// bench_league prepares the scratch home, the engine and the report templates in that order, then
// makes the league folder; a null result means the benchmark is already marked as skipped, so
// callers just return. Each benchmark adds up its own clock readings around the simulation call,
// which keeps setup, game counting and restoring out of games per second.
std::unique_ptr<SEASON_LEAGUE> bench_league(benchmark::State &state)
{
    use_scratch_home();
    install_game_engine();
    if (!site_report_run::install_report_templates()) {
        state.SkipWithError("the shipped templates could not be installed");
        return nullptr;
    }
    auto league = std::make_unique<SEASON_LEAGUE>(SEASON_LEAGUE_SHAPE{.seed = 1901}, "SimulationBench.lg");
    league->make_folder();
    return league;
}

// A game raises the record of both teams that played it, hence the halving: two teams that met
// three times show 3 and 3, a sum of 6 and 3 games.
int32_t exhibition_games(SEASON_LEAGUE &league)
{
    int32_t games = 0;
    for (int32_t team_id : league.team_ids)
        games += league.database.get_team(team_id)->exhibition_record.g;
    return games / 2;
}

void BM_ModuleRunOf162Games(benchmark::State &state)
{
    std::unique_ptr<SEASON_LEAGUE> league = bench_league(state);
    if (!league)
        return;
    // run_simulation_module receives only the run to fill, so the matchup, mode and length are set
    // in these shared settings before the loop.
    SIMULATION_MODULE_SETTINGS &chosen = *simulation_module_settings();
    chosen.first_league = chosen.second_league = SEASON_LEAGUE::LEAGUE_ID;
    chosen.first_team = league->team_ids[0];
    chosen.second_team = league->team_ids[1];
    chosen.mode = SIM_MODE_GAMES;
    chosen.number_of_games = 162;
    double seconds = 0;
    int64_t games = 0;
    for (auto _ : state) {
        SIMULATION_RUN run;
        const auto start = std::chrono::steady_clock::now();
        run_simulation_module(&run);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // One win is credited per decided game, so 90 and 72 wins add up to 162 games.
        games += run.wins[0] + run.wins[1];
    }
    if (seconds > 0)
        state.counters["games_per_s"] = static_cast<double>(games) / seconds;
    clear_templates();
}
BENCHMARK(BM_ModuleRunOf162Games)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TestSeason(benchmark::State &state)
{
    std::unique_ptr<SEASON_LEAGUE> league = bench_league(state);
    if (!league)
        return;
    double seconds = 0;
    int64_t games = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        simulate_league_season_test(SEASON_LEAGUE::LEAGUE_ID);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Counted after the clock is read and before the restore call, while the records still
        // hold this season's games.
        games += exhibition_games(*league);
        restore_exhibition_state(SEASON_LEAGUE::LEAGUE_ID);
    }
    if (seconds > 0) {
        state.counters["games"] = static_cast<double>(games);
        state.counters["games_per_s"] = static_cast<double>(games) / seconds;
    }
}
BENCHMARK(BM_TestSeason)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
