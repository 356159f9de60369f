// player_comparisons_test.cpp - players and leader entries sort by each key
// in its direction, ties by name and id; codes that name nothing keep order.
#include "model/people/player_comparisons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/leagues/player_league_leader.h"
#include "model/people/person_name.h"
#include "model/people/player.h"
#include "model/people/player_value_sort_key.h"
#include "model/people/statistic_codes.h"

namespace {

// Holds the players in two ways: the vectors own players and names, while the list has bare
// pointers that the sorts rearrange. Because the vectors hold unique_ptrs, references returned by
// add stay good as more players are added.
class PlayerComparisons : public ::testing::Test {
protected:
    // A null name leaves that entry out.
    PLAYER &add(const char *first, const char *last, int32_t id, const char *nick = nullptr)
    {
        auto player = std::make_unique<PLAYER>();
        if (first)
            player->set_first_name_entry(name(first));
        if (last)
            player->set_last_name_entry(name(last));
        if (nick)
            player->set_nick_name_entry(name(nick));
        player->player_id = id;
        // The list takes its pointer from the vector, since the local unique_ptr is empty after
        // the move.
        players.push_back(std::move(player));
        list.add(players.back().get());
        return *players.back();
    }

    PERSON_NAME *name(const char *text)
    {
        names.push_back(std::make_unique<PERSON_NAME>());
        names.back()->set_text(text);
        return names.back().get();
    }

    // Turns the list's present order into ids, which is what the tests compare.
    std::vector<int32_t> order() const
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < list.count(); ++i)
            ids.push_back(list.get_as<PLAYER>(i)->player_id);
        return ids;
    }

    // Declared before the players so that it is destroyed after them: the players are given
    // pointers to these names.
    std::vector<std::unique_ptr<PERSON_NAME>> names;
    std::vector<std::unique_ptr<PLAYER>> players;
    PTRARRAY list;
};

using IDS = std::vector<int32_t>;

TEST_F(PlayerComparisons, EqualFiguresGoByFoldedNamesThenTheHigherId)
{
    // Names differing only in accents and case are equal; ids decide.
    add("Zack", "Baker", 1).batting_totals.hr = 20;
    add("Al", "baker", 2).batting_totals.hr = 20;
    add("Emile", "Adams", 3).batting_totals.hr = 20;
    add("\xC9mile", "adams", 4).batting_totals.hr = 20;   // E with acute accent
    add("Lou", "Young", 5).batting_totals.hr = 31;
    // ERA is a tenth of the home runs, so the same four players tie on both statistics and one set
    // of names serves both directions.
    for (PLAYER *player : {players[0].get(), players[1].get(), players[2].get(), players[3].get(),
                           players[4].get()})
        player->pitching_totals.era = player->batting_totals.hr / 10.0;

    // Code 511 puts the most home runs first. Code 634 is ERA, where the smallest comes first and
    // the names of tied players run backwards, so player 5 moves from the front to the end.
    ASSERT_TRUE(sort_players_by_statistic(&list, 511));
    EXPECT_EQ(order(), (IDS{5, 4, 3, 2, 1}));   // A to Z, higher id first
    ASSERT_TRUE(sort_players_by_statistic(&list, 634));
    EXPECT_EQ(order(), (IDS{1, 2, 4, 3, 5}));   // Z to A, still the higher id first
}

