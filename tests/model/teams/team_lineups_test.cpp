// team_lineups_test.cpp - depth charts chosen from a team's fielders (natural
// positions, the bench catcher, utility starts, ghost affiliates), the
// chart and lineup edits, and batting orders built from a chart.
#include "model/teams/team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

#include "model/people/contract_offer.h"
#include "support/recording_league.h"

namespace {

class TeamLineups : public RecordingLeagueFixture {
protected:
    TEAM &club() { return team(EAST_TEAM); }

    // A fielder on the team's list, listed at `listed`, rated at each of
    // `positions` by the experience there (none elsewhere), and worth
    // `value` in every value the builders read.
    PLAYER &fielder(uint8_t listed, std::initializer_list<int> positions, int16_t value, uint8_t experience = 200,
                    bool outfield_only = false)
    {
        PLAYER &player = add_player(EAST_TEAM, listed);
        FIELDING_RATING_SET &ratings = player.true_fielding_ratings;
        ratings.outfield_range = ratings.outfield_arm = ratings.outfield_error = 200;
        if (!outfield_only)
            ratings.infield_range = ratings.infield_arm = ratings.turn_doubleplay = ratings.infield_error =
                ratings.catcher_arm = ratings.catcher_ability = 200;
        for (int position : positions)
            player.fielding_experience[position] = experience;
        set_values(player, value);
        BATTING_RATING_SET batting;
        batting.contact = batting.gap = batting.eye = batting.strikeouts = batting.babip = 60;
        batting.power = 60;
        player.true_batting_ratings.vsr = player.true_batting_ratings.vsl = batting;
        club().players.add(&player);
        return player;
    }

    static void set_values(PLAYER &player, int16_t value)
    {
        PLAYER_VALUES &v = player.values;
        v.overall_value = v.overall_value_vsl = v.overall_value_vsr = value;
        v.offensive_value = v.offensive_value_vsl = v.offensive_value_vsr = value;
        v.talent_value = v.leadoff_value_vsl = v.leadoff_value_vsr = value;
    }

    // One fielder for each position, worth less than the players a test adds.
    void specialists(std::initializer_list<int> positions, int16_t value = 50)
    {
        for (int position : positions)
            fielder(static_cast<uint8_t>(position), {position}, value);
    }

    int32_t starter(int kind, int position) { return club().depth_chart[kind][position].starter; }

    using CHARTS = DEPTH_CHART_ENTRY[LINEUP_KINDS][DEPTH_CHART_POSITIONS];
    void copy_charts(const CHARTS &from, CHARTS &to)
    {
        std::copy(&from[0][0], &from[0][0] + LINEUP_KINDS * DEPTH_CHART_POSITIONS, &to[0][0]);
    }
    // The team's four charts, built one kind after another from the charts
    // it holds, which stay; with the players' positions as they were.
    void build_each_kind_in_turn(CHARTS &built)
    {
        CHARTS before;
        copy_charts(club().depth_chart, before);
        std::vector<uint8_t> listed;
        for (int32_t i = 0; i < club().players.count(); ++i)
            listed.push_back(club().players.get_as<PLAYER>(i)->position);
        for (int kind = 0; kind < LINEUP_KINDS; ++kind)
            club().compute_best_lineup(kind, false, nullptr, nullptr);
        copy_charts(club().depth_chart, built);
        copy_charts(before, club().depth_chart);
        for (int32_t i = 0; i < club().players.count(); ++i)
            club().players.get_as<PLAYER>(i)->position = listed[static_cast<size_t>(i)];
    }
    void expect_charts(const CHARTS &expected)
    {
        for (int kind = 0; kind < LINEUP_KINDS; ++kind)
            for (int p = 0; p < DEPTH_CHART_POSITIONS; ++p) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << " position " << p);
                const DEPTH_CHART_ENTRY &a = expected[kind][p];
                const DEPTH_CHART_ENTRY &b = club().depth_chart[kind][p];
                EXPECT_EQ(a.starter, b.starter);
                for (int k = 0; k < DEPTH_CHART_BACKUPS; ++k) {
                    EXPECT_EQ(a.backups[k].player_id, b.backups[k].player_id);
                    EXPECT_EQ(a.backups[k].starts, b.backups[k].starts);
                }
            }
    }
};

