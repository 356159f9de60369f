// game_setup_bench.cpp - a game's set-up and close as a day of the year
// meets them: every player's record cold, the day's other games and passes
// having been through the cache since he last played. A game of the bench
// league constructed and started, and its statistics posted, each timed
// after a sweep of a buffer larger than the last-level cache; the pitches
// between are not timed. Microseconds a game for each part. And the clear of
// a player's game block, which every game-roster player meets as his game is
// set up and again as it ends: a game's rosters (in cache) and a day's.
// And a staff's fatigue states through a season's days: the rotation's rest
// checks, then every pitcher at the game's set-up, the windows moving daily.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench_league.h"
#include "cache_sweep.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/game_parts.h"
#include "model/people/player.h"
#include "model/ratings/fatigue.h"
#include "utilities/game_random.h"

namespace {

using CLOCK = std::chrono::steady_clock;

double close_seconds = 0;

void post_statistics_cold(GAME *game)
{
    sweep_caches();
    const CLOCK::time_point start = CLOCK::now();
    default_game_parts().post_game_statistics(game);
    close_seconds += std::chrono::duration<double>(CLOCK::now() - start).count();
}

void BM_ColdSetUpAndClose(benchmark::State &state)
{
    BENCH_LEAGUE bench;
    set_game_random_seed(1886);
    GAME_OPTIONS options;
    GAME_PARTS parts = default_game_parts();
    parts.post_game_statistics = post_statistics_cold;
    set_game_parts(parts);
    double set_up_seconds = 0;
    close_seconds = 0;
    for (auto _ : state) {
        sweep_caches();
        const CLOCK::time_point start = CLOCK::now();
        auto game = bench.start_replay(&options);
        prepare_game(game.get());
        start_game(game.get());
        const double set_up = std::chrono::duration<double>(CLOCK::now() - start).count();
        set_up_seconds += set_up;
        const double close_before = close_seconds;
        play_to_the_end(game.get());
        finish_game(game.get());
        game.reset();
        state.SetIterationTime(set_up + close_seconds - close_before);
    }
    set_game_parts(default_game_parts());
    const double games = static_cast<double>(state.iterations());
    state.counters["set_up_us"] = 1e6 * set_up_seconds / games;
    state.counters["close_us"] = 1e6 * close_seconds / games;
}
BENCHMARK(BM_ColdSetUpAndClose)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

void BM_ClearGameBlocks(benchmark::State &state)
{
    std::vector<std::unique_ptr<PLAYER>> players;
    for (int64_t i = 0; i < state.range(0); ++i)
        players.push_back(std::make_unique<PLAYER>());
    for (auto _ : state)
        for (const std::unique_ptr<PLAYER> &player : players) {
            player->game_block.pitches_today = 1;   // as a game leaves it
            player->clear_game_block();
        }
    benchmark::DoNotOptimize(players.back()->game_block);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ClearGameBlocks)->Arg(52)->Arg(15 * 52);

void BM_PitcherStatesThroughDays(benchmark::State &state)
{
    constexpr int STAFF = 13;
    constexpr int ROTATION = 5;
    std::vector<std::unique_ptr<PLAYER>> staff;
    for (int i = 0; i < STAFF; ++i) {
        auto pitcher = std::make_unique<PLAYER>();
        pitcher->position = POSITION_PITCHER;
        pitcher->role = static_cast<uint8_t>(i < ROTATION ? 11 : 12);
        pitcher->true_pitching_ratings.misc.stamina = static_cast<uint8_t>(i < ROTATION ? 90 : 40);
        staff.push_back(std::move(pitcher));
    }
    const PITCHER_REST_RULES rules;
    double rested = 0;
    int day = 0;
    for (auto _ : state) {
        // Today's outings: the day's starter and two relievers.
        staff[static_cast<size_t>(day % ROTATION)]->fatigue_pitches[FATIGUE_DAYS - 1] = 95;
        staff[static_cast<size_t>(ROTATION + day % 3)]->fatigue_pitches[FATIGUE_DAYS - 1] = 20;
        staff[static_cast<size_t>(ROTATION + 3 + day % 5)]->fatigue_pitches[FATIGUE_DAYS - 1] = 15;
        FATIGUE_STATE asked;
        for (int i = 0; i < ROTATION; ++i)
            rested += get_pitcher_fatigue_state(*staff[static_cast<size_t>(i)], &asked, rules)->rested_percent;
        for (const std::unique_ptr<PLAYER> &pitcher : staff)
            rested += get_pitcher_fatigue_state(*pitcher, &asked, rules)->rested_percent;
        for (const std::unique_ptr<PLAYER> &pitcher : staff)
            pitcher->shift_fatigue_window();
        ++day;
    }
    benchmark::DoNotOptimize(rested);
    state.SetItemsProcessed(state.iterations() * (ROTATION + STAFF));
}
BENCHMARK(BM_PitcherStatesThroughDays);

}   // namespace
