// checks_test.cpp - what a trade must pass before it is valued or answered:
// both sides give something, pay their cash and afford the salaries, every
// player exists and may go, and no recent draftee is in it.
#include "ai/trades/checks.h"

#include <gtest/gtest.h>

#include "ai/money/budget.h"

#include <memory>

#include "model/links/trade.h"
#include "support/money_league.h"

namespace {

// Checks the tests a trade must pass, with top as side 0 and rival as side 1 of one shared TRADE.
// Each test signs players, fills slots of that trade and varies one condition at a time, often
// through a table of cases run in order on the same league. Changes to the league, teams and
// players therefore carry over from one case to the next unless a case sets them again. The last
// test leaves the league out and exercises the slots of a bare TRADE.
class TradeChecks : public MoneyFixture {
protected:
    TradeChecks()
    {
        // Ample budgets keep money from deciding a test that is about something else; the money
        // tests lower them on purpose.
        for (TEAM *team : {top, rival})
            team->finances.budget = 200000000;
        trade.team_a_id = top->team_id;
        trade.team_b_id = rival->team_id;
    }

    TRADE trade;
};

}   // namespace

TEST_F(TradeChecks, EachSideMustGiveSomething)
{
    // Without finances the 100,000 in cash needs no backing, so each result depends on what side 0
    // gives.
    major->rules_financials = 0;
    const PLAYER *wanted = signed_player(rival, 1000000);
    // Side 1 gives a player throughout, which leaves side 0 as the one that can fail.
    trade.players[1][0] = wanted->player_id;
    struct CASE {
        const char *name;
        int32_t cash;
        int32_t pick;
        int32_t player_slot;   // -1 none
        bool passes;
    };
    const CASE cases[] = {
        {"nothing", 0, 0, -1, false},
        {"cash only", 100000, 0, -1, true},
        {"a pick only", 0, 2, -1, true},
        {"a player in a later slot", 0, 0, 7, true},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so the cash of one case does not make the next one pass.
        TRADE offer = trade;
        offer.cash[0] = c.cash;
        // The pick sits at index 4, not at the front, to show that the whole list of picks is
        // looked through.
        offer.draft_picks[0][4] = c.pick;
        if (c.player_slot >= 0)
            offer.players[0][c.player_slot] = signed_player(top, 600000)->player_id;
        EXPECT_EQ(check_players(offer, false), c.passes);
    }
    // The cash would be enough to pass, as in the second case; the missing team alone makes it
    // fail.
    TRADE no_team = trade;
    no_team.cash[0] = 100000;
    no_team.team_a_id = 0;
    EXPECT_FALSE(check_players(no_team, false));
}

TEST_F(TradeChecks, CashIsPaidFromTheTeamsCashInAFinancedLeague)
{
    top->finances.cash = 3000000;
    struct CASE {
        int32_t cash;
        bool financials;
        bool pays;
    };
    // The limit is inclusive: with 3,000,000 in hand, 3,000,000 can be paid and 3,000,001 cannot.
    // Zero and a negative amount ask for nothing, and without finances even 90,000,000 passes.
    const CASE cases[] = {
        {0, true, true}, {-5, true, true}, {3000000, true, true}, {3000001, true, false}, {90000000, false, true},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.cash);
        major->rules_financials = c.financials;
        trade.cash[0] = c.cash;
        EXPECT_EQ(side_can_pay_cash(trade, 0), c.pays);
    }
    // Finances are still off from the last case, so the refusal below comes from the missing team
    // and not from a lack of cash.
    trade.team_a_id = 0;
    EXPECT_TRUE(side_can_pay_cash(trade, 1));   // gives nothing
    trade.cash[0] = 1;
    EXPECT_FALSE(side_can_pay_cash(trade, 0));
}

