// database_tables_bench.cpp - filling the league's player table: 30,000
// add_player calls into a table without a free slot, and into one whose
// every slot is free, both of which must grow linearly.
#include <benchmark/benchmark.h>

#include <memory>

#include "model/people/player.h"
#include "model/world/database.h"

namespace {

// Times filling the player table at growing sizes, once by appending to a new database and once by
// reusing the slots of deleted players. Both report their size through SetComplexityN, from which
// the registrations at the end fit a growth curve.
constexpr int PLAYER_COUNT = 30000;

void add_players_without_free_slot(benchmark::State &state)
{
    for (auto _ : state) {
        // Made inside the timed loop, so its construction and destruction count too.
        DATABASE database("Bench.lg");
        database.is_new_game_database = 1;
        for (int i = 0; i < state.range(0); ++i)
            database.add_player(std::make_unique<PLAYER>());
        benchmark::DoNotOptimize(database.players_by_id.count());
    }
    state.SetComplexityN(state.range(0));
}

void add_players_into_free_slots(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto database = std::make_unique<DATABASE>("Bench.lg");
        database->is_new_game_database = 1;
        for (int i = 0; i < state.range(0); ++i)
            database->add_player(std::make_unique<PLAYER>());
        for (int32_t slot = 0; slot < database->players_by_id.count(); ++slot)
            database->players_by_id.get(slot)->deleted = 1;
        // The flags were set directly on the players, so the database has to count them again
        // before the timed fill.
        database->recount_deleted_players();
        state.ResumeTiming();
        for (int i = 0; i < state.range(0); ++i)
            database->add_player(std::make_unique<PLAYER>());
        benchmark::DoNotOptimize(database->players_by_id.count());
        state.PauseTiming();
        // Destroyed while the clock is stopped; it must run again before the iteration ends.
        database.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

// The sizes are 7500, 8192, 16384 and 30000: both ends and the powers of two between them.
BENCHMARK(add_players_without_free_slot)->RangeMultiplier(2)->Range(PLAYER_COUNT / 4, PLAYER_COUNT)->Complexity();
BENCHMARK(add_players_into_free_slots)->RangeMultiplier(2)->Range(PLAYER_COUNT / 4, PLAYER_COUNT)->Complexity();
