// draft_slot_bonus_test.cpp - the slot bonus anchors and their
// interpolation (a large baseline too), and the pool's bonus demands:
// cleared without advanced signing, raised by greed, the odd non-college
// draftee, and the walk that stays in the last bonus round.
#include "setup/historical/draft_slot_bonus.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <vector>

#include "ai/drafts/advance.h"
#include "support/loaded_league.h"

namespace {

class DraftSlotBonus : public LoadedLeagueFixture {
protected:
    DraftSlotBonus()
    {
        league = add_league();
        league->slot_bonus_baseline = 1500000;
        league->salary_step = 100;
        league->season_year = 2020;
    }

    // picks entries in each of the draft rounds 1..rounds.
    void make_rounds(int rounds, int picks)
    {
        DRAFT &draft = league->first_year_player_draft;
        draft.clear_picks();
        for (int r = 1; r <= rounds; ++r)
            for (int p = 1; p <= picks; ++p) {
                auto pick = std::make_unique<DRAFT_PICK>();
                pick->round = r;
                pick->pick = p;
                draft.picks.add(std::move(pick));
            }
    }

    // Ends the league's first-year draft, with this many supplemental picks,
    // the way the last pick ends it.
    void end_draft(int supplemental)
    {
        DRAFT &draft = league->first_year_player_draft;
        draft.league_id = league->league_id;
        draft.owner = league;
        draft.finished = 0;
        for (int i = 0; i < supplemental; ++i)
            draft.supplemental_picks.add(std::make_unique<DRAFT_SUPPLEMENTAL_PICK>());
        advance_pick(&draft);   // an empty pool ends it
        ASSERT_TRUE(draft.finished);
    }

    PLAYER *add_draftee(int16_t value, uint8_t greed = 0, int32_t hidden = 100, uint8_t college = 1)
    {
        PLAYER *player = add_player();
        player->values.overall_value = value;
        player->personality_greed = greed;
        player->hidden_number_2 = hidden;
        player->college = college;
        player->draft_league_id = league->league_id;
        player->draft_year = static_cast<uint16_t>(league->season_year);
        return player;
    }