TEST_F(PlayerComparisons, TheLeadingPlacesAreThoseOfTheWholeSort)
{
    // Equal figures, equal folded names and equal ids' neighbours: every
    // tie-break decides somewhere among the first places.
    const char *lasts[] = {"Baker", "baker", "Adams", "Young", "Cole"};
    // Figures take only the values 0 to 3 and names repeat after five ids, so 23 players give many
    // ties. Id 1, for example, has 7 % 4 = 3 home runs.
    for (int32_t id = 1; id <= 23; ++id)
        add("Al", lasts[id % 5], id).batting_totals.hr = static_cast<int16_t>((id * 7) % 4);
    // Keeps the input order, because each sort rearranges the list itself.
    std::vector<void *> unsorted;
    for (int32_t i = 0; i < list.count(); ++i)
        unsorted.push_back(list.get(i));
    ASSERT_TRUE(sort_players_by_statistic(&list, 511));
    const IDS whole = order();
    // Covers no places at all, all but one, exactly all 23, and more places than there are
    // players.
    for (const int32_t leading : {0, 1, 2, 5, 16, 22, 23, 40}) {
        SCOPED_TRACE(leading);
        // Puts the input order back; otherwise the partial sort would start from a list that is
        // already sorted.
        for (int32_t i = 0; i < static_cast<int32_t>(unsorted.size()); ++i)
            list.set(i, unsorted[static_cast<size_t>(i)]);
        ASSERT_TRUE(sort_leading_players_by_statistic(&list, 511, leading));
        const IDS leaders = order();
        // For 40 places only the 23 existing ones can be compared.
        const size_t shown = std::min(static_cast<size_t>(leading), whole.size());
        // Only the leading places have a promised order. What follows them may differ from the
        // whole sort.
        EXPECT_EQ(IDS(leaders.begin(), leaders.begin() + static_cast<std::ptrdiff_t>(shown)),
                  IDS(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(shown)));
        // The rest must still be the same players: the full size with no repeated id rules out one
        // being lost or doubled while places were swapped.
        IDS all = leaders;
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all.size(), whole.size());
        EXPECT_TRUE(std::adjacent_find(all.begin(), all.end()) == all.end()) << "each player once";
    }
}

TEST_F(PlayerComparisons, InningsCompareTheFurtherOutsToo)
{
    PLAYER &one_out = add("Ann", "Able", 1);
    one_out.pitching_totals.ip = 100;
    one_out.pitching_totals.ipf = 1;
    PLAYER &two_outs = add("Bob", "Best", 2);
    two_outs.pitching_totals.ip = 100;
    two_outs.pitching_totals.ipf = 2;
    two_outs.fielding_totals.ip = 50;
    one_out.fielding_totals.ip = 50;
    one_out.fielding_totals.ipf = 2;
    // Whole innings are equal in both sorts, so the further outs decide. Pitching has player 2
    // ahead by 2 to 1, fielding has player 1 ahead, which also shows that each code reads its own
    // totals.
    ASSERT_TRUE(sort_players_by_statistic(&list, 612));
    EXPECT_EQ(order(), (IDS{2, 1}));
    ASSERT_TRUE(sort_players_by_statistic(&list, 714));
    EXPECT_EQ(order(), (IDS{1, 2}));
}

TEST_F(PlayerComparisons, DoublesCompareExactly)
{
    // Both averages read .300 when rounded to three places. Compared that way they would tie and
    // the names would put player 1 first; the exact doubles put player 2 first.
    add("Ann", "Able", 1).batting_totals.avg = 0.2999;
    add("Bob", "Best", 2).batting_totals.avg = 0.3;
    ASSERT_TRUE(sort_players_by_statistic(&list, 526));
    EXPECT_EQ(order(), (IDS{2, 1}));
}

TEST_F(PlayerComparisons, CodesThatNameNothingKeepTheOrder)
{
    // Player 2 would come first by home runs, by name and by the higher id, so a sort that ran by
    // one of these would disturb the order.
    add("Ann", "Zed", 1).batting_totals.hr = 1;
    add("Bob", "Able", 2).batting_totals.hr = 9;
    // Some of these codes are gaps inside the three ranges, the others lie just outside their
    // ends, such as 500 and 539 around the batting codes.
    for (int code : {523, 537, 621, 635, 636, 669, 718, 500, 539, 600, 671, 700, 721}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(get_player_statistic_comparator(code), nullptr);
        EXPECT_FALSE(sort_players_by_statistic(&list, code));
        EXPECT_EQ(order(), (IDS{1, 2}));
    }
}

