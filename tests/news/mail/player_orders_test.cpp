// player_orders_test.cpp - the tie-breaks of the scouted-ability and
// overall-rating orders.
#include "news/mail/player_orders.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/people/player.h"

TEST(PlayerOrders, ScoutedAbilityBreaksTiesDownToTheHigherId)
{
    PLAYER players[5];
    for (int i = 0; i < 5; ++i)
        players[i].player_id = i + 1;
    std::vector<SCOUTED_PLAYER> entries = {
        {&players[0], 0, 0, 80},    // unscouted, however good, sorts last
        {&players[1], 55, 60, 40},
        {&players[2], 55, 60, 45},  // the better potential rating
        {&players[3], 55, 65, 20},  // the better potential score
        {&players[4], 55, 60, 40},  // equal to player 2 but for the higher id
    };
    sort_by_scouted_ability(&entries);
    std::vector<int32_t> order;
    for (const SCOUTED_PLAYER &entry : entries)
        order.push_back(entry.player->player_id);
    EXPECT_EQ(order, (std::vector<int32_t>{4, 3, 5, 2, 1}));
    EXPECT_EQ(compare_scouted_ability(entries[0], entries[0]), 0);
}

TEST(PlayerOrders, OverallRatingThenTheHigherId)
{
    PLAYER a;
    PLAYER b;
    a.player_id = 1;
    b.player_id = 2;
    EXPECT_LT(compare_overall_rating({&a, 60}, {&b, 50}), 0);
    EXPECT_GT(compare_overall_rating({&a, 50}, {&b, 50}), 0);
    EXPECT_EQ(find_best_by_overall_rating({}), nullptr);
}
