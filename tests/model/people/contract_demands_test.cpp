// contract_demands_test.cpp - what a player asks of a team: the wrappers
// that refuse a team he will not negotiate with, the asking factor's bounds,
// a demand held up against his current salary, and the clauses (vesting,
// incentives, back-loading) dressed on a demand.
#include "model/people/player.h"

#include <gtest/gtest.h>

#include "model/people/contract_figures.h"
#include "model/people/contract_offer.h"
#include "support/contract_league.h"
#include "utilities/game_random.h"

namespace {

class ContractDemands : public ContractFixture {
protected:
    ContractDemands()
    {
        player->hidden_number_3 = 0;   // no back-loading unless a test asks for it
        set_current_salary(0);
    }

    void set_current_salary(int32_t salary)
    {
        player->contract = PLAYER_CONTRACT();
        player->contract.years = 2;
        player->contract.salary[0] = salary;
        player->contract.salary[1] = salary;
        player->contract.contract_team_id = team->team_id;
        player->contract.contract_league_id = league->league_id;
    }

    int32_t extension_salary(bool asking)
    {
        CONTRACT_OFFER demand;
        player->compute_contract_demand(&demand, team->team_id, CONTRACT_OFFER::KIND_EXTENSION, asking, false);
        return demand.salary[0];
    }

    // A clean contract of the league for the clause tests.
    PLAYER_CONTRACT flat_contract(int years, int32_t salary)
    {
        PLAYER_CONTRACT contract;
        contract.years = static_cast<uint8_t>(years);
        for (int year = 0; year < years; ++year)
            contract.salary[year] = salary;
        contract.contract_team_id = team->team_id;
        contract.contract_league_id = league->league_id;
        return contract;
    }
};

} // namespace

TEST_F(ContractDemands, AMinorLeaguerTheTeamWillNotSignGetsNoAskingFigures)
{
    player->contract.is_major = 0;
    league->value_grade_table[6] = 30000;   // far below a major-league shortstop
    ASSERT_EQ(2, player->get_salary_grade_for_team(team->team_id, false));
    EXPECT_EQ(0, player->get_asking_salary(team->team_id));
    EXPECT_EQ(0, player->get_asking_years(team->team_id));

    league->value_grade_table[6] = 0;
    ASSERT_EQ(0, player->get_salary_grade_for_team(team->team_id, false));
    EXPECT_GT(player->get_asking_salary(team->team_id), 0);
    EXPECT_GT(player->get_asking_years(team->team_id), 0);
    EXPECT_EQ(player->get_asking_salary(team->team_id), player->get_asking_salary(0));   // team 0: the main league's first
}

TEST_F(ContractDemands, AskingFactorBounds)
{
    struct Case {
        double raw;
        double stats_value;
        double expected;
    } cases[] = {
        {0.8, 0, 1.1},  {1.05, 20, 1.1}, {1.3, 0, 1.3},  {1.5, 5, 1.5},
        {1.9, 5, 1.5},  {1.9, 5.5, 1.9}, {3.2, 4, 1.5},  {3.2, 40, 2.5},
    };
    for (const Case &test : cases)
        EXPECT_DOUBLE_EQ(test.expected, bounded_asking_factor(test.raw, test.stats_value))
            << test.raw << " at a stats value of " << test.stats_value;
}

TEST_F(ContractDemands, AnExtensionBelowHisCurrentSalaryIsTakenOnlyInSteps)
{
    player->mlb_service_years = 10;   // free agency ahead: neither controlled nor arbitration eligible
    ASSERT_FALSE(league->is_under_team_control(player->player_id));
    ASSERT_FALSE(league->is_arbitration_eligible(player->player_id));
    struct Case {
        int age;
        double share;   // his fresh demand as a share of the current salary
        double step;
    } cases[] = {{30, 0.9, 1.05}, {34, 0.9, 0.8}, {30, 0.55, 0.6}, {30, 0.25, 0.3}};
    for (const Case &test : cases) {
        player->age = test.age;
        for (bool asking : {false, true}) {
            set_current_salary(0);
            const int32_t fresh = extension_salary(asking);
            ASSERT_GT(fresh, 0);
            const int32_t current = round_to_int(fresh / test.share);
            set_current_salary(current);
            int32_t expected = round_up_money_amount(round_to_int(current * test.step), false);
            if (asking)
                expected = round_up_money_amount(round_to_int(1.3 * expected), false);
            EXPECT_EQ(expected, extension_salary(asking))
                << "age " << test.age << ", share " << test.share << (asking ? ", asking" : ", plain");
        }
    }
}

