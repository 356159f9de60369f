// appearance_store_test.cpp - the game's store of plate-appearance records:
// a record handed out stays where it is while the store grows, each comes
// out cleared, and the next game's store takes the last one's blocks whole.
#include "engine/appearance_store.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

constexpr int PAST_TWO_BLOCKS = 2 * APPEARANCE_STORE::BLOCK_SIZE + 3;

// Hands out count records, checking each comes out cleared, and marks each
// with its place in the run.
std::vector<SHORT_BATTING_STATS *> take_marked(APPEARANCE_STORE &store, int count)
{
    std::vector<SHORT_BATTING_STATS *> handed;
    for (int i = 0; i < count; ++i) {
        SHORT_BATTING_STATS *record = store.acquire();
        EXPECT_NE(record, nullptr);
        if (!record)
            break;
        EXPECT_EQ(record->game_id, 0) << i;
        EXPECT_EQ(record->result, 0) << i;
        EXPECT_EQ(record->player_id, 0) << i;
        record->game_id = 1000 + i;
        record->result = static_cast<uint8_t>(1 + i % 11);
        handed.push_back(record);
    }
    return handed;
}

void expect_kept(const std::vector<SHORT_BATTING_STATS *> &handed)
{
    EXPECT_EQ(std::set<SHORT_BATTING_STATS *>(handed.begin(), handed.end()).size(), handed.size());
    for (size_t i = 0; i < handed.size(); ++i) {
        EXPECT_EQ(handed[i]->game_id, static_cast<int32_t>(1000 + i)) << i;
        EXPECT_EQ(handed[i]->result, 1 + i % 11) << i;
    }
}

// A game past two blocks, a reset within the same store, then a next game's
// store on the blocks the first left: the runs keep their places and marks,
// and the second store's records are the first's, across every block.
TEST(AppearanceStore, RecordsKeepTheirPlacesAcrossBlocksAndStores)
{
    std::vector<SHORT_BATTING_STATS *> first_game;
    {
        APPEARANCE_STORE store;
        first_game = take_marked(store, PAST_TWO_BLOCKS);
        EXPECT_EQ(store.count_in_use(), PAST_TWO_BLOCKS);
        expect_kept(first_game);
        store.reset();
        const std::vector<SHORT_BATTING_STATS *> again = take_marked(store, 5);
        expect_kept(again);
        EXPECT_EQ(again.front(), first_game.front());
        // The records past the reset's run still hold the first run's marks.
        EXPECT_EQ(first_game.back()->game_id, 1000 + PAST_TWO_BLOCKS - 1);
    }
    APPEARANCE_STORE next;
    const std::vector<SHORT_BATTING_STATS *> second_game = take_marked(next, PAST_TWO_BLOCKS + 600);
    expect_kept(second_game);
    for (int i = 0; i < PAST_TWO_BLOCKS; ++i)
        EXPECT_EQ(second_game[i], first_game[i]) << i;
}

}   // namespace
