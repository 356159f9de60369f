// affordability_test.cpp - whether the money rules let a team make an offer,
// and the most it may offer.
#include "ai/money/affordability.h"

#include <gtest/gtest.h>

#include "ai/money/budget.h"
#include "ai/money/payroll.h"
#include "model/links/ai.h"
#include "model/links/league_passes.h"
#include "support/money_league.h"

namespace {

// Tests the yes or no on a contract offer and the largest offer a team may make, mostly by placing
// an amount exactly on a limit and then one unit past it. The fixture switches coaches and scouts
// off and gives the team a budget far above the offers, so that a refusal comes from the limit
// under test. Tests of the budget itself then lower it. Offers start from offer_of, and a test
// changes single fields to reach a rule. Within a test the state builds up from step to step, so
// the order of the lines matters.
class Affordability : public MoneyFixture {
protected:
    Affordability()
    {
        loaded.world->use_coaches = 0;
        loaded.world->use_scouts = 0;
        top->finances.budget = 500000000;
    }
    // A new one-year offer of the team for nobody in particular.
    static CONTRACT_OFFER offer_of(int32_t salary, int years = 1)
    {
        CONTRACT_OFFER offer;
        offer.years = static_cast<uint8_t>(years);
        // The same salary goes into each year. Tests that need uneven years overwrite salary[0] or
        // salary[1] afterwards.
        for (int year = 0; year < years; ++year)
            offer.salary[year] = salary;
        return offer;
    }
};

TEST_F(Affordability, InstalledForTheRosterMovesAndPasses)
{
    EXPECT_NE(ai_passes_link.can_afford_offer, nullptr);
    const CONTRACT_OFFER affordable = offer_of(1000000);
    EXPECT_TRUE(ai_passes_link.can_afford_offer(top, &affordable));
    // With no budget the same offer is refused through both links, and the largest offer falls to
    // 0.
    top->finances.budget = 0;
    EXPECT_FALSE(ai_passes_link.can_afford_offer(top, &affordable));
    EXPECT_FALSE(ai_roster_moves_link.can_afford_contract(top, &affordable));
    EXPECT_EQ(ai_passes_link.get_max_contract_offer(top), 0);
}

// With a cap of 100,000,000 the limit is 35,000,000. That sum passes, one more is refused, and a
// human team may go to 36,000,000.
TEST_F(Affordability, AComputerTeamKeepsWithinThirtyFivePercentOfTheCap)
{
    major->rules_salary_cap = 100000000;
    struct CASE {
        int32_t salary;
        bool human;
        bool affordable;
    };
    for (const CASE &entry : {CASE{35000000, false, true}, CASE{35000001, false, false}, CASE{36000000, true, true}}) {
        SCOPED_TRACE(entry.salary);
        top->human_team = entry.human;
        EXPECT_EQ(can_afford_offer(top, offer_of(entry.salary)), entry.affordable);
    }
    // A signing bonus larger than the salary is the first year's cost.
    top->human_team = 0;
    CONTRACT_OFFER bonus = offer_of(1000000);
    // The salary of 1,000,000 would pass alone. The bonus of 40,000,000 is what exceeds the
    // 35,000,000.
    bonus.signing_bonus = 40000000;
    EXPECT_FALSE(can_afford_offer(top, bonus));
}

TEST_F(Affordability, ANewContractMustFitTheCapTheBudgetAndTheSeasonLeft)
{
    major->rules_salary_cap = 100000000;
    signed_player(top, 80000000);
    // 80,000,000 on the payroll and 20,000,000 offered meet the cap exactly.
    EXPECT_TRUE(can_afford_offer(top, offer_of(20000000)));
    EXPECT_FALSE(can_afford_offer(top, offer_of(20000001)));   // over the cap
    // Payroll and open offer now make 90,000,000, leaving 10,000,000 under the cap. Without the
    // open offer the 15,000,000 below would fit, at 95,000,000.
    file_offer(top, free_agent(), 10000000);
    EXPECT_FALSE(can_afford_offer(top, offer_of(15000000)));   // the open offer counts too
    // A cap of 0 means no cap, so from here the budget decides.
    major->rules_salary_cap = 0;
    top->finances.budget = 100000000;
    top->finances.player_expenses = 5000000;
    // The season's room: 100,000,000 less 5,000,000 booked and the 90,000,000 owed.
    EXPECT_TRUE(can_afford_offer(top, offer_of(5000000)));
    EXPECT_FALSE(can_afford_offer(top, offer_of(5000001)));
    top->finances.cash = 1;
    EXPECT_TRUE(can_afford_offer(top, offer_of(5000001)));     // cash on hand helps
    // Past the schedule's end nothing is left to pay, and nothing is won
    // back either: the room stands as booked.
    top->finances.cash = 0;
    top->finances.player_expenses = 99000000;
    // 170 games is past the schedule's 162. Were the share of the season left allowed to go
    // negative, 8/162 of the 90,000,000 would come back as about 4,400,000 of room, and the last
    // offer would pass although the books are 1 over the budget.
    top->g = 170;
    EXPECT_TRUE(can_afford_offer(top, offer_of(1000000)));
    top->finances.player_expenses = 100000001;
    EXPECT_FALSE(can_afford_offer(top, offer_of(1000000)));
}

TEST_F(Affordability, MinorContractsWithoutABonusAndLeaguesWithoutFinancesAlwaysPass)
{
    // A budget below zero refuses whatever is charged to it, so an offer that passes here was not
    // measured against it.
    top->finances.budget = -1000000;
    CONTRACT_OFFER minor = offer_of(9000000);
    minor.is_major = 0;
    EXPECT_TRUE(can_afford_offer(top, minor));
    EXPECT_TRUE(can_afford_contract(top, minor));
    minor.signing_bonus = 100000;
    EXPECT_FALSE(can_afford_contract(top, minor));
    // The minor offer still carries its bonus. It passes now because the league plays without
    // finances.
    major->rules_financials = 0;
    EXPECT_TRUE(can_afford_contract(top, minor));
}

TEST_F(Affordability, AnOfferTwiceTheDemandIsTooMuchForAComputerTeam)
{
    PLAYER *player = free_agent();
    player->age = 28;
    player->mlb_service_years = 7;
    rate(player, 120);
    CONTRACT_OFFER demand;
    player->get_contract_demand(top->team_id, &demand);
    // The demand's average must be above 0, or twice the average would be no limit worth testing.
    const int32_t average = demand.get_average_salary();
    ASSERT_GT(average, 0);
    CONTRACT_OFFER offer = offer_of(2 * average);
    // offer_of names no player, and the demand is looked up by this id.
    offer.player_id = player->player_id;
    EXPECT_TRUE(is_offer_within_demand(top, offer));
    EXPECT_TRUE(can_afford_offer(top, offer));
    EXPECT_TRUE(can_afford_offer(top, offer, average));   // the caller's demand judges the same
    offer.salary[0] = 2 * average + 1;
    EXPECT_FALSE(is_offer_within_demand(top, offer));
    EXPECT_FALSE(can_afford_offer(top, offer));
    EXPECT_FALSE(can_afford_offer(top, offer, average));
    // A demand one higher moves the limit to 2 * average + 2, so the offer of 2 * average + 1 fits
    // again.
    EXPECT_TRUE(can_afford_offer(top, offer, average + 1));
    top->human_team = 1;
    EXPECT_TRUE(can_afford_offer(top, offer));
    EXPECT_TRUE(can_afford_offer(top, offer, average));
    top->human_team = 0;
    offer.player_id = 424242;   // a missing player passes
    EXPECT_TRUE(is_offer_within_demand(top, offer));
    EXPECT_TRUE(can_afford_offer(top, offer, 0));
}

TEST_F(Affordability, AMultiYearOfferMustFitNextSeasonsProjectedBudget)
{
    // Next season has 30,000,000 less the 10,000,000 owed to the signed player, so 20,000,000 is
    // free for the offer's second year. An offer of 20,000,007 is 7 short, and the optional last
    // argument receives that amount.
    top->projected_budget = 30000000;
    PLAYER *player = signed_player(top, 1000000, 2);
    player->contract.salary[1] = 10000000;
    CONTRACT_OFFER offer = offer_of(15000000, 3);
    offer.salary[1] = 20000000;
    EXPECT_TRUE(fits_next_season_budget(top, offer));
    offer.salary[1] = 20000007;
    int32_t shortfall = 0;
    EXPECT_FALSE(fits_next_season_budget(top, offer, &shortfall));
    EXPECT_EQ(shortfall, 7);
    EXPECT_FALSE(can_afford_offer(top, offer));
    // salary[1] still holds the sum that was too high, but a one-year offer does not reach next
    // season.
    offer.years = 1;
    EXPECT_TRUE(fits_next_season_budget(top, offer));
}

TEST_F(Affordability, AnExtensionMustFitNextSeason)
{
    top->projected_budget = 30000000;
    PLAYER *player = signed_player(top, 1000000, 2);
    player->contract.salary[1] = 10000000;
    CONTRACT_OFFER extension = offer_of(20000000, 2);
    extension.kind = CONTRACT_OFFER::KIND_EXTENSION;
    extension.salary[1] = 19000000;
    EXPECT_TRUE(can_afford_offer(top, extension));
    // An extension starts next season, so salary[0] is measured against the 20,000,000 left, where
    // a new offer uses salary[1]. The second year stays at 19,000,000 and cannot cause the
    // refusal.
    extension.salary[0] = 20000001;
    EXPECT_FALSE(can_afford_offer(top, extension));
    major->rules_owner_decides_budget = 0;
    top->finances.cash = 1;   // the cash joins next season's money
    EXPECT_TRUE(can_afford_offer(top, extension));
}

TEST_F(Affordability, TheMostOnOfferIsNeverBelowZero)
{
    top->finances.budget = 10000000;
    top->finances.player_expenses = 4000000;
    top->finances.cash = 500000;
    // 10,000,000 less 4,000,000 booked plus 500,000 cash. Under the cap set next, the smaller of
    // the two rooms is the answer.
    EXPECT_EQ(get_max_contract_offer(top, false), 6500000);
    major->rules_salary_cap = 3000000;
    EXPECT_EQ(get_max_contract_offer(top, false), 3000000);
    signed_player(top, 3500000);   // over the cap, and over the budget for the rest of the season
    EXPECT_EQ(get_max_contract_offer(top, false), 0);
    major->rules_salary_cap = 0;
    top->finances.player_expenses = 40000000;
    EXPECT_EQ(get_max_contract_offer(top, false), 0);

    top->projected_budget = 8000000;
    // With true the question is about next season: the 40,000,000 booked this season and the cash
    // stay out, and just the 3,500,000 salary is taken off.
    EXPECT_EQ(get_max_contract_offer(top, true), 8000000 - 3500000);
    top->projected_budget = 1000000;
    EXPECT_EQ(get_max_contract_offer(top, true), 0);
}

TEST_F(Affordability, ATeamWithoutALeagueAffordsNothing)
{
    // No league has this id. Even an offer of 1 is refused, despite the fixture's large budget.
    top->league_id = 99;
    EXPECT_FALSE(can_afford_offer(top, offer_of(1)));
    EXPECT_EQ(get_max_contract_offer(top, false), 0);
    EXPECT_EQ(get_max_contract_offer(top, true), 0);
}

} // namespace
