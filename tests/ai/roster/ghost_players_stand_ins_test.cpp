// ghost_players_stand_ins_test.cpp - the stand-ins of one game leave the team and
// the league once it is over.
#include "ai/roster/ghost_players.h"

#include <gtest/gtest.h>

#include "ai/front_office.h"
#include "engine/links/ai.h"
#include "support/organization_league.h"

namespace {

class EmergencyPlayers : public OrganizationFixture {
protected:
    PLAYER *stand_in()
    {
        PLAYER *player = player_on(farm, "Ghost");
        put(farm->roster_40_man, player->player_id);
        player->temporary_player = 1;
        farm->game_players.add(player);
        return player;
    }
};

TEST_F(EmergencyPlayers, StandInsLeaveEveryListAndTheLeague)
{
    install_front_office();
    EXPECT_EQ(engine_ai_link().remove_ghost_players, &remove_ghost_players);
    PLAYER *first = stand_in();
    PLAYER *second = stand_in();   // next to the first: the walk looks at him too
    PLAYER *regular = player_on(farm, "Regular");
    farm->game_players.add(regular);
    PLAYER *last = stand_in();
    remove_ghost_players(farm);
    ASSERT_EQ(farm->game_players.count(), 1);
    EXPECT_EQ(farm->game_players.get_as<PLAYER>(0), regular);
    for (const PLAYER *player : {first, second, last}) {
        EXPECT_TRUE(player->deleted);
        for (const auto *list : {&farm->roster.edit(), &farm->active_roster, &farm->roster_40_man})
            EXPECT_FALSE(holds(*list, player->player_id));
    }
    EXPECT_FALSE(regular->deleted);
    EXPECT_TRUE(holds(farm->active_roster, regular->player_id));
}

} // namespace
