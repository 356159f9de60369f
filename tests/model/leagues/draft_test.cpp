// draft_test.cpp - new draft records, their lists, and the pool and order
// makers reached through the draft hooks.
#include "model/leagues/draft.h"
#include "model/leagues/league.h"
#include "model/leagues/rule5_draft.h"
#include "model/links/ai.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Checks draft records from construction to teardown, without a front office behind them. The
// first tests look at default values and at which lists own their entries. The DraftHooks tests
// install counting functions through install_ai_draft_link, so a call on a draft shows up as a
// raised counter here. The last test puts the defaults back and checks that draft calls then
// change nothing. The counters sit at namespace scope because the hooks are lambdas without
// captures.
int pool_calls = 0;
int order_calls = 0;
int random_order_calls = 0;
int rule5_calls = 0;

class DraftHooks : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The counters outlive each test, so they are zeroed before the hooks go in.
        pool_calls = order_calls = random_order_calls = rule5_calls = 0;
        AI_DRAFT_LINK link{};
        link.make_player_pool = [](DRAFT *) { ++pool_calls; };
        link.make_draft_order = [](DRAFT *) { ++order_calls; };
        link.make_random_draft_order = [](DRAFT *) { ++random_order_calls; };
        link.make_rule5_draft_order = [](RULE5_DRAFT *) { ++rule5_calls; };
        install_ai_draft_link(&link);
    }
    // The link is global; without the reset, later tests would still reach these counting lambdas.
    void TearDown() override { reset_ai_draft_link(); }
};

} // namespace

TEST(Draft, NewRecordsAreEmptyWithZeroTables)
{
    const DRAFT draft;
    EXPECT_EQ(0, draft.rounds);
    EXPECT_EQ(0, draft.finished);
    EXPECT_EQ(DRAFT_TYPE_FIRST_YEAR, draft.draft_type);
    ASSERT_EQ(DRAFT_TABLE_ROWS * DRAFT_TABLE_1_COLUMNS, draft.reserved_table_1.size());
    ASSERT_EQ(DRAFT_TABLE_ROWS * DRAFT_TABLE_2_COLUMNS, draft.reserved_table_2.size());
    for (int32_t i = 0; i < draft.reserved_table_1.size(); ++i)
        ASSERT_EQ(0, draft.reserved_table_1.get(i));
    EXPECT_EQ(0, draft.pool.count());

    const RULE5_DRAFT rule5;
    // Unlike a plain DRAFT, which starts with 0 rounds, this one starts with 10.
    EXPECT_EQ(10, rule5.rounds);
    EXPECT_EQ(0, rule5.current_round);
    EXPECT_EQ(DRAFT_TABLE_ROWS * DRAFT_TABLE_2_COLUMNS, rule5.reserved_table_2.size());

    // A bare DRAFT is of the first-year type, so the inaugural type seen here must be set for the
    // league's own member.
    const LEAGUE league;
    EXPECT_EQ(DRAFT_TYPE_INAUGURAL, league.inaugural_draft.draft_type);
    EXPECT_EQ(DRAFT_TYPE_FIRST_YEAR, league.first_year_player_draft.draft_type);
}

// Under ASan a leaked or doubly freed entry fails here; the pool's players
// belong to someone else and must survive the draft.
TEST(Draft, ClearingDeletesEntriesAndThePoolOnlyLends)
{
    // A stack variable, declared outside the block so that it can still be read after both drafts
    // are destroyed. If a pool deleted its entries, this would be an invalid free.
    int32_t lent_player = 42;
    {
        DRAFT draft;
        for (int i = 0; i < 3; ++i) {
            draft.picks.add(std::make_unique<DRAFT_PICK>());
            draft.compensation_picks.add(std::make_unique<DRAFT_PICK>());
            draft.supplemental_picks.add(std::make_unique<DRAFT_SUPPLEMENTAL_PICK>());
            draft.traded_picks.add(std::make_unique<DRAFT_TRADED_PICK>());
        }
        draft.pool.add(&lent_player);
        draft.clear_picks();
        draft.clear_traded_picks();
        EXPECT_EQ(0, draft.picks.count());
        EXPECT_EQ(0, draft.traded_picks.count());
        // Neither clear call touches the supplemental picks, so these three are left for the
        // destructor to release.
        EXPECT_EQ(3, draft.supplemental_picks.count());
        RULE5_DRAFT rule5;
        rule5.picks.add(std::make_unique<RULE5_DRAFT_PICK>());
        rule5.pool.add(&lent_player);
        rule5.clear_picks();
        EXPECT_EQ(0, rule5.picks.count());
        // Refills the cleared list, so that the destructor also meets a list that still owns an
        // entry.
        rule5.picks.add(std::make_unique<RULE5_DRAFT_PICK>());
    }
    EXPECT_EQ(42, lent_player);
}

TEST_F(DraftHooks, PoolAndOrdersGoThroughTheInstalledHooks)
{
    DRAFT draft;
    draft.make_player_pool();
    draft.make_draft_order();
    draft.make_random_draft_order();
    // The second call makes this count 2, which sets it apart from the hooks called once.
    draft.make_random_draft_order();
    RULE5_DRAFT rule5;
    rule5.make_draft_order();
    rule5.make_player_pool();   // not installed: the default does nothing
    EXPECT_EQ(1, pool_calls);
    EXPECT_EQ(1, order_calls);
    EXPECT_EQ(2, random_order_calls);
    EXPECT_EQ(1, rule5_calls);
    reset_ai_draft_link();
    draft.make_player_pool();
    // The count stays at 1 because the call after the reset no longer reaches the lambda.
    EXPECT_EQ(1, pool_calls);
    EXPECT_EQ(0, draft.pool.count());
}

TEST(DraftHookDefaults, UntilTheFrontOfficeAnswersNothingIsHeldDraftedOrMoved)
{
    // This test has no fixture, so it sets its own starting state whatever ran before it.
    reset_ai_draft_link();
    install_ai_roster_moves_link(nullptr);
    DRAFT draft;
    draft.rounds = 2;
    draft.current_round = 1;
    draft.current_pick = 1;
    // Round 1, pick 1 belongs to team 7, which is the current pick set above; get_current_team_id
    // answers 7 from this data even with the default hooks.
    draft.picks.add(std::make_unique<DRAFT_PICK>(DRAFT_PICK{1, 1, 7, 0}));
    draft.add_traded_pick(7, 8, 1, true);
    draft.apply_traded_picks(true);
    draft.order_supplemental_round();
    draft.advance_pick();
    draft.make_pick(nullptr);
    EXPECT_FALSE(draft.draft_player(1));
    // Team 7 does have the round 1 pick in the list, yet the default answers 0.
    EXPECT_EQ(0, draft.picks_held_in_round(7, 1));
    EXPECT_FALSE(draft.has_unprotected_pick(7, 1));
    EXPECT_EQ(0, draft.traded_picks.count());
    EXPECT_EQ(7, draft.get_current_team_id());
    EXPECT_EQ(1, draft.current_pick);
    EXPECT_EQ(0, draft.started);
}