    LEAGUE *league = nullptr;
};

TEST_F(DraftSlotBonus, AnchorsAndInterpolationOfEachRound)
{
    make_rounds(5, 30);   // n = 30, middle pick 16
    struct CASE {
        int round, pick;
        int32_t bonus;
    };
    const CASE cases[] = {
        {1, 1, 4500000},  {1, 2, 4218700},  {1, 5, 3562500}, {1, 16, 1500000}, {1, 30, 1200000},
        {1, 23, 1350000},   // 1.2M + 0.3M * 7 / 14
        {2, 1, 1200000},  {2, 16, 1000000}, {2, 30, 750000}, {3, 1, 750000},   {5, 30, 187500},
        {0, 1, 0},        {7, 1, 0},
    };
    for (const CASE &c : cases)
        EXPECT_EQ(get_draft_slot_bonus(league, c.round, c.pick), c.bonus) << c.round << "/" << c.pick;

    EXPECT_EQ(get_draft_slot_bonus(league, 6, 9), 0);
    end_draft(2);
    EXPECT_EQ(get_draft_slot_bonus(league, 6, 1), 150000);
    EXPECT_EQ(get_draft_slot_bonus(league, 6, 30), 150000);
    end_draft(0);   // the next draft without supplemental picks
    EXPECT_EQ(get_draft_slot_bonus(league, 6, 1), 0);

    // Bonus round 2 counts the supplemental picks when there are some.
    auto supplemental = std::make_unique<DRAFT_SUPPLEMENTAL_PICK>();
    league->first_year_player_draft.supplemental_picks.add(std::move(supplemental));
    league->first_year_player_draft.supplemental_picks.add(std::make_unique<DRAFT_SUPPLEMENTAL_PICK>());
    EXPECT_EQ(get_draft_slot_bonus(league, 2, 2), 1000000);   // the middle of two picks
}

TEST_F(DraftSlotBonus, SinglePickRoundAndLargeBaseline)
{
    make_rounds(2, 1);
    EXPECT_EQ(get_draft_slot_bonus(league, 1, 1), 4500000);
    EXPECT_EQ(get_draft_slot_bonus(league, 3, 1), 750000);
    EXPECT_EQ(get_draft_slot_bonus(league, 3, 2), 375000);   // past the only pick: the last anchor

    // (F - M) * (h - p) = 200,000,000 * 11 passes 2^31.
    make_rounds(1, 30);
    league->slot_bonus_baseline = 100000000;
    EXPECT_EQ(get_draft_slot_bonus(league, 1, 5), 237500000);
    EXPECT_EQ(get_draft_slot_bonus(league, 1, 10), 175000000);
    EXPECT_EQ(get_draft_slot_bonus(league, 1, 1), 300000000);
    EXPECT_EQ(get_draft_slot_bonus(league, 1, 30), 80000000);
}

TEST_F(DraftSlotBonus, DemandsAreClearedWithoutAdvancedSigning)
{
    make_rounds(4, 2);
    PLAYER *draftee = add_draftee(50);
    PLAYER *earlier = add_draftee(60);
    earlier->draft_year = 2019;
    for (int flags = 0; flags < 3; ++flags) {
        league->rules_financials = flags == 1;
        league->advanced_draftee_signing = flags == 2;
        for (PLAYER *player : {draftee, earlier}) {
            player->draft_bonus_demand = 777;
            player->draft_offer_count() = 3;
            player->offer_bonus() = 55;
            player->projected_round() = 4;
        }
        set_draft_pool_bonus_demands(league);
        EXPECT_EQ(draftee->draft_bonus_demand, 0) << flags;
        EXPECT_EQ(draftee->draft_offer_count(), 0);
        EXPECT_EQ(draftee->offer_bonus(), 0);
        EXPECT_EQ(draftee->projected_round(), 0);
        EXPECT_EQ(earlier->draft_bonus_demand, 777);   // an earlier year's draftee is not priced
    }
}

TEST_F(DraftSlotBonus, DemandsFollowValueGreedAndTheWalk)
{
    make_rounds(4, 2);   // bonus rounds 1 to 5 of two picks each
    struct CASE {
        int16_t value;
        uint8_t greed;
        int32_t hidden;
        uint8_t college;
        int32_t demand;
        uint8_t round;
    };
    const CASE cases[] = {
        {90, 100, 100, 1, 8000000, 1},   // 4.5M + 3,375,000 greed, rounded up
        {80, 0, 100, 1, 1900000, 1},     // 1.5M + 375,000
        {70, 0, 100, 1, 1500000, 2},     // 1.2M + 240,000
        {60, 0, 3, 0, 3800000, 2},       // 1.0M + 200,000, asked three times
        {50, 0, 100, 1, 850000, 3},      // 750,000 + 75,000
        {40, 50, 5, 0, 1800000, 3},      // 500,000 + 75,000 greed, asked three times
        {30, 100, 100, 1, 380000, 4},    // no greed from round 4 on
        {25, 50, 5, 0, 1900000, 4},      // 300,000 * 3 below B: B + 375,000
        {20, 0, 100, 1, 260000, 5},
        {15, 0, 100, 1, 220000, 5},
        {10, 0, 100, 1, 260000, 5},      // round 5 again from its first pick
        {5, 0, 3, 0, 1600000, 5},        // 214,200 * 3 below B: B
    };
    std::vector<PLAYER *> players;
    for (int i = static_cast<int>(std::size(cases)) - 1; i >= 0; --i) {   // the sort puts them in order
        const CASE &c = cases[i];
        players.insert(players.begin(), add_draftee(c.value, c.greed, c.hidden, c.college));
    }
    set_draft_pool_bonus_demands(league);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(players[i]->draft_bonus_demand, cases[i].demand) << "value " << cases[i].value;
        EXPECT_EQ(players[i]->projected_round(), cases[i].round) << "value " << cases[i].value;
    }
}

// Equal values go by player id, whatever order the pool holds them in.
TEST_F(DraftSlotBonus, EqualValuesGoByPlayerId)
{
    make_rounds(1, 30);
    league->rules_financials = 1;
    league->advanced_draftee_signing = 1;
    PLAYER *first = add_draftee(50);
    PLAYER *second = add_draftee(50);
    ASSERT_LT(first->player_id, second->player_id);
    league->first_year_player_draft.pool.add(second);
    league->first_year_player_draft.pool.add(first);
    set_draft_pool_bonus_demands(league);
    EXPECT_EQ(first->draft_bonus_demand, 6000000);    // pick 1: 4.5M + 1,125,000, rounded up
    EXPECT_EQ(second->draft_bonus_demand, 5500000);   // pick 2: 4,218,700 + 1,054,600
}

}   // namespace