TEST_F(TradeChecks, MoneyReceivedNeedsNoBudgetAndSalaryTakenOnMust)
{
    // With no budget at all, a pass can only mean that the budget was not asked for.
    top->finances.budget = 0;   // any budget test fails
    signed_player(top, 2000000);
    const PLAYER *costly = signed_player(rival, 4000000);
    trade.players[1][0] = costly->player_id;
    // Cash received is set against the salary taken on: 4,000,000 less 4,000,000 leaves nothing to
    // find, while 3,999,999 leaves 1 and fails.
    trade.cash[1] = 4000000;   // as much as his salary
    EXPECT_TRUE(side_can_afford(trade, 0));
    trade.cash[1] = 3999999;
    EXPECT_FALSE(side_can_afford(trade, 0));
    // Both start equal, so a call that returned true without writing them would still fail the
    // comparison below.
    int32_t now = 1;
    int32_t after = 1;
    ASSERT_TRUE(get_side_budget_room(trade, 0, &now, &after));
    EXPECT_LT(after, now);

    // With room to spare the same trade goes through.
    top->finances.budget = 200000000;
    EXPECT_TRUE(side_can_afford(trade, 0));
    // A salary cap the new payroll passes stops it.
    major->rules_salary_cap = 5000000;
    // The payroll would be at least 2,000,000 + 4,000,000 = 6,000,000, over the cap of 5,000,000,
    // so the large budget does not help.
    EXPECT_FALSE(side_can_afford(trade, 0));

    // A top league without finances tests nothing and shows no room.
    major->rules_financials = 0;
    top->finances.budget = 0;
    EXPECT_TRUE(side_can_afford(trade, 0));
    // The 7s are markers: when there is no room to report, the call returns false and must leave
    // both outputs as they were.
    now = after = 7;
    EXPECT_FALSE(get_side_budget_room(trade, 0, &now, &after));
    EXPECT_EQ(now, 7);
    EXPECT_EQ(after, 7);
}

// A search keeps each team's room now for its money tests: the first
// asking's answer stands for that team until the rooms are cleared, and
// each team keeps its own.
TEST_F(TradeChecks, KeptBudgetRoomsStandUntilCleared)
{
    signed_player(top, 2000000);
    signed_player(rival, 3000000);
    TRADE_BUDGET_ROOMS rooms;
    const int32_t first = rooms.room_now(*top);
    EXPECT_EQ(first, get_remaining_budget(top, nullptr, true));
    EXPECT_EQ(rooms.room_now(*rival), get_remaining_budget(rival, nullptr, true));
    // The budget falls from 200,000,000 to 1,000,000 behind the cache's back. The kept answer must
    // not follow until clear is called, so whoever changes a team's money has to clear the rooms.
    top->finances.budget = 1000000;
    EXPECT_EQ(rooms.room_now(*top), first);
    rooms.clear();
    EXPECT_EQ(rooms.room_now(*top), get_remaining_budget(top, nullptr, true));
    // Shows that the change really moved the room; otherwise the check of the kept value above
    // would prove nothing.
    EXPECT_NE(rooms.room_now(*top), first);

    // The kept room and salaries answer the money test as the fresh ones
    // do, with a player of the team's going out or not.
    const PLAYER *costly = signed_player(rival, 4000000);
    const PLAYER *leaving = signed_player(top, 1500000);
    trade.players[1][0] = costly->player_id;
    struct CASE {
        int32_t budget;
        int32_t cap;
        bool sends_player;
        bool affords;
    };
    // With a cap of 6,000,000, the signed 2,000,000 + 1,500,000 plus the incoming 4,000,000 make
    // 7,500,000 and fail. Sending the 1,500,000 player away leaves exactly 6,000,000, which
    // passes. In the last case the swap still adds 2,500,000, too much for a budget of 0.
    const CASE cases[] = {
        {0, 0, false, false},           {200000000, 0, false, true}, {200000000, 6000000, false, false},
        {200000000, 6000000, true, true}, {0, 0, true, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.budget << " " << c.cap << " " << c.sends_player);
        top->finances.budget = c.budget;
        major->rules_salary_cap = c.cap;
        // A player id of 0 marks an empty slot, so this also removes the player of the previous
        // case.
        trade.players[0][0] = c.sends_player ? leaving->player_id : 0;
        // Needed because the budget has just changed; the room kept for the previous case would
        // answer for this one.
        rooms.clear();
        // The first call starts from cleared rooms and the second from kept ones, so both ways are
        // held against the answer without a cache.
        EXPECT_EQ(side_can_afford(trade, 0, &rooms), c.affords);
        EXPECT_EQ(side_can_afford(trade, 0, &rooms), side_can_afford(trade, 0));
    }
}

