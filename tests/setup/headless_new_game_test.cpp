// headless_new_game_test.cpp - a new game made without the page, saved,
// and loaded back from its folder.
#include "setup/new_game/headless_new_game.h"

#include <gtest/gtest.h>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/folder_roots.h"
#include "setup/setup_area.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "utilities/game_random.h"

namespace {

class HeadlessNewGame : public TestHomeFixture {
protected:
    HeadlessNewGame()
    {
        set_game_random_seed(5);
        FOLDER installed;
        EXPECT_TRUE(installed.set_from_existing_path(source_data_folder().c_str()));
        set_custom_folder_root("$MYAPPDATA", installed);
    }
    ~HeadlessNewGame() override
    {
        set_new_game_database(nullptr);
        drop_current();
    }
    static void drop_current()
    {
        if (app_state.database) {
            app_state.database->clear_database();
            delete app_state.database;
            app_state.database = nullptr;
        }
    }
};

TEST_F(HeadlessNewGame, FictionalGameRoundTrips)
{
    NEW_GAME_REQUEST request;
    request.setup_id = NEW_GAME_FICTIONAL_SETUP;
    request.teams_per_division = 4;
    request.team_abbr = "T2";
    NEW_GAME_RESULT result = create_new_game(request);
    ASSERT_TRUE(result.created) << result.error;
    EXPECT_EQ("New Game.lg", result.folder_name);
    DATABASE *made = app_state.database;
    ASSERT_NE(made, nullptr);
    const int32_t leagues = made->world->leagues.count();
    const int32_t teams = made->teams.count();
    const size_t players = made->active_players.size();
    const int32_t coaches = made->coaches.count();
    const int32_t games = made->world->schedule.count();
    const LEAGUE *league = made->world->leagues.get(0);
    EXPECT_EQ(162, league->rules_schedule_games_per_team);
    for (int32_t i = 0; i < made->teams.count(); ++i) {
        const TEAM *team = made->teams.get(i);
        if (team->allstar_team)
            continue;
        int held = 0;
        for (int32_t id : team->roster)
            held += id != 0 ? 1 : 0;
        EXPECT_EQ(25, held) << team->abbr.c_str();
        EXPECT_NE(0, team->manager);
        EXPECT_NE(0, team->park_id);
        EXPECT_EQ(81, made->world->count_team_games(team->team_id, -1, 1)) << team->abbr.c_str();
    }
    // The manager takes over his team: it is his, without a general manager.
    const HUMAN_MANAGER *manager = made->human_managers.get(0);
    const TEAM *own = made->get_team(manager->team_id);
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->human_team);
    EXPECT_EQ(manager->player_id, own->human_id);
    EXPECT_EQ(0, own->general_manager);
    EXPECT_EQ(own->league_id, manager->league_id);
    const int32_t own_id = own->team_id;
    drop_current();

    auto loaded = std::make_unique<DATABASE>(result.folder_name.c_str());
    app_state.database = loaded.get();
    ASSERT_TRUE(loaded->load_database(true));
    EXPECT_EQ(leagues, loaded->world->leagues.count());
    EXPECT_EQ(teams, loaded->teams.count());
    EXPECT_EQ(players, loaded->active_players.size());
    EXPECT_EQ(coaches, loaded->coaches.count());
    EXPECT_EQ(games, loaded->world->schedule.count());
    EXPECT_EQ(1, loaded->human_managers.count());
    EXPECT_TRUE(loaded->get_team(own_id)->human_team);
    app_state.database = nullptr;
    loaded->clear_database();
}

}   // namespace

namespace {

TEST_F(HeadlessNewGame, StandardGameFromThePreset)
{
    NEW_GAME_REQUEST request;
    request.game_name = "Standard";
    request.team_abbr = "BOS";
    NEW_GAME_RESULT result = create_new_game(request);
    ASSERT_TRUE(result.created) << result.error;
    DATABASE *made = app_state.database;
    int league_teams = 0;
    for (int32_t i = 0; i < made->teams.count(); ++i) {
        const TEAM *team = made->teams.get(i);
        if (team->allstar_team)
            continue;
        ++league_teams;
        EXPECT_EQ(81, made->world->count_team_games(team->team_id, -1, 1)) << team->abbr.c_str();
        EXPECT_NE(0, team->manager);
    }
    EXPECT_EQ(30, league_teams);
    EXPECT_EQ(2, made->human_managers.get(0)->team_id);
}

}   // namespace