TEST_F(ContractDemands, ADemandAtOrAboveHisCurrentSalaryStands)
{
    player->mlb_service_years = 10;
    const int32_t fresh = extension_salary(false);
    set_current_salary(round_to_int(fresh / 1.05) - 1000);
    EXPECT_EQ(fresh, extension_salary(false));
}

TEST_F(ContractDemands, ACatchersVestingThresholdAndPlayingTimeIncentive)
{
    player->position = 2;
    player->hidden_number_2 = 31;   // vesting on plate appearances, asking or not
    PLAYER_CONTRACT demand = flat_contract(3, 2000000);
    player->add_demand_clauses(&demand, false, 0, 0.7);
    EXPECT_EQ(3, demand.option_type[1]);
    EXPECT_EQ(0, demand.vesting_stat[1]);
    EXPECT_EQ(480, demand.vesting_minimum[1]);   // round(0.75 x 162 x 4) = 486, down to 480
    EXPECT_EQ(480, demand.minimum_pa);
    EXPECT_EQ(round_up_money_amount(round_to_int(0.2 * 2000000 * 0.3), false), demand.minimum_pa_bonus);
    EXPECT_EQ(3, demand.years);

    // Asking, the option year joins the contract and the threshold drops.
    demand = flat_contract(3, 2000000);
    player->add_demand_clauses(&demand, true, 0, 0.7);
    EXPECT_EQ(4, demand.years);
    EXPECT_EQ(2000000, demand.salary[3]);
    EXPECT_EQ(430, demand.vesting_minimum[1]);   // round(0.9 x 480) = 432, down to 430
}

TEST_F(ContractDemands, NoIncentivesOnAOneYearDemandOnceAFifthOfTheSeasonIsPlayed)
{
    player->hidden_number_2 = 10;
    struct Case {
        uint8_t state;
        int16_t games;
        int years;
        bool incentives;
    } cases[] = {
        {LEAGUE_STATE_REGULAR_SEASON, 31, 1, true},   {LEAGUE_STATE_REGULAR_SEASON, 33, 1, false},
        {LEAGUE_STATE_PLAYOFFS, 162, 1, false},       {LEAGUE_STATE_REGULAR_SEASON, 100, 2, true},
        {LEAGUE_STATE_OFFSEASON, 162, 1, true},
    };
    for (const Case &test : cases) {
        league->league_state = test.state;
        other_team->g = test.games;
        PLAYER_CONTRACT demand = flat_contract(test.years, 1000000);
        player->add_demand_clauses(&demand, false, 0, 0.7);
        EXPECT_EQ(test.incentives, demand.minimum_pa > 0) << int(test.state) << " after " << test.games;
        EXPECT_EQ(test.incentives, demand.minimum_pa_bonus > 0) << int(test.state) << " after " << test.games;
    }
}

TEST_F(ContractDemands, BackLoadingMovesMoneyToTheLaterYears)
{
    player->hidden_number_3 = 1;
    player->hidden_number_2 = 10;   // M = 5 x (10 mod 3) + 5 = 10
    const int32_t p = round_up_money_amount(100000, false);
    PLAYER_CONTRACT demand = flat_contract(2, 1000000);
    player->add_demand_clauses(&demand, false, 0, 1.0);
    EXPECT_EQ(1000000 - p, demand.salary[0]);   // 900,000 before P is rounded
    EXPECT_EQ(1000000 + p, demand.salary[1]);   // 1,100,000

    PLAYER_CONTRACT six = flat_contract(6, 1000000);
    player->add_demand_clauses(&six, false, 0, 1.0);
    const int32_t q = round_up_money_amount(100000, false);   // still 10 %
    const int32_t expected[] = {1000000 - 5 * q / 2, 1000000 - 3 * q / 2, 1000000 - q / 2,
                                1000000 + q / 2,     1000000 + 3 * q / 2, 1000000 + 5 * q / 2};
    int64_t total = 0;
    for (int year = 0; year < 6; ++year) {
        EXPECT_EQ(expected[year], six.salary[year]) << "year " << year;
        total += six.salary[year];
    }
    EXPECT_EQ(6000000, total);

    player->hidden_number_3 = 2;
    PLAYER_CONTRACT even = flat_contract(2, 1000000);
    player->add_demand_clauses(&even, false, 0, 1.0);
    EXPECT_EQ(1000000, even.salary[0]);
}