// The second side's money is tested first; whichever side's money fails,
// each team's working list is left as testing the first side first leaves
// it: the first team's refilled with its organisation, the second team's
// untouched when the first side fails.
TEST_F(TradeChecks, EitherSidesMoneyFailsTheCheckAndTheWorkingListsStayInStep)
{
    PLAYER *cheap = signed_player(top, 2000000);
    PLAYER *costly = signed_player(rival, 4000000);
    struct CASE {
        const char *name;
        TEAM *taker;   // takes on the costlier player, without the budget for him
        bool first_list_filled;
        bool second_list_filled;
    };
    // The two cases expose the order of work. When the first side fails, the second team's list
    // stays empty although that side's money was tested earlier; when the second side fails, both
    // lists are filled.
    const CASE cases[] = {
        {"the first side fails", top, true, false},
        {"the second side fails", rival, true, true},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        top->finances.budget = c.taker == top ? 0 : 200000000;
        rival->finances.budget = c.taker == rival ? 0 : 200000000;
        // The salaries are swapped so that the taker is always 2,000,000 worse off. In the second
        // case "cheap" is the one earning 4,000,000, and the other team saves money and needs no
        // budget.
        if (c.taker == top) {
            cheap->contract.salary[0] = 2000000;
            costly->contract.salary[0] = 4000000;
        } else {
            cheap->contract.salary[0] = 4000000;
            costly->contract.salary[0] = 2000000;
        }
        TRADE offer = trade;
        offer.players[0][0] = cheap->player_id;
        offer.players[1][0] = costly->player_id;
        // Emptied before each check, so any player counted afterwards was put there by that check.
        top->players.clear_elements();
        rival->players.clear_elements();
        EXPECT_FALSE(check_players(offer, false));
        EXPECT_EQ(top->players.count() > 0, c.first_list_filled);
        EXPECT_EQ(rival->players.count() > 0, c.second_list_filled);
        // With the budget back, both pass.
        c.taker->finances.budget = 200000000;
        // The same offer passes once the budget returns, which proves that money was the sole
        // cause of the refusal. It refills the lists too, hence the clearing at the start of each
        // case.
        EXPECT_TRUE(check_players(offer, false));
    }
}

