// sort_bench.cpp - sorting a generated league's 10,000 players by name, by
// a double statistic (526), by a count (511), by the Contact column on the
// 20-80 scale and by the Salary column, and 5,000 coaches by name: time per
// sort, comparator calls and allocations per comparison (none expected).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "allocation_counter.h"
#include "app/app_state.h"
#include "model/people/coach.h"
#include "model/people/coach_comparisons.h"
#include "model/people/person_name.h"
#include "model/people/player_comparisons.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "panels/sorting/list_sort_dispatch.h"
#include "rated_sorting_league.h"
#include "sorting_league.h"
#include "ui/toolkit/grid_settings.h"

namespace {

// Measures PTRARRAY::sort with different comparators through one shared routine. Each benchmark
// gathers record pointers and a comparator and hands them to run_sort, which sorts through
// counting_compare so that calls can be counted. The real comparator and the running count live in
// these two globals, so only one sort may be measured at a time. The leagues are built before the
// timed loop starts.
PTRARRAY::COMPARE counted_compare = nullptr;
int64_t comparator_calls = 0;

// The sort takes a plain function pointer, which cannot carry the wrapped comparator, so run_sort
// must set counted_compare before sorting. The extra increment and indirect call are part of each
// measured time.
int16_t counting_compare(const void *a, const void *b, intptr_t flag)
{
    ++comparator_calls;
    return counted_compare(a, b, flag);
}

// Sorts a freshly shuffled copy of the records each iteration.
void run_sort(benchmark::State &state, const std::vector<void *> &records, PTRARRAY::COMPARE compare, intptr_t flag)
{
    // The fixed seed gives every run the same series of shuffles. Each shuffle starts from the
    // previous order, so iterations sort different arrangements.
    std::mt19937 random(7);
    std::vector<void *> order = records;
    PTRARRAY list;
    counted_compare = compare;
    int64_t calls = 0;
    int64_t allocations = 0;
    for (auto _ : state) {
        // Shuffling, refilling and reading the counters happen while timing is paused; only the
        // sort itself is timed.
        state.PauseTiming();
        std::shuffle(order.begin(), order.end(), random);
        // The list is refilled because the last sort left it in order. The records must survive
        // being cleared from it, since order still points to them and adds them again.
        list.clear_elements();
        for (void *record : order)
            list.add(record);
        comparator_calls = 0;
        // Taken after the refill, so memory the list needs to grow is not charged to the sort.
        const int64_t before = allocations_so_far();
        state.ResumeTiming();
        list.sort(counting_compare, flag);
        state.PauseTiming();
        allocations += allocations_so_far() - before;
        calls += comparator_calls;
        state.ResumeTiming();
    }
    const double sorts = static_cast<double>(state.iterations());
    state.counters["comparator_calls"] = static_cast<double>(calls) / sorts;
    // A list too short to need a comparison makes no calls, and the counter then shows 0 instead
    // of dividing by zero.
    state.counters["allocations_per_comparison"] = calls ? static_cast<double>(allocations) / static_cast<double>(calls) : 0;
}

std::vector<void *> league_players()
{
    // Static, so the league is built once and the raw pointers handed out stay valid between
    // benchmarks.
    static SORTING_LEAGUE league(10000);
    std::vector<void *> records;
    for (const auto &player : league.players)
        records.push_back(player.get());
    return records;
}

void BM_SortPlayersByName(benchmark::State &state) { run_sort(state, league_players(), compare_players_by_name, 0); }
BENCHMARK(BM_SortPlayersByName)->Unit(benchmark::kMillisecond);

void BM_SortPlayersByBattingAverage(benchmark::State &state)
{
    run_sort(state, league_players(), get_player_statistic_comparator(526), 0);
}
BENCHMARK(BM_SortPlayersByBattingAverage)->Unit(benchmark::kMillisecond);

void BM_SortPlayersByHomeRuns(benchmark::State &state)
{
    run_sort(state, league_players(), get_player_statistic_comparator(511), 0);
}
BENCHMARK(BM_SortPlayersByHomeRuns)->Unit(benchmark::kMillisecond);

// The rated league in a loaded world whose current ratings show on 20-80,
// so each comparison converts two ratings to their shown steps.
std::vector<void *> rated_players()
{
    static DATABASE database("SortBench.lg");
    static SORTING_LEAGUE league(10000);
    // The missing world marks the first call; later calls reuse the filled league. This league is
    // separate from the one in league_players, whose records stay unrated.
    if (!database.world) {
        database.world = std::make_unique<WORLD>(&database);
        database.world->player_ratings_scale = static_cast<uint8_t>(RATING_SCALE::TWENTY_TO_EIGHTY);
        fill_sort_ratings(&league);
    }
    app_state.database = &database;
    std::vector<void *> records;
    for (const auto &player : league.players)
        records.push_back(player.get());
    return records;
}

void BM_SortPlayersByContactColumn(benchmark::State &state)
{
    // The column is passed as one less than its number, so 101 goes in as 100.
    run_sort(state, rated_players(), get_player_sort_column(101 - 1).compare, 0);
}
BENCHMARK(BM_SortPlayersByContactColumn)->Unit(benchmark::kMillisecond);

void BM_SortPlayersBySalaryColumn(benchmark::State &state)
{
    run_sort(state, rated_players(), get_player_sort_column(801 - 1).compare, 0);
}
BENCHMARK(BM_SortPlayersBySalaryColumn)->Unit(benchmark::kMillisecond);

void BM_SortCoachesByName(benchmark::State &state)
{
    // A hex escape swallows any hex digits that follow it, so a name with a letter from a to f
    // right after the accented one needs its literal split in two.
    static const char *const first_names[] = {"Al", "\xC9mile", "Jos\xE9", "Bj\xF6rn", "Zoe", "ian"};
    static const char *const last_names[] = {"Baker", "M\xFCller", "Pena", "\xC1lvarez", "O'Neil", "lee"};
    std::vector<std::unique_ptr<PERSON_NAME>> names;
    // First names land at 0 to 5 and last names at 6 to 11, which the draws below rely on.
    for (const char *const *set : {first_names, last_names})
        for (int i = 0; i < 6; ++i) {
            names.push_back(std::make_unique<PERSON_NAME>());
            names.back()->set_text(set[i]);
        }
    std::vector<std::unique_ptr<COACH>> coaches;
    std::vector<void *> records;
    std::mt19937 random(11);
    // Six first and six last names make 36 pairs, so about 139 of the 5,000 coaches share each
    // full name and equal names are common.
    for (int i = 0; i < 5000; ++i) {
        coaches.push_back(std::make_unique<COACH>());
        coaches.back()->player_id = i + 1;
        // The coaches are given raw pointers into names, which is declared first and therefore
        // destroyed after them.
        coaches.back()->set_first_name_entry(names[random() % 6].get());
        coaches.back()->set_last_name_entry(names[6 + random() % 6].get());
        records.push_back(coaches.back().get());
    }
    run_sort(state, records, compare_coaches_by_name, 0);
}
BENCHMARK(BM_SortCoachesByName)->Unit(benchmark::kMillisecond);

}   // namespace