TEST_F(ContractDemands, InterestGapGrade)
{
    // Both teams' interest equal: no gap; the grade is symmetric in sign.
    EXPECT_EQ(0, player->get_interest_gap_grade(team->team_id, team->team_id));
    const int gap = player->get_interest_gap_grade(team->team_id, other_team->team_id);
    EXPECT_EQ(-gap, player->get_interest_gap_grade(other_team->team_id, team->team_id));
    EXPECT_LE(std::abs(gap), 5);
}

TEST_F(ContractDemands, TheTeamsOwnExtensionOffer)
{
    CONTRACT_OFFER offer;
    player->mlb_service_years = 1;   // under team control: the league minimum
    player->make_extension_offer(team->team_id, &offer);
    EXPECT_EQ(CONTRACT_OFFER::KIND_EXTENSION, offer.kind);
    EXPECT_EQ(2020, offer.season_year);
    ASSERT_GE(offer.years, 1);
    EXPECT_EQ(league->rules_minimum_salary, offer.salary[0]);
    for (int year = offer.years; year < CONTRACT_MAX_YEARS; ++year)
        EXPECT_EQ(0, offer.salary[year]);

    // A player far below what his talent promises gets an empty offer.
    player->values.talent_value = static_cast<decltype(player->values.talent_value)>(3 * player->values.overall_value);
    player->make_extension_offer(team->team_id, &offer);
    EXPECT_EQ(0, offer.years);
    EXPECT_EQ(0, offer.is_major);
    EXPECT_EQ(0, offer.salary[0]);
    EXPECT_EQ(team->team_id, offer.contract_team_id);
}

TEST_F(ContractDemands, CounterDemands)
{
    CONTRACT_OFFER plain;
    CONTRACT_OFFER asking;
    player->get_contract_demand(other_team->team_id, &plain);
    player->get_contract_asking_demand(other_team->team_id, &asking);
    ASSERT_GT(plain.get_average_salary(), 0);

    // An offer above what he accepts: he takes it, plus a little for his greed.
    CONTRACT_OFFER offer;
    offer.prepare(CONTRACT_OFFER::KIND_NEW, other_team->team_id, player->player_id, false);
    offer.years = 2;
    offer.salary[0] = offer.salary[1] = 3 * plain.get_average_salary();
    CONTRACT_OFFER counter;
    player->make_counter_demand(&counter, offer, false);
    const int64_t average = offer.get_average_salary();
    const int64_t wanted = average + round_to_int((100 / 5000.0 + 0.02) * average);
    EXPECT_EQ(std::min(plain.years, asking.years), counter.years);
    EXPECT_EQ((wanted + 99) / 100 * 100, counter.salary[0]);
    EXPECT_EQ(counter.salary[0], counter.salary[counter.years - 1]);
    EXPECT_EQ(0, counter.salary[counter.years]);

    // An offer below it: somewhere between what he accepts and what he asks.
    offer.salary[0] = offer.salary[1] = plain.get_average_salary() / 2;
    offer.offer_number = 1;
    player->make_counter_demand(&counter, offer, false);
    EXPECT_GE(counter.salary[0], plain.get_average_salary());
    EXPECT_GE(counter.years, 1);

    // A minor-league offer is answered with his asking demand.
    offer.is_major = 0;
    player->make_counter_demand(&counter, offer, false);
    EXPECT_EQ(asking.get_average_salary(), counter.get_average_salary());

    // A team he will not negotiate with gets an empty answer.
    player->contract.is_major = 0;
    league->value_grade_table[6] = 30000;
    ASSERT_EQ(2, player->get_salary_grade_for_team(team->team_id, false));
    offer.is_major = 1;
    offer.contract_team_id = team->team_id;
    player->make_counter_demand(&counter, offer, false);
    EXPECT_EQ(0, counter.get_total_value());
    EXPECT_EQ(team->team_id, counter.contract_team_id);
}
