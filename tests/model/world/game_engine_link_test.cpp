// game_engine_link_test.cpp - the engine link keeps its defaults for what an
// engine leaves out, and the world's games go back to the engine to delete.
#include "model/world/game_engine_link.h"

#include <gtest/gtest.h>

#include "model/world/day_step.h"
#include "model/world/game_in_progress.h"

namespace {

int deleted_games = 0;
void count_deleted(GAME *) { ++deleted_games; }
// Answers the opposite of the default, so the test can tell an installed member from the default
// one.
bool never_over(const GAME *) { return false; }

class GameEngineLinkTest : public ::testing::Test {
protected:
    // The link is a global, so without this reset the stubs of one test would still answer in the
    // next.
    void TearDown() override { install_game_engine_link(nullptr); }
};

} // namespace

TEST_F(GameEngineLinkTest, DefaultsPlayNothingAndFailReads)
{
    EXPECT_EQ(game_engine_link.create_real_time_game(nullptr), nullptr);
    EXPECT_FALSE(game_engine_link.read_game(nullptr, nullptr));
    EXPECT_FALSE(game_engine_link.write_game(nullptr, nullptr));
    EXPECT_TRUE(game_engine_link.is_game_over(nullptr));
    EXPECT_FALSE(advance_world(nullptr, false));
}

TEST_F(GameEngineLinkTest, NullMembersKeepTheirDefaultsAndResetRestoresAll)
{
    // Value-initialised, so each member not assigned below is null and must fall back to its
    // default.
    GAME_ENGINE_LINK link{};
    link.delete_game = count_deleted;
    link.is_game_over = never_over;
    install_game_engine_link(&link);
    EXPECT_FALSE(game_engine_link.is_game_over(nullptr));
    EXPECT_EQ(game_engine_link.get_start_seconds(nullptr), 0);

    // The counter outlives a test, so it starts from zero; the entry's destructor at the end of
    // the next scope adds the one deletion.
    deleted_games = 0;
    { GAME_IN_PROGRESS entry(nullptr); }
    EXPECT_EQ(deleted_games, 1);

    install_game_engine_link(nullptr);
    EXPECT_TRUE(game_engine_link.is_game_over(nullptr));
    { GAME_IN_PROGRESS entry(nullptr); }
    // Still 1, because the reset link no longer calls the counting stub.
    EXPECT_EQ(deleted_games, 1);
}