TEST_F(TeamLineups, VersatilePlayerKeepsHisPositionBesideAOnePositionShortstop)
{
    club().human_team = 1;   // lineup positions are the listed ones
    const int32_t versatile = fielder(4, {4, 6}, 90).player_id;
    const int32_t shortstop = fielder(6, {6}, 80).player_id;
    specialists({2, 3, 5, 7, 8, 9});
    // Into a target chart: no alignment afterwards to mend the choice.
    DEPTH_CHART_ENTRY target[DEPTH_CHART_POSITIONS];
    club().compute_best_lineup(0, false, target, nullptr);
    EXPECT_EQ(target[4].starter, versatile);
    EXPECT_EQ(target[6].starter, shortstop);
    EXPECT_EQ(target[6].backups[0].player_id, 0);
    EXPECT_EQ(starter(0, 6), 0);   // the team's own chart is untouched
}

// With nobody among the first eight good at short alone, the best of two
// players good at second and short yields second and goes to short first.
TEST_F(TeamLineups, VersatilePlayerYieldsWhenNoOnePositionPlayerCoversHisOther)
{
    club().human_team = 1;
    const int32_t listed_at_second = fielder(4, {4, 6}, 90).player_id;
    const int32_t listed_at_short = fielder(6, {4, 6}, 80).player_id;
    specialists({2, 3, 5, 7, 8, 9});
    DEPTH_CHART_ENTRY target[DEPTH_CHART_POSITIONS];
    club().compute_best_lineup(0, false, target, nullptr);
    EXPECT_EQ(target[6].starter, listed_at_second);
    EXPECT_EQ(target[4].starter, listed_at_short);
}

// A one-position player among the first eight counts for the first
// versatile player who looks, and only for him: the next one finds him
// claimed, yields third base to him and goes to centre.
TEST_F(TeamLineups, AOnePositionPlayerCountsForTheFirstVersatilePlayerOnly)
{
    club().human_team = 1;
    const int32_t second_or_short = fielder(4, {4, 6}, 95).player_id;
    const int32_t third_or_centre = fielder(5, {5, 8}, 90).player_id;
    fielder(6, {6}, 80);
    specialists({2, 3, 7, 9});
    const int32_t third_baseman = fielder(5, {5}, 40).player_id;
    DEPTH_CHART_ENTRY target[DEPTH_CHART_POSITIONS];
    club().compute_best_lineup(0, false, target, nullptr);
    EXPECT_EQ(target[4].starter, second_or_short);
    EXPECT_EQ(target[5].starter, third_baseman);
    EXPECT_EQ(target[8].starter, third_or_centre);
}

// A better fielder yields his own position to a better player and takes a
// lesser one's: the lesser one is free again, and backs him up.
TEST_F(TeamLineups, AStarterMovedAsideBacksUpTheOneWhoTookHisPlace)
{
    club().human_team = 1;
    const int32_t shortstop = fielder(6, {6}, 95).player_id;
    const int32_t better = fielder(6, {3, 6}, 90).player_id;
    const int32_t moved_aside = fielder(3, {3}, 60).player_id;
    specialists({2, 4, 5, 7, 8, 9});
    club().compute_best_lineup(0, false, nullptr, nullptr);
    EXPECT_EQ(starter(0, 6), shortstop);
    EXPECT_EQ(starter(0, 3), better);
    EXPECT_EQ(club().depth_chart[0][3].backups[0].player_id, moved_aside);
}

// A list may name a player twice: both copies are the one player, who
// starts at one position and backs up nobody.
TEST_F(TeamLineups, APlayerListedTwiceStartsOnce)
{
    club().human_team = 1;
    PLAYER &twice = fielder(4, {4, 6}, 90);
    club().players.add(&twice);
    specialists({2, 3, 5, 6, 7, 8, 9});
    for (int kind : {0, 2}) {
        SCOPED_TRACE(kind);
        club().compute_best_lineup(kind, false, nullptr, nullptr);
        int starts = 0;
        for (int position = 2; position <= 10; ++position) {
            const DEPTH_CHART_ENTRY &entry = club().depth_chart[kind][position];
            starts += entry.starter == twice.player_id ? 1 : 0;
            for (const DEPTH_CHART_BACKUP &backup : entry.backups)
                EXPECT_NE(backup.player_id, twice.player_id) << "position " << position;
        }
        EXPECT_EQ(starts, 1);
    }
}

