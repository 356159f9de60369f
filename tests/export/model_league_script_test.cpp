// model_league_script_test.cpp - the model league SQL script: its rows for
// leagues with one or no sub league, a quote in a team's name, and two
// years appended to one file, run in the test MariaDB server.
#include "export/data_exchange/model_league_script.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "dump/dump_fixture.h"
#include "support/run_program.h"
#include "support/sqldb_server.h"

namespace {

// Extends the dump fixture's league with the two cases the script has to cope with: text that
// needs escaping and a league that has neither sub leagues nor teams.
class ModelLeagueScriptTest : public DumpFixture {
protected:
    ModelLeagueScriptTest()
    {
        // In memory the name holds two double quotes and one backslash, the two characters that
        // would end or alter a quoted SQL string.
        league.get_team(1)->name.set("The \"Big\" Back\\slash");
        auto bare = std::make_unique<LEAGUE>();
        // Id 3, level 2 and parent 1 differ from one another, so a swap of these columns would
        // show in the row.
        bare->league_id = 3;
        bare->world = league.world.get();
        bare->name.set("Bare League");
        bare->abbr.set("BL");
        bare->league_level = 2;
        bare->parent_league_id = 1;
        // Becomes the last league, at index 2, which is why its row closes the script and why the
        // second test renames leagues.get(2).
        league.world->leagues.add(std::move(bare));
    }

    std::string script() const { return written("add_model_league_data.sql"); }
};

}   // namespace

// Year 0 gives the model the saved game's name as title and historical 0. The rows are checked as
// text, and then a null league slot is added to see how a run that fails part of the way ends.
TEST_F(ModelLeagueScriptTest, EachLeagueAndTeamIsOneRowLinkedToItsModel)
{
    ASSERT_TRUE(generate_model_league_data_script(&league, 0, true));
    const std::string text = script();
    VOND_STRING game;
    league.get_saved_game_name(&game);
    // rfind with start position 0 can match only at the front, so a result of 0 means the script
    // begins with this text. The SELECT stores the new model's id in @modelid, which the league
    // rows then use.
    EXPECT_EQ(text.rfind(mysql_file_preamble()
                             + "INSERT INTO models (modelid, title, historical, created, active) VALUES (NULL, \""
                             + std::string(game.c_str()) + "\", 0, NOW(), 1);\n"
                             "SELECT @modelid:=modelid FROM models WHERE modelid = LAST_INSERT_ID();\n",
                         0),
              0u)
        << text.substr(0, 200);
    // One sub league: its texts, then two empty ones; none: four empty ones.
    EXPECT_NE(text.find("VALUES (NULL, 2, @modelid, \"Gone League\", \"\", 0, 2, 0, \"\", \"\", \"\", \"\");\n"),
              std::string::npos);
    // The numbers after the abbreviation are level 2, hierarchyid 3, equal to the league's own id,
    // and parent 1. @leagueid is set after the row even though no team follows to use it.
    EXPECT_NE(text.find("VALUES (NULL, 3, @modelid, \"Bare League\", \"BL\", 2, 3, 1, \"\", \"\", \"\", \"\");\n"
                        "SELECT @leagueid:=leagueid FROM model_leagues WHERE leagueid = LAST_INSERT_ID();\n"),
              std::string::npos);
    EXPECT_NE(text.find(", \"The \\\"Big\\\" Back\\\\slash\", "), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 3), ");\n") << "the bare league ends the script without team rows";

    // The null slot comes after the three real leagues, so their statements are written before the
    // run returns false. The last argument is true again and starts the file anew; otherwise the
    // text would be there twice and the comparison would fail.
    league.world->leagues.add(nullptr);
    EXPECT_FALSE(generate_model_league_data_script(&league, 0, true)) << "an empty league slot";
    EXPECT_EQ(script(), text) << "the statements before it stay";
}