TEST_F(TradeChecks, InjuriesBlockByLengthOnlyInTheFullCheck)
{
    major->rules_financials = 0;
    PLAYER *hurt = signed_player(top, 600000);
    trade.players[0][0] = hurt->player_id;
    trade.players[1][0] = signed_player(rival, 600000)->player_id;
    struct CASE {
        const char *name;
        bool day_to_day;
        int16_t days;
        bool career_ending;
        bool passes_plain;
        bool passes_full;
    };
    // A day-to-day injury passes the plain check whatever its length. The full check lets 30 days
    // through and stops 31, and stops a career-ending one even at 3 days. An injury that is not
    // day to day fails both.
    const CASE cases[] = {
        {"day to day", true, 3, false, true, true},
        {"day to day, long", true, 31, false, true, false},
        {"day to day, 30 days", true, 30, false, true, true},
        {"day to day, career ending", true, 3, true, true, false},
        {"a real injury", false, 5, false, false, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        hurt->injury_is_injured = 1;
        hurt->injury_dtd_injury = c.day_to_day;
        hurt->injury_left = c.days;
        hurt->injury_career_ending = c.career_ending;
        EXPECT_EQ(check_players(trade, false), c.passes_plain);
        EXPECT_EQ(check_players(trade, true), c.passes_full);
    }
}

TEST_F(TradeChecks, UnknownPlayersAndPlayersGoneElsewhereFail)
{
    major->rules_financials = 0;
    PLAYER *mover = signed_player(top, 600000);
    trade.players[0][0] = mover->player_id;
    trade.players[1][0] = signed_player(rival, 600000)->player_id;
    // The trade has to pass as it stands, so that each failure below can be put down to the one
    // thing changed.
    ASSERT_TRUE(check_players(trade, false));
    ASSERT_TRUE(is_valid(trade));

    // The trade is untouched; the player has moved to another organization since it was made, and
    // the check must notice.
    mover->organization_id = south->team_id;
    EXPECT_FALSE(is_valid(trade));
    // Put back, or the unknown id below would not be the only reason to fail.
    mover->organization_id = top->team_id;

    // One bad id in a late slot spoils the trade, even though both sides also give real players.
    trade.players[0][9] = 777777;   // names nobody
    EXPECT_FALSE(check_players(trade, false));
    EXPECT_FALSE(is_valid(trade));
}

TEST_F(TradeChecks, ARecentDrafteeWaitsAYear)
{
    PLAYER *draftee = signed_player(top, 500000);
    draftee->draft_year = 2024;
    trade.players[0][2] = draftee->player_id;
    // The year 2019 is deliberately not the player's. The wait runs from this month and day in his
    // own draft_year, here 1 June 2024; counted from 2019 it would long be over and the first case
    // would not block.
    major->draft_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2019), CALENDAR_DAY(1));
    CALENDAR_DATE drafted;
    drafted.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2024), CALENDAR_DAY(1));
    struct CASE {
        const char *name;
        int days_since;
        int32_t season_year;
        bool amateur_draft;
        bool allowed;
        bool blocks;
    };
    // 364 days after 1 June 2024 is 31 May 2025 and still blocks, while 365 days is 1 June 2025
    // and does not. The other three cases use 100 days, well inside the wait, so the rule named in
    // each is what frees him.
    const CASE cases[] = {
        {"364 days", 364, 2025, true, false, true},
        {"365 days", 365, 2025, true, false, false},
        {"before 1986", 100, 1985, true, false, false},
        {"no amateur draft", 100, 2025, false, false, false},
        {"trading them allowed", 100, 2025, true, true, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        CALENDAR_DATE today = drafted;
        today.add_days(c.days_since);
        loaded.world->current_date = today;
        major->season_year = c.season_year;
        major->rules_amateur_draft = c.amateur_draft;
        major->allow_trading_recent_draftees = c.allowed;
        // The answer is the id of the player found, or 0 when nobody blocks.
        EXPECT_EQ(find_recent_draftee(trade), c.blocks ? draftee->player_id : 0);
    }
    // A player of the farm team is judged by the farm's parent league.
    join(farm, draftee);
    major->season_year = 2025;
    // The last case allowed such trades; with that left on, the farm player would pass for the
    // wrong reason. The date stays at 100 days after the draft.
    major->allow_trading_recent_draftees = 0;
    EXPECT_EQ(find_recent_draftee(trade), draftee->player_id);
    // Experience frees him even within the year.
    draftee->experience = 2;
    EXPECT_EQ(find_recent_draftee(trade), 0);
}