// From the lineup, each listed player starts where the lineup puts him; an
// id on no candidate is passed over and his position filled as usual.
TEST_F(TeamLineups, AChartFromTheLineupStartsItsPlayersWhereItPutsThem)
{
    club().human_team = 1;
    const int32_t versatile = fielder(4, {4, 6}, 90).player_id;
    specialists({2, 3, 4, 5, 6, 7, 8, 9});
    const int32_t first_baseman = club().players.get_as<PLAYER>(2)->player_id;
    const int32_t shortstop = club().players.get_as<PLAYER>(5)->player_id;
    club().lineups[0][0] = {versatile, 6};
    club().lineups[0][1] = {shortstop, 4};
    club().lineups[0][2] = {99999, 3};
    club().compute_best_lineup(0, true, nullptr, nullptr);
    EXPECT_EQ(starter(0, 6), versatile);
    EXPECT_EQ(starter(0, 4), shortstop);
    EXPECT_EQ(starter(0, 3), first_baseman);
}

TEST_F(TeamLineups, TheLastBenchCatcherIsKeptForTheCatcher)
{
    club().human_team = 1;
    // The best player is listed at short but the only one who can catch.
    const int32_t catcher = fielder(6, {2, 6}, 90).player_id;
    const int32_t utility = fielder(4, {4, 6}, 85).player_id;
    specialists({3, 4, 5, 7, 8, 9});
    club().compute_best_lineup(0, false, nullptr, nullptr);
    EXPECT_EQ(starter(0, 2), catcher);
    EXPECT_EQ(starter(0, 6), utility);
}

TEST_F(TeamLineups, TheAlignmentGivesTheFieldersTheirBestWeightedSum)
{
    club().human_team = 1;
    // Both are good at short and first, so the fill order puts the better
    // player at short; first base weighs too little for his 364 there.
    const int32_t first_baseman = fielder(3, {3, 6}, 90).player_id;
    PLAYER &shortstop = fielder(6, {3, 6}, 85);
    shortstop.fielding_experience[3] = 50;
    shortstop.fielding_experience[6] = 100;
    specialists({2, 4, 5, 7, 8, 9});
    DEPTH_CHART_ENTRY before[DEPTH_CHART_POSITIONS];
    club().compute_best_lineup(0, false, before, nullptr);
    ASSERT_EQ(before[6].starter, first_baseman);
    club().compute_best_lineup(0, false, nullptr, nullptr);
    EXPECT_EQ(starter(0, 3), first_baseman);
    EXPECT_EQ(starter(0, 6), shortstop.player_id);
}

// The builder keeps each player's defensive ratings between builds: a
// change to his experience or to his true fielding ratings counts at once.
TEST_F(TeamLineups, ChangedExperienceAndFieldingRatingsCountAtTheNextBuild)
{
    club().human_team = 1;
    PLAYER &first_baseman = fielder(3, {3, 6}, 90);
    PLAYER &shortstop = fielder(6, {3, 6}, 85);
    shortstop.fielding_experience[3] = 50;
    shortstop.fielding_experience[6] = 100;
    specialists({2, 4, 5, 7, 8, 9});
    const struct {
        const char *change;
        void (*apply)(PLAYER &first_baseman, PLAYER &shortstop);
        bool first_baseman_at_short;
    } steps[] = {
        {"as made", [](PLAYER &, PLAYER &) {}, false},
        {"no experience at first", [](PLAYER &first, PLAYER &) { first.fielding_experience[3] = 0; }, true},
        {"experience at first again", [](PLAYER &first, PLAYER &) { first.fielding_experience[3] = 200; }, false},
        {"too little range for short",
         [](PLAYER &, PLAYER &short_stop) { short_stop.true_fielding_ratings.infield_range = 60; }, true},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.change);
        step.apply(first_baseman, shortstop);
        club().compute_best_lineup(0, false, nullptr, nullptr);
        EXPECT_EQ(starter(0, 6), step.first_baseman_at_short ? first_baseman.player_id : shortstop.player_id);
        EXPECT_EQ(starter(0, 3), step.first_baseman_at_short ? shortstop.player_id : first_baseman.player_id);
    }
}

