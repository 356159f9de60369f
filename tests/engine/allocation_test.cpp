// allocation_test.cpp - a background game's plate appearances allocate
// nothing once the first inning has set the game's storage up, in a league
// whose players have played before and that keeps no plate-appearance
// records. This
// program's global operator new (every plain and nothrow form, with the
// matching deletes) counts its calls while a test asks it to.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/game_step.h"
#include "model/leagues/record_book.h"
#include "support/engine_league.h"
#include "utilities/game_random.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<int64_t> counted{0};

}   // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void *operator new(size_t size)
{
    if (counting.load(std::memory_order_relaxed))
        counted.fetch_add(1, std::memory_order_relaxed);
    if (void *memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void *operator new[](size_t size)
{
    return operator new(size);
}

void *operator new(size_t size, const std::nothrow_t &) noexcept
{
    if (counting.load(std::memory_order_relaxed))
        counted.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}

void *operator new[](size_t size, const std::nothrow_t &tag) noexcept
{
    return operator new(size, tag);
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete[](void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void *memory, size_t) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, const std::nothrow_t &) noexcept
{
    std::free(memory);
}

void operator delete[](void *memory, const std::nothrow_t &) noexcept
{
    std::free(memory);
}

#pragma GCC diagnostic pop

namespace {

// A league past its first games: every player has his season lines and
// every single-game list holds its 25 entries, so a performance takes the
// place of the last one.
class EngineAllocations : public EngineLeagueFixture {
protected:
    void fill_record_books()
    {
        std::vector<RECORD_BOOK *> books = {&league->record_books[0], &league->record_books[1]};
        for (int32_t id : {AWAY_TEAM, HOME_TEAM})
            books.push_back(&database.get_team(id)->record_book);
        for (RECORD_BOOK *book : books)
            for (int list = 0; list < RECORD_BOOK_LISTS; ++list)
                for (int entry = 0; entry < RECORD_BOOK_LIST_LIMIT; ++entry)
                    book->get_list(list)->add(std::make_unique<RECORD_BOOK_ENTRY>());
    }

    // The game before leaves the starters rested and first in the rotation
    // again, so that the next game's players, its starters too, meet the
    // same opponents' hands and have every split line already.
    void play_whole_game(SCHEDULED_GAME *scheduled, GAME_OPTIONS *options)
    {
        GAME first(scheduled, options);
        first.restore_fatigue = 1;
        ASSERT_TRUE(prepare_game(&first));
        start_game(&first);
        for (int steps = 0; !first.game_over && steps < 100000; ++steps)
            step_game(&first, 0);
        finish_game(&first);
        for (int32_t id : {AWAY_TEAM, HOME_TEAM})
            database.get_team(id)->pitching_staff.next_starter = 1;
    }
};

TEST_F(EngineAllocations, PlateAppearancesAfterTheFirstInningAllocateNothing)
{
    counting = true;
    ::operator delete(::operator new(16));   // the counter itself works
    counting = false;
    ASSERT_EQ(counted.exchange(0), 1);
    set_game_random_seed(1913);
    fill_record_books();
    league->stats_detail = 1;   // plate-appearance records are not kept
    GAME_OPTIONS options;
    play_whole_game(game, &options);   // every player has his season lines
    SCHEDULED_GAME *second = &add_game(GT_REGULAR, 6, 16);
    GAME game_played(second, &options);
    ASSERT_TRUE(prepare_game(&game_played));
    start_game(&game_played);
    while (!game_played.game_over && second->innings < 2)
        step_game(&game_played, 0);
    int steps = 0;
    counting = true;
    while (!game_played.game_over && steps < 100000) {
        step_game(&game_played, 0);
        ++steps;
    }
    counting = false;
    EXPECT_TRUE(game_played.game_over);
    EXPECT_GT(steps, 40);
    EXPECT_EQ(counted.load(), 0);
}

}   // namespace
