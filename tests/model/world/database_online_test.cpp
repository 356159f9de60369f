// database_online_test.cpp - the names and teams an online league tells
// the league server: its file and archive names, its teams (all and open)
// and a team's division.
#include "model/world/database.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "support/league_fixture.h"

namespace {

using DatabaseOnlineTest = LeagueFixture;

// League file names keep blanks, while the colon and the slash each become an underscore. The
// archive name adds the number passed in and the suffix, so "My League: A/B" with 12 gives "My
// League_ A_B.12.tar.gz".
TEST_F(DatabaseOnlineTest, FileNamesReplaceUnsafeCharactersAndKeepBlanks)
{
    VOND_STRING name;
    league.world->league_file_upload.league_file_name.set("My League: A/B");
    ASSERT_TRUE(league.get_league_archive_name(&name, 12));
    EXPECT_STREQ(name.c_str(), "My League_ A_B.12.tar.gz");
    // With the upload name empty, the saved game name takes its place.
    league.world->league_file_upload.league_file_name.set("");
    league.saved_game_name.set("Saved");
    ASSERT_TRUE(league.get_league_file_name(&name));
    EXPECT_STREQ(name.c_str(), "Saved");
}

TEST_F(DatabaseOnlineTest, OnlineTeamsAreTopLeagueTeamsByNameAndOpenOnesHaveNoManager)
{
    std::vector<TEAM *> teams;
    league.get_online_teams(&teams, false);
    // The equality with the whole team table holds because the fixture's teams are undeleted and
    // play in its top league.
    ASSERT_EQ(int32_t(teams.size()), league.teams.count());
    for (size_t i = 1; i < teams.size(); ++i)
        EXPECT_LT(std::string(teams[i - 1]->name.c_str()), std::string(teams[i]->name.c_str()));
    EXPECT_EQ(league.count_open_teams(), league.count_online_teams() - 1);   // team 1 has a manager

    // A league below another is in neither count; a deleted team neither.
    league.world->leagues.get(0)->parent_league_id = 2;
    EXPECT_EQ(league.count_online_teams(), 0);
    // The parent goes back to 0 first, so that the deleted team alone accounts for the drop by
    // one.
    league.world->leagues.get(0)->parent_league_id = 0;
    league.get_team(2)->deleted = 1;
    EXPECT_EQ(league.count_online_teams(), league.teams.count() - 1);
}

TEST_F(DatabaseOnlineTest, TeamDivisionIsFoundOnlyWhereADivisionListsTheTeam)
{
    DIVISION *division = nullptr;
    SUB_LEAGUE *sub_league = nullptr;
    LEAGUE *found = nullptr;
    ASSERT_TRUE(league.find_team_division(1, &division, &sub_league, &found));
    EXPECT_EQ(found, league.world->leagues.get(0));
    EXPECT_TRUE(division->has_team(1));
    DIVISION *untouched = nullptr;
    // Zero, a negative id and the id one past the last team must fail and leave the division
    // pointer as it was.
    for (const int32_t id : {0, -3, league.teams.count() + 1})
        EXPECT_FALSE(league.find_team_division(id, &untouched, &sub_league, &found)) << id;
    // This team carries a valid league_id, yet no division lists it, so belonging to a league is
    // not enough to be found.
    auto team = std::make_unique<TEAM>("Nowhere", "NOW", "Strays");
    team->league_id = 1;
    // The raw pointer is taken before the move, and team_id is read through it after add_team.
    const TEAM *added = team.get();
    league.add_team(std::move(team));
    EXPECT_FALSE(league.find_team_division(added->team_id, &untouched, &sub_league, &found));
    EXPECT_EQ(untouched, nullptr);
}

}   // namespace