TEST_F(TeamLineups, UtilityStartsFollowTheValueRatio)
{
    PLAYER &regular = fielder(6, {6}, 100);
    regular.strategy_force_position = 6;
    PLAYER &first = fielder(6, {6}, 0);
    PLAYER &second = fielder(6, {6}, 0);
    specialists({2, 3, 4, 5, 7, 8, 9});
    struct STARTS_CASE {
        const char *what;
        int16_t first_value, second_value;
        uint8_t first_experience;
        bool first_starts_other_hand;
        int16_t first_starts, second_starts;
    };
    for (const STARTS_CASE &test : {
             STARTS_CASE{"above the starter", 110, 105, 200, false, 2, 5},
             {"exactly the starter's value", 100, 99, 200, false, 3, 5},
             {"just below", 98, 95, 200, false, 5, 6},
             {"far below", 80, 70, 200, false, 1, 0},
             {"rated 25 or less there", 110, 105, 20, false, 1, 5},
             {"the platoon partner", 110, 105, 200, true, 1, 5},
         }) {
        SCOPED_TRACE(test.what);
        set_values(first, test.first_value);
        set_values(second, test.second_value);
        first.fielding_experience[6] = test.first_experience;
        club().depth_chart[1][6].starter = test.first_starts_other_hand ? first.player_id : 0;
        club().compute_best_lineup(0, false, nullptr, nullptr);
        const DEPTH_CHART_ENTRY &entry = club().depth_chart[0][6];
        ASSERT_EQ(entry.starter, regular.player_id);
        EXPECT_EQ(entry.backups[0].player_id, first.player_id);
        EXPECT_EQ(entry.backups[0].starts, test.first_starts);
        EXPECT_EQ(entry.backups[1].player_id, second.player_id);
        EXPECT_EQ(entry.backups[1].starts, test.second_starts);
    }
}

// Nobody is rated at the designated hitter's spot (his rating is 0), so a
// utility there of a team that is no affiliate starts once, however close
// his bat comes to the starter's.
TEST_F(TeamLineups, DesignatedHitterUtilitiesStartOnce)
{
    for (int position = 2; position <= 9; ++position) {
        PLAYER &player = fielder(static_cast<uint8_t>(position), {position}, 200);
        player.values.offensive_value = player.values.offensive_value_vsr = player.values.offensive_value_vsl = 10;
    }
    PLAYER *bats[3] = {};
    const int16_t offence[3] = {100, 99, 97};
    for (int i = 0; i < 3; ++i) {
        bats[i] = &fielder(3, {}, static_cast<int16_t>(12 - i));
        PLAYER_VALUES &v = bats[i]->values;
        v.offensive_value = v.offensive_value_vsr = v.offensive_value_vsl = offence[i];
    }
    club().compute_best_lineup(2, false, nullptr, nullptr);
    const DEPTH_CHART_ENTRY &entry = club().depth_chart[2][10];
    ASSERT_EQ(entry.starter, bats[0]->player_id);
    ASSERT_EQ(entry.backups[0].player_id, bats[1]->player_id);
    ASSERT_EQ(entry.backups[1].player_id, bats[2]->player_id);
    EXPECT_EQ(entry.backups[0].starts, 1);
    EXPECT_EQ(entry.backups[1].starts, 1);
}

// The hitters come to the designated hitter's sort listed nearly in its
// order: one pair out of place, which only neighbours show.
TEST_F(TeamLineups, TheDesignatedHitterIsTheBestBatAmongHittersNearlyInOrder)
{
    for (int position = 2; position <= 9; ++position)
        fielder(static_cast<uint8_t>(position), {position}, 200);
    PLAYER *bats[3] = {};
    const int16_t offence[3] = {97, 100, 96};
    for (int i = 0; i < 3; ++i) {
        bats[i] = &fielder(3, {}, static_cast<int16_t>(12 - i));
        PLAYER_VALUES &v = bats[i]->values;
        v.offensive_value = v.offensive_value_vsr = v.offensive_value_vsl = offence[i];
    }
    club().compute_best_lineup(2, false, nullptr, nullptr);
    EXPECT_EQ(starter(2, 10), bats[1]->player_id);
}

TEST_F(TeamLineups, GhostAffiliatesKeepEmptyPositionsAndNoBackups)
{
    for (int i = 0; i < 9; ++i)
        fielder(7, {7, 8, 9}, static_cast<int16_t>(90 - i), 200, true);
    league->allow_ghost_players = 1;
    club().parent_team_id = EAST_RIVAL;
    club().compute_best_lineup(0, false, nullptr, nullptr);
    for (int position = 2; position <= 6; ++position)
        EXPECT_EQ(starter(0, position), 0) << position;
    for (int position = 7; position <= 9; ++position) {
        EXPECT_NE(starter(0, position), 0) << position;
        EXPECT_EQ(club().depth_chart[0][position].backups[0].player_id, 0) << position;
    }
    // A top team takes anyone rather than leave a position empty.
    club().parent_team_id = 0;
    club().compute_best_lineup(0, false, nullptr, nullptr);
    for (int position = 2; position <= 9; ++position)
        EXPECT_NE(starter(0, position), 0) << position;
    EXPECT_NE(club().depth_chart[0][7].backups[0].player_id, 0);
}

