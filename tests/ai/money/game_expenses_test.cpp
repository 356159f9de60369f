// game_expenses_test.cpp - a game books its share of the payrolls as the
// front office reckons them: what the players are paid, not what is offered,
// and the staff of the organisation counted once.
#include <gtest/gtest.h>

#include <memory>

#include "ai/front_office.h"
#include "engine/attendance.h"
#include "engine/engine_link.h"
#include "engine/game.h"
#include "model/people/coach.h"
#include "model/people/contract_offer.h"
#include "support/engine_league.h"

namespace {

// Books one home game in a small league and checks what lands in both teams' finances. The
// constructor links the engine and front office and fixes the league minimum; hire() and sign()
// then put known salaries on staff and players, so each expected figure can be worked out by hand.
class GameExpenses : public EngineLeagueFixture {
protected:
    GameExpenses()
    {
        install_game_engine();
        install_front_office();
        league->rules_minimum_salary = 500000;
    }
    COACH *hire(int32_t salary)
    {
        auto coach = std::make_unique<COACH>();
        coach->contract_salary = salary;
        COACH *hired = coach.get();
        database.add_coach(std::move(coach));
        return hired;
    }
    static void sign(PLAYER &player, int32_t salary)
    {
        player.contract.is_major = 1;
        player.contract.years = 2;
        player.contract.salary[0] = salary;
    }

    GAME_OPTIONS options;
};

TEST_F(GameExpenses, AGameBooksThePaidPayrollsShare)
{
    TEAM &home = team(HOME_TEAM);
    home.g = 10;
    sign(*database.get_player(home.roster[0]), 16200000);
    PLAYER &demoted = *database.get_player(home.roster[25]);
    sign(demoted, 500000);
    home.active_roster[25] = 0;   // in the minors at the minimum: the minor-league share

    auto free_agent = std::make_unique<PLAYER>();
    free_agent->free_agent = 1;
    PLAYER *courted = free_agent.get();
    database.add_player(std::move(free_agent));
    auto offer = std::make_unique<CONTRACT_OFFER>();
    offer->contract_team_id = HOME_TEAM;
    offer->player_id = courted->player_id;
    offer->submitted = 1;
    offer->years = 1;
    // Large enough to be noticed: 9,720,000 / 162 is 60,000, so counting this open offer would
    // lift the home team's 100,509 to 160,509.
    offer->salary[0] = 9720000;
    database.add_contract_offer(std::move(offer));

    auto farm = std::make_unique<TEAM>("Farm", "FRM", "Club");
    farm->parent_team_id = HOME_TEAM;
    TEAM *affiliate = farm.get();
    database.add_team(std::move(farm));
    // The slot links the farm club downwards, as parent_team_id links it upwards. Its pitching
    // coach's 324,000 adds 2,000 a game to the manager's 10,000.
    home.affiliate_team_ids[0] = affiliate->team_id;
    home.manager = hire(1620000)->player_id;
    affiliate->pitching_coach = hire(324000)->player_id;

    GAME made(&add_game(GT_REGULAR, 6, 20), &options);
    compute_attendance_and_gate(&made);
    EXPECT_EQ(home.finances.player_expenses, 100509);   // (16,200,000 + 82,500) / 162, rounded
    EXPECT_EQ(home.finances.staff_expenses, 12000);     // (1,620,000 + 324,000) / 162
    // The test signs nobody on the away team, so an amount here would have leaked over from the
    // home side.
    EXPECT_EQ(team(AWAY_TEAM).finances.player_expenses, 0);
}

} // namespace
