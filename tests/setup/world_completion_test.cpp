// world_completion_test.cpp - ballparks of a new world and the name of a
// new game.
#include "setup/world/world_completion.h"

#include <gtest/gtest.h>

#include "model/world/park.h"
#include "platform/folder.h"
#include "setup/setup_area.h"
#include "support/loaded_league.h"
#include "utilities/game_random.h"

namespace {

class WorldCompletion : public LoadedLeagueFixture {};

TEST_F(WorldCompletion, ParksForTeamsWithoutOne)
{
    set_game_random_seed(31);
    LEAGUE *league = add_league();
    add_sub_league(league, "", "", {"Only"});
    TEAM *first = add_team(league, 0, 0);
    TEAM *second = add_team(league, 0, 0);
    TEAM *allstars = add_loose_team();
    allstars->allstar_team = 1;
    TEAM *removed = add_loose_team();
    removed->deleted = 1;
    create_missing_ballparks(&loaded);
    ASSERT_EQ(2, loaded.parks.count());
    EXPECT_EQ(1, first->park_id);
    EXPECT_EQ(2, second->park_id);
    EXPECT_EQ(0, allstars->park_id);
    EXPECT_EQ(0, removed->park_id);
    // A second run finds every team with its park.
    create_missing_ballparks(&loaded);
    EXPECT_EQ(2, loaded.parks.count());
}

TEST_F(WorldCompletion, NewGameTakesTheFirstFreeName)
{
    for (const char *taken : {"$SAVEDGAMES/New Game.lg", "$SAVEDGAMES/New Game 2.lg"}) {
        FOLDER folder;
        ASSERT_TRUE(folder.set_path(taken, true));
    }
    DATABASE database("x.lg");
    make_free_new_game_name(&database);
    EXPECT_STREQ("New Game 3", database.saved_game_name.c_str());
    EXPECT_STREQ("New Game 3.lg", database.folder_name.c_str());
}

TEST_F(WorldCompletion, NewSavedGameFillsTheSlot)
{
    create_new_saved_game();
    DATABASE *database = get_new_game_database();
    ASSERT_NE(database, nullptr);
    ASSERT_NE(database->world, nullptr);
    EXPECT_EQ(2012, database->world->start_year);
    EXPECT_EQ(1, database->world->current_date.day);
    EXPECT_EQ(1, database->world->current_date.month);
    EXPECT_FALSE(database->world->pass_key.is_empty());
    EXPECT_STREQ("New Game", database->saved_game_name.c_str());
    // Both injury tables, as a load reads them: the off-field one too, or a
    // new league has no mishaps away from the field until it is reloaded.
    EXPECT_GT(database->injury_types.count(), 0);
    EXPECT_GT(database->off_field_injury_types.count(), 0);
    set_new_game_database(nullptr);
    EXPECT_EQ(nullptr, get_new_game_database());
}

}   // namespace