TEST_F(PlayerComparisons, EveryCodeReadsItsOwnField)
{
    // The figures all differ, so a code that reads a neighbouring field returns a number that does
    // not match.
    PLAYER &player = add("Ann", "Able", 1);
    player.batting_totals.s = 81;
    player.batting_totals.ebh = 82;
    player.batting_totals.ws = 83.5;
    player.pitching_totals.sa = 84;
    player.pitching_totals.r9 = 85.5;
    player.pitching_totals.gbfbp = 86.5;
    player.fielding_totals.rtop = 87.5;
    player.fielding_totals.zr = 88.5;
    struct FIELD_CASE {
        int code;
        double value;
    };
    for (const FIELD_CASE &test : {FIELD_CASE{508, 81}, {524, 82}, {535, 83.5}, {616, 84}, {644, 85.5},
                                   {666, 86.5}, {713, 87.5}, {720, 88.5}, {511, 0}}) {
        SCOPED_TRACE(test.code);
        // Starts at -1 so that the 0 expected for code 511, whose home runs are unset, must have
        // been written by the getter.
        double value = -1;
        // The code's range chooses the getter, and each getter needs the totals of its own kind.
        const bool found = is_batting_code(test.code)    ? get_batting_statistic(player.batting_totals, test.code, &value)
                           : is_pitching_code(test.code) ? get_pitching_statistic(player.pitching_totals, test.code, &value)
                                                         : get_fielding_statistic(player.fielding_totals, test.code, &value);
        EXPECT_TRUE(found);
        EXPECT_EQ(value, test.value);
    }
    // Ascending codes are those where a small figure leads, as with ERA, 634.
    for (int code : {634, 637, 642, 644, 647, 649, 717})
        EXPECT_TRUE(is_ascending_statistic_code(code)) << code;
    for (int code : {526, 605, 636, 643, 648, 650, 709, 720})
        EXPECT_FALSE(is_ascending_statistic_code(code)) << code;
}

TEST_F(PlayerComparisons, ValuesStreaksAndLeaderEntries)
{
    PLAYER &first = add("Ann", "Able", 1);
    PLAYER &second = add("Bob", "Best", 2);
    PLAYER &third = add("Cy", "Cole", 3);
    // The work copy ranks, not the stored block; ties by organization id.
    first.value_block_copy.relief_value = 40;
    second.value_block_copy.relief_value = 55;
    third.value_block_copy.relief_value = 40;
    first.organization_id = 7;
    third.organization_id = 9;
    // Reading the stored block by mistake would put player 1 first with 90.
    first.values.relief_value = 90;
    list.sort(get_player_value_comparator(PLAYER_VALUE_FIELD::RELIEF_VALUE), 0);
    EXPECT_EQ(order(), (IDS{2, 3, 1}));

    // Streaks: value, then a running one, then talent, then the higher id.
    first.sort_value = 12;
    second.sort_value = 12;
    third.sort_value = 12;
    // All three streaks are 12 long. The running one leads, and the equal talent of the other two
    // leaves the higher id, 3, ahead of 1.
    second.longest_streak_running = 1;
    first.values.talent_value = 60;
    third.values.talent_value = 60;
    list.sort(compare_players_by_streak, 0);
    EXPECT_EQ(order(), (IDS{2, 3, 1}));

    // The list arrives as 2, 3, 1 from the streak sort, so 3 stays before 1 although both have 50.
    first.values.overall_value = 50;
    second.values.overall_value = 70;
    third.values.overall_value = 50;
    list.sort(compare_players_by_overall_value, 0);
    EXPECT_EQ(order(), (IDS{2, 3, 1}));   // equal values keep their order

    PLAYER_LEAGUE_LEADER low, high, same;
    low.value = 2.5;
    high.value = 4.0;
    same.value = 2.5;
    // A negative result puts the first entry ahead: the larger value leads with the flag off and
    // trails with it on.
    EXPECT_LT(compare_leader_entries(&high, &low, false), 0);
    EXPECT_GT(compare_leader_entries(&high, &low, true), 0);
    EXPECT_EQ(compare_leader_entries(&low, &same, false), 0);
    // A null entry compares as equal.
    EXPECT_EQ(compare_leader_entries(&low, nullptr, false), 0);
}

