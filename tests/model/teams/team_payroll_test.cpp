// team_payroll_test.cpp - what an organization pays its players and staff.
#include "model/teams/team.h"

#include <gtest/gtest.h>

#include "support/loaded_league.h"

namespace {

class TeamPayroll : public LoadedLeagueFixture {
protected:
    PLAYER *sign(TEAM *team, int slot, int32_t salary, bool major = true)
    {
        PLAYER *player = add_player();
        player->contract.is_major = major ? 1 : 0;
        player->contract.years = 2;
        player->contract.current_year = 1;
        player->contract.salary[0] = 1;   // last season's figure must not count
        player->contract.salary[1] = salary;
        team->roster.set(slot, player->player_id);
        return player;
    }
};

TEST_F(TeamPayroll, SumsThisSeasonsMajorSalariesOfTheOrganizationRoundedUp)
{
    TEAM *parent = add_loose_team();
    TEAM *affiliate = add_loose_team();
    parent->affiliate_team_ids[3] = affiliate->team_id;
    sign(parent, 0, 1000000);
    sign(parent, 7, 2000000000);
    sign(affiliate, 5, 500000);
    sign(affiliate, 6, 900000, false);   // a minor-league contract pays nothing here

    EXPECT_EQ(parent->get_payroll(), 2010000000);   // 2,001,500,000 rounded up by its step
    sign(parent, 8, 2000000000);
    EXPECT_EQ(parent->get_payroll(), INT32_MAX);    // the 64-bit sum does not fit

    TEAM *small = add_loose_team();
    sign(small, 0, 1000000);
    sign(small, 1, 500000);
    EXPECT_EQ(small->get_payroll(), 1600000);   // 1,500,000 rounded up by its step
    EXPECT_EQ(add_loose_team()->get_payroll(), 0);
}

TEST_F(TeamPayroll, AGivenListReplacesTheRoster)
{
    TEAM *team = add_loose_team();
    sign(team, 0, 1000000);
    PTRARRAY list;
    list.add(sign(add_loose_team(), 0, 50000));
    EXPECT_EQ(team->get_payroll(&list), 51000);
}

TEST_F(TeamPayroll, StaffPayrollSumsTheStaffSlots)
{
    TEAM *team = add_loose_team();
    COACH *manager = add_coach();
    COACH *scout = add_coach();
    COACH *owner = add_coach();
    manager->contract_salary = 400000;
    scout->contract_salary = 60000;
    owner->contract_salary = 999999;
    team->manager = manager->player_id;
    team->scouts2 = scout->player_id;
    team->owner = owner->player_id;   // the owner is no member of the staff
    EXPECT_EQ(team->get_staff_payroll(), 460000);
}

TEST_F(TeamPayroll, StaffPayrollCountsEachTeamOfTheOrganizationOnce)
{
    TEAM *team = add_loose_team();
    TEAM *affiliate = add_loose_team();
    team->affiliate_team_ids[2] = affiliate->team_id;
    team->affiliate_team_ids[3] = 999;   // names no team
    affiliate->affiliate_team_ids[0] = team->team_id;   // a damaged circle
    COACH *manager = add_coach();
    COACH *coach = add_coach();
    manager->contract_salary = 400000;
    coach->contract_salary = 70000;
    team->manager = manager->player_id;
    affiliate->pitching_coach = coach->player_id;
    EXPECT_EQ(team->get_staff_payroll(), 470000);
}

} // namespace