// A refresh's kinds list their candidates once a field, and the next
// refresh lists them afresh: between the two the values turned. A ghost
// affiliate keeps its charts as the listing made them (its empty positions
// end the build before the alignment and the upgrades after it).
TEST_F(TeamLineups, ARefreshListsItsCandidatesAfreshAfterTheValuesTurned)
{
    league->allow_ghost_players = 1;
    club().parent_team_id = EAST_RIVAL;
    PLAYER &first = fielder(7, {7}, 80, 200, true);
    PLAYER &second = fielder(7, {7}, 70, 200, true);
    for (const bool turned : {false, true}) {
        SCOPED_TRACE(turned);
        set_values(first, turned ? 70 : 80);
        set_values(second, turned ? 80 : 70);
        club().compute_best_lineups();
        const int32_t better = (turned ? second : first).player_id;
        const int32_t other = (turned ? first : second).player_id;
        for (int kind = 0; kind < LINEUP_KINDS; ++kind) {
            EXPECT_EQ(starter(kind, 7), better) << kind;
            EXPECT_EQ(starter(kind, 8), other) << kind;
        }
    }
}

TEST_F(TeamLineups, DepthChartEditsKeepOneStarterPlace)
{
    const int32_t a = fielder(6, {6}, 90).player_id;
    const int32_t b = fielder(4, {4}, 80).player_id;
    club().put_in_depth_chart(0, 6, a, 0);
    club().put_in_depth_chart(0, 4, a, 0);
    EXPECT_EQ(starter(0, 6), 0);
    EXPECT_EQ(starter(0, 4), a);
    DEPTH_CHART_ENTRY &short_entry = club().depth_chart[0][6];
    club().put_in_depth_chart(0, 6, b, 1);
    EXPECT_EQ(short_entry.backups[0].starts, 1);
    club().put_in_depth_chart(0, 6, b, 2);
    EXPECT_EQ(short_entry.backups[0].player_id, 0);
    EXPECT_EQ(short_entry.backups[1].player_id, b);
    EXPECT_EQ(short_entry.backups[1].starts, 0);
    // The backup dropped on the starter of second base: they trade places.
    club().swap_depth_chart_slots(0, 4, 6, b, 0);
    EXPECT_EQ(starter(0, 4), b);
    EXPECT_EQ(short_entry.backups[1].player_id, a);
    EXPECT_TRUE(is_depth_chart_starter(club().depth_chart[0], b));
    EXPECT_FALSE(is_depth_chart_starter(club().depth_chart[0], a));
    club().remove_from_depth_chart(0, 6, a, false);
    EXPECT_EQ(short_entry.backups[1].player_id, 0);
}

TEST_F(TeamLineups, TheLastEmptySpotWithoutTheDesignatedHitterIsThePitchers)
{
    const int32_t newcomer = fielder(5, {5}, 90).player_id;
    for (int kind : {0, 2})
        for (int spot = 0; spot < 8; ++spot)
            club().lineups[kind][spot] = {1000 + spot, static_cast<uint8_t>(2 + spot)};
    club().depth_chart[2][10].starter = newcomer;
    club().put_in_lineup(0, 8, newcomer);
    EXPECT_EQ(club().lineups[0][8].player_id, 0);
    club().put_in_lineup(2, 8, newcomer);
    EXPECT_EQ(club().lineups[2][8].player_id, newcomer);
    EXPECT_EQ(club().lineups[2][8].position, 10);   // his chart position
    // Moved to an occupied spot he keeps the position he had.
    club().put_in_lineup(2, 0, newcomer);
    EXPECT_EQ(club().lineups[2][0].player_id, newcomer);
    EXPECT_EQ(club().lineups[2][0].position, 10);
    EXPECT_EQ(club().lineups[2][8].player_id, 0);
    club().move_in_lineup(2, newcomer, 5);
    EXPECT_EQ(club().lineups[2][5].player_id, newcomer);
    EXPECT_EQ(club().lineups[2][0].player_id, 1005);
    club().set_lineup_position(2, 7, newcomer);
    EXPECT_EQ(club().lineups[2][5].position, 7);
    EXPECT_EQ(club().lineups[2][0].position, 0);   // 1005 held left field
}

