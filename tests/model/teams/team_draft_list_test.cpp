// team_draft_list_test.cpp - the team's draft rankings by round: placing,
// swapping, removing, copying, compacting and clearing.
#include "model/teams/team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// (position, player) of a round, by position.
std::vector<std::pair<int32_t, int32_t>> ranking(const TEAM &team, int32_t round)
{
    // Sorting makes the result independent of the order in which entries are stored. Two players
    // on one position would both appear, so a position taken twice fails the comparison.
    std::vector<std::pair<int32_t, int32_t>> places;
    for (int32_t i = 0; i < team.draft_lists.count(); ++i) {
        const DRAFT_LIST *entry = team.draft_lists.get(i);
        if (entry->list_number == round)
            places.emplace_back(entry->position, entry->player_id);
    }
    std::sort(places.begin(), places.end());
    return places;
}

using RANKING = std::vector<std::pair<int32_t, int32_t>>;

} // namespace

TEST(TeamDraftList, PlacingMovesThePlayerWithinHisRoundAndTakesThePosition)
{
    TEAM team;
    team.set_draft_list_player(11, 3, 1, 0);
    team.set_draft_list_player(12, 3, 5, 0);
    team.set_draft_list_player(11, 2, 4, 0);
    // He gives up position 1 and the player at 5 drops out of the round, while his own entry in
    // round 2 is untouched.
    team.set_draft_list_player(11, 3, 5, 0);   // from position 1 onto 12's place
    EXPECT_EQ(ranking(team, 3), (RANKING{{5, 11}}));
    EXPECT_EQ(ranking(team, 2), (RANKING{{4, 11}}));
    // Round 0 with a count of 3 means rounds 1 to 3, and position 0 means the first free place.
    team.set_draft_list_player(13, 0, 0, 3);   // the first free place of every round
    EXPECT_EQ(ranking(team, 1), (RANKING{{1, 13}}));
    EXPECT_EQ(ranking(team, 2), (RANKING{{1, 13}, {4, 11}}));
    EXPECT_EQ(ranking(team, 3), (RANKING{{1, 13}, {5, 11}}));
    team.set_draft_list_player(13, 0, 0, 3);   // listed everywhere already
    // One entry in round 1 and two each in rounds 2 and 3.
    EXPECT_EQ(team.draft_lists.count(), 5);
}

TEST(TeamDraftList, SwapsRemovalsCopiesAndCompaction)
{
    TEAM team;
    for (int32_t position = 1; position <= 4; ++position)
        team.set_draft_list_player(20 + position, 1, position, 0);
    // Marks player 21, so the flag can be followed from position 1 through the swap to 4 and the
    // compaction to 3.
    team.draft_lists.get(0)->flag = 1;
    team.swap_draft_list_positions(1, 1, 4);
    EXPECT_EQ(ranking(team, 1), (RANKING{{1, 24}, {2, 22}, {3, 23}, {4, 21}}));
    team.swap_draft_list_positions(1, 1, 9);   // no entry at 9: nothing changes
    EXPECT_EQ(ranking(team, 1), (RANKING{{1, 24}, {2, 22}, {3, 23}, {4, 21}}));
    EXPECT_EQ(team.find_draft_list_entry(1, 4)->player_id, 21);
    EXPECT_EQ(team.find_draft_list_entry(2, 4), nullptr);

    // Leaves positions 1, 3 and 4 taken; compacting then moves 23 to 2 and 21 to 3 with their
    // order kept.
    team.remove_draft_list_entry(1, 2);
    EXPECT_TRUE(team.has_draft_list_position_from(1, 4));
    EXPECT_FALSE(team.has_draft_list_position_from(1, 5));
    team.compact_draft_list_round(1);
    EXPECT_EQ(ranking(team, 1), (RANKING{{1, 24}, {2, 23}, {3, 21}}));

    // An entry the copy has to replace, not merge with.
    team.set_draft_list_player(30, 2, 7, 0);
    team.copy_draft_list_round(1, 2);
    EXPECT_EQ(ranking(team, 2), ranking(team, 1));
    EXPECT_EQ(team.find_draft_list_entry(2, 3)->flag, 1);   // the flag goes with the copy
    // A round copied onto itself must survive; clearing the target first would empty it.
    team.copy_draft_list_round(2, 2);
    EXPECT_EQ(ranking(team, 2), ranking(team, 1));

    team.remove_player_from_draft_lists(21);
    EXPECT_EQ(team.find_draft_list_entry(1, 3), nullptr);
    EXPECT_EQ(team.find_draft_list_entry(2, 3), nullptr);
    team.clear_draft_list_round(2);
    EXPECT_TRUE(ranking(team, 2).empty());
    EXPECT_EQ(ranking(team, 1).size(), 2u);
    // Round 0 clears all rounds.
    team.clear_draft_list_round(0);
    EXPECT_EQ(team.draft_lists.count(), 0);
}
