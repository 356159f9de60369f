// league_opening_finances_test.cpp - attendance and market bands, the
// opening books of a league's teams and the options pages' projections.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/world/park.h"
#include "support/loaded_league.h"
#include "utilities/game_random.h"

namespace {

// Opens the books of a league with two teams and checks the amounts against figures worked out by
// hand. compute_team_budgets does most of the work: given a null team it covers both, given a team
// only that one, and it leaves its results in finances for the new season and last_finances for
// the one before. The other tests call the attendance, market band and projection helpers
// directly. The fixture seeds the random numbers last, so each test starts from the same draws.
class OpeningFinances : public LoadedLeagueFixture {
protected:
    OpeningFinances()
    {
        league = add_league();
        league->rules_schedule_games_per_team = 162;
        add_sub_league(league, "Sub", "S", {"Division"});
        first = add_team(league, 0, 0);
        second = add_team(league, 0, 0);
        set_game_random_seed(5);
    }

    LEAGUE *league = nullptr;
    TEAM *first = nullptr;
    TEAM *second = nullptr;
};

TEST_F(OpeningFinances, AttendanceScalesWithInterestAroundTheAverage)
{
    // The three points lie on one line, 6000 plus 400 per point of interest: 60 gives 6000 + 24000
    // = 30000 and 100 gives 46000. An interest of 51 gives the 26400 a game expected of the
    // opening books below.
    league->rules_average_attendance = 30000;
    EXPECT_EQ(league->get_attendance_per_game(60), 30000);
    EXPECT_EQ(league->get_attendance_per_game(0), 6000);
    EXPECT_EQ(league->get_attendance_per_game(100), 46000);
}

TEST_F(OpeningFinances, MarketBandsAreTriedInOrderWithInclusiveBounds)
{
    static constexpr struct {
        int64_t amount;
        int band;
    } CASES[] = {{0, 0}, {100000, 0}, {100001, 1}, {1000000, 6}, {1000001, 7}, {4000000, 20}, {9000000, 20}};
    // The first argument is the average and the second the amount to place. A tenth of the average
    // still belongs to band 0 and one more unit starts band 1; above four times the average the
    // band stays at 20.
    for (const auto &sample : CASES) {
        SCOPED_TRACE(sample.amount);
        EXPECT_EQ(LEAGUE::get_market_band(1000000, sample.amount), sample.band);
    }
}

TEST_F(OpeningFinances, MinorLeaguesAndLeaguesWithoutFinancesAreLeftAlone)
{
    // Each pass breaks one condition alone: first a league with a parent that does keep finances,
    // then a league without a parent that keeps none.
    for (bool minor : {true, false}) {
        SCOPED_TRACE(minor ? "minor league" : "no finances");
        league->parent_league_id = minor ? 4 : 0;
        league->rules_financials = minor ? 1 : 0;
        league->compute_team_budgets(nullptr, false, false);
        EXPECT_EQ(first->finances.market, 0);
        EXPECT_EQ(first->finances.budget, 0);
        EXPECT_EQ(first->last_finances.gate_revenue, 0);
    }
}

TEST_F(OpeningFinances, ATeamSpendingNothingOpensInTheSmallestMarket)
{
    league->compute_team_budgets(nullptr, false, false);
    for (const TEAM *team : {first, second}) {
        EXPECT_EQ(team->finances.market, 3);
        EXPECT_EQ(team->finances.fan_interest, 51);
        EXPECT_GE(team->finances.fan_loyalty, 2);
        EXPECT_LE(team->finances.fan_loyalty, 10);
        EXPECT_EQ(team->finances.national_media_contract, 11000000);   // 20M less 3 x 3M
        EXPECT_EQ(team->finances.local_media_contract, 14000000);      // 13.75M rounded up
        // Half of the 162 games are at home, so 81 x 26400 = 2138400 visitors, and at 25 a head
        // the gate is 53460000.
        EXPECT_EQ(team->last_finances.attendance, 81 * 26400);
        EXPECT_EQ(team->last_finances.gate_revenue, 81 * 26400 * 25);
        EXPECT_EQ(team->finances.scouting_amateur + team->finances.scouting_major + team->finances.scouting_minor,
                  100);
    }
}

TEST_F(OpeningFinances, ASmallParkCapsAttendance)
{
    auto park = std::make_unique<PARK>();
    park->capacity = 20000;
    loaded.add_park(std::move(park));
    // The cap applies at 99 percent of capacity, 19800 of 20000 seats, and only bites because the
    // uncapped figure of 26400 is higher.
    first->park_id = 1;
    league->compute_team_budgets(first, false, false);
    EXPECT_EQ(first->last_finances.attendance, 81 * 19800);
    EXPECT_EQ(second->last_finances.attendance, 0);   // only the team given
}

TEST_F(OpeningFinances, WithoutGamesTheGateIsNothingAndMerchandisingIsNotRescaled)
{
    league->rules_schedule_games_per_team = 0;
    league->compute_team_budgets(first, false, false);
    const int32_t unscaled = first->last_finances.merchandising_revenue;
    EXPECT_EQ(first->last_finances.gate_revenue, 0);
    EXPECT_GT(unscaled, 0);

    league->rules_schedule_games_per_team = 81;   // half the games: twice the merchandising
    // The first computation ran straight after the fixture's seeding. Seeding again repeats its
    // draws, so the number of games is the only difference; the tolerance of 1 leaves room for
    // rounding.
    set_game_random_seed(5);
    league->compute_team_budgets(first, false, false);
    EXPECT_NEAR(first->last_finances.merchandising_revenue, 2 * unscaled, 1);
}

TEST_F(OpeningFinances, WithoutAnOwnerTheBudgetStaysNearTheNeeds)
{
    // Needs: 0.8 of an average payroll of 0, draft 5 x 1.5M, development 8M,
    // scouting 4M.
    constexpr int64_t NEEDS = 19500000;
    for (bool poor : {true, false}) {
        SCOPED_TRACE(poor ? "no revenue" : "plenty of revenue");
        league->rules_average_ticket_price = poor ? 0 : 25;
        league->rules_average_national_media_contract = poor ? 0 : 20000000;
        league->average_local_media_contract = poor ? 0 : 25000000;
        league->average_merchandising_revenue = poor ? 0 : 10000000;
        league->compute_team_budgets(nullptr, false, false);
        // Revenue moves the budget only between 102 and 105 percent of the needs, 19890000 and
        // 20475000. The owner's payment below matches the needs themselves, not the budget.
        EXPECT_EQ(first->finances.budget, poor ? NEEDS * 102 / 100 : NEEDS * 105 / 100);
        EXPECT_EQ(first->last_finances.budget, first->finances.budget);
        // A loss made up by the owner opens with no cash.
        if (poor) {
            EXPECT_EQ(first->finances.cash, 0);
            EXPECT_EQ(first->finances.cash_from_owner, NEEDS);
        }
    }
}

TEST_F(OpeningFinances, TheOwnerTakesCashAboveTheMaximum)
{
    league->rules_revenue_sharing = 0;
    league->compute_team_budgets(first, false, false);
    EXPECT_EQ(first->finances.cash, league->rules_cash_maximum);
    // The sign gives the direction: positive when the owner pays in, negative when he takes money
    // out.
    EXPECT_LT(first->finances.cash_from_owner, 0);
}

TEST_F(OpeningFinances, ProjectedPayrollWeighsTheSalaryLevels)
{
    // Argument 2 asks for the payroll and 1 for the other running costs, which add up to 20700000
    // here.
    EXPECT_EQ(league->get_financial_projection(2), 96412000);
    // Scouting 4M and a scout, five coaches, the draft and development.
    EXPECT_EQ(league->get_financial_projection(1), 4000000 + 200000 + 1000000 + 7500000 + 8000000);
    EXPECT_EQ(add_league()->get_financial_projection(2), 0);   // no teams
}

} // namespace
