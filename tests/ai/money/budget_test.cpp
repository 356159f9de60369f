// budget_test.cpp - a team's budget room this season and next, its balances
// and the budget its owner grants.
#include "ai/money/budget.h"

#include <gtest/gtest.h>

#include "ai/money/affordability.h"
#include "ai/money/payroll.h"
#include "model/leagues/league_finance_formulas.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/world.h"
#include "support/money_league.h"
#include "utilities/game_random.h"

namespace {

class Budget : public MoneyFixture {
protected:
    Budget()
    {
        TEAM_FINANCES &money = top->finances;
        money.budget = 50000000;
        money.player_expenses = 10000000;
        money.staff_expenses = 2000000;
        money.scouting_budget = 1000000;
        money.development_budget = 3000000;
        money.draft_budget = 500000;
    }
};

TEST_F(Budget, RoomLeftIsTheBudgetLessBookedAndStillOwedMoney)
{
    signed_player(top, 16200000);
    COACH *manager = add_coach();
    manager->contract_salary = 1620000;
    top->manager = manager->player_id;
    const int32_t payrolls = 16200000 + 1620000;
    const int32_t booked = 50000000 - 10000000 - 2000000 - 1000000 - 3000000 - 500000;
    struct CASE {
        const char *what;
        uint8_t state;
        int16_t games;
        int32_t room;
    };
    const CASE cases[] = {
        {"half the season played", LEAGUE_STATE_REGULAR_SEASON, 81, booked - payrolls / 2},
        {"after the last scheduled game", LEAGUE_STATE_REGULAR_SEASON, 162, booked},
        {"past it, in the playoffs", LEAGUE_STATE_PLAYOFFS, 165, booked},
        {"the offseason counts no games", LEAGUE_STATE_OFFSEASON, 162, booked - payrolls},
    };
    for (const CASE &entry : cases) {
        SCOPED_TRACE(entry.what);
        major->league_state = entry.state;
        top->g = entry.games;
        EXPECT_EQ(get_remaining_budget(top, nullptr, false), entry.room);
    }
    // Expenses count only under their switches.
    major->league_state = LEAGUE_STATE_REGULAR_SEASON;
    top->g = 162;
    loaded.world->use_coaches = 0;
    loaded.world->use_scouts = 0;
    major->average_player_development_budget = 0;
    major->advanced_draftee_signing = 0;
    EXPECT_EQ(get_remaining_budget(top, nullptr, false), 40000000);
    major->rules_schedule_games_per_team = 0;   // no schedule length: nothing still to pay
    top->g = 0;
    EXPECT_EQ(get_remaining_budget(top, nullptr, false), 40000000);
}

TEST_F(Budget, BalancesAreTheBooksOfTheirSeason)
{
    TEAM_FINANCES &money = top->finances;
    money.cash = 4000000;
    money.gate_revenue = 30000000;
    money.media_revenue = 20000000;
    money.merchandising_revenue = 5000000;
    money.playoff_revenue = 1000000;
    money.other_revenue = 77777;    // not in the balance
    money.stadium_expenses = 6000000;
    EXPECT_EQ(get_current_balance(top), 4000000 + 56000000 - 10000000 - 2000000 - 6000000 - 1000000 - 3000000 - 500000);
    top->last_finances.cash = -300;
    EXPECT_EQ(get_last_season_balance(top), -300);
}

TEST_F(Budget, TheProjectedFinalBalanceAddsTheHomeGamesToCome)
{
    TEAM_FINANCES &money = top->finances;
    money = TEAM_FINANCES();
    money.cash = 1000000;
    money.gate_revenue = 8000000;
    money.merchandising_revenue = 2000000;
    top->last_finances.gate_revenue = 40000000;
    top->last_finances.merchandising_revenue = 7000000;
    top->last_finances.playoff_revenue = 3000000;
    // No home game played yet: last season's takings stand in.
    EXPECT_EQ(get_projected_final_balance(top), 1000000 + 10000000 + 50000000);
    major->league_state = LEAGUE_STATE_OFFSEASON;
    signed_player(top, 1000000);
    EXPECT_EQ(get_projected_final_balance(top), 1000000 + 10000000 - 1000000 + 50000000);
}

// The home games played so far spread the gate taken over the rest; before
// any gate is taken last season's takings stand in, whatever was played.
TEST_F(Budget, TheHomeGamesPlayedSpreadTheGateTakenOverTheRest)
{
    const auto game = [&](int32_t home, int32_t away, bool played, bool deleted = false) {
        auto made = std::make_unique<SCHEDULED_GAME>();
        made->league_id = major->league_id;
        made->home_team = home;
        made->away_team = away;
        made->played = played ? 1 : 0;
        made->deleted = deleted ? 1 : 0;
        loaded.world->add_scheduled_game(std::move(made));
    };
    for (int i = 0; i < 20; ++i)
        game(top->team_id, rival->team_id, true);
    for (int i = 0; i < 5; ++i)
        game(rival->team_id, top->team_id, true);
    game(top->team_id, south->team_id, false);
    game(top->team_id, south->team_id, true, true);
    TEAM_FINANCES &money = top->finances;
    money = TEAM_FINANCES();
    money.cash = 1000000;
    money.merchandising_revenue = 2000000;
    top->last_finances.gate_revenue = 40000000;
    top->last_finances.merchandising_revenue = 7000000;
    struct CASE {
        int32_t gate;
        int64_t balance;
    };
    for (const CASE &c : {CASE{8000000, 1000000 + 10000000 + (81 - 20) * 10000000LL / 20},
                          CASE{0, 1000000 + 2000000 + 47000000}}) {
        money.gate_revenue = c.gate;
        EXPECT_EQ(get_projected_final_balance(top), c.balance) << c.gate;
    }
}

TEST_F(Budget, AFixedBudgetIsGrantedAsItStands)
{
    top->projected_budget = 250000;
    EXPECT_EQ(get_projected_budget(top), 250000);
}

TEST_F(Budget, TheOwnersBandCapsTheProjectedBudget)
{
    // A season far in profit, with last season's revenues high enough that
    // only the band holds the budget.
    major->league_state = LEAGUE_STATE_OFFSEASON;
    major->season_end_contracts_done = 1;
    major->salary_step = 1000000;
    TEAM_FINANCES &money = top->finances;
    money = TEAM_FINANCES();
    money.budget = 40521740;
    money.gate_revenue = 100000000;
    top->last_finances.gate_revenue = 100000000;
    loaded.world->use_coaches = 0;
    loaded.world->use_scouts = 0;
    // 1.15 x the budget is 46,600,001: down to the step, then up as money.
    EXPECT_EQ(get_projected_budget(top), round_up_money_amount(46000000, true));
    EXPECT_EQ(get_projected_budget(top), 46500000);
    major->rules_owner_decides_budget = 0;
    EXPECT_GT(get_projected_budget(top), 46500000);   // no band: the revenue cap holds it
}

// A caller that has just summed the payroll with the open offers hands it
// over (an offer's test for the budget granted, the signing money for the
// room it also holds against the cap): each answer is the one asked afresh,
// in season and out, and the offers move it.
TEST_F(Budget, AKnownPayrollGivesWhatIsAskedAfresh)
{
    struct ASK {
        const char *name;
        int32_t (*afresh)(TEAM *);
        int32_t (*known)(TEAM *, int32_t);
    };
    const ASK asks[] = {
        {"projected budget", [](TEAM *team) { return get_projected_budget(team); },
         [](TEAM *team, int32_t payroll) { return get_projected_budget(team, payroll); }},
        {"remaining budget", [](TEAM *team) { return get_remaining_budget(team, nullptr, true); },
         [](TEAM *team, int32_t payroll) { return get_remaining_budget(team, payroll); }},
    };
    major->rules_owner_decides_budget = 0;
    top->last_finances.gate_revenue = 100000000;
    top->finances.cash = 30000000;
    signed_player(top, 6000000);
    file_offer(top, free_agent("Offered"), 9000000);
    const int32_t with_offers = get_payroll(top, true, false);
    const int32_t without_offers = get_payroll(top, false, false);
    ASSERT_GT(with_offers, without_offers);
    for (const ASK &ask : asks)
        for (const uint8_t state : {LEAGUE_STATE_REGULAR_SEASON, LEAGUE_STATE_OFFSEASON}) {
            SCOPED_TRACE(testing::Message() << ask.name << ", state " << int{state});
            major->league_state = state;
            major->season_end_contracts_done = 1;
            top->g = 40;
            const int32_t afresh = ask.afresh(top);
            EXPECT_EQ(ask.known(top, with_offers), afresh);
            EXPECT_NE(ask.known(top, without_offers), afresh);
        }
}

TEST_F(Budget, NextSeasonsRoomLeavesWhatIsOwed)
{
    TEAM_FINANCES &money = top->finances;
    money.cash = 5000000;
    PLAYER *player = signed_player(top, 2000000, 3);
    player->contract.salary[1] = 3000000;
    // Not projected: this season's budget and booked staff expenses.
    EXPECT_EQ(get_next_season_budget_room(top, false), 50000000 - 3000000 - 2000000 - 1000000 - 3000000 - 500000);
    top->projected_budget = 60000000;
    money.draft_bonus_expenses = 100000;
    // Projected: the owner grants 60,000,000 and decides the budget, so the
    // cash stays out; the staff payroll is 0.
    EXPECT_EQ(get_next_season_budget_room(top, true), 60000000 - 3000000 - 1000000 - 3000000 - 600000);
    major->rules_owner_decides_budget = 0;
    EXPECT_EQ(get_next_season_budget_room(top, true), 65000000 - 3000000 - 1000000 - 3000000 - 600000);
}

TEST_F(Budget, ATeamWithoutALeagueHasNoMoney)
{
    top->league_id = 99;
    top->projected_budget = 250000;
    EXPECT_EQ(get_remaining_budget(top, nullptr, true), 0);
    EXPECT_EQ(get_remaining_budget(top, 250000), 0);
    EXPECT_EQ(get_current_balance(top), 0);
    EXPECT_EQ(get_projected_final_balance(top), 0);
    EXPECT_EQ(get_projected_budget(top), 0);
    EXPECT_EQ(get_next_season_budget_room(top, true), 0);
    CONTRACT_OFFER offer;
    offer.years = 2;
    offer.salary[1] = 1;
    EXPECT_FALSE(fits_next_season_budget(top, offer));
}

} // namespace
