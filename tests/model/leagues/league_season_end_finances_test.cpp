// league_season_end_finances_test.cpp - the closing of a season's books:
// the owner's cash, revenue sharing, budgets, and owners passing on.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "support/loaded_league.h"
#include "utilities/game_random.h"

namespace {

class SeasonEndFinances : public LoadedLeagueFixture {
protected:
    SeasonEndFinances()
    {
        league = add_league();
        league->rules_financials = 1;
        league->rules_owner_decides_budget = 1;
        league->rules_revenue_sharing = 0;
        league->season_year = 2030;
        add_sub_league(league, "Sub", "S", {"Division"});
        set_game_random_seed(31);
    }

    TEAM *add_owned_team(int spending, int age = 50)
    {
        TEAM *team = add_team(league, 0, 0);
        COACH *owner = add_coach();
        owner->skill_spare_1 = static_cast<int16_t>(spending);
        owner->age = static_cast<int16_t>(age);
        owner->team_id = team->team_id;
        team->owner = owner->player_id;
        team->finances.national_media_contract_expires = 5;
        team->finances.local_media_contract_expires = 5;
        return team;
    }

    LEAGUE *league = nullptr;
};

TEST_F(SeasonEndFinances, TheOwnerCoversPartOfALossUpToTheCashMaximum)
{
    static constexpr struct {
        int32_t maximum;
        int32_t received;
        int32_t cash;
    } CASES[] = {{10000000, 4000000, -4000000}, {2000000, 6000000, -2000000}};
    for (const auto &sample : CASES) {
        SCOPED_TRACE(sample.maximum);
        league->sub_leagues.clear_elements();
        add_sub_league(league, "Sub", "S", {"Division"});
        TEAM *team = add_owned_team(5);
        team->finances.cash = -8000000;
        league->rules_cash_maximum = sample.maximum;
        league->close_season_finances();
        EXPECT_EQ(team->finances.cash_from_owner, sample.received);
        EXPECT_EQ(team->finances.cash, sample.cash);
        EXPECT_EQ(team->last_finances.cash, -8000000);
    }
}

TEST_F(SeasonEndFinances, CashAboveTheMaximumGoesToTheOwnerAndAThriftyOneTakesMore)
{
    TEAM *team = add_owned_team(3);
    team->finances.cash = 15000000;
    league->rules_cash_maximum = 10000000;
    league->close_season_finances();
    EXPECT_EQ(team->finances.cash, 6000000);   // 3/5 of the 10,000,000 left
    EXPECT_EQ(team->finances.cash_from_owner, -9000000);
}

TEST_F(SeasonEndFinances, AProjectedBudgetWins)
{
    TEAM *team = add_owned_team(5);
    team->finances.budget = 50000000;
    team->projected_budget = 12345000;
    league->close_season_finances();
    EXPECT_EQ(team->finances.budget, 12345000);
    EXPECT_EQ(team->finances.player_expenses, 0);
}

TEST_F(SeasonEndFinances, LuxuryTaxPaysOutWhatItCollects)
{
    league->rules_revenue_sharing = 1;
    league->soft_cap_percent = 120;
    league->revenue_share_percent = 30;
    std::vector<TEAM *> teams;
    for (const int32_t spent : {100, 90, 80, 70, 60}) {
        TEAM *team = add_owned_team(5);
        team->finances.player_expenses = spent * 1000000;
        teams.push_back(team);
    }
    league->close_season_finances();
    // The 100,000,000 team pays 30 % of its 4,000,000 over the cap of
    // 96,000,000; the three lower spenders share it.
    const int32_t expected[] = {-1200000, 0, 400000, 400000, 400000};
    int64_t total = 0;
    for (size_t i = 0; i < teams.size(); ++i) {
        EXPECT_EQ(teams[i]->finances.revenue_sharing, expected[i]) << i;
        total += teams[i]->finances.revenue_sharing;
    }
    EXPECT_EQ(total, 0);
}

TEST_F(SeasonEndFinances, ALeagueOfOneTeamSharesNothing)
{
    league->rules_revenue_sharing = 1;
    TEAM *team = add_owned_team(5);
    team->finances.player_expenses = 90000000;
    league->close_season_finances();
    EXPECT_EQ(team->finances.revenue_sharing, 0);
}

TEST_F(SeasonEndFinances, ChildLeaguesOnlyMoveTheirAttendance)
{
    TEAM *team = add_owned_team(5);
    team->finances.attendance = 2000000;
    team->finances.cash = 123;
    league->parent_league_id = 1;
    league->close_season_finances();
    EXPECT_EQ(team->last_finances.attendance, 2000000);
    EXPECT_EQ(team->finances.attendance, 0);
    EXPECT_EQ(team->finances.cash, 123);
}

TEST_F(SeasonEndFinances, OnlyOwnersPastSixtyPassOn)
{
    TEAM *young = add_owned_team(5, 60);
    TEAM *old = add_owned_team(5, 100);
    const int32_t young_owner = young->owner;
    const int32_t old_owner = old->owner;
    int days = 0;
    while (old->owner == old_owner && days < 20000) {
        league->check_owner_successions();
        ++days;
    }
    ASSERT_NE(old->owner, old_owner) << "no succession in " << days << " days";
    EXPECT_EQ(young->owner, young_owner);
    const COACH *deceased = loaded.get_coach(old_owner);
    EXPECT_EQ(deceased->deceased, 1);
    EXPECT_EQ(deceased->retired, 1);
    const COACH *heir = loaded.get_coach(old->owner);
    ASSERT_NE(heir, nullptr);
    EXPECT_EQ(heir->team_id, old->team_id);
    EXPECT_EQ(heir->free_agent, 0);
}

} // namespace
