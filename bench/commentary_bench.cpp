// commentary_bench.cpp - what the game log and the commentary cost a
// background game: whole games per second with the log off (only the
// commentary's gate per event), with the log kept, with the commentary
// forced on by its dump to in_game.txt, and with the dump in "Short PbP"
// (every log line also a play-by-play line). Finishing a game is not timed.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_league.h"
#include "scratch_home.h"
#include "app/app_state.h"
#include "engine/commentary/install_commentary.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/game_step.h"
#include "engine/links/commentary.h"
#include "engine/links/live_game.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

enum MODE : int { LOG_OFF = 0, LOG_ON = 1, DUMPED = 2, DUMPED_SHORT_PBP = 3 };

bool short_pbp_on = false;

void BM_CommentaryGames(benchmark::State &state)
{
    const auto mode = static_cast<MODE>(state.range(0));
    use_scratch_home();
    BENCH_LEAGUE bench;
    bench.database.set_up_league_folders();
    install_commentary();
    bench.database.world->save_game_logs_from = mode == LOG_OFF ? SAVE_NONE : SAVE_ALL_LEAGUES;
    app_state.config.set_for_run("dump_in_game_commentary_to_file", mode >= DUMPED ? 1 : 0);
    short_pbp_on = mode == DUMPED_SHORT_PBP;
    LIVE_GAME_LINK live;
    live.short_pbp_mode = [] { return short_pbp_on; };
    set_live_game_link(live);
    set_game_random_seed(1884);
    GAME_OPTIONS options;
    int64_t log_lines = 0;
    for (auto _ : state) {
        auto game = bench.start_replay(&options);
        prepare_game(game.get());
        start_game(game.get());
        while (!game->game_over)
            step_game(game.get(), 0);
        state.PauseTiming();
        log_lines += game->game_log_lines.count();
        game->game_log_lines.clear_elements();   // no log file is written
        finish_game(game.get());
        game.reset();
        state.ResumeTiming();
    }
    app_state.config.set_for_run("dump_in_game_commentary_to_file", 0);
    set_live_game_link(LIVE_GAME_LINK());
    set_commentary_link(COMMENTARY_LINK());
    state.counters["games_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["log_lines_per_game"] =
        static_cast<double>(log_lines) / static_cast<double>(state.iterations() ? state.iterations() : 1);
}
BENCHMARK(BM_CommentaryGames)
    ->ArgName("log_off_log_on_dumped_dumped_short_pbp")
    ->Arg(LOG_OFF)
    ->Arg(LOG_ON)
    ->Arg(DUMPED)
    ->Arg(DUMPED_SHORT_PBP)
    ->Unit(benchmark::kMicrosecond);

}   // namespace
