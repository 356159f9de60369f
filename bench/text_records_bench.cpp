// text_records_bench.cpp - the text engine with the record handlers on the
// commentary's path: requests per second from a free category of 200
// conditional texts about the running game, and the text time of a
// nine-inning game that asks for a commentary line after every pitch, with
// the allocations of each (only the result texts should allocate).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "allocation_counter.h"
#include "bench_league.h"
#include "app/app_state.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/game_step.h"
#include "engine/texts/text_handlers.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "utilities/game_random.h"
#include "utilities/text_engine.h"

namespace {

constexpr int32_t COMMENTARY_CATEGORY = 12;
constexpr int CONDITIONAL_OBJECTS = 200;

// The benches' league with the record handlers installed.
struct TEXT_BENCH_LEAGUE : BENCH_LEAGUE {
    TEXT_BENCH_LEAGUE() { install_text_handlers(); }
    ~TEXT_BENCH_LEAGUE() { remove_text_handlers(); }
};

// Typical commentary: counts, bases, innings, score, names and the pitch.
const char *const WORDINGS[] = {
    "[%game batter] takes [%game pitch location], [%game balls long word] and [%game strikes word].",
    "[%game pitcher] deals to [%game batter] with [%game runners], [%game outs long word].",
    "We are in the [%game inning order long], [%game teamab] trail by [%game run differential trail].",
    "[%game pitch] at [%game pitch speed], [%game pitch location]; the score is [%game score].",
    "A drive [%game flyball location], [%game groundball location] for [%game batter].",
};

// A free category of texts whose game conditions hold now and then.
std::unique_ptr<TEXT_CATEGORY> commentary_category(int object_count)
{
    auto category = std::make_unique<TEXT_CATEGORY>();
    category->set_id(COMMENTARY_CATEGORY);
    for (int i = 0; i < object_count; ++i) {
        auto object = std::make_unique<TEXT_OBJECT>();
        object->id = i + 1;
        object->set_text(WORDINGS[i % 5]);
        if (i % 4 != 3) {
            object->add_condition(std::make_unique<TEXT_CONDITION>(TEXT_CONDITION{60, double(i % 4)}));
            object->add_condition(std::make_unique<TEXT_CONDITION>(TEXT_CONDITION{61, double(i / 4 % 3)}));
            object->add_condition(std::make_unique<TEXT_CONDITION>(TEXT_CONDITION{69, double(i / 12 % 3)}));
        }
        category->add_object(std::move(object));
    }
    return category;
}

void set_situation(GAME *game, int i)
{
    game->balls = static_cast<int16_t>(i % 4);
    game->strikes = static_cast<int16_t>(i / 4 % 3);
    game->outs = static_cast<int16_t>(i / 12 % 3);
    game->ball_depth = i % 5;
    game->ball_direction = i % 7;
    game->ball_column = 1 + i % 9;
}

void BM_ConditionalCategoryRequests(benchmark::State &state)
{
    TEXT_BENCH_LEAGUE bench;
    set_game_random_seed(2026);
    TEXT_ENGINE engine;
    engine.categories.add(commentary_category(CONDITIONAL_OBJECTS));
    engine.reset_game_counters();
    text_engine = &engine;
    GAME_OPTIONS options;
    GAME game(bench.scheduled, &options);
    GAME_PITCH pitch;
    game.pitch = &pitch;
    game.batter = bench.database.get_player(14);
    game.pitcher = bench.database.get_player(27);
    int i = 0;
    int64_t requests = 0;
    const int64_t before = allocations_so_far();
    for (auto _ : state) {
        set_situation(&game, i++);
        benchmark::DoNotOptimize(engine.get_category_text(COMMENTARY_CATEGORY, &game, TEXT_ARGUMENT_GAME).c_str());
        ++requests;
    }
    const int64_t allocations = allocations_so_far() - before;
    state.counters["requests_per_second"] =
        benchmark::Counter(static_cast<double>(requests), benchmark::Counter::kIsRate);
    state.counters["allocations_per_request"] = static_cast<double>(allocations) / static_cast<double>(requests);
    text_engine = nullptr;
}
BENCHMARK(BM_ConditionalCategoryRequests);

// The texts of a whole game: a line after every pitch, the game's own
// steps not timed.
void BM_NineInningCommentaryText(benchmark::State &state)
{
    TEXT_BENCH_LEAGUE bench;
    set_game_random_seed(2026);
    TEXT_ENGINE engine;
    engine.categories.add(commentary_category(60));
    text_engine = &engine;
    GAME_OPTIONS options;
    int64_t texts = 0;
    int64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = bench.start_replay(&options);
        prepare_game(game.get());
        start_game(game.get());
        engine.reset_game_counters();
        state.ResumeTiming();
        while (!game->game_over) {
            state.PauseTiming();
            step_game(game.get(), 0);
            const int64_t before = allocations_so_far();
            state.ResumeTiming();
            benchmark::DoNotOptimize(
                engine.get_category_text(COMMENTARY_CATEGORY, game.get(), TEXT_ARGUMENT_GAME).c_str());
            ++texts;
            state.PauseTiming();
            allocations += allocations_so_far() - before;
            state.ResumeTiming();
        }
        state.PauseTiming();
        finish_game(game.get());
        game.reset();
        state.ResumeTiming();
    }
    state.counters["texts_per_game"] = static_cast<double>(texts) / static_cast<double>(state.iterations());
    state.counters["allocations_per_text"] = static_cast<double>(allocations) / static_cast<double>(texts);
    text_engine = nullptr;
}
BENCHMARK(BM_NineInningCommentaryText)->Unit(benchmark::kMicrosecond);

}  // namespace