TEST_F(TeamLineups, BattingOrdersComeFromTheChartsStarters)
{
    int32_t best_hitter = 0;
    for (int position = 2; position <= 9; ++position) {
        PLAYER &player = fielder(static_cast<uint8_t>(position), {position}, static_cast<int16_t>(40 + 5 * position));
        player.values.leadoff_value_vsr = static_cast<int16_t>(100 - position);
        best_hitter = player.player_id;   // right field is worth the most
    }
    club().compute_best_lineup(0, false, nullptr, nullptr);
    ASSERT_TRUE(club().build_lineup(0, false));
    const LINEUP_SPOT *order = club().lineups[0];
    EXPECT_EQ(order[2].player_id, best_hitter);
    EXPECT_EQ(order[0].player_id, starter(0, 2));   // the best leadoff value
    EXPECT_EQ(order[8].player_id, 0);
    for (int spot = 0; spot < 8; ++spot) {
        ASSERT_NE(order[spot].player_id, 0) << spot;
        EXPECT_EQ(starter(0, order[spot].position), order[spot].player_id) << spot;
    }
    // Without a designated hitter in its chart a DH kind runs out.
    EXPECT_FALSE(club().build_lineup(2, false));
}

// The four orders built together are the orders each kind built alone
// gives, in both selections: each batter's line is projected for the hand
// the kind faces, whichever kind projected him before, and his totals end
// as the last kind left them.
TEST_F(TeamLineups, TheFourOrdersAreTheOrdersOfEachKindAlone)
{
    std::vector<PLAYER *> batters;
    for (int position = 2; position <= 10; ++position) {
        const int listed = position == 10 ? 3 : position;
        PLAYER &player = fielder(static_cast<uint8_t>(listed), {listed}, static_cast<int16_t>(60 + position));
        // Power against right-handers rises along the list, against
        // left-handers it falls: the slugging order turns with the hand.
        player.true_batting_ratings.vsr.power = static_cast<int16_t>(20 + 15 * position);
        player.true_batting_ratings.vsl.power = static_cast<int16_t>(200 - 15 * position);
        player.true_batting_ratings.vsl.contact = static_cast<uint8_t>(40 + 10 * position);
        player.compute_values();   // as the builds leave the leadoff and second batters
        batters.push_back(&player);
    }
    for (uint8_t selection : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(selection);
        world().lineup_selection = selection;
        for (int kind = 0; kind < LINEUP_KINDS; ++kind)
            club().compute_best_lineup(kind, false, nullptr, nullptr);
        ASSERT_TRUE(club().build_lineups());
        LINEUP_SPOT together[LINEUP_KINDS][LINEUP_SPOTS];
        std::copy(&club().lineups[0][0], &club().lineups[0][0] + LINEUP_KINDS * LINEUP_SPOTS, &together[0][0]);
        std::vector<BATTING_STATS> totals;
        for (const PLAYER *player : batters)
            totals.push_back(player->batting_totals);
        for (int kind = 0; kind < LINEUP_KINDS; ++kind)
            ASSERT_TRUE(club().build_lineup(kind, selection == 1));
        for (int kind = 0; kind < LINEUP_KINDS; ++kind)
            for (int spot = 0; spot < LINEUP_SPOTS; ++spot) {
                EXPECT_EQ(together[kind][spot].player_id, club().lineups[kind][spot].player_id) << kind << " " << spot;
                EXPECT_EQ(together[kind][spot].position, club().lineups[kind][spot].position) << kind << " " << spot;
            }
        for (size_t i = 0; i < batters.size(); ++i) {
            EXPECT_EQ(totals[i].h, batters[i]->batting_totals.h) << i;
            EXPECT_EQ(totals[i].hr, batters[i]->batting_totals.hr) << i;
            EXPECT_DOUBLE_EQ(totals[i].slg, batters[i]->batting_totals.slg) << i;
        }
    }
}

} // namespace

TEST_F(TeamLineups, FreeAgentsHoldingTheTeamsOfferJoinBesideAnExtraPlayer)
{
    club().human_team = 1;
    specialists({2, 3, 4, 5, 6, 7, 8, 9});
    // Two players off the list: the one asked about and a free agent
    // shortstop far better than the team's own.
    PLAYER &extra = fielder(7, {7}, 10);
    PLAYER &free_agent = fielder(6, {6}, 95);
    club().players.remove(club().players.count() - 1);
    club().players.remove(club().players.count() - 1);
    free_agent.team_id = 0;
    free_agent.free_agent = 1;
    extra.team_id = 0;
    auto made = std::make_unique<CONTRACT_OFFER>();
    made->contract_team_id = club().team_id;
    made->player_id = free_agent.player_id;
    made->submitted = 1;
    CONTRACT_OFFER *offer = made.get();
    database.add_contract_offer(std::move(made));

    struct Case {
        const char *what;
        uint8_t answered;
        int16_t response;
        bool best;
        uint8_t withdrawn;
        bool extra;
        bool joins;
    } cases[] = {
        {"awaiting his answer", 0, 0, false, 0, true, true},
        {"accepted and his best", 1, 1, true, 0, true, true},
        {"accepted but outbid", 1, 1, false, 0, true, false},
        {"refused", 1, 2, false, 0, true, false},
        {"withdrawn", 0, 0, false, 1, true, false},
        {"no extra player asked about", 0, 0, false, 0, false, false},
    };
    for (const Case &test : cases) {
        offer->answered = test.answered;
        offer->response = test.response;
        offer->withdrawn = test.withdrawn;
        free_agent.best_contract_offer_id = test.best ? offer->offer_id : 0;
        club().compute_best_lineup(0, false, nullptr, test.extra ? &extra : nullptr);
        EXPECT_EQ(test.joins, starter(0, 6) == free_agent.player_id) << test.what;
    }
}

