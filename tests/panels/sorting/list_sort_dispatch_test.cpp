// list_sort_dispatch_test.cpp - player and coach tables sort by the column
// of the view: names and teams in the direction the byte names, the
// columns that do not sort keep the rows as built, and each column reaches
// the comparator of its title.
#include "panels/sorting/list_sort_dispatch.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "model/people/coach_comparisons.h"
#include "model/people/person_comparisons.h"
#include "model/people/player_comparisons.h"
#include "model/people/player_rating_comparisons.h"
#include "sorting_fixture.h"

namespace {

using IDS = std::vector<int32_t>;

// Sorts lists of players and coaches through sort_player_list and sort_coach_list and compares the
// order of ids that results with the order expected. Rows come from the fixture's helpers or from
// the test itself, are sorted in place and are read back with ids(), so a second sort starts from
// the order the first one left. Player calls take an index one below the column id written in the
// tests, hence the many `- 1`; coach calls take their code as it stands. The column tables are
// also read directly, without sorting anything.
class ListSortDispatch : public SortingFixture {};

TEST_F(ListSortDispatch, NamesAndTeamsInTheByteDirection)
{
    const int32_t zorn = player("Al", "Zorn", 1).player_id;
    const int32_t able = player("Bo", "Able", 2).player_id;
    const int32_t moss = player("Cy", "Moss", 1).player_id;
    // The rows are built as Zorn, Able, Moss, which matches neither expected order, so a call that
    // leaves the list alone cannot pass.
    const IDS a_to_z{able, moss, zorn};
    const IDS z_to_a{zorn, moss, able};
    for (int column : {2, 4, 5}) {
        SCOPED_TRACE(column);
        ASSERT_TRUE(sort_player_list(&rows, 1, column - 1));
        EXPECT_EQ(ids(), a_to_z);
        sort_player_list(&rows, 0, column - 1);
        EXPECT_EQ(ids(), z_to_a);
    }
    // Team: Owls before Hawks with byte 1, the players of a team A to Z.
    sort_player_list(&rows, 1, 19 - 1);
    // Able is the one player of team 2 and comes first; Moss and Zorn of team 1 follow by last
    // name.
    EXPECT_EQ(ids(), (IDS{able, moss, zorn}));
    sort_player_list(&rows, 0, 19 - 1);
    // Byte 0 turns the order of the teams round but not the order inside a team: Moss still stands
    // before Zorn. A plain reversal would have given Zorn, Moss, Able.
    EXPECT_EQ(ids(), (IDS{moss, zorn, able}));
}

TEST_F(ListSortDispatch, ColumnsThatDoNotSortKeepTheRows)
{
    // The proneness values 90, 50 and 70 are chosen so that sorting by them gives another order
    // than the rows as built.
    player("Al", "Zorn", 1).prone_overall = 90;
    player("Bo", "Able", 2).prone_overall = 50;
    player("Cy", "Moss", 1).prone_overall = 70;
    const IDS built = ids();
    // The ids go in one lower, so 0, 815 and -3 arrive as -1, 814 and -4. They lie outside the
    // column ranges and must be refused just like the ids inside them that have no comparator.
    for (int column : {39, 215, 310, 523, 537, 621, 635, 636, 669, 718, 0, 815, -3}) {
        SCOPED_TRACE(column);
        for (uint8_t direction : {0, 1}) {
            EXPECT_FALSE(sort_player_list(&rows, direction, column - 1));
            EXPECT_EQ(ids(), built);
        }
    }
    EXPECT_FALSE(sort_player_list(nullptr, 0, 1));

    // Injury History by proneness, or by name (byte as the flag) when the
    // world hides it.
    sort_player_list(&rows, 0, 40 - 1);
    // Byte 0 puts the highest proneness first: 90, 70, 50.
    EXPECT_EQ(ids(), (IDS{built[0], built[2], built[1]}));
    database.world->hide_injury_rating = 1;
    sort_player_list(&rows, 0, 40 - 1);
    // With the rating hidden the names decide, and byte 0 now means A to Z: Able, Moss, Zorn. That
    // is the opposite of the name columns, where byte 1 gives A to Z.
    EXPECT_EQ(ids(), (IDS{built[1], built[2], built[0]}));
    sort_player_list(&rows, 1, 40 - 1);
    EXPECT_EQ(ids(), (IDS{built[0], built[2], built[1]}));
}

TEST_F(ListSortDispatch, EachColumnReachesTheComparatorOfItsTitle)
{
    // The rule is checked beside the comparator, because the right comparator with the wrong rule
    // would sort the column backwards.
    struct CASE {
        int id;
        PTRARRAY::COMPARE compare;
        SORT_FLAG_RULE rule;
    };
    const SORT_FLAG_RULE as_is = SORT_FLAG_RULE::AS_IS;
    const CASE cases[] = {
        {1, compare_players_by_first_name, SORT_FLAG_RULE::INVERTED},
        {3, compare_players_by_nickname, SORT_FLAG_RULE::INVERTED},
        {6, compare_persons_by_birth_date, as_is},
        {9, compare_persons_by_nation_id, as_is},
        {17, compare_players_by_role, as_is},
        {22, compare_players_by_league_abbreviation, SORT_FLAG_RULE::INVERTED},
        {24, compare_persons_by_league_level, as_is},
        {29, compare_players_by_overall_rating, as_is},
        {38, compare_players_by_competition, as_is},
        {101, compare_players_by_contact, as_is},
        {113, compare_players_by_power_vs_rhp, as_is},
        {120, compare_players_by_avoid_strikeouts_potential, as_is},
        {206, compare_players_by_control_vs_lhb, as_is},
        {213, compare_players_by_velocity, as_is},
        {216, compare_players_by_groundball_tendency, as_is},
        {218, compare_players_by_fastball, as_is},
        {226, compare_players_by_knuckleball, as_is},
        {241, compare_players_by_knuckle_curve_potential, as_is},
        {304, compare_players_by_infield_error, as_is},
        {308, compare_players_by_catcher_arm, as_is},
        {311, compare_players_by_fielding_at_pitcher, as_is},
        {319, compare_players_by_fielding_at_right_field, as_is},
        {403, compare_players_by_baserunning, as_is},
        {526, compare_players_by_batting_average, as_is},
        {535, compare_players_by_batting_ws, as_is},
        {612, compare_players_by_innings_pitched, as_is},
        {650, compare_players_by_pitching_ws, as_is},
        {720, compare_players_by_zone_rating, as_is},
        {801, compare_players_by_salary, as_is},
        {809, compare_players_by_secondary_days, as_is},
        {813, compare_players_by_salary_demand, as_is},
        {814, compare_players_by_free_agent_type, as_is},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(get_player_sort_column(c.id - 1).compare, c.compare);
        EXPECT_EQ(get_player_sort_column(c.id - 1).rule, c.rule);
    }
    // Every id of the catalogue's ranges sorts but the few without a key.
    const std::set<int> unsorted{39, 215, 310, 523, 537, 621, 635, 636, 669, 718};
    // Both ends of a range belong to it. The nine ranges hold 265 ids; less the ten unsorted ones,
    // 255 must have a comparator.
    const std::pair<int, int> ranges[] = {{1, 40},    {101, 120}, {201, 241}, {301, 319}, {401, 403},
                                          {501, 538}, {601, 670}, {701, 720}, {801, 814}};
    // Comparators are told apart by address. With 255 sorting columns and 5 repeats, the set must
    // end with 250 entries, so a column wired to another column's comparator by mistake changes
    // the difference.
    std::set<PTRARRAY::COMPARE> distinct;
    int sorting = 0;
    for (const auto &[first, last] : ranges)
        for (int id = first; id <= last; ++id) {
            const LIST_SORT_COLUMN &column = get_player_sort_column(id - 1);
            EXPECT_EQ(column.compare == nullptr, unsorted.count(id) == 1) << id;
            if (column.compare) {
                distinct.insert(column.compare);
                ++sorting;
            }
        }
    // Only Name, Name (Short) and the other short forms share a comparator
    // with another column.
    EXPECT_EQ(sorting - static_cast<int>(distinct.size()), 5);
}

TEST_F(ListSortDispatch, CoachColumns)
{
    std::vector<std::unique_ptr<COACH>> coaches;
    const std::pair<const char *, int> people[] = {{"Zorn", 40}, {"Able", 70}, {"Moss", 40}};
    for (const auto &[last, hitting] : people) {
        coaches.push_back(std::make_unique<COACH>());
        set_names(*coaches.back(), "Al", last);
        coaches.back()->teach_hitting = static_cast<uint8_t>(hitting);
        // The id is the place in the order of adding: Zorn 1, Able 2, Moss 3.
        coaches.back()->player_id = static_cast<int32_t>(coaches.size());
        rows.add(coaches.back().get());
    }
    EXPECT_EQ(get_coach_sort_column(1008).compare, get_player_sort_column(6 - 1).compare);
    ASSERT_TRUE(sort_coach_list(&rows, 1004, 1));
    EXPECT_EQ(ids(), (IDS{2, 3, 1}));
    sort_coach_list(&rows, 1301, 0);
    // Able's 70 leads, and Moss and Zorn tie at 40. Byte 1 below gives the exact reverse, the tied
    // pair included.
    EXPECT_EQ(ids(), (IDS{2, 3, 1}));
    sort_coach_list(&rows, 1301, 1);
    EXPECT_EQ(ids(), (IDS{1, 3, 2}));
    // A refused code returns false and leaves the order of the last sort; 6 is a valid column id
    // for players but not a code for coaches.
    for (int code : {0, 1000, 1018, 1206, 1406, 6})
        EXPECT_FALSE(sort_coach_list(&rows, code, 0)) << code;
    EXPECT_EQ(ids(), (IDS{1, 3, 2}));
}

}   // namespace