// The one-number key orders every pair as the comparison does, larger
// first: both ends of the value and of the organization id included.
TEST_F(PlayerComparisons, TheValueKeyOrdersAsTheValueComparison)
{
    const int16_t values[] = {INT16_MIN, -1, 0, 1, 40, INT16_MAX};
    const int32_t organizations[] = {INT32_MIN, -3, 0, 7, INT32_MAX};
    int32_t id = 1;
    for (int16_t value : values)
        for (int32_t organization : organizations) {
            PLAYER &player = add("Al", "Ames", id++);
            player.value_block_copy.overall_value_vsl = value;
            // Halving makes the values -1, 0 and 1 all 0, so different players tie on talent and
            // only the organization separates them. The negation is done in int, where INT16_MIN
            // causes no overflow: 32768 / 2 = 16384 fits.
            player.value_block_copy.talent_value = static_cast<int16_t>(-value / 2);
            player.organization_id = organization;
        }
    for (PLAYER_VALUE_FIELD field : {PLAYER_VALUE_FIELD::OVERALL_VALUE_VSL, PLAYER_VALUE_FIELD::TALENT_VALUE})
        for (const auto &a : players)
            for (const auto &b : players) {
                // Runs over both orders of each pair and each player against himself, so equal
                // keys are tested as well as smaller and larger ones.
                const int compared = compare_players_by_value(a.get(), b.get(), field, false);
                const uint64_t key_a = player_value_sort_key(*a, player_value_member(field));
                const uint64_t key_b = player_value_sort_key(*b, player_value_member(field));
                // The smaller key goes first, so a larger value must produce a smaller key.
                EXPECT_EQ(compared < 0, key_a < key_b) << a->player_id << " against " << b->player_id;
                EXPECT_EQ(compared == 0, key_a == key_b) << a->player_id << " against " << b->player_id;
            }
}

TEST_F(PlayerComparisons, NameOrdersFoldAndEndInTheLargerId)
{
    add("Zed", "Able", 1, "Ace");
    // The literal is in two parts because b is a hex digit and would otherwise be read as part of
    // the escape.
    add("al", "\xC1" "ble", 2);   // A with acute accent: the same last name
    add("Al", "able", 3, "Moose");
    add("Bea", "Cole", 4, "bat");
    struct ORDER_CASE {
        PTRARRAY::COMPARE compare;
        intptr_t flag;
        IDS ids;
    };
    // The flag reverses the names but not the tie-break: players 2 and 3 have the same folded
    // name, and 3 comes before 2 in both directions.
    for (const ORDER_CASE &test : {ORDER_CASE{compare_players_by_name, 0, {3, 2, 1, 4}},
                                   {compare_players_by_name, 1, {4, 1, 3, 2}},
                                   {compare_players_by_first_name, 0, {3, 2, 4, 1}},
                                   {compare_players_by_first_name, 1, {1, 4, 3, 2}},
                                   // No nickname counts as "zzzzz": last A to Z.
                                   {compare_players_by_nickname, 0, {1, 4, 3, 2}},
                                   {compare_players_by_id, 0, {4, 3, 2, 1}},
                                   {compare_players_by_id, 1, {1, 2, 3, 4}}}) {
        SCOPED_TRACE(testing::Message() << "flag " << test.flag << " want " << test.ids.front());
        // Each sort starts from the order the last one left. The ids settle the remaining ties, so
        // the result does not depend on it.
        list.sort(test.compare, test.flag);
        EXPECT_EQ(order(), test.ids);
    }
}