// The builder keeps its candidate lists between builds: a build after a
// larger one must choose as a first build does, starters, backups and
// their starts alike.
TEST_F(TeamLineups, ABuildAfterALargerOneChoosesAsTheFirst)
{
    fielder(6, {4, 6}, 90);
    fielder(4, {4, 5}, 70);
    specialists({2, 3, 5, 7, 8, 9});
    fielder(7, {7, 8, 9}, 45, 150, true);
    DEPTH_CHART_ENTRY first[DEPTH_CHART_POSITIONS];
    club().compute_best_lineup(2, false, first, nullptr);
    club().compute_best_lineup(2, false, nullptr, nullptr);
    DEPTH_CHART_ENTRY full_first[DEPTH_CHART_POSITIONS];
    std::copy(std::begin(club().depth_chart[2]), std::end(club().depth_chart[2]), std::begin(full_first));

    const int32_t kept = club().players.count();
    for (int i = 0; i < 30; ++i)
        fielder(static_cast<uint8_t>(2 + i % 8), {2 + i % 8, 3 + i % 7}, static_cast<int16_t>(95 - i));
    club().compute_best_lineup(2, false, nullptr, nullptr);
    ASSERT_NE(club().depth_chart[2][6].starter, full_first[6].starter);   // the larger build chose others
    while (club().players.count() > kept)
        club().players.remove(club().players.count() - 1);

    DEPTH_CHART_ENTRY second[DEPTH_CHART_POSITIONS];
    club().compute_best_lineup(2, false, second, nullptr);
    club().compute_best_lineup(2, false, nullptr, nullptr);
    const auto same = [](const DEPTH_CHART_ENTRY (&a)[DEPTH_CHART_POSITIONS],
                         const DEPTH_CHART_ENTRY (&b)[DEPTH_CHART_POSITIONS]) {
        for (int p = 0; p < DEPTH_CHART_POSITIONS; ++p) {
            if (a[p].starter != b[p].starter)
                return false;
            for (int k = 0; k < DEPTH_CHART_BACKUPS; ++k)
                if (a[p].backups[k].player_id != b[p].backups[k].player_id
                    || a[p].backups[k].starts != b[p].backups[k].starts)
                    return false;
        }
        return true;
    };
    EXPECT_TRUE(same(first, second));
    EXPECT_TRUE(same(full_first, club().depth_chart[2]));
}

// The refresh's four charts at once gather the candidates once: they must
// be the charts of the kinds built one by one, also when the first kind
// relists a player (the later kinds read where he is listed) and when a
// stale best-position cache makes him a pitcher, whom the later kinds
// leave out.
TEST_F(TeamLineups, TheFourChartsAtOnceAreTheChartsOfEachKindInTurn)
{
    for (const bool stale_cache : {false, true}) {
        SCOPED_TRACE(stale_cache);
        while (club().players.count() > 0)
            club().players.remove(club().players.count() - 1);
        PLAYER &relisted = fielder(6, {4, 5}, 95);   // unrated where listed
        if (stale_cache)
            relisted.best_position_cache = 1;
        PLAYER &twice = fielder(4, {4, 6}, 90);
        club().players.add(&twice);
        specialists({2, 3, 5, 6, 7, 8, 9});
        fielder(7, {7, 8, 9, 3}, 60, 150, true);

        std::vector<uint8_t> listed;
        for (int32_t i = 0; i < club().players.count(); ++i)
            listed.push_back(club().players.get_as<PLAYER>(i)->position);
        const auto relist = [&] {
            for (int32_t i = 0; i < club().players.count(); ++i) {
                PLAYER &player = *club().players.get_as<PLAYER>(i);
                player.position = listed[static_cast<size_t>(i)];
                player.best_position_cache = stale_cache && &player == &relisted ? 1 : 0;
            }
        };
        for (int kind = 0; kind < LINEUP_KINDS; ++kind)
            club().compute_best_lineup(kind, false, nullptr, nullptr);
        ASSERT_NE(relisted.position, 6);
        const uint8_t relisted_at = relisted.position;
        DEPTH_CHART_ENTRY one_by_one[LINEUP_KINDS][DEPTH_CHART_POSITIONS];
        std::copy(&club().depth_chart[0][0], &club().depth_chart[0][0] + LINEUP_KINDS * DEPTH_CHART_POSITIONS,
                  &one_by_one[0][0]);
        relist();
        club().compute_best_lineups();
        EXPECT_EQ(relisted.position, relisted_at);
        for (int kind = 0; kind < LINEUP_KINDS; ++kind)
            for (int p = 0; p < DEPTH_CHART_POSITIONS; ++p) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << " position " << p);
                const DEPTH_CHART_ENTRY &a = one_by_one[kind][p];
                const DEPTH_CHART_ENTRY &b = club().depth_chart[kind][p];
                EXPECT_EQ(a.starter, b.starter);
                for (int k = 0; k < DEPTH_CHART_BACKUPS; ++k) {
                    EXPECT_EQ(a.backups[k].player_id, b.backups[k].player_id);
                    EXPECT_EQ(a.backups[k].starts, b.backups[k].starts);
                }
            }
        relist();
    }
}

