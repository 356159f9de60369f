// headless_new_game_test.cpp - a new game made without the page, saved,
// and loaded back from its folder.
#include "setup/new_game/headless_new_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/folder_roots.h"
#include "setup/presets/league_presets.h"
#include "setup/setup_area.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "utilities/game_random.h"

namespace {

// Makes whole new games through create_new_game and inspects the database it leaves in
// app_state.database. Three of the tests then drop that database, load the saved folder into a
// second one and check what came back from disk. Ownership changes on the way: a made game is
// freed by drop_current, which the destructor also calls, while a loaded one belongs to the test's
// unique_ptr and is only lent to app_state.database. The lent pointer therefore has to be null
// again before the test ends.
class HeadlessNewGame : public TestHomeFixture {
protected:
    HeadlessNewGame()
    {
        // A fixed seed gives each test the same start of the random sequence, so a failure can be
        // repeated.
        set_game_random_seed(5);
        FOLDER installed;
        // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(installed.set_from_existing_path(source_data_folder().c_str()));
        set_custom_folder_root("$MYAPPDATA", installed);
    }
    ~HeadlessNewGame() override
    {
        // The setup area's pointer is cleared first, so it cannot be left pointing at the database
        // deleted next.
        set_new_game_database(nullptr);
        drop_current();
    }
    static void drop_current()
    {
        // With no database this does nothing, so a test may call it midway and the destructor once
        // more. Setting the pointer to null after the delete is what makes the second call
        // harmless.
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
    // The request sets no game name, so the folder gets the default one.
    EXPECT_EQ("New Game.lg", result.folder_name);
    DATABASE *made = app_state.database;
    ASSERT_NE(made, nullptr);
    // The numbers are copied out because drop_current frees the database, and from then on the
    // pointers into it, such as made and league, must not be used.
    const int32_t leagues = made->world->leagues.count();
    const int32_t teams = made->teams.count();
    const size_t players = made->active_players.size();
    const int32_t coaches = made->coaches.count();
    const int32_t games = made->world->schedule.count();
    const LEAGUE *league = made->world->leagues.get(0);
    EXPECT_EQ(162, league->rules_schedule_games_per_team);
    for (int32_t i = 0; i < made->teams.count(); ++i) {
        const TEAM *team = made->teams.get(i);
        // All-star teams are part of the team count above but are not held to the roster, staff
        // and schedule checks below.
        if (team->allstar_team)
            continue;
        int held = 0;
        // A roster slot of 0 is empty, so the filled slots are counted rather than the length of
        // the array.
        for (int32_t id : team->roster)
            held += id != 0 ? 1 : 0;
        EXPECT_EQ(25, held) << team->abbr.c_str();
        EXPECT_NE(0, team->manager);
        EXPECT_NE(0, team->park_id);
        // 81 is half of the 162 games checked above.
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
    // Set before the load, so that code reaching the database through app_state finds this one
    // while it reads.
    app_state.database = loaded.get();
    ASSERT_TRUE(loaded->load_database(true));
    EXPECT_EQ(leagues, loaded->world->leagues.count());
    EXPECT_EQ(teams, loaded->teams.count());
    EXPECT_EQ(players, loaded->active_players.size());
    EXPECT_EQ(coaches, loaded->coaches.count());
    EXPECT_EQ(games, loaded->world->schedule.count());
    EXPECT_EQ(1, loaded->human_managers.count());
    EXPECT_TRUE(loaded->get_team(own_id)->human_team);
    // The unique_ptr frees the database at the end of the test. If app_state still pointed at it,
    // the fixture's destructor would delete it a second time.
    app_state.database = nullptr;
    loaded->clear_database();
}

}   // namespace

namespace {

TEST_F(HeadlessNewGame, OptionsOfTheRequestAreSaved)
{
    NEW_GAME_REQUEST request;
    request.game_name = "Options";
    request.setup_id = NEW_GAME_FICTIONAL_SETUP;
    request.sub_leagues = 2;
    request.inaugural_draft = true;
    // Roster 26, 150 games, no designated hitter in either sub-league, no injuries.
    request.options = {{1000, 26, false, ""}, {2003, 0, false, "150"}, {1043, 0, false, ""},
                       {1044, 0, false, ""}, {4012, 0, false, ""}};
    NEW_GAME_RESULT result = create_new_game(request);
    ASSERT_TRUE(result.created) << result.error;
    // Nothing is checked in the made database; the options have to come back from the saved
    // folder, so one that was applied but not saved fails too.
    drop_current();

    auto loaded = std::make_unique<DATABASE>(result.folder_name.c_str());
    app_state.database = loaded.get();
    ASSERT_TRUE(loaded->load_database(true));
    const LEAGUE *league = loaded->world->leagues.get(0);
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(26, league->rules_active_roster_limit);
    EXPECT_EQ(150, league->rules_schedule_games_per_team);
    // Stops the test unless there are exactly two sub-leagues, as the next lines index both.
    ASSERT_EQ(2, league->sub_league_count());
    EXPECT_EQ(0, league->get_sub_league(0)->designated_hitter);
    EXPECT_EQ(0, league->get_sub_league(1)->designated_hitter);
    EXPECT_EQ(1, league->start_fantasy_draft);
    EXPECT_EQ(0, loaded->world->injuries_enabled);
    app_state.database = nullptr;
    loaded->clear_database();
}

TEST_F(HeadlessNewGame, StandardGameFromThePreset)
{
    NEW_GAME_REQUEST request;
    request.game_name = "Standard";
    request.team_abbr = "BOS";
    NEW_GAME_RESULT result = create_new_game(request);
    ASSERT_TRUE(result.created) << result.error;
    DATABASE *made = app_state.database;
    // The major league and its sixteen minor leagues.
    EXPECT_EQ(17, made->world->leagues.count());
    int major_teams = 0;
    int all_teams = 0;
    // Noted by team id before the database is dropped: slots holds the affiliate list of each
    // major-league team, parents the parent of each team that has one. Both are compared again
    // after the load.
    std::map<int32_t, std::vector<int32_t>> slots;
    std::map<int32_t, int32_t> parents;
    for (int32_t i = 0; i < made->teams.count(); ++i) {
        const TEAM *team = made->teams.get(i);
        if (team->allstar_team)
            continue;
        ++all_teams;
        if (team->parent_team_id != 0)
            parents[team->team_id] = team->parent_team_id;
        // The parent is noted before this line and so for teams of any league; the checks below it
        // are for league 1, the major league.
        if (team->league_id != 1)
            continue;
        EXPECT_NE(0, team->manager);
        ++major_teams;
        EXPECT_EQ(81, made->world->count_team_games(team->team_id, -1, 1)) << team->abbr.c_str();
        slots[team->team_id].assign(std::begin(team->affiliate_team_ids), std::end(team->affiliate_team_ids));
        EXPECT_NE(0, team->affiliate_team_ids[0]) << team->abbr.c_str();
    }
    EXPECT_EQ(30, major_teams);
    EXPECT_EQ(217, all_teams);
    // Every minor-league team has a parent, which lists it among its affiliates.
    EXPECT_EQ(187u, parents.size());
    // 187 is the 217 teams less the 30 major ones. A parent outside league 1 has no entry in
    // slots, so the lookup gives an empty list and the check fails; this also proves that each
    // parent is a major-league team.
    for (const auto &[team_id, parent_id] : parents) {
        const std::vector<int32_t> &held = slots[parent_id];
        EXPECT_NE(held.end(), std::find(held.begin(), held.end(), team_id)) << team_id;
    }
    EXPECT_EQ(2, made->human_managers.get(0)->team_id);
    const int32_t teams = made->teams.count();
    const size_t players = made->active_players.size();
    const int32_t games = made->world->schedule.count();
    drop_current();

    auto loaded = std::make_unique<DATABASE>(result.folder_name.c_str());
    app_state.database = loaded.get();
    ASSERT_TRUE(loaded->load_database(true));
    EXPECT_EQ(17, loaded->world->leagues.count());
    EXPECT_EQ(teams, loaded->teams.count());
    EXPECT_EQ(players, loaded->active_players.size());
    EXPECT_EQ(games, loaded->world->schedule.count());
    for (const auto &[team_id, parent_id] : parents)
        EXPECT_EQ(parent_id, loaded->get_team(team_id)->parent_team_id) << team_id;
    for (const auto &[team_id, held] : slots) {
        const TEAM *team = loaded->get_team(team_id);
        ASSERT_NE(team, nullptr);
        // The loader orders the slots by level, the higher team id first within one.
        std::vector<int32_t> expected = held;
        // Empty slots go last, and two empty ones compare as equal, so no team is looked up for id
        // 0. Teams 40 and 55 of level 2, team 31 of level 3 and an empty slot would come out as
        // 55, 40, 31, 0.
        std::stable_sort(expected.begin(), expected.end(), [&](int32_t left, int32_t right) {
            if (!left || !right)
                return left != 0 && right == 0;
            const int levels = loaded->get_team(left)->level - loaded->get_team(right)->level;
            return levels != 0 ? levels < 0 : left > right;
        });
        EXPECT_EQ(expected, std::vector<int32_t>(std::begin(team->affiliate_team_ids),
                                                 std::end(team->affiliate_team_ids)))
            << team->abbr.c_str();
    }
    app_state.database = nullptr;
    loaded->clear_database();
}

TEST_F(HeadlessNewGame, EveryOtherBuiltInSetupMakesAGame)
{
    int count = 0;
    const STANDARD_SETUP *setups = get_standard_setups(&count);
    for (int i = 0; i < count; ++i) {
        // The standard setup has its own, closer test above.
        if (setups[i].setup_id == NEW_GAME_STANDARD_SETUP)
            continue;
        SCOPED_TRACE(setups[i].label);
        NEW_GAME_REQUEST request;
        // The setup id in the name gives each game a folder of its own, so no save lands on the
        // one before.
        request.game_name = std::string("Setup ") + std::to_string(setups[i].setup_id);
        request.setup_id = setups[i].setup_id;
        NEW_GAME_RESULT result = create_new_game(request);
        ASSERT_TRUE(result.created) << result.error;
        DATABASE *made = app_state.database;
        ASSERT_NE(made, nullptr);
        EXPECT_NE(nullptr, made->world->get_league(setups[i].main_league_id));
        // Setup 6021 is the one expected to bring a second league; the others here make a single
        // one.
        EXPECT_EQ(setups[i].setup_id == 6021 ? 2 : 1, made->world->leagues.count());
        EXPECT_GT(made->world->schedule.count(), 0);
        // Each database is freed before the next setup is made, so one whole world at a time is
        // held in memory.
        drop_current();
    }
}

}   // namespace