TEST_F(PlayerComparisons, NamelessPlayersSortAsTheEmptyNameInEveryInputOrder)
{
    // A nameless player between two named ones once compared equal to both,
    // leaving them out of order in some inputs.
    add("Bo", "Baker", 1);
    add(nullptr, nullptr, 2);
    add("Al", "Able", 3);
    add("Cy", nullptr, 4);   // a first name only: after the other nameless one
    std::vector<PLAYER *> start;
    for (int32_t i = 0; i < list.count(); ++i)
        start.push_back(list.get_as<PLAYER>(i));
    // next_permutation ends when it is back at the sorted order, so starting there makes the loop
    // run through all 24 input orders of the four players.
    std::sort(start.begin(), start.end());
    do {
        // Only the pointers are dropped; the players live on in the vector and are added again in
        // the next order.
        list.clear();
        for (PLAYER *player : start)
            list.add(player);
        list.sort(compare_players_by_name, 0);
        // A missing name counts as empty and sorts first: player 2 has neither name, player 4
        // follows by his first name, then Able and Baker.
        ASSERT_EQ(order(), (IDS{2, 4, 3, 1}));
        list.sort(compare_players_by_name, 1);
        // No two players have equal names, so the other direction is the exact reverse.
        ASSERT_EQ(order(), (IDS{1, 3, 4, 2}));
    } while (std::next_permutation(start.begin(), start.end()));
}

TEST_F(PlayerComparisons, EachCodeHasItsNamedComparator)
{
    EXPECT_EQ(get_player_statistic_comparator(511), &compare_players_by_home_runs);
    EXPECT_EQ(get_player_statistic_comparator(526), &compare_players_by_batting_average);
    EXPECT_EQ(get_player_statistic_comparator(612), &compare_players_by_innings_pitched);
    EXPECT_EQ(get_player_statistic_comparator(720), &compare_players_by_zone_rating);
    int named = 0;
    for (int code = 500; code <= 721; ++code)
        named += get_player_statistic_comparator(code) != nullptr;
    // Batting codes 501 to 538 without 523 and 537 make 36, pitching codes 601 to 670 without 621,
    // 635, 636 and 669 make 66, and fielding codes 701 to 720 without 718 make 19.
    EXPECT_EQ(named, 36 + 66 + 19);

    // Equal home runs by name: A to Z with flag 0, Z to A otherwise.
    add("Al", "Zorn", 1).batting_totals.hr = 5;
    add("Bo", "Able", 2).batting_totals.hr = 5;
    add("Cy", "Moss", 3).batting_totals.hr = 9;
    list.sort(compare_players_by_home_runs, 0);
    EXPECT_EQ(order(), (IDS{3, 2, 1}));
    // The flag turns the figures round as well as the names, so the player with 9 home runs goes
    // last.
    list.sort(compare_players_by_home_runs, 1);
    EXPECT_EQ(order(), (IDS{1, 2, 3}));

    // Whole innings equal: the outs, then the name.
    players[0]->pitching_totals.ip = 100;
    players[0]->pitching_totals.ipf = 1;
    players[1]->pitching_totals.ip = 100;
    players[1]->pitching_totals.ipf = 1;
    players[2]->pitching_totals.ip = 100;
    players[2]->pitching_totals.ipf = 2;
    list.sort(compare_players_by_innings_pitched, 0);
    EXPECT_EQ(order(), (IDS{3, 2, 1}));
    // The first check is decided by 2 outs against 1; in the second the outs are equal and Able
    // goes before Zorn.
    EXPECT_LT(compare_players_by_innings_pitched_outs(players[2].get(), players[0].get(), 0), 0);
    EXPECT_LT(compare_players_by_innings_pitched_outs(players[1].get(), players[0].get(), 0), 0);
}

TEST_F(PlayerComparisons, IdsOfTeamsAndOrganizations)
{
    add("Al", "Zorn", 1).last_organization_id = 4;
    add("Bo", "Able", 2).last_organization_id = 4;
    add("Cy", "Moss", 3).last_organization_id = 6;
    players[0]->team_id = 2;
    players[2]->team_id = 1;
    // Flag 0 puts the larger organization id first, and player 2 leads the two who share id 4.
    list.sort(compare_players_by_last_organization_id, 0);
    EXPECT_EQ(order(), (IDS{3, 2, 1}));
    // Flag 1 puts the smaller team id first; player 2's team is left unset and sorts ahead of
    // teams 1 and 2.
    list.sort(compare_players_by_team_id, 1);
    EXPECT_EQ(order(), (IDS{2, 3, 1}));
}

} // namespace
