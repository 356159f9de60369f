// order_test.cpp - the draft order by record or drawn, the supplemental
// round's passes, and traded and forfeited picks worked into the order.
#include "ai/drafts/order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ai/drafts/picks.h"
#include "draft_league.h"

namespace {

// Checks how a draft's order comes about and how the lists of owed and traded picks change it. One
// group of tests sets team records or flags, calls the order code and compares whole rounds by
// team id. The other starts from a fixed order, queues trades, forfeits and compensation picks,
// and only then applies them, since queueing alone moves nothing. Expected lists lean on team ids
// rising in the order the teams were added.
class DraftOrder : public DraftLeagueFixture {
protected:
    DraftOrder() : DraftLeagueFixture(4, 2) {}

    std::vector<int32_t> ids(const std::vector<TEAM *> &list)
    {
        std::vector<int32_t> result;
        for (const TEAM *team : list)
            result.push_back(team->team_id);
        return result;
    }
};

TEST_F(DraftOrder, WorstRecordPicksFirstAndEqualRecordsGoByTeamId)
{
    teams[0]->pct = 0.600;
    teams[1]->pct = 0.400;
    teams[2]->pct = 0.500;
    // Ties with teams[1], which has the lower id and so goes ahead of it.
    teams[3]->pct = 0.400;
    make_draft_order(&draft());
    EXPECT_EQ(round_order(1), ids({teams[1], teams[3], teams[2], teams[0]}));
    EXPECT_EQ(round_order(2), round_order(1));
    EXPECT_EQ(draft().current_round, 1);
    EXPECT_EQ(draft().current_pick, 1);
}

TEST_F(DraftOrder, TheLastExpansionTeamPicksFirstWhateverItsRecord)
{
    for (TEAM *team : teams)
        team->pct = 0.300;
    teams[2]->pct = 0.900;
    teams[2]->draft_as_worst = 1;
    make_draft_order(&draft());
    EXPECT_EQ(round_order(1).front(), teams[2]->team_id);
}

TEST_F(DraftOrder, FiguresAllZeroKeepAnOrderButDrawOneWhenThereIsNone)
{
    // Stands in reverse on purpose: the remade order must come out in id order, which shows that
    // it was sorted and not merely left alone.
    set_order({teams[3], teams[2], teams[1], teams[0]});
    make_draft_order(&draft());
    // Nothing tells the teams apart, so they stand in team id order.
    EXPECT_EQ(round_order(1), ids(teams));

    draft().clear_picks();
    make_draft_order(&draft());
    std::vector<int32_t> drawn = round_order(1);
    EXPECT_EQ(drawn.size(), teams.size());
    // The draw is random, so only its members can be checked: sorted, they must be each team once.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, ids(teams));
    EXPECT_EQ(draft().picks.count(), 8);
}

TEST_F(DraftOrder, AnExpansionDrawTakesOnlyTheExpansionTeams)
{
    DRAFT &expansion = league->inaugural_draft;
    expansion.league_id = league->league_id;
    expansion.draft_type = DRAFT_TYPE_EXPANSION;
    expansion.rounds = 3;
    // Two expansion teams over three rounds give the 6 picks expected below; the other two teams
    // must get none.
    teams[1]->expansion_team = 1;
    teams[3]->expansion_team = 1;
    make_random_draft_order(&expansion);
    ASSERT_EQ(expansion.picks.count(), 6);
    for (int32_t i = 0; i < expansion.picks.count(); ++i)
        EXPECT_TRUE(loaded.get_team(expansion.picks.get(i)->team_id)->expansion_team);
}

TEST_F(DraftOrder, SupplementalEntriesComeOutInKeyOrderOncePerPass)
{
    // Records: team 1 worst, so its keys are the highest.
    teams[0]->seed_key = 300;
    teams[1]->seed_key = 400;
    teams[2]->seed_key = 500;
    draft().add_supplemental_pick(teams[0]->team_id, 1000);
    draft().add_supplemental_pick(teams[0]->team_id, 1000);
    draft().add_supplemental_pick(teams[1]->team_id, 1000);
    draft().add_supplemental_pick(teams[2]->team_id, 1000);
    draft().add_supplemental_pick(teams[1]->team_id, 0);   // an unsigned supplemental pick: group B
    draft().add_supplemental_pick(9999, 1000);             // names no team
    order_supplemental_round(&draft());
    std::vector<int32_t> order;
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < draft().supplemental_picks.count(); ++i) {
        order.push_back(draft().supplemental_picks.get(i)->team_id);
        keys.push_back(draft().supplemental_picks.get(i)->order_key);
    }
    // Each pass takes a team at most once, highest key first: 1700, 1600, 1500, then the second
    // 1700 and the 600. The sixth entry, which names no team, is gone.
    EXPECT_EQ(order, ids({teams[0], teams[1], teams[2], teams[0], teams[1]}));
    // The keys fit the entry's own value plus 1000 minus the team's seed_key: 1000 + 1000 - 300 =
    // 1700 for teams[0], and 0 + 1000 - 400 = 600 for the unsigned entry.
    EXPECT_EQ(keys, (std::vector<int32_t>{1700, 1600, 1500, 1700, 600}));
}

