// record_book_bench.cpp - what entering a game performance into a full
// record-book list costs, per entry, with a count of allocations (there
// should be none: the entry takes the place of the one that falls off), one
// entering at the top, and what turning one away below a full list's last
// costs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "allocation_counter.h"
#include "model/leagues/record_book.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"

namespace {

constexpr int32_t ENTRIES_PER_PASS = 1000;

void BM_PerformanceIntoAFullList(benchmark::State &state)
{
    RECORD_BOOK book;
    PLAYER player;
    player.team_id = 3;
    SCHEDULED_GAME game;
    game.game_type = GT_REGULAR;
    game.innings = 9;
    bool record = false;
    bool tie = false;
    int32_t next_game = 1;
    auto pass = [&] {
        for (int32_t i = 0; i < ENTRIES_PER_PASS; ++i) {
            player.player_id = 1 + next_game % 40;
            game.game_id = next_game++;
            benchmark::DoNotOptimize(book.add_performance(player, RECORD_STATISTIC::HITS,
                                                          static_cast<int16_t>(2 + next_game % 5), game, &record,
                                                          &tie));
        }
    };
    pass();   // fills the list to its 25 entries
    const int64_t before = allocations_so_far();
    pass();
    const double allocations_per_pass = static_cast<double>(allocations_so_far() - before);
    int64_t entries = 0;
    for (auto _ : state) {
        pass();
        entries += ENTRIES_PER_PASS;
    }
    state.SetItemsProcessed(entries);
    state.counters["allocations_per_pass"] = allocations_per_pass;
    if (allocations_per_pass > 0)
        state.SkipWithError("entering into a full list allocated");
}
BENCHMARK(BM_PerformanceIntoAFullList);

// A performance above every entry of a full list: it goes in at the top,
// the 24 below it move down one place and the last falls off (a player's
// rising count in a game, or a new record, moves as far).
void BM_PerformancesEnterAtTheTop(benchmark::State &state)
{
    constexpr int16_t HIGHEST = 30000;
    RECORD_BOOK book;
    PLAYER player;
    player.team_id = 3;
    SCHEDULED_GAME game;
    game.game_type = GT_REGULAR;
    game.innings = 9;
    bool record = false;
    bool tie = false;
    int16_t value = 0;
    int64_t entries = 0;
    for (auto _ : state) {
        for (int32_t i = 0; i < ENTRIES_PER_PASS; ++i) {
            if (value == HIGHEST) {
                book.clear();
                value = 0;
            }
            ++value;
            player.player_id = 1 + value % 40;
            game.game_id = value;
            benchmark::DoNotOptimize(
                book.add_performance(player, RECORD_STATISTIC::HITS, value, game, &record, &tie));
        }
        entries += ENTRIES_PER_PASS;
    }
    state.SetItemsProcessed(entries);
}
BENCHMARK(BM_PerformancesEnterAtTheTop);

// The common answer in a game: a performance below a full list's last, in
// one of many books (a league's teams and sub-leagues), each asked about
// each statistic in turn, so the books are not all in the cache.
void BM_PerformancesBelowFullLists(benchmark::State &state)
{
    constexpr int BOOKS = 32;
    std::vector<std::unique_ptr<RECORD_BOOK>> books;
    PLAYER player;
    player.team_id = 3;
    SCHEDULED_GAME game;
    game.game_type = GT_REGULAR;
    game.innings = 9;
    bool record = false;
    bool tie = false;
    for (int b = 0; b < BOOKS; ++b) {
        books.push_back(std::make_unique<RECORD_BOOK>());
        for (int statistic = 0; statistic < RECORD_BOOK_STATISTICS; ++statistic)
            for (int32_t entry = 0; entry < RECORD_BOOK_LIST_LIMIT; ++entry) {
                player.player_id = 1 + entry;
                game.game_id = 1 + entry;
                books.back()->add_performance(player, static_cast<RECORD_STATISTIC>(statistic), 5, game, &record,
                                              &tie);
            }
    }
    game.game_id = 1000;
    int64_t asked = 0;
    for (auto _ : state) {
        for (int statistic = 0; statistic < RECORD_BOOK_STATISTICS; ++statistic)
            for (const std::unique_ptr<RECORD_BOOK> &book : books)
                benchmark::DoNotOptimize(book->add_performance(player, static_cast<RECORD_STATISTIC>(statistic), 3,
                                                               game, &record, &tie));
        asked += RECORD_BOOK_STATISTICS * BOOKS;
    }
    state.SetItemsProcessed(asked);
}
BENCHMARK(BM_PerformancesBelowFullLists);

} // namespace