// The client loads one file with two years in it. Both years hold the same league and team ids, so
// rows stay apart only if each year's leagues point to the model inserted just before them.
TEST_F(ModelLeagueScriptTest, TwoYearsAppendedLoadIntoTheServerEachWithItsOwnModel)
{
    std::string skip_reason;
    std::map<std::string, std::string> settings;
    const std::unique_ptr<MYSQL_DATABASE> server = open_test_server_with_client(&skip_reason, &settings);
    if (!server)
        GTEST_SKIP() << skip_reason;
    // Tables left by a run that stopped early are dropped first. The AUTO_INCREMENT keys are what
    // let the script insert NULL as an id and read the real one back with LAST_INSERT_ID().
    for (const char *statement :
         {"DROP TABLE IF EXISTS models, model_leagues, model_teams",
          "CREATE TABLE models (modelid INT AUTO_INCREMENT PRIMARY KEY, title VARCHAR(100), historical INT, "
          "created DATETIME, active INT)",
          "CREATE TABLE model_leagues (leagueid INT AUTO_INCREMENT PRIMARY KEY, datleagueid INT, modelid INT, "
          "name VARCHAR(50), abbr VARCHAR(50), level INT, hierarchyid INT, parentleagueid INT, "
          "subleague0name VARCHAR(50), subleague0abbr VARCHAR(50), subleague1name VARCHAR(50), "
          "subleague1abbr VARCHAR(50))",
          "CREATE TABLE model_teams (teamid INT AUTO_INCREMENT PRIMARY KEY, datteamid INT, leagueid INT, "
          "subleagueid INT, name VARCHAR(50), abbr VARCHAR(50), nickname VARCHAR(50))"})
        ASSERT_TRUE(server->run_mysql_query(statement, nullptr, nullptr)) << statement;

    ASSERT_TRUE(generate_model_league_data_script(&league, 1990, true));
    // The new name between the two runs tells the 1991 row from the 1990 row of the same league.
    // The call after it passes false, which appends.
    league.world->leagues.get(2)->name.set("Second Year League");
    ASSERT_TRUE(generate_model_league_data_script(&league, 1991, false));
    EXPECT_EQ(load_with_mariadb_client(settings, output.native_path("add_model_league_data.sql")), 0);

    MYSQL_RESULT result;
    // League 3 has one row in each model. Ordering by the generated leagueid returns them in the
    // order they were loaded, 1990 first.
    ASSERT_TRUE(server->run_mysql_query("SELECT m.title, m.historical, l.name FROM model_leagues l JOIN models m "
                                        "ON m.modelid = l.modelid WHERE l.datleagueid = 3 ORDER BY l.leagueid",
                                        nullptr, &result));
    ASSERT_EQ(result.rows, 2);
    EXPECT_STREQ(result.text(0, 0), "Major League 1990");
    EXPECT_STREQ(result.text(0, 1), "1");
    EXPECT_STREQ(result.text(0, 2), "Bare League");
    EXPECT_STREQ(result.text(1, 0), "Major League 1991");
    EXPECT_STREQ(result.text(1, 2), "Second Year League");
    // Four backslashes here reach the server as two, which MariaDB reads as one, and the double
    // quotes need no escape inside single quotes. The join goes from team to league to model, so a
    // team with a wrong @leagueid would not be counted.
    ASSERT_TRUE(server->run_mysql_query(
        "SELECT COUNT(*) FROM model_teams t JOIN model_leagues l ON l.leagueid = t.leagueid "
        "JOIN models m ON m.modelid = l.modelid WHERE t.name = 'The \"Big\" Back\\\\slash' AND l.datleagueid = 1",
        nullptr, &result));
    EXPECT_STREQ(result.text(0, 0), "2") << "the quoted name loads, once in each year's model";
    // An ASSERT that fails above returns before this line; the DROP at the start of the test
    // covers that case.
    server->run_mysql_query("DROP TABLE models, model_leagues, model_teams", nullptr, nullptr);
}
