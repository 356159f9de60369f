// team_comparisons_test.cpp - teams sort by a statistic in its direction,
// equal figures by name and id; sort values tie by id.
#include "model/teams/team_comparisons.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "model/teams/team.h"

namespace {

// The fixture keeps teams in a pointer list that the comparators reorder, and the tests compare
// the resulting order of ids or pointers.
class TeamComparisons : public ::testing::Test {
protected:
    TEAM &add(const char *name, int32_t id)
    {
        teams.push_back(std::make_unique<TEAM>(name, "ABC", "Club"));
        teams.back()->team_id = id;
        list.add(teams.back().get());
        // The reference stays good while more teams are added, since a growing vector moves only
        // the owning pointers and not the teams.
        return *teams.back();
    }

    // Finds the code's comparator and sorts with flag 1 for ascending codes and 0 for the others.
    // A code without a comparator fails the expectation and returns the ids in their present
    // order. The list stays sorted afterwards, so a second call starts from the first one's order.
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

    // This vector owns the teams; the list only points to them.
    std::vector<std::unique_ptr<TEAM>> teams;
    PTRARRAY list;
};

using IDS = std::vector<int32_t>;

TEST_F(TeamComparisons, FiguresInTheirDirectionThenNameThenId)
{
    // Two teams share a name, so that a tie in the figure and in the name has to be settled by id.
    TEAM &bears = add("Bears", 1);
    TEAM &ants = add("Ants", 2);
    TEAM &bears_too = add("Bears", 3);
    TEAM &cats = add("Cats", 4);
    for (TEAM *team : {&bears, &ants, &bears_too})
        team->season_stats.batting.hr = 150;
    cats.season_stats.batting.hr = 140;
    // Names count as numbers: with a flag of 0 the later name first, and
    // equal names the larger id first.
    EXPECT_EQ(sorted_by(511), (IDS{3, 1, 2, 4}));

    // Walks given up: fewer first, and equal figures in the reverse order.
    for (TEAM *team : {&bears, &ants, &bears_too})
        team->season_stats.pitching.bb = 400;
    cats.season_stats.pitching.bb = 500;
    // The three tied teams came out as 3, 1, 2 for home runs and come out as 2, 1, 3 here, because
    // the ascending flag turns the tie-breaks around too. Cats are last both times, with the
    // fewest home runs and the most walks.
    EXPECT_EQ(sorted_by(624), (IDS{2, 1, 3, 4}));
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
    // Team 1 leads by 3.0 against 3.9. Had the whole staff's 9.0 been read, it would have come
    // last, as it does for code 634.
    EXPECT_EQ(sorted_by(636), (IDS{1, 2}));
    EXPECT_EQ(sorted_by(634), (IDS{2, 1}));
}

TEST_F(TeamComparisons, CodesWithoutAComparatorSortBySortValue)
{
    // A null comparator does not mean there is no figure: 605 and 718 still give one below, while
    // 720 gives neither. Callers have to check for null before sorting.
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
    // With flag 0 the 0.9 leads, and of the two at 0.7 the larger id comes first. Flag 1 reverses
    // the whole order, ties included.
    EXPECT_EQ(list.get_as<TEAM>(0), &third);
    EXPECT_EQ(list.get_as<TEAM>(1), &second);
    list.sort(compare_teams_by_sort_value, 1);
    EXPECT_EQ(list.get_as<TEAM>(0), &first);
    EXPECT_EQ(list.get_as<TEAM>(2), &third);
}

} // namespace

namespace {

TEST_F(TeamComparisons, StandingsLeaderFirstThenWinsGamesAndName)
{
    struct ROW {
        const char *name;
        double gb;
        double pct;
        int16_t wins;
        int16_t games;
    };
    // The rows two games behind differ from Bears in one thing besides the name: Elks have a win
    // less, Dogs a game less, Cats nothing. Fox have a better percentage than those four but are
    // further behind, so games behind must count before percentage.
    const ROW rows[] = {{"Bears", 2, 0.58, 58, 100}, {"Elks", 2, 0.58, 57, 100}, {"Ants", 0, 0.6, 60, 100},
                        {"Dogs", 2, 0.58, 58, 99},   {"Cats", 2, 0.58, 58, 100}, {"Fox", 3, 0.59, 59, 100}};
    int32_t id = 0;
    for (const ROW &row : rows) {
        // Ids follow the rows from 1, so Bears are 1 and Fox 6 in the expected order.
        TEAM &team = add(row.name, ++id);
        team.gb = row.gb;
        team.pct = row.pct;
        team.w = row.wins;
        team.g = row.games;
    }
    list.sort(compare_teams_by_standings_rank, 1);
    IDS ids;
    for (int32_t i = 0; i < list.count(); ++i)
        ids.push_back(list.get_as<TEAM>(i)->team_id);
    // Ants lead; the four two games behind by wins, then games, then the
    // later name first; Fox three behind.
    EXPECT_EQ(ids, (IDS{3, 5, 1, 4, 2, 6}));
}

TEST_F(TeamComparisons, NamedComparatorsAreTheCodesOrders)
{
    TEAM &bears = add("Bears", 1);
    TEAM &ants = add("Ants", 2);
    add("Cats", 3).season_stats.batting.hr = 20;
    bears.season_stats.pitching.era = 3.1;
    ants.season_stats.pitching.era = 4.2;
    const std::pair<int, PTRARRAY::COMPARE> named[] = {{511, compare_teams_by_home_runs},
                                                      {634, compare_teams_by_earned_run_average},
                                                      {717, compare_teams_by_catcher_era}};
    for (const auto &[code, compare] : named) {
        SCOPED_TRACE(code);
        for (intptr_t flag : {0, 1}) {
            list.sort(get_team_statistic_comparator(code), flag);
            // The order is copied before the second sort, because both sorts work on the same list
            // in place.
            std::vector<TEAM *> by_code;
            for (int32_t i = 0; i < list.count(); ++i)
                by_code.push_back(list.get_as<TEAM>(i));
            list.sort(compare, flag);
            for (int32_t i = 0; i < list.count(); ++i)
                EXPECT_EQ(list.get_as<TEAM>(i), by_code[i]);
        }
    }
}

} // namespace

namespace {

TEST_F(TeamComparisons, LevelsThenSortValueOrName)
{
    TEAM &minor_low = add("Owls", 1);
    TEAM &major = add("Bears", 2);
    TEAM &minor_high = add("Ants", 3);
    major.level = 1;
    // Both minor teams share level 4, so the second key alone decides between them, and the sort
    // values are set against the names: Owls have the smaller value, Ants the earlier name.
    minor_low.level = minor_high.level = 4;
    minor_low.sort_value = 0.2;
    minor_high.sort_value = 0.9;
    // Larger level first; in a level the smaller sort value first.
    list.sort(compare_teams_by_level_and_sort_value, 0);
    EXPECT_EQ(list.get_as<TEAM>(0), &minor_low);
    EXPECT_EQ(list.get_as<TEAM>(2), &major);
    // By level and name: A to Z within a level for either flag.
    for (intptr_t flag : {0, 1}) {
        list.sort(compare_teams_by_level_and_name, flag);
        // The flag turns only the levels: 0 gives Ants, Owls, Bears and 1 gives Bears, Ants, Owls,
        // which is why the expected places shift by one.
        EXPECT_EQ(list.get_as<TEAM>(flag ? 1 : 0), &minor_high);
        EXPECT_EQ(list.get_as<TEAM>(flag ? 2 : 1), &minor_low);
    }
}

} // namespace
