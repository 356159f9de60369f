// roster_id_set_test.cpp - a roster list's walk passes over empty blocks
// yet finds every filled slot (and every id above 0), in slot order,
// wherever it sits.
#include "ai/organization/roster_id_set.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/teams/team.h"

namespace {

// Checks the walks over a roster list, and the sorted id set built from one, against lists filled
// at awkward places. The cases sit around blocks of eight slots: at their edges, in blocks holding
// only a negative id, and in a tail too short for a whole block. Each is compared with a plain
// slot-by-slot walk.
struct LISTED_CASE {
    const char *name;
    size_t count;                                 // slots walked
    std::vector<std::pair<size_t, int32_t>> set;  // slot, id
};

TEST(ForEachListedId, FindsEveryFilledSlotAndIdAboveZeroInSlotOrder)
{
    const LISTED_CASE cases[] = {
        {"empty list", TEAM_ROSTER_SLOTS, {}},
        {"first and last slot", TEAM_ROSTER_SLOTS, {{0, 7}, {TEAM_ROSTER_SLOTS - 1, 3}}},
        {"a block's last slot", TEAM_ROSTER_SLOTS, {{15, 42}, {16, 41}}},
        {"a block of only a negative id", TEAM_ROSTER_SLOTS, {{9, -5}, {40, 12}}},
        {"negatives beside ids", TEAM_ROSTER_SLOTS, {{24, -1}, {25, 8}, {31, -9}}},
        {"the tail after the last whole block", 13, {{3, 1}, {8, 2}, {12, 9}}},
        {"a list shorter than a block", 5, {{0, 4}, {4, 6}}},
    };
    for (const LISTED_CASE &c : cases) {
        SCOPED_TRACE(c.name);
        int32_t list[TEAM_ROSTER_SLOTS] = {};
        std::vector<int32_t> expected;
        std::vector<std::pair<size_t, int32_t>> expected_filled;
        for (const auto &[slot, id] : c.set)
            list[slot] = id;
        // The two walks differ on negative ids: the first expectation takes ids above 0, the
        // second any slot that is not 0. Slots from count onwards are ignored.
        for (size_t slot = 0; slot < c.count; ++slot) {
            if (list[slot] > 0)
                expected.push_back(list[slot]);
            if (list[slot] != 0)
                expected_filled.emplace_back(slot, list[slot]);
        }
        std::vector<int32_t> found;
        for_each_listed_id(list, c.count, [&found](int32_t id) { found.push_back(id); });
        EXPECT_EQ(found, expected);
        std::vector<std::pair<size_t, int32_t>> filled;   // a negative id is a filled slot too
        for_each_filled_slot(list, c.count, [&filled](size_t slot, int32_t id) { filled.emplace_back(slot, id); });
        EXPECT_EQ(filled, expected_filled);
    }
}

TEST(SortedRosterIds, HoldsTheIdsOfEveryBlockAndNoOther)
{
    int32_t list[TEAM_ROSTER_SLOTS] = {};
    // Slots 7 and 8 lie on either side of a block edge, with the same number in opposite signs.
    list[7] = 30;
    list[8] = -30;
    list[TEAM_ROSTER_SLOTS - 1] = 10;
    const SORTED_ROSTER_IDS ids(list);
    EXPECT_TRUE(ids.holds(30));
    EXPECT_TRUE(ids.holds(10));
    EXPECT_FALSE(ids.holds(-30));
    // Empty slots hold 0, so the set must leave them out or it would claim an id that names
    // nobody.
    EXPECT_FALSE(ids.holds(0));
}

}   // namespace
