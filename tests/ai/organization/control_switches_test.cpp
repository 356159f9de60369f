// control_switches_test.cpp - who decides for a team: the block and its
// override, the manager's switches and vacation, the organisation's say
// over its affiliates, and a league replaying its real transactions.
#include "ai/organization/control_switches.h"

#include <gtest/gtest.h>

#include <memory>

#include "ai/front_office.h"
#include "model/leagues/league_log_records.h"
#include "model/links/ai.h"
#include "model/links/team_pages.h"
#include "support/organization_league.h"

namespace {

// The seven kinds of decision, which the tests loop over to show that a rule covers all of them or
// spares exactly one. Their values double as indexes into a manager's switches, which is why 7
// serves as a kind that does not exist.
constexpr CONTROL_KIND ALL_KINDS[] = {
    CONTROL_KIND::ROSTER_MOVES,         CONTROL_KIND::LINEUPS, CONTROL_KIND::MINOR_LEAGUE_SIGNINGS,
    CONTROL_KIND::TRANSACTIONS,         CONTROL_KIND::TRADES,  CONTROL_KIND::MINOR_LEAGUE_LINEUPS,
    CONTROL_KIND::MINOR_LEAGUE_PROMOTIONS,
};

int index_of(CONTROL_KIND kind)
{
    return static_cast<int>(kind);
}

// Teams begin under the computer; a test hands one to a human, sets switches or league rules, and
// asks computer_handles for the team or its farm.
class ControlSwitches : public OrganizationFixture {
protected:
    ControlSwitches() { install_front_office(); }
    // Clears the link shared by the whole program. One test points it at a local object that is
    // gone by now, and a later test would otherwise follow that pointer.
    ~ControlSwitches() override { install_team_pages_link(nullptr); }