// An affiliate's charts weigh everyone by talent, whatever the hand, so
// the refresh's chart against left-handers is often the one against
// right-handers; but a utility who started in yesterday's chart for the
// other hand starts once in the first, and as his value gives in the
// second, and the designated hitter's utilities go by the value against
// each hand.
TEST_F(TeamLineups, AnAffiliatesChartsForEachHandAreStillTheChartsOfEachKindInTurn)
{
    club().parent_team_id = EAST_RIVAL;
    ASSERT_TRUE(club().uses_dh());
    PLAYER &regular = fielder(6, {6}, 100);
    regular.strategy_force_position = 6;
    PLAYER &utility = fielder(6, {6}, 110);
    specialists({2, 3, 4, 5, 7, 8, 9});
    PLAYER &against_right = fielder(3, {}, 40);
    PLAYER &against_left = fielder(3, {}, 40);
    against_right.values.overall_value_vsl = against_left.values.overall_value_vsr = 30;
    for (const bool started_for_other_hand : {false, true}) {
        SCOPED_TRACE(started_for_other_hand);
        for (int kind = 0; kind < LINEUP_KINDS; ++kind)
            for (DEPTH_CHART_ENTRY &entry : club().depth_chart[kind])
                entry = DEPTH_CHART_ENTRY{};
        club().depth_chart[1][6].starter = started_for_other_hand ? utility.player_id : 0;
        CHARTS one_by_one;
        build_each_kind_in_turn(one_by_one);
        ASSERT_EQ(one_by_one[0][6].backups[0].player_id, utility.player_id);
        EXPECT_EQ(one_by_one[0][6].backups[0].starts, started_for_other_hand ? 1 : 2);
        EXPECT_EQ(one_by_one[1][6].backups[0].starts, 2);
        EXPECT_EQ(one_by_one[2][10].backups[0].player_id, against_right.player_id);
        EXPECT_EQ(one_by_one[3][10].backups[0].player_id, against_left.player_id);
        club().compute_best_lineups();
        expect_charts(one_by_one);
    }
}

// The chart with the designated hitter against right-handers is an
// affiliate's primary one: it lists its starters where they start, here a
// catcher at shortstop. The chart against left-handers reads him there
// and chooses otherwise, so it is not written from the first.
TEST_F(TeamLineups, AnAffiliatesChartAfterOneThatRelistedAStarterIsChosenAfresh)
{
    club().parent_team_id = EAST_RIVAL;
    for (const uint8_t listed : {9, 4, 8, 4, 6, 3})
        fielder(listed, {}, 50);
    fielder(2, {}, 119);
    PLAYER &relisted = fielder(2, {}, 119);
    relisted.fielding_experience[2] = 37;
    relisted.fielding_experience[6] = 23;
    fielder(7, {}, 50);
    fielder(2, {}, 85);
    CHARTS one_by_one;
    build_each_kind_in_turn(one_by_one);
    ASSERT_EQ(one_by_one[2][6].starter, relisted.player_id);
    EXPECT_NE(one_by_one[3][6].starter, relisted.player_id);
    club().compute_best_lineups();
    EXPECT_EQ(relisted.position, 6);
    expect_charts(one_by_one);
}
