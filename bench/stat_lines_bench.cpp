// stat_lines_bench.cpp - what building totals costs: a 162-game season of
// game lines added into a full line, and a career of season lines added
// into one, per add, with a count of allocations (there should be none);
// and a day's new game lines made from a pool given back in no order.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "allocation_counter.h"
#include "cache_sweep.h"
#include "model/people/at_bat_lines.h"
#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"

namespace {

constexpr int SEASON_GAMES = 162;
constexpr int CAREER_SEASONS = 20;

std::vector<BASIC_BATTING_STATS> batting_games()
{
    std::vector<BASIC_BATTING_STATS> games(SEASON_GAMES);
    for (int i = 0; i < SEASON_GAMES; ++i) {
        BASIC_BATTING_STATS &game = games[i];
        game.year = 2031;
        game.game_id = i + 1;
        game.pa = 4 + i % 2;
        game.ab = 4;
        game.h = static_cast<int16_t>(i % 3);
        game.d = static_cast<uint8_t>(i % 7 == 0);
        game.hr = static_cast<uint8_t>(i % 11 == 0);
        game.bb = static_cast<int16_t>(i % 2);
        game.k = 1;
        game.g = 1;
        game.gs = 1;
    }
    return games;
}

std::vector<BASIC_PITCHING_STATS> pitching_games()
{
    std::vector<BASIC_PITCHING_STATS> games(SEASON_GAMES);
    for (int i = 0; i < SEASON_GAMES; ++i) {
        BASIC_PITCHING_STATS &game = games[i];
        game.ip = static_cast<int16_t>(1 + i % 6);
        game.ipf = static_cast<uint8_t>(i % 3);
        game.ab = 20;
        game.ha = 5;
        game.er = static_cast<int16_t>(i % 4);
        game.k = 6;
        game.bb = 2;
        game.g = 1;
        game.gs = static_cast<uint8_t>(i % 5 == 0);
    }
    return games;
}

std::vector<BASIC_FIELDING_STATS> fielding_games()
{
    std::vector<BASIC_FIELDING_STATS> games(SEASON_GAMES);
    for (int i = 0; i < SEASON_GAMES; ++i) {
        BASIC_FIELDING_STATS &game = games[i];
        game.position = 6;
        game.ip = 9;
        game.po = 2;
        game.a = 3;
        game.tc = 5;
        game.plays = 5;
        game.plays_base = 5;
        game.roe = static_cast<int16_t>(i % 20 == 0);
        game.g = 1;
    }
    return games;
}

// The allocations of one pass, counted outside the timing so the
// framework's own do not count; the adds should make none.
template <typename PASS> double allocations_of(PASS pass)
{
    const int64_t before = allocations_so_far();
    pass();
    return static_cast<double>(allocations_so_far() - before);
}

void report(benchmark::State &state, int64_t adds, double allocations_per_pass)
{
    state.SetItemsProcessed(adds);
    state.counters["seconds_per_add"] =
        benchmark::Counter(static_cast<double>(adds), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_pass"] = allocations_per_pass;
}

template <typename FULL, typename GAME> void run_season(benchmark::State &state, const std::vector<GAME> &games)
{
    auto season_pass = [&games] {
        FULL season;
        for (const GAME &game : games)
            season.add_basic_stats(game);
        benchmark::DoNotOptimize(season);
    };
    const double allocations_per_pass = allocations_of(season_pass);
    int64_t adds = 0;
    for (auto _ : state) {
        season_pass();
        adds += SEASON_GAMES;
    }
    report(state, adds, allocations_per_pass);
}

// Season totals made once outside the timing; a career adds them up.
template <typename FULL, typename GAME> void run_career(benchmark::State &state, const std::vector<GAME> &games)
{
    std::vector<FULL> seasons(CAREER_SEASONS);
    for (int year = 0; year < CAREER_SEASONS; ++year) {
        for (const GAME &game : games)
            seasons[year].add_basic_stats(game);
        seasons[year].year = static_cast<int16_t>(2010 + year);
    }
    auto career_pass = [&seasons] {
        FULL career;
        for (const FULL &season : seasons)
            career.add_stats(season);
        benchmark::DoNotOptimize(career);
    };
    const double allocations_per_pass = allocations_of(career_pass);
    int64_t adds = 0;
    for (auto _ : state) {
        career_pass();
        adds += CAREER_SEASONS;
    }
    report(state, adds, allocations_per_pass);
}

void BM_BattingSeasonIntoFullLine(benchmark::State &state)
{
    run_season<BATTING_STATS>(state, batting_games());
}
BENCHMARK(BM_BattingSeasonIntoFullLine);

void BM_PitchingSeasonIntoFullLine(benchmark::State &state)
{
    run_season<PITCHING_STATS>(state, pitching_games());
}
BENCHMARK(BM_PitchingSeasonIntoFullLine);

void BM_FieldingSeasonIntoFullLine(benchmark::State &state)
{
    run_season<FIELDING_STATS>(state, fielding_games());
}
BENCHMARK(BM_FieldingSeasonIntoFullLine);

void BM_BattingCareerOfFullLines(benchmark::State &state)
{
    run_career<BATTING_STATS>(state, batting_games());
}
BENCHMARK(BM_BattingCareerOfFullLines);

void BM_PitchingCareerOfFullLines(benchmark::State &state)
{
    run_career<PITCHING_STATS>(state, pitching_games());
}
BENCHMARK(BM_PitchingCareerOfFullLines);

void BM_FieldingCareerOfFullLines(benchmark::State &state)
{
    run_career<FIELDING_STATS>(state, fielding_games());
}
BENCHMARK(BM_FieldingCareerOfFullLines);

// A season's plate appearances, one by one, as the game records them.
void BM_PlateAppearancesIntoFullLine(benchmark::State &state)
{
    std::vector<SHORT_BATTING_STATS> appearances(SEASON_GAMES * 4);
    for (size_t i = 0; i < appearances.size(); ++i) {
        appearances[i].result = static_cast<uint8_t>(1 + i % 11);
        appearances[i].sac = static_cast<uint8_t>(i % 13 == 0);
    }
    auto season_pass = [&appearances] {
        BATTING_STATS season;
        for (const SHORT_BATTING_STATS &appearance : appearances)
            season.add_at_bat(appearance);
        benchmark::DoNotOptimize(season);
    };
    const double allocations_per_pass = allocations_of(season_pass);
    int64_t adds = 0;
    for (auto _ : state) {
        season_pass();
        adds += static_cast<int64_t>(appearances.size());
    }
    report(state, adds, allocations_per_pass);
}
BENCHMARK(BM_PlateAppearancesIntoFullLine);

// A day's new game lines as the year makes them: from a pool whose free
// blocks were given back long ago in no order (the test seasons' and a
// purge's lines), with the caches emptied first. Nanoseconds a line made.
void BM_GameLinesFromAScrambledPool(benchmark::State &state)
{
    constexpr size_t GIVEN_BACK = 400000;
    constexpr size_t DAY_LINES = 2000;
    static const bool scrambled = [] {
        std::vector<std::unique_ptr<BASIC_BATTING_STATS>> lines(GIVEN_BACK);
        for (auto &line : lines)
            line = std::make_unique<BASIC_BATTING_STATS>();
        std::shuffle(lines.begin(), lines.end(), std::mt19937(1901));
        lines.clear();
        return true;
    }();
    benchmark::DoNotOptimize(scrambled);
    std::vector<std::unique_ptr<BASIC_BATTING_STATS>> day;
    day.reserve(DAY_LINES);
    double seconds = 0;
    for (auto _ : state) {
        sweep_caches();
        const auto start = std::chrono::steady_clock::now();
        for (size_t i = 0; i < DAY_LINES; ++i) {
            auto line = std::make_unique<BASIC_BATTING_STATS>();
            line->game_id = static_cast<int32_t>(i);
            line->g = 1;
            day.push_back(std::move(line));
        }
        const double taken = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(taken);
        seconds += taken;
        // Given back newest first, so the next day takes the same blocks.
        while (!day.empty())
            day.pop_back();
    }
    state.counters["ns_a_line"] = seconds * 1e9 / (static_cast<double>(DAY_LINES) * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_GameLinesFromAScrambledPool)->UseManualTime()->Iterations(200);

} // namespace

