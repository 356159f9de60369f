// rating_generation_bench.cpp - what giving 10,000 new players every rating
// costs: handedness, fielding and running, batting, bunting, pitching, body,
// stamina, platoon splits and proneness, in creation order.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "model/people/player.h"
#include "model/ratings/batting_generation.h"
#include "model/ratings/body_generation.h"
#include "model/ratings/fielding_generation.h"
#include "model/ratings/pitching_generation.h"
#include "model/ratings/platoon_generation.h"
#include "utilities/game_random.h"

namespace {

// Sets both the size of each timed batch and the multiplier in the rate counter, so the two stay
// in step when it changes.
constexpr int PLAYER_COUNT = 10000;

void rate_new_player(PLAYER *player, const CREATION_CONTEXT &context)
{
    // This state outlives the call, so it is reset before the first step; otherwise one player's
    // leftovers would still be there when the next is rated.
    creation_state = CREATION_STATE{};
    choose_handedness(player);
    generate_fielding_ratings(player, context);
    generate_fielding_experience(player, CREATED_PRO);
    draw_batting_tier(*player, false);
    generate_speed_and_stealing(player, context);
    generate_batting_ratings(player, context, false);
    generate_bunting_and_hitter_type(player);
    generate_pitching_ratings(player, context, false, false);
    generate_body_size(player);
    generate_stamina_and_hold(true, player, context.modifiers);
    generate_batting_platoon_splits(player, true, true);
    generate_pitching_platoon_splits(player, true, true);
    generate_injury_proneness(player, false);
}

void BM_RatingsOfNewPlayers(benchmark::State &state)
{
    CREATION_CONTEXT context;
    context.level_equivalencies = EQUIVALENCIES{0.85, 0.7, 0.8, 0.9, 0.85, 1};
    // Seeded once, outside the loop: a run starts from the same point, while later iterations
    // carry on the sequence instead of repeating the first batch.
    set_game_random_seed(13);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::unique_ptr<PLAYER>> players;
        players.reserve(PLAYER_COUNT);
        for (int i = 0; i < PLAYER_COUNT; ++i) {
            auto player = std::make_unique<PLAYER>();
            // Odd i gives position 1, even i gives 2, 4, 6 or 8; i = 35 makes position 1, role 13,
            // age 35, and i = 4 makes position 6, role 12, age 22.
            player->position = static_cast<uint8_t>(i % 2 ? 1 : 2 + i % 8);
            player->role = static_cast<uint8_t>(11 + i % 3);
            player->age = static_cast<int16_t>(18 + i % 18);
            player->hidden_number_1 = get_random_number(10000000);
            player->hidden_number_2 = get_random_number(10000000);
            player->hidden_number_3 = get_random_number(10000000);
            player->hidden_number_4 = get_random_number(10000000);
            players.push_back(std::move(player));
        }
        state.ResumeTiming();
        for (const std::unique_ptr<PLAYER> &player : players)
            rate_new_player(player.get(), context);
        benchmark::DoNotOptimize(players.back()->true_batting_ratings.overall.contact);
        // The players are destroyed here while the clock is stopped; left to the vector's
        // destructor, their release would count as rating time.
        state.PauseTiming();
        players.clear();
        state.ResumeTiming();
    }
    // kIsRate divides the total by elapsed time: 5 iterations count as 50,000 players.
    state.counters["players_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * PLAYER_COUNT, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RatingsOfNewPlayers)->Unit(benchmark::kMillisecond);

} // namespace
