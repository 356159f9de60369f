// game_test.cpp - a game is built from its scheduled game: links, per-game
// blocks, allowances and the small queries on its state.
#include "engine/game.h"

#include <gtest/gtest.h>

#include "engine/game_parts.h"
#include "support/engine_league.h"

namespace {

class GameConstruction : public EngineLeagueFixture {
protected:
    ~GameConstruction() override { set_game_parts(default_game_parts()); }
    GAME_OPTIONS options;
};

TEST_F(GameConstruction, LinksTeamsParkAndClearsThePositions)
{
    team(HOME_TEAM).position_player[1] = database.get_player(1);
    GAME made(game, &options);
    EXPECT_EQ(made.teams[0], &team(AWAY_TEAM));
    EXPECT_EQ(made.teams[1], &team(HOME_TEAM));
    EXPECT_EQ(made.league, league);
    EXPECT_EQ(made.park, database.get_park(1));   // the first park stands in for park 0
    EXPECT_EQ(made.pregame, 1);
    EXPECT_EQ(made.fielding_side, 1);
    EXPECT_EQ(made.roster_pitchers[0], PITCHERS);
    EXPECT_EQ(team(HOME_TEAM).game_players.count(), 26);
    EXPECT_EQ(team(HOME_TEAM).position_player[1], nullptr);
    EXPECT_EQ(game->innings, 1);
    EXPECT_EQ(made.night_game, 1);
    EXPECT_EQ(made.start_seconds, 19 * 3600 + 5 * 60);
    EXPECT_EQ(made.get_fielder_at(10), nullptr);
}

TEST_F(GameConstruction, QueriesReadTheScore)
{
    GAME made(game, &options);
    game->runs0 = 3;
    game->runs1 = 5;
    EXPECT_TRUE(game_margin_within(&made, 2));
    EXPECT_FALSE(game_margin_within(&made, 1));
    EXPECT_TRUE(game_lead_at_least(&made, 2));
    EXPECT_TRUE(side_trails_within(&made, 0, 2));
    EXPECT_FALSE(side_trails_within(&made, 1, 2));
    EXPECT_FALSE(tied_in_late_bottom(&made));
    made.runner[1] = database.get_player(20);
    EXPECT_EQ(count_runners_on_base(&made), 1);
    EXPECT_FALSE(made.bases_empty());
    EXPECT_FALSE(made.bases_loaded());
}

TEST_F(GameConstruction, PitchStoreReusesItsPitches)
{
    GAME_PITCH_STORE store;
    GAME_PITCH *first = store.acquire();
    first->result = PR_FOUL;
    store.reset();
    GAME_PITCH *again = store.acquire();
    EXPECT_EQ(first, again);
    EXPECT_EQ(again->result, PR_BALL);
    EXPECT_EQ(again->location_x_cell, 3);
    EXPECT_EQ(again->location_y_cell, 4);
}

}   // namespace
