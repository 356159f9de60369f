// engine_roster_repairs_test.cpp - the engine's roster repairs before a game
// with the program's own installs: an empty All-Star side is chosen and the
// game played next time, a computer team without a pitcher or over the
// reserve limit claims one off waivers, and a short side signs from the
// free agents as they are at the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/manager/game_roster.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/sim_interrupt.h"
#include "pages/program_links.h"
#include "support/engine_league.h"

namespace {

class RosterRepairs : public EngineLeagueFixture {
protected:
    RosterRepairs() : EngineLeagueFixture(4)
    {
        install_all_links();
        clear_interrupt();
    }
    ~RosterRepairs() override { clear_interrupt(); }

    static void clear_interrupt() { request_sim_interrupt(false, VOND_STRING(""), SIM_INTERRUPT_NO_PAGE, 0); }

    bool check(SCHEDULED_GAME *scheduled, int side)
    {
        made = std::make_unique<GAME>(scheduled, &options);
        return check_game_roster(made.get(), side);
    }
    // Off the away team's active roster: the players of the slots given.
    void drop_active(int from, int to)
    {
        for (int slot = from; slot < to; ++slot)
            team(AWAY_TEAM).active_roster[slot] = 0;
    }
    // A young pitcher of the home team put on waivers, good enough for the
    // away team's claim.
    PLAYER &waived_home_pitcher()
    {
        league->rules_waiver_period_length = 3;
        league->rules_secondary_roster_limit = 0;
        PLAYER &pitcher = *database.get_player(team(HOME_TEAM).active_roster[12]);
        pitcher.is_on_waivers = 1;
        pitcher.days_on_waivers_left = 3;
        pitcher.claimed_team_id = 0;
        pitcher.organization_id = HOME_TEAM;
        pitcher.age = 23;
        pitcher.values.talent_value = 100;
        if (league->waiver_wire.count() == 0)
            league->waiver_wire.add(&pitcher);
        return pitcher;
    }

    GAME_OPTIONS options;
    std::unique_ptr<GAME> made;
};

TEST_F(RosterRepairs, AnEmptyAllStarSideIsChosenAndTheGameIsPlayedNextTime)
{
    // Two divisions, so the league can hold the game.
    SUB_LEAGUE *sub_league = league->get_sub_league(0);
    auto second = std::make_unique<DIVISION>();
    DIVISION *first = sub_league->divisions.get(0);
    first->team_ids.clear();
    first->add_team_id(1);
    first->add_team_id(2);
    second->add_team_id(3);
    second->add_team_id(4);
    sub_league->divisions.add(std::move(second));
    league->allstar_game = 1;
    league->create_allstar_teams();
    ASSERT_NE(0, league->allstar_team_id0);
    SCHEDULED_GAME &allstar = add_game(GT_ALLSTAR, 7, 14);
    allstar.away_team = league->allstar_team_id0;
    allstar.home_team = league->allstar_team_id1;

    sim_a_game(&allstar);
    EXPECT_FALSE(allstar.played) << "an empty side stops the day";
    clear_interrupt();
    TEAM *away = database.get_team(league->allstar_team_id0);
    away->get_game_roster();
    EXPECT_GE(away->game_players.count(), 9) << "the side was chosen";
    sim_a_game(&allstar);
    EXPECT_TRUE(allstar.played) << get_sim_interrupt().message.c_str();
}

// The computer's acquisitions before a game are its waiver claims: a side
// left without a pitcher claims the one another team has put on waivers.
TEST_F(RosterRepairs, AComputerTeamWithoutAPitcherClaimsOneOffWaiversBeforeTheGame)
{
    PLAYER &pitcher = waived_home_pitcher();
    drop_active(0, PITCHERS);
    check(game, 0);
    EXPECT_EQ(AWAY_TEAM, pitcher.claimed_team_id);
}

// Over the reserve limit the computer acquires by need before it manages
// the roster: the claim stands after the roster work.
TEST_F(RosterRepairs, AComputerTeamOverTheReserveLimitClaimsBeforeTheGame)
{
    PLAYER &pitcher = waived_home_pitcher();
    league->rules_reserve_roster_limit = 2;
    drop_active(20, 24);   // four players off the active roster, on the reserve
    ASSERT_GT(team(AWAY_TEAM).count_reserve_roster(), 2);
    check(game, 0);
    EXPECT_EQ(AWAY_TEAM, pitcher.claimed_team_id);
}

// The side short of pitchers signs from the free agents as they are at the
// game: pitchers released after the league last listed them are among them.
TEST_F(RosterRepairs, AShortSideSignsFromTheFreeAgentsAsTheyAreAtTheGame)
{
    league->list_free_agents_for_signings();
    const int32_t listed = league->free_agent_pool.count();
    std::vector<PLAYER *> released;
    for (int slot = 0; slot < PITCHERS - 2; ++slot) {
        PLAYER *pitcher = database.get_player(team(AWAY_TEAM).active_roster[slot]);
        team(AWAY_TEAM).release_from_organization(pitcher, false);
        ASSERT_TRUE(pitcher->free_agent);
        released.push_back(pitcher);
    }
    ASSERT_EQ(listed, league->free_agent_pool.count()) << "the league's list is of before the releases";
    check(game, 0);
    int signed_back = 0;
    for (const PLAYER *pitcher : released)
        signed_back += pitcher->team_id == AWAY_TEAM ? 1 : 0;
    EXPECT_GT(signed_back, 0);
}

}  // namespace
