// ratings_bench.cpp - what the game pays per plate appearance for the
// batter's and pitcher's rates with the park applied (and how often that
// allocates: never), what rating 8,000 players at nine positions costs, and
// a day's best positions of a world's players, as the day step asks them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "allocation_counter.h"
#include "model/people/player.h"
#include "model/ratings/park_adjustment.h"
#include "model/ratings/rate_conversions.h"
#include "model/ratings/split_ratios.h"
#include "model/world/park.h"

namespace {

constexpr int PLAYER_COUNT = 8000;

void make_hitters_park(PARK *park)
{
    park->avg = park->avg_l = park->d = park->t = park->hr = 1.0;
    park->avg_r = 1.04;
    park->hr_r = 1.15;
    park->hr_l = 0.92;
}

std::unique_ptr<PLAYER> make_player(int seed)
{
    auto player = std::make_unique<PLAYER>();
    player->throws = static_cast<uint8_t>(1 + seed % 2);
    player->bats = static_cast<uint8_t>(1 + seed % 3);
    player->height = static_cast<int16_t>(175 + seed % 20);
    player->running_ratings.speed = static_cast<uint8_t>(40 + seed % 150);
    player->true_pitching_ratings.misc.ground_fly = static_cast<uint8_t>(40 + seed % 30);
    player->true_pitching_ratings.pitches[PITCH::FASTBALL] = static_cast<uint8_t>(60 + seed % 120);
    const uint8_t base = static_cast<uint8_t>(30 + seed % 170);
    player->true_fielding_ratings = FIELDING_RATING_SET{base, base, base, base, base, base, base, base, base};
    for (int at = 1; at < FIELDING_POSITION_COUNT; ++at)
        player->fielding_experience[at] = static_cast<uint8_t>((seed * 37 + at * 53) % 201);
    return player;
}

// One plate appearance's worth: the batter's split against the pitcher's
// hand and the pitcher's against the batter's side, both with the park.
double plate_appearance_rates(const PLAYER &batter, const PLAYER &pitcher, const PARK &park)
{
    BATTING_RATING_SET batting = batter.true_batting_ratings.vsr;
    BATTING_RATES batting_rates;
    convert_batting_ratings_to_rates(batter, &batting_rates, &batting, 550, false);
    apply_park_to_batting_rates(&batting_rates, park, batter.bats == 2);
    PITCHING_RATES pitching_rates;
    convert_pitching_ratings_to_rates(550, false, false, 0.3, pitcher.true_pitching_ratings.vsl, &pitching_rates,
                                      pitcher);
    apply_park_to_pitching_rates(batter.bats == 2, 0.3, park, &pitching_rates);
    return batting_rates.average + pitching_rates.era;
}

void BM_PlateAppearanceRatesWithPark(benchmark::State &state)
{
    std::unique_ptr<PLAYER> batter = make_player(7);
    std::unique_ptr<PLAYER> pitcher = make_player(12);
    batter->true_batting_ratings.vsr = BATTING_RATING_SET{110, 80, 90, 100, 5, 0, 140};
    pitcher->true_pitching_ratings.vsl = PITCHING_RATING_SET{120, 90, 110, 2, 5, 3};
    PARK park;
    make_hitters_park(&park);

    const int64_t before = allocations_so_far();
    benchmark::DoNotOptimize(plate_appearance_rates(*batter, *pitcher, park));
    const double allocations_per_call = static_cast<double>(allocations_so_far() - before);

    for (auto _ : state)
        benchmark::DoNotOptimize(plate_appearance_rates(*batter, *pitcher, park));
    state.counters["conversions_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocations_per_call"] = allocations_per_call;
}
BENCHMARK(BM_PlateAppearanceRatesWithPark);

void BM_DefensiveRatingsOfALeague(benchmark::State &state)
{
    std::vector<std::unique_ptr<PLAYER>> players;
    players.reserve(PLAYER_COUNT);
    for (int i = 0; i < PLAYER_COUNT; ++i)
        players.push_back(make_player(i));
    const auto rate_everyone = [&players] {
        int64_t total = 0;
        for (const std::unique_ptr<PLAYER> &player : players)
            for (int at = 1; at <= 9; ++at)
                total += player->get_defensive_rating(false, true, at);
        return total;
    };
    const int64_t before = allocations_so_far();
    benchmark::DoNotOptimize(rate_everyone());
    const double allocations_per_pass = static_cast<double>(allocations_so_far() - before);

    for (auto _ : state)
        benchmark::DoNotOptimize(rate_everyone());
    state.counters["ratings_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * PLAYER_COUNT * 9, benchmark::Counter::kIsRate);
    state.counters["allocations_per_pass"] = allocations_per_pass;
}
BENCHMARK(BM_DefensiveRatingsOfALeague)->Unit(benchmark::kMillisecond);

// Each player's best position asked once a day in id order, his cache
// cleared first as the daily update clears it: the development pass walks
// a whole world so, and the kept defensive ratings answer it while they
// hold every player.
void BM_BestPositionsOfADay(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<PLAYER>> players;
    players.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        players.push_back(make_player(i));
        players.back()->player_id = i + 1;
        players.back()->position = static_cast<uint8_t>(2 + i % 8);
    }
    const auto ask_everyone = [&players] {
        int64_t total = 0;
        for (const std::unique_ptr<PLAYER> &player : players) {
            player->best_position_cache = 0;
            total += player->get_best_position(false);
        }
        return total;
    };
    benchmark::DoNotOptimize(ask_everyone());
    for (auto _ : state)
        benchmark::DoNotOptimize(ask_everyone());
    state.counters["us_per_player"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BestPositionsOfADay)->Arg(3000)->Arg(8000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

// A week's two applies of each player's split ratios with nothing changed
// between them, as the development makes them after its pitching and after
// its batting: with kept 1 the players have ids, so an apply finding a state
// it left skips it; with kept 0 they have none, and every apply runs whole.
void BM_SplitRatiosOfAWeek(benchmark::State &state)
{
    const bool kept = state.range(0) != 0;
    std::vector<std::unique_ptr<PLAYER>> players;
    players.reserve(PLAYER_COUNT);
    for (int i = 0; i < PLAYER_COUNT; ++i) {
        players.push_back(make_player(i));
        PLAYER &player = *players.back();
        player.player_id = kept ? i + 1 : 0;
        const uint8_t base = static_cast<uint8_t>(40 + i % 150);
        player.true_batting_ratings.vsl = {base, base, base, base, 5, base, base};
        player.true_batting_ratings.talent = player.true_batting_ratings.vsl;
        player.true_pitching_ratings.vsl = {base, base, base, 3, 4, 5};
        for (int ratio = SPLIT_RATIO_CONTACT; ratio <= SPLIT_RATIO_CONTROL; ++ratio)
            player.rating_factors[ratio] = 0.9 + (i + ratio) % 5 * 0.05;
        player.apply_split_ratios();
    }
    for (auto _ : state) {
        for (const std::unique_ptr<PLAYER> &player : players) {
            player->apply_split_ratios();
            player->apply_split_ratios();
        }
        benchmark::ClobberMemory();
    }
    state.counters["us_per_player"] = benchmark::Counter(static_cast<double>(state.iterations()) * PLAYER_COUNT,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SplitRatiosOfAWeek)->ArgName("kept")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