// The order follows the list, so teams[n] holds place n + 1 in both rounds.
class TradedPicks : public DraftLeagueFixture {
protected:
    TradedPicks() : DraftLeagueFixture(30, 2) { set_order(teams); }
};

TEST_F(TradedPicks, ACompensationPickLeavesTheProtectedTopOfRoundOne)
{
    // 30 teams, older rules: (30 / 2) / 2 = 7, so places 1..8 stay.
    TEAM *giver = teams[7];   // place 8
    TEAM *taker = teams[20];
    // The index counts from 0, so entry 8 is place 9. The giver now holds both 8 and 9, one on
    // each side of the protected line, and only the second may go.
    draft().picks.get(8)->team_id = giver->team_id;   // place 9 of round 1 as well
    add_traded_pick(&draft(), giver->team_id, taker->team_id, 1, false);
    apply_traded_picks(&draft(), true);
    EXPECT_EQ(draft().find_pick(1, 8)->team_id, giver->team_id);
    EXPECT_EQ(draft().find_pick(1, 9)->team_id, taker->team_id);
    EXPECT_EQ(draft().traded_picks.count(), 0);
}

TEST_F(TradedPicks, TradedAndForfeitedPicksMoveWhereverTheyLie)
{
    // Passing true lets even place 1 of round 1 change hands, unlike the compensation pick in the
    // test before.
    add_traded_pick(&draft(), teams[0]->team_id, teams[5]->team_id, 1, true);
    add_traded_pick(&draft(), teams[3]->team_id, 0, 2, false);
    draft().add_compensation_pick(teams[9]->team_id, 3, 2);
    // Queued after place 3 but worked in before it. Place 2 first gives 0, 8, 9, 1, 2, 4 by index;
    // place 3 first would leave teams[9] pushed back to place 4.
    draft().add_compensation_pick(teams[8]->team_id, 2, 2);
    apply_traded_picks(&draft(), false);
    EXPECT_EQ(draft().find_pick(1, 1)->team_id, teams[5]->team_id);
    // Round 2 lost place 4, then took the owed places 2 and 3 in.
    const std::vector<int32_t> round_2 = round_order(2);
    // 30 entries, less one forfeited, plus two owed.
    ASSERT_EQ(round_2.size(), 31u);
    EXPECT_EQ(round_2[0], teams[0]->team_id);
    EXPECT_EQ(round_2[1], teams[8]->team_id);
    EXPECT_EQ(round_2[2], teams[9]->team_id);
    EXPECT_EQ(round_2[3], teams[1]->team_id);
    EXPECT_EQ(round_2[4], teams[2]->team_id);
    EXPECT_EQ(round_2[5], teams[4]->team_id);
    EXPECT_EQ(draft().traded_picks.count(), 2);   // without the clear flag both lists stay
    EXPECT_EQ(draft().compensation_picks.count(), 2);
}

} // namespace