TEST_F(TradeChecks, AHappyPlayerWithANoTradeClauseVetoes)
{
    PLAYER *veteran = signed_player(rival, 3000000);
    trade.players[1][3] = veteran->player_id;
    struct CASE {
        const char *name;
        uint8_t major;
        uint8_t no_trade;
        int16_t morale;   // a morale of (500 + this) / 10
        bool vetoes;
    };
    // Morale 400 gives (500 + 400) / 10 = 90 and he vetoes; -250 gives 25 and he is willing to go.
    // The clause counts only in a contract marked major.
    const CASE cases[] = {
        {"delighted", 1, 1, 400, true},
        {"unhappy", 1, 1, -250, false},
        {"no clause", 1, 0, 400, false},
        {"a minor-league contract", 0, 1, 400, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        veteran->contract.is_major = c.major;
        veteran->contract.no_trade = c.no_trade;
        veteran->morale = c.morale;
        EXPECT_EQ(find_vetoing_player(trade), c.vetoes ? veteran->player_id : 0);
    }
}

TEST_F(TradeChecks, PlayersJoinTheSideOfTheirOrganization)
{
    const PLAYER *own = signed_player(top, 600000);
    PLAYER *farmhand = player_on(farm, "Farmhand");
    const PLAYER *theirs = signed_player(rival, 600000);
    const PLAYER *stranger = signed_player(south, 600000);
    // The player of the second team is added first, which shows that the side follows from his
    // organization and not from the order of adding. The farm player counts for the parent team.
    EXPECT_TRUE(add_player_to_own_side(&trade, theirs->player_id));
    EXPECT_TRUE(add_player_to_own_side(&trade, farmhand->player_id));
    EXPECT_EQ(trade.players[0][0], farmhand->player_id);
    EXPECT_EQ(trade.players[1][0], theirs->player_id);
    EXPECT_FALSE(add_player_to_own_side(&trade, 0));
    EXPECT_FALSE(add_player_to_own_side(&trade, 888888));
    EXPECT_FALSE(add_player_to_own_side(&trade, farmhand->player_id));   // already in
    // His organization is neither of the two in the trade, so there is no side to put him on.
    EXPECT_FALSE(add_player_to_own_side(&trade, stranger->player_id));

    // A player of an open proposal is not free for another.
    auto proposal = std::make_unique<TRADE>();
    // The proposal is marked offered and filed with the loaded league, where the check can find
    // it. It is with a third team, so being in any such proposal is enough.
    proposal->offered = 1;
    proposal->team_a_id = top->team_id;
    proposal->team_b_id = south->team_id;
    proposal->players[0][0] = own->player_id;
    loaded.add_trade(std::move(proposal));
    EXPECT_FALSE(add_player_to_own_side(&trade, own->player_id));
    // Still just the farm player: the refused calls left nothing behind in the slots.
    EXPECT_EQ(trade.count_side_items(0), 1);
}

TEST(TradeSlots, FiveOpenSlotsPerSideAndClearKeepsTheRest)
{
    TRADE trade;
    trade.team_a_id = 3;
    trade.trade_id = 9;
    // The array is longer than the five slots that adding, counting and searching use. A player
    // here goes unseen by contains_player, although check_players does count such a slot.
    trade.players[0][7] = 70;   // a later slot, outside what is added or counted
    for (int32_t id = 1; id <= 5; ++id)
        EXPECT_TRUE(trade.add_player(0, id));
    EXPECT_FALSE(trade.add_player(0, 6));
    EXPECT_EQ(trade.count_side_items(0), 5);
    EXPECT_TRUE(trade.contains_player(5));
    EXPECT_FALSE(trade.contains_player(70));

    // Id 3 was added third and so sits at index 2. Removing him leaves a gap that the next add
    // fills, rather than moving the others up.
    trade.remove_player(3);
    EXPECT_FALSE(trade.contains_player(3));
    EXPECT_TRUE(trade.add_player(0, 6));
    EXPECT_EQ(trade.players[0][2], 6);

    trade.cash[1] = 5;
    trade.draft_picks[1][4] = 1;
    // Clearing empties the five slots, the cash and the picks but keeps the ids of the trade and
    // its team. The 70 in slot 7 stays as well, and has_items does not count it.
    trade.clear();
    EXPECT_FALSE(trade.has_items());
    EXPECT_EQ(trade.players[0][7], 70);
    EXPECT_EQ(trade.team_a_id, 3);
    EXPECT_EQ(trade.trade_id, 9);

    TRADE pick_only;
    // A pick makes the trade non-empty, yet count_side_items counts players and reports 0.
    pick_only.draft_picks[0][3] = 2;
    EXPECT_TRUE(pick_only.has_items());
    EXPECT_EQ(pick_only.count_side_items(0), 0);
}
