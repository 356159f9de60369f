// roster_id_set_test.cpp - a roster list's walk passes over empty blocks
// yet finds every filled slot (and every id above 0), in slot order,
// wherever it sits; the organisation's id set answers each id its lists;
// a team's kept sorted lists follow their lists.
#include "model/teams/roster_id_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "model/teams/team.h"

namespace {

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
    list[7] = 30;
    list[8] = -30;
    list[TEAM_ROSTER_SLOTS - 1] = 10;
    const SORTED_ROSTER_IDS ids(list);
    EXPECT_TRUE(ids.holds(30));
    EXPECT_TRUE(ids.holds(10));
    EXPECT_FALSE(ids.holds(-30));
    EXPECT_FALSE(ids.holds(0));
}

TEST(SortedRosterIds, AnIdSharingAListedIdsMarkIsHeldOnlyIfListed)
{
    // 5, 1029 and 2053 share a mark, as do 64 and 1088 with 0 and 1024.
    int32_t list[TEAM_ROSTER_SLOTS] = {};
    list[0] = 1029;
    list[3] = 64;
    list[4] = 1024;
    list[TEAM_ROSTER_SLOTS - 1] = 7;
    const SORTED_ROSTER_IDS ids(list);
    for (int32_t id : {5, 1029, 2053, 64, 1088, 0, 1024, 2048, 7, 8, -5, -1024, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(ids.holds(id), std::find(std::begin(list), std::end(list), id) != std::end(list) && id > 0);
    }
    SORTED_ROSTER_IDS none;
    EXPECT_FALSE(none.holds(1029));
}

struct LISTS_CASE {
    const char *name;
    uint8_t gathered;
    std::vector<int32_t> active;
    std::vector<int32_t> forty_man;
    std::vector<int32_t> disabled;
};

// Ids first, first + step, ... : with a step of 1 neighbours, with a large
// one ids spread over the whole range.
std::vector<int32_t> run_of(int count, int32_t first, int32_t step)
{
    std::vector<int32_t> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(first + i * step);
    return ids;
}

std::vector<int32_t> joined(std::vector<int32_t> a, const std::vector<int32_t> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every id listed answers each list it is on and no other, whether the set
// holds a few or more than its own slots do; an id not listed, 0 or
// negative answers none.
TEST(RosterIdSet, AnswersEachListedIdItsListsAndAnyOtherIdNone)
{
    constexpr int32_t TOP = std::numeric_limits<int32_t>::max();
    constexpr uint8_t ALL = ROSTER_ID_SET::ACTIVE | ROSTER_ID_SET::FORTY_MAN | ROSTER_ID_SET::DISABLED;
    const LISTS_CASE cases[] = {
        {"a usual organisation", ALL, joined(run_of(26, 1000, 1), {-1000, 1003}),
         joined(run_of(20, 1000, 1), run_of(20, 5000, 7919)), {1001, 5000, 90001, 90002, -7}},
        {"one id on every list", ALL, {42}, {42}, {42}},
        {"ids at the top of the range", ALL, {TOP, TOP - 1}, {TOP - 256}, {TOP}},
        {"every slot of every list filled", ALL, run_of(TEAM_ROSTER_SLOTS, 1, 256),
         run_of(TEAM_ROSTER_SLOTS, 100000, 1), run_of(TEAM_ROSTER_SLOTS, 7, 1048573)},
        {"only the disabled lists gathered", ROSTER_ID_SET::DISABLED, run_of(30, 1, 1), run_of(40, 1, 1),
         {3, 70, 9000}},
        {"the active roster and the own disabled list", ROSTER_ID_SET::ACTIVE | ROSTER_ID_SET::OWN_DISABLED,
         joined(run_of(25, 1000, 1), {1030}), run_of(40, 1000, 1), {1030, 1031, 1024}},
        {"every kind, the own disabled list too", ALL | ROSTER_ID_SET::OWN_DISABLED, run_of(26, 1000, 1),
         run_of(40, 1000, 1), {1001, 77}},
        // None, the most ids the set's own slots take and one past them.
        {"no id on any list", ALL, {}, {}, {}},
        {"as many ids as the set's own slots hold", ALL, run_of(100, 1, 1), run_of(20, 300, 3),
         run_of(8, 1000, 1)},
        {"one id past the set's own slots", ALL, run_of(100, 1, 1), run_of(20, 300, 3), run_of(9, 1000, 1)},
    };
    for (const LISTS_CASE &c : cases) {
        SCOPED_TRACE(c.name);
        TEAM team;
        const std::pair<int32_t(*)[TEAM_ROSTER_SLOTS], const std::vector<int32_t> *> lists[] = {
            {&team.active_roster, &c.active}, {&team.roster_40_man, &c.forty_man}, {&team.disabled_list, &c.disabled}};
        for (const auto &[list, ids] : lists) {
            ASSERT_LE(ids->size(), size_t{TEAM_ROSTER_SLOTS});
            std::copy(ids->begin(), ids->end(), *list);
        }
        const ROSTER_ID_SET set(team, c.gathered);
        const auto expected = [&](int32_t id) {
            uint8_t held = 0;
            // A lone team's disabled list is its organisation's and its own.
            const uint8_t kinds[] = {ROSTER_ID_SET::ACTIVE, ROSTER_ID_SET::FORTY_MAN, ROSTER_ID_SET::DISABLED,
                                     ROSTER_ID_SET::OWN_DISABLED};
            for (int kind = 0; kind < 4; ++kind) {
                const std::vector<int32_t> &ids = *lists[kind < 3 ? kind : 2].second;
                if ((c.gathered & kinds[kind]) && id > 0 && std::find(ids.begin(), ids.end(), id) != ids.end())
                    held |= kinds[kind];
            }
            return held;
        };
        std::vector<int32_t> asked = {0, -1, -TOP, 1, 2, TOP, TOP - 2, 999, 90003, 1000 + 26};
        for (const auto &[list, ids] : lists)
            for (int32_t id : *ids)
                for (int64_t near : {int64_t{id}, int64_t{id} - 1, int64_t{id} + 1, -int64_t{id}})
                    if (near >= -TOP && near <= TOP)
                        asked.push_back(static_cast<int32_t>(near));
        for (int32_t id : asked)
            ASSERT_EQ(set.lists_of(id), expected(id)) << "id " << id;
    }
}

// The team's kept sorted lists follow every change of the list they were
// sorted from, however small, and each list keeps its own ids.
TEST(TeamSortedLists, FollowEveryChangeOfTheirList)
{
    TEAM team;
    team.active_roster[0] = 11;
    team.active_roster[5] = 12;
    team.disabled_list[0] = 21;
    EXPECT_TRUE(team.sorted_active_roster().holds(12));
    EXPECT_FALSE(team.sorted_active_roster().holds(21));
    EXPECT_TRUE(team.sorted_disabled_list().holds(21));

    team.active_roster[5] = 13;   // one slot replaced
    EXPECT_FALSE(team.sorted_active_roster().holds(12));
    EXPECT_TRUE(team.sorted_active_roster().holds(13));
    team.active_roster[TEAM_ROSTER_SLOTS - 1] = 14;   // the last slot, past the filled ones
    EXPECT_TRUE(team.sorted_active_roster().holds(14));
    team.active_roster[0] = 0;   // one taken off
    EXPECT_FALSE(team.sorted_active_roster().holds(11));
    EXPECT_TRUE(team.sorted_disabled_list().holds(21));

    team.disabled_list[0] = 0;
    team.disabled_list[1] = 11;   // moved from one list to the other
    EXPECT_FALSE(team.sorted_disabled_list().holds(21));
    EXPECT_TRUE(team.sorted_disabled_list().holds(11));
    EXPECT_FALSE(team.sorted_active_roster().holds(11));

    team.roster_40_man[2] = 31;   // the 40-man roster's own
    EXPECT_TRUE(team.sorted_forty_man_roster().holds(31));
    EXPECT_FALSE(team.sorted_active_roster().holds(31));
    team.roster_40_man[2] = 32;
    EXPECT_FALSE(team.sorted_forty_man_roster().holds(31));
    EXPECT_TRUE(team.sorted_forty_man_roster().holds(32));
}

}   // namespace
