// stat_line_pool_test.cpp - the statistics lines' pool: a line deleted gives
// its block to the next line, which starts as a new line does; thousands of
// lines cost a few slabs, taken again without a new one once given back;
// slabs wholly free go back when asked; and a block of another size is the
// heap's.
#include "model/people/stat_line_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "model/people/at_bat_lines.h"
#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"

namespace {

template <typename LINE> void expect_reused_block_starts_fresh(void (*fill)(LINE &), bool (*is_fresh)(const LINE &))
{
    auto line = std::make_unique<LINE>();
    fill(*line);
    const void *block = line.get();
    line.reset();
    auto next = std::make_unique<LINE>();
    if (STAT_LINE_POOL::pools_blocks()) {
        EXPECT_EQ(next.get(), block);
    }
    EXPECT_TRUE(is_fresh(*next));
}

TEST(StatLinePool, TheNextLineTakesTheFreedBlockAndStartsAtZero)
{
    expect_reused_block_starts_fresh<BASIC_BATTING_STATS>(
        [](BASIC_BATTING_STATS &line) { line.game_id = 77; line.h = 3; line.hr = 1; line.year = 1990; },
        [](const BASIC_BATTING_STATS &line) { return line.game_id == 0 && line.h == 0 && line.hr == 0 && line.year == 0; });
    expect_reused_block_starts_fresh<BASIC_PITCHING_STATS>(
        [](BASIC_PITCHING_STATS &line) { line.game_id = 77; line.ip = 9; line.k = 9; },
        [](const BASIC_PITCHING_STATS &line) { return line.game_id == 0 && line.ip == 0 && line.k == 0; });
    expect_reused_block_starts_fresh<BASIC_FIELDING_STATS>(
        [](BASIC_FIELDING_STATS &line) { line.po = 12; line.position = 6; },
        [](const BASIC_FIELDING_STATS &line) { return line.po == 0 && line.position == 0; });
    expect_reused_block_starts_fresh<SHORT_BATTING_STATS>(
        [](SHORT_BATTING_STATS &line) { line.game_id = 77; line.result = 9; line.inning = 4; },
        [](const SHORT_BATTING_STATS &line) { return line.game_id == 0 && line.result == 0 && line.inning == 0; });
}

TEST(StatLinePool, ThousandsOfLinesTakeAFewSlabsAndAreTakenAgainWithoutANewOne)
{
    if (!STAT_LINE_POOL::pools_blocks())
        GTEST_SKIP() << "the sanitizer build gives every line its own heap block";
    STAT_LINE_POOL pool(sizeof(SHORT_BATTING_STATS));
    constexpr int LINES = 20000;
    std::vector<void *> blocks;
    for (int i = 0; i < LINES; ++i)
        blocks.push_back(pool.take(sizeof(SHORT_BATTING_STATS)));
    const std::set<void *> distinct(blocks.begin(), blocks.end());
    EXPECT_EQ(distinct.size(), blocks.size());
    for (void *block : blocks)
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
    const std::size_t slabs = pool.slab_count();
    EXPECT_GE(slabs, 2u);
    EXPECT_LE(slabs, static_cast<std::size_t>(LINES / 100));

    for (void *block : blocks)
        pool.give_back(block, sizeof(SHORT_BATTING_STATS));
    const std::size_t free_after = pool.free_count();
    EXPECT_GE(free_after, static_cast<std::size_t>(LINES));
    for (int i = 0; i < LINES; ++i)
        blocks[static_cast<std::size_t>(i)] = pool.take(sizeof(SHORT_BATTING_STATS));
    EXPECT_EQ(pool.slab_count(), slabs);
    EXPECT_EQ(pool.free_count(), free_after - LINES);
    for (void *block : blocks)
        pool.give_back(block, sizeof(SHORT_BATTING_STATS));
}

// Which block each line gets decides where the season's lines lie, and the
// order is part of what the year's runs repeat: a new slab from its start,
// then the last given back first.
TEST(StatLinePool, ANewSlabGoesOutFromItsStartAndTheLastGivenBackGoesOutFirst)
{
    if (!STAT_LINE_POOL::pools_blocks())
        GTEST_SKIP() << "the sanitizer build gives every line its own heap block";
    STAT_LINE_POOL pool(40);
    const std::size_t step = (40 + alignof(std::max_align_t) - 1) / alignof(std::max_align_t)
                             * alignof(std::max_align_t);
    std::vector<unsigned char *> first_slab;
    first_slab.push_back(static_cast<unsigned char *>(pool.take(40)));
    const std::size_t per_slab = pool.free_count() + 1;
    for (std::size_t i = 1; i < per_slab; ++i)
        first_slab.push_back(static_cast<unsigned char *>(pool.take(40)));
    for (std::size_t i = 1; i < per_slab; ++i)
        EXPECT_EQ(first_slab[i], first_slab[0] + i * step) << i;
    EXPECT_EQ(pool.free_count(), 0u);
    EXPECT_EQ(pool.slab_count(), 1u);

    // Given back out of order, taken again newest first; then a new slab.
    const std::vector<std::size_t> given = {5, 0, per_slab - 1, 2};
    for (std::size_t at : given)
        pool.give_back(first_slab[at], 40);
    for (auto at = given.rbegin(); at != given.rend(); ++at)
        EXPECT_EQ(pool.take(40), first_slab[*at]);
    auto *second_start = static_cast<unsigned char *>(pool.take(40));
    EXPECT_EQ(pool.slab_count(), 2u);
    EXPECT_EQ(pool.take(40), second_start + step);
}

// A test season gives back every line it made: the slabs left wholly free
// go back to the heap, the blocks free in slabs still in use keep their
// order, and a pool that is gone is no longer asked.
TEST(StatLinePool, SlabsWhollyFreeGoBackAndTheOtherFreeBlocksKeepTheirOrder)
{
    if (!STAT_LINE_POOL::pools_blocks())
        GTEST_SKIP() << "the sanitizer build gives every line its own heap block";
    {
        STAT_LINE_POOL gone(24);
        gone.give_back(gone.take(24), 24);
    }
    STAT_LINE_POOL pool(40);
    std::vector<void *> blocks{pool.take(40)};
    const std::size_t per_slab = pool.free_count() + 1;
    while (blocks.size() < 3 * per_slab)
        blocks.push_back(pool.take(40));
    ASSERT_EQ(pool.slab_count(), 3u);
    ASSERT_EQ(pool.free_count(), 0u);
    // The middle slab (the blocks in take order), then two of the first.
    for (std::size_t i = per_slab; i < 2 * per_slab; ++i)
        pool.give_back(blocks[i], 40);
    pool.give_back(blocks[3], 40);
    pool.give_back(blocks[1], 40);
    release_free_stat_line_slabs();
    EXPECT_EQ(pool.slab_count(), 2u);
    EXPECT_EQ(pool.free_count(), 2u);
    EXPECT_EQ(pool.take(40), blocks[1]);
    EXPECT_EQ(pool.take(40), blocks[3]);
    pool.take(40);
    EXPECT_EQ(pool.slab_count(), 3u);
    // Nothing wholly free: nothing goes.
    pool.release_free_slabs();
    EXPECT_EQ(pool.slab_count(), 3u);
    EXPECT_EQ(pool.free_count(), per_slab - 1);
}

// A line class's pool packs its blocks at the class's own alignment: the
// 72-byte batting line takes 72 bytes, not the heap's 80.
TEST(StatLinePool, BlocksKeepTheAlignmentAsked)
{
    if (!STAT_LINE_POOL::pools_blocks())
        GTEST_SKIP() << "the sanitizer build gives every line its own heap block";
    const struct {
        std::size_t size, alignment, step;
    } cases[] = {{72, 8, 72}, {68, 8, 72}, {72, 16, 80}, {4, 1, sizeof(void *)}, {40, alignof(BASIC_BATTING_STATS), 40}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " at " << c.alignment);
        STAT_LINE_POOL pool(c.size, c.alignment);
        auto *first = static_cast<unsigned char *>(pool.take(c.size));
        auto *second = static_cast<unsigned char *>(pool.take(c.size));
        EXPECT_EQ(static_cast<std::size_t>(second - first), c.step);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first) % alignof(std::max_align_t), 0u);   // a slab's start
        pool.give_back(first, c.size);
        pool.give_back(second, c.size);
    }
}

TEST(StatLinePool, ABlockLargerThanThePoolsIsTheHeaps)
{
    STAT_LINE_POOL pool(16);
    void *small = pool.take(8);
    const std::size_t free_before = pool.free_count();
    const std::size_t slabs_before = pool.slab_count();
    void *large = pool.take(4096);
    static_cast<unsigned char *>(large)[4095] = 1;   // the whole block is usable
    EXPECT_EQ(pool.free_count(), free_before);
    EXPECT_EQ(pool.slab_count(), slabs_before);
    pool.give_back(large, 4096);
    EXPECT_EQ(pool.free_count(), free_before);
    pool.give_back(small, 8);
    pool.give_back(nullptr, 8);
    if (STAT_LINE_POOL::pools_blocks()) {
        EXPECT_EQ(pool.free_count(), free_before + 1);
    }
}

} // namespace
