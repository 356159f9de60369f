// league_initial_contracts_test.cpp - first contracts, one-year values and
// the league's average salary.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include "model/people/contract_figures.h"
#include "model/people/small_player_records.h"
#include "support/loaded_league.h"
#include "utilities/game_random.h"

namespace {

// Expected figures below are worked from these two amounts: 550,000 is the minimum plus a tenth,
// and the arbitration bound is twice the minimum.
constexpr int32_t MINIMUM = 500000;
constexpr int32_t STAR_SALARY = 2000000;

// Every test gets its own league with finances on, a regular season in 2030 and a single team.
// Tests change only the fields they are about, then call the league and read the contracts back
// from the players.
class InitialContracts : public LoadedLeagueFixture {
protected:
    InitialContracts()
    {
        league = add_league();
        league->rules_financials = 1;
        league->rules_minimum_salary = MINIMUM;
        league->season_year = 2030;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        // Grades 0 to 7 rise from 600,000 to 2,000,000 in steps of 200,000. Grade 6 would get
        // 1,800,000 here and is replaced below by the star salary.
        for (int grade = 0; grade < 8; ++grade)
            league->rules_player_salary[grade] = 600000 + grade * 200000;
        league->rules_player_salary[6] = STAR_SALARY;
        add_sub_league(league, "Sub", "S", {"Division"});
        team = add_team(league, 0, 0);
        // A fixed seed keeps the random draws the same on every run, so exact salaries can be
        // expected.
        set_game_random_seed(11);
    }

    // A player of the team's roster, on the active roster when asked.
    PLAYER *add_roster_player(int service_years, bool active)
    {
        // The three years at 4,000,000 are a starting contract no test expects as a result, so an
        // untouched contract can be told from a rewritten one.
        PLAYER *player = add_player();
        player->mlb_service_years = static_cast<uint8_t>(service_years);
        player->team_id = team->team_id;
        player->organization_id = team->team_id;
        player->league_id = league->league_id;
        player->contract.years = 3;
        player->contract.salary[0] = 4000000;
        // Both rosters use the same slot number. It moves on for reserves too, so the active
        // roster keeps a gap where a reserve stands.
        team->roster.set(slot, player->player_id);
        if (active)
            team->active_roster[slot] = player->player_id;
        ++slot;
        return player;
    }

