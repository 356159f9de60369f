// engine_link_test.cpp - the world reaches the engine through its link:
// a background game, a game made and deleted, and the queries.
#include "engine/engine_link.h"

#include <gtest/gtest.h>

#include "engine/game.h"
#include "model/world/game_engine_link.h"
#include "model/world/game_options.h"
#include "support/engine_league.h"
#include "support/scripted_plays.h"

namespace {

// Installing the engine fills the global game_engine_link that the test calls through, and the
// destructor passes nullptr so that no later suite inherits the engine.
class EngineLink : public EngineLeagueFixture {
protected:
    EngineLink() { install_game_engine(); }
    ~EngineLink() override { install_game_engine_link(nullptr); }
    ScriptedPlays plays;
};

TEST_F(EngineLink, TheWorldPlaysAndMakesGamesThroughIt)
{
    // Side 0 bats first, so the one queued home run becomes the single run in runs0.
    plays.script().outcomes.push_back(PA_HOME_RUN);
    game_engine_link.sim_a_game(game);
    EXPECT_EQ(game->played, 1);
    EXPECT_EQ(game->runs0, 1);

    SCHEDULED_GAME &next = add_game(GT_REGULAR, 6, 16);
    GAME *made = game_engine_link.construct_game(&next, 1, 1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(game_engine_link.get_scheduled_game(made), &next);
    EXPECT_EQ(game_engine_link.get_team(made, 1), &team(HOME_TEAM));
    EXPECT_EQ(game_engine_link.get_park_id(made), 1);
    EXPECT_EQ(game_engine_link.get_uses_dh(made), 1);
    EXPECT_FALSE(game_engine_link.is_game_over(made));
    // Seconds since midnight: 19 * 3600 + 5 * 60 = 68700, which is 19:05.
    EXPECT_EQ(game_engine_link.get_start_seconds(made), 19 * 3600 + 5 * 60);
    game_engine_link.delete_game(made);

    // Assignment replaces the whole queue, so nothing left from the earlier games can lead this
    // one.
    plays.script().outcomes = {PA_HOME_RUN};
    GAME *running = game_engine_link.create_real_time_game(&next);
    ASSERT_NE(running, nullptr);
    while (!game_engine_link.is_game_over(running))
        game_engine_link.step_game(running, 0);
    game_engine_link.finish_game(running);
    EXPECT_EQ(next.played, 1);
    // The elapsed time is read from the game itself, so delete_game has to come after this check.
    EXPECT_GT(game_engine_link.get_elapsed_seconds(running), 0);
    game_engine_link.delete_game(running);
}

}   // namespace