    // Needs both marks on the team: the human flag and the manager's id. The new manager's
    // switches are left off, so he keeps the decisions himself.
    HUMAN_MANAGER *run_by_human(TEAM *team)
    {
        auto human = std::make_unique<HUMAN_MANAGER>();
        HUMAN_MANAGER *added = human.get();
        loaded.add_human_manager(std::move(human));
        team->human_team = 1;
        team->human_id = added->player_id;
        return added;
    }
    static void give_computer(HUMAN_MANAGER *manager, CONTROL_KIND kind)
    {
        manager->team_controls[index_of(kind)] = 1;
    }
};

TEST_F(ControlSwitches, InstalledAsTheTeamsAnswer)
{
    EXPECT_EQ(ai_control_link.computer_handles, &computer_handles);
}

TEST_F(ControlSwitches, ABlockedTeamIsLeftAloneUnlessTheUserAsksForTheComputer)
{
    top->prevent_any_moves = 1;
    for (CONTROL_KIND kind : ALL_KINDS)
        EXPECT_FALSE(top->computer_handles(kind)) << index_of(kind);
    // The farm is not blocked itself; the block on its parent reaches it.
    EXPECT_FALSE(farm->computer_handles(CONTROL_KIND::LINEUPS));   // through its parent

    // Stands in for the user's override. With it on, the block still set on the team no longer
    // stops any kind.
    const TEAM_PAGES_LINK override_on{[] { return true; }};
    install_team_pages_link(&override_on);
    for (CONTROL_KIND kind : ALL_KINDS)
        EXPECT_TRUE(top->computer_handles(kind)) << index_of(kind);
}

TEST_F(ControlSwitches, TheManagersSwitchesAndHisVacation)
{
    HUMAN_MANAGER *manager = run_by_human(top);
    give_computer(manager, CONTROL_KIND::ROSTER_MOVES);
    manager->on_vacation = 1;   // "Use Current Settings" for every kind
    EXPECT_TRUE(top->computer_handles(CONTROL_KIND::ROSTER_MOVES));
    EXPECT_FALSE(top->computer_handles(CONTROL_KIND::TRADES));

    // A vacation switch left at 0 falls back to the ordinary one, as the checks above show; set to
    // 1 it hands the kind over, but only while he is away.
    manager->vacation_controls[index_of(CONTROL_KIND::TRADES)] = 1;
    EXPECT_TRUE(top->computer_handles(CONTROL_KIND::TRADES));
    manager->on_vacation = 0;
    EXPECT_FALSE(top->computer_handles(CONTROL_KIND::TRADES));
    EXPECT_FALSE(top->computer_handles(7));   // no such kind
}

TEST_F(ControlSwitches, AHumanRunAffiliatesManagerSetsOnlyItsLineups)
{
    run_by_human(farm);
    // The parent is run by the computer, so every other kind goes to it, although the farm's
    // manager has no switch on.
    for (CONTROL_KIND kind : ALL_KINDS)
        EXPECT_EQ(farm->computer_handles(kind), kind != CONTROL_KIND::LINEUPS) << index_of(kind);
}

TEST_F(ControlSwitches, AComputerAffiliateFollowsItsHumanParent)
{
    HUMAN_MANAGER *manager = run_by_human(top);   // keeps the minor-league signings
    for (CONTROL_KIND kind : ALL_KINDS)
        EXPECT_FALSE(farm->computer_handles(kind)) << index_of(kind);

    // A question about the farm is answered from the parent's minor-league switches: lineups from
    // its lineups switch, roster moves from promotions, and trades from signings.
    give_computer(manager, CONTROL_KIND::MINOR_LEAGUE_LINEUPS);
    give_computer(manager, CONTROL_KIND::MINOR_LEAGUE_PROMOTIONS);
    EXPECT_TRUE(farm->computer_handles(CONTROL_KIND::LINEUPS));
    EXPECT_TRUE(farm->computer_handles(CONTROL_KIND::ROSTER_MOVES));
    EXPECT_FALSE(farm->computer_handles(CONTROL_KIND::TRADES));

    give_computer(manager, CONTROL_KIND::MINOR_LEAGUE_SIGNINGS);
    EXPECT_TRUE(farm->computer_handles(CONTROL_KIND::TRADES));
}

TEST_F(ControlSwitches, AReplayedHistoricalLeagueKeepsTradesAndTransactionsFromTheComputer)
{
    major->historical_league = 1;
    major->use_historical_transactions = 1;
    EXPECT_TRUE(top->computer_handles(CONTROL_KIND::TRADES));   // nothing left to replay
    // The league flags alone change nothing; the hold starts once there is a transaction to
    // replay.
    major->historical_transactions.add(std::make_unique<LEAGUE_HISTORICAL_TRANSACTION>());

    // The farm is held as well, through its parent's league. Passing true as the second argument
    // lifts the hold, and roster moves were never under it.
    for (TEAM *team : {top, farm}) {
        SCOPED_TRACE(team->name.c_str());
        EXPECT_FALSE(team->computer_handles(CONTROL_KIND::TRADES));
        EXPECT_FALSE(team->computer_handles(CONTROL_KIND::TRANSACTIONS));
        EXPECT_TRUE(team->computer_handles(CONTROL_KIND::TRADES, true));
        EXPECT_TRUE(team->computer_handles(CONTROL_KIND::ROSTER_MOVES));
    }
}

TEST_F(ControlSwitches, AMissingManagerOrParentCountsAsTheComputer)
{
    top->human_team = 1;
    // No manager has this id, so the human flag alone does not keep decisions from the computer.
    top->human_id = 99;
    for (CONTROL_KIND kind : ALL_KINDS)
        EXPECT_TRUE(top->computer_handles(kind)) << index_of(kind);
    rival->parent_team_id = 999;
    EXPECT_TRUE(rival->computer_handles(CONTROL_KIND::LINEUPS));
}

TEST_F(ControlSwitches, ACircleOfParentsEndsTheQuestion)
{
    // Each is now the other's parent, and further down the farm becomes its own. Following parents
    // without a stop would never return; here the computer is the answer.
    top->parent_team_id = farm->team_id;   // a damaged league
    EXPECT_TRUE(farm->computer_handles(CONTROL_KIND::LINEUPS));
    farm->parent_team_id = farm->team_id;
    EXPECT_TRUE(farm->computer_handles(CONTROL_KIND::TRADES));
}

} // namespace