    LEAGUE *league = nullptr;
    TEAM *team = nullptr;
    int slot = 0;
};

TEST_F(InitialContracts, MinorLeaguesAndLeaguesWithoutFinancesChangeNothing)
{
    PLAYER *player = add_roster_player(0, false);
    // Each pass sets only one of the two conditions: first a parent league with finances on, then
    // no parent with finances off. Either one alone must stop the work.
    for (const bool minor : {true, false}) {
        SCOPED_TRACE(minor ? "minor league" : "no finances");
        league->parent_league_id = minor ? 1 : 0;
        league->rules_financials = minor ? 1 : 0;
        league->create_initial_contracts(nullptr, false);
        EXPECT_EQ(player->contract.years, 3);
        EXPECT_EQ(player->contract.salary[0], 4000000);
    }
}

TEST_F(InitialContracts, ReservesLoseTheirContractAndControlledPlayersGetTheMinimumRaised)
{
    PLAYER *reserve = add_roster_player(0, false);
    PLAYER *controlled = add_roster_player(2, true);
    // Two extension years are set so that their removal can be seen.
    controlled->contract_extension.years = 2;
    league->create_initial_contracts(nullptr, false);

    EXPECT_EQ(reserve->contract.is_major, 0);
    EXPECT_EQ(reserve->contract.years, 0);
    EXPECT_EQ(controlled->contract.is_major, 1);
    EXPECT_EQ(controlled->contract.years, 1);
    EXPECT_EQ(controlled->contract.salary[0], 550000);
    EXPECT_EQ(controlled->contract.contract_team_id, team->team_id);
    EXPECT_EQ(controlled->contract_extension.years, 0);
    // The offseason and the initial-contracts flag held only while it ran.
    EXPECT_EQ(league->league_state, LEAGUE_STATE_REGULAR_SEASON);
    EXPECT_FALSE(initial_contracts_being_created());
}

TEST_F(InitialContracts, DraftSalariesGiveYoungPlayersOneYearAndNoDemandNoContract)
{
    PLAYER *young = add_roster_player(1, true);
    // The demand itself becomes the one year's salary, in place of the 4,000,000 the helper wrote.
    young->draft_bonus_demand = 900000;
    PLAYER *unasked = add_roster_player(1, true);
    unasked->draft_bonus_demand = 0;
    league->create_initial_contracts(team, true);
    EXPECT_EQ(young->contract.years, 1);
    EXPECT_EQ(young->contract.salary[0], 900000);
    EXPECT_EQ(young->contract.salary[1], 0);
    EXPECT_EQ(young->contract.season_year, 2030);
    EXPECT_EQ(unasked->contract.years, 0);
    EXPECT_EQ(unasked->contract.is_major, 0);
}

TEST_F(InitialContracts, AnEmptyLeagueStillRestoresItsState)
{
    // With no sub leagues there are no teams to go through, and the average must come out as 0
    // without a division by a count of zero.
    league->sub_leagues.clear_elements();
    league->create_initial_contracts(nullptr, false);
    EXPECT_EQ(league->league_state, LEAGUE_STATE_REGULAR_SEASON);
    EXPECT_FALSE(initial_contracts_being_created());
    EXPECT_EQ(league->get_average_player_salary(), 0);
}

TEST_F(InitialContracts, OneYearValueAboveTheStarSalaryIsCutThenFloored)
{
    PLAYER *player = add_roster_player(4, true);
    // No current salary, so the 105 % floor stays out of the first half of the test.
    player->contract.salary[0] = 0;
    player->contract_extension.years = 1;
    player->contract_extension.salary[0] = 10000000;   // s = 11,000,000
    for (int i = 0; i < 2; ++i) {
        auto award = std::make_unique<PLAYER_AWARD>();
        award->league_id = league->league_id;
        award->award_id = 5;
        player->awards.add(std::move(award));
    }
    PLAYER_CONTRACT value;
    league->compute_one_year_contract(player, &value, false);
    // f = 1.3 capped at 1.25: 13,750,000 over the star salary by 11,750,000.
    EXPECT_EQ(value.salary[0], STAR_SALARY + 13750000 / 20);
    EXPECT_EQ(value.years, 1);
    EXPECT_EQ(value.season_year, 2031);

    // Now 105 % of 3,000,000 is 3,150,000, above the 2,687,500 worked out before, so the floor
    // decides.
    player->contract.salary[0] = 3000000;
    league->compute_one_year_contract(player, &value, false);
    EXPECT_EQ(value.salary[0], 3150000);   // at least 105 % of the current salary
}

TEST_F(InitialContracts, ArbitrationFigureIsAtLeastTwiceTheMinimum)
{
    PLAYER *player = add_roster_player(4, true);
    player->contract.salary[0] = 0;
    player->personality_greed = 0;
    PLAYER_CONTRACT value;
    league->compute_one_year_contract(player, &value, true);
    EXPECT_GE(value.salary[0], 2 * MINIMUM);
}

TEST_F(InitialContracts, AverageSalaryCountsTheCurrentYearOfMajorContracts)
{
    PLAYER *first = add_roster_player(4, true);
    first->contract.salary[1] = 1000000;
    // Year index 1 picks the 1,000,000; the 4,000,000 the helper left in year 0 must not count.
    first->contract.current_year = 1;
    PLAYER *second = add_roster_player(4, true);
    second->contract.salary[0] = 2000001;
    PLAYER *minor = add_roster_player(0, false);
    minor->contract.is_major = 0;
    // The exact mean is 1,500,000.5, so cutting off the fraction would give 1,500,000 and fail.
    EXPECT_EQ(league->get_average_player_salary(), 1500001);   // 3,000,001 / 2 rounded
}

} // namespace
