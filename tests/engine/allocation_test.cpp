// allocation_test.cpp - a background game's plate appearances allocate
// nothing once the first inning has set the game's storage up. This
// program's global operator new (every plain and nothrow form, with the
// matching deletes) counts its calls while a test asks it to.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/game_step.h"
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

class EngineAllocations : public EngineLeagueFixture {};

TEST_F(EngineAllocations, PlateAppearancesAfterTheFirstInningAllocateNothing)
{
    counting = true;
    ::operator delete(::operator new(16));   // the counter itself works
    counting = false;
    ASSERT_EQ(counted.exchange(0), 1);
    set_game_random_seed(1913);
    GAME_OPTIONS options;
    GAME game_played(game, &options);
    ASSERT_TRUE(prepare_game(&game_played));
    start_game(&game_played);
    while (!game_played.game_over && game->innings < 2)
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
