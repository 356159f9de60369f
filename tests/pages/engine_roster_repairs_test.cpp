// engine_roster_repairs_test.cpp - the engine's roster repairs before a game
// with the program's own installs: an empty All-Star side is chosen and the
// game played next time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/game_lifecycle.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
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

}  // namespace
