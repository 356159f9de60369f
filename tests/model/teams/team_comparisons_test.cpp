// team_comparisons_test.cpp - teams sort by a statistic in its direction,
// equal figures by name and id; sort values tie by id.
#include "model/teams/team_comparisons.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/teams/team.h"

namespace {

class TeamComparisons : public ::testing::Test {
protected:
    TEAM &add(const char *name, int32_t id)
    {
        teams.push_back(std::make_unique<TEAM>(name, "ABC", "Club"));
        teams.back()->team_id = id;
        list.add(teams.back().get());
        return *teams.back();
    }

    std::vector<int32_t> sorted_by(int code)
    {
        const PTRARRAY::COMPARE compare = get_team_statistic_comparator(code);
        EXPECT_NE(compare, nullptr) << code;
        if (compare)
            list.sort(compare, is_ascending_team_code(code) ? 1 : 0);
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < list.count(); ++i)
            ids.push_back(list.get_as<TEAM>(i)->team_id);
        return ids;
    }

    std::vector<std::unique_ptr<TEAM>> teams;
    PTRARRAY list;
};

using IDS = std::vector<int32_t>;

TEST_F(TeamComparisons, FiguresInTheirDirectionThenNameThenId)
{
    TEAM &bears = add("Bears", 1);
    TEAM &ants = add("Ants", 2);
    TEAM &bears_too = add("Bears", 3);
    TEAM &cats = add("Cats", 4);
    for (TEAM *team : {&bears, &ants, &bears_too})
        team->season_stats.batting.hr = 150;
    cats.season_stats.batting.hr = 140;
    EXPECT_EQ(sorted_by(511), (IDS{2, 3, 1, 4}));

    // Walks given up: fewer first, and equal figures in the reverse order.
    for (TEAM *team : {&bears, &ants, &bears_too})
        team->season_stats.pitching.bb = 400;
    cats.season_stats.pitching.bb = 500;
    EXPECT_EQ(sorted_by(624), (IDS{1, 3, 2, 4}));
    // Strikeouts of the pitchers: more first.
    cats.season_stats.pitching.k = 1200;
    EXPECT_EQ(sorted_by(625).front(), 4);
}

TEST_F(TeamComparisons, BullpenAndStartersEraAreTheirOwnLines)
{
    TEAM &first = add("Ants", 1);
    TEAM &second = add("Bears", 2);
    first.season_stats.bullpen_pitching.era = 4.5;
    second.season_stats.bullpen_pitching.era = 3.2;
    first.season_stats.starting_pitching.era = 3.0;
    second.season_stats.starting_pitching.era = 3.9;
    first.season_stats.pitching.era = 9.0;   // not read by either code
    EXPECT_EQ(sorted_by(635), (IDS{2, 1}));
    EXPECT_EQ(sorted_by(636), (IDS{1, 2}));
    EXPECT_EQ(sorted_by(634), (IDS{2, 1}));
}

TEST_F(TeamComparisons, CodesWithoutAComparatorSortBySortValue)
{
    for (int code : {523, 536, 537, 605, 621, 651, 669, 670, 701, 702, 718, 719, 720, 0})
        EXPECT_EQ(get_team_statistic_comparator(code), nullptr) << code;
    double value = 0;
    TEAM &first = add("Ants", 1);
    EXPECT_FALSE(get_team_statistic(first, 720, &value));
    EXPECT_TRUE(get_team_statistic(first, 718, &value));
    EXPECT_TRUE(get_team_statistic(first, 605, &value));

    TEAM &second = add("Bears", 2);
    TEAM &third = add("Cats", 3);
    first.sort_value = 0.7;
    second.sort_value = 0.7;
    third.sort_value = 0.9;
    list.sort(compare_teams_by_sort_value, 0);
    EXPECT_EQ(list.get_as<TEAM>(0), &third);
    EXPECT_EQ(list.get_as<TEAM>(1), &second);
    list.sort(compare_teams_by_sort_value, 1);
    EXPECT_EQ(list.get_as<TEAM>(0), &first);
    EXPECT_EQ(list.get_as<TEAM>(2), &third);
}

} // namespace
