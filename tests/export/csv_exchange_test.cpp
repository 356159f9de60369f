// csv_exchange_test.cpp - the database and statistics files of the
// import_export folder: their row conventions as Python's csv reader sees
// them, the values that need care (names, cities, expected statistics,
// status), and the statistics files read back in.
#include "export/data_exchange/csv_database.h"
#include "export/data_exchange/exchange_csv.h"
#include "export/data_exchange/stats_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/world/city.h"
#include "model/world/state.h"
#include "exchange_fixture.h"
#include "support/run_program.h"
#include "utilities/game_random.h"
#include "utilities/number_text.h"

namespace {

using namespace exchange_fixture;

// The data row of the file whose field 0 is the id.
std::vector<std::string> row_of(const std::string &path, int32_t id)
{
    for (const std::string &line : file_lines(path)) {
        // Comment lines and blank lines are ruled out before the line is split, so field 0 is read
        // only where there is one. Ids are compared as text.
        if (line.rfind("/", 0) != 0 && !line.empty() && fields_of(line)[0] == std::to_string(id))
            return fields_of(line);
    }
    // An empty result means that the file has no row for the id, which the test of the deleted
    // player relies on.
    return {};
}

using CsvExchangeTest = ExchangeFixture;

TEST(ExchangeConventions, RowsGradesAndLevels)
{
    EXCHANGE_ROW row;
    // A double quote becomes a single one and a comma a space, so no field ever needs quoting; the
    // comma and the space after it leave two spaces. decimal() drops the zero before the point and
    // pads to its places, as in .9500, while fixed() keeps the zero.
    row.text("O\"Neil, Jr").number(-7).decimal(0.262, 3).decimal(0.95, 4).fixed(0.5, 3).text("");
    EXPECT_EQ(row.finish(), "O'Neil  Jr,-7,.262,.9500,0.500,,eol");
    // finish() also empties the row, so a second call gives the end mark alone and the object can
    // be used for the next line.
    EXPECT_EQ(row.finish(), "eol");

    const struct {
        uint8_t rating;
        const char *grade;
    } grades[] = {{0, "0"}, {1, "1"}, {29, "1"}, {30, "2"}, {69, "2"}, {70, "3"},
                  {109, "3"}, {110, "4"}, {159, "4"}, {160, "5"}, {255, "5"}};
    // The ratings stand in pairs on either side of each step, such as 29 and 30, so a limit moved
    // by one fails. A rating of 0 has a grade of its own.
    for (const auto &grade : grades)
        EXPECT_STREQ(pitch_rating_grade_text(grade.rating), grade.grade) << int(grade.rating);

    const LEVEL_ADJUSTMENT_TABLE levels;
    // Six factors of 1 add up to exactly 6.0. Levels 0 and 11 are asked for too, so an index
    // outside the levels with values of their own must be answered and leave the sum neutral.
    for (int level : {1, 7, 8, 0, 11}) {
        const LEVEL_ADJUSTMENT &factors = levels[level];
        EXPECT_EQ(factors.hits + factors.home_runs + factors.extra_bases + factors.walks + factors.strikeouts
                      + factors.hit_by_pitch,
                  6.0)
            << level;
    }
    // Spot checks of levels that do change the figures, so a table left neutral throughout would
    // not pass.
    EXPECT_DOUBLE_EQ(levels[2].home_runs, 0.65);
    EXPECT_DOUBLE_EQ(levels[6].walks, 0.3);
    EXPECT_DOUBLE_EQ(levels[9].strikeouts, 0.35);
    EXPECT_DOUBLE_EQ(levels[10].hits, 0.35);
}

TEST_F(CsvExchangeTest, ExportedFilesParseWithPythonsReaderAndCarryTheAwkwardValues)
{
    WORLD &world = *league.world;
    auto city = std::make_unique<CITY>();
    city->id = 5;
    // The quote and the comma would both upset a plain comma-separated row.
    city->name.set("Port \"Royal\", East");
    city->latitude = 12.3456;
    auto state = std::make_unique<STATE>();
    state->name.set("Shore");
    // The plain pointer is taken before the state is moved into the world, because the unique_ptr
    // is empty afterwards and the city still has to be attached to this state.
    STATE *shore = state.get();
    NATION *usa = world.get_nation(league_fixture::USA_NATION_ID);
    ASSERT_TRUE(world.add_state(std::move(state), usa));
    ASSERT_TRUE(world.add_city(std::move(city), usa, shore));
    PLAYER *named = league.get_player(1);
    named->set_last_name(&league, "O\"Neil, Jr");
    named->city_of_birth_id = 5;
    PLAYER *homeless = league.get_player(2);
    // No city with this id is added here; the birthplace field then has to hold a single space
    // rather than be left empty.
    homeless->city_of_birth_id = 99;
    PLAYER *retired = league.get_player(3);
    // Retired and deleted are treated differently: a retired player keeps his row and is flagged
    // in it, a deleted one gets no row.
    retired->retired = 1;
    league.get_player(4)->deleted = 1;

    PLAYER *pitcher = league.get_player(10);   // position 1, on a level-1 team
    ASSERT_EQ(pitcher->position, 1);
    // Ratings are set by hand so that the expected figures compared further down come from a
    // pitcher with known values.
    pitcher->true_pitching_ratings.overall = {120, 110, 100, 2, 5, 5};
    pitcher->true_pitching_ratings.pitches[PITCH::FASTBALL] = 120;
    pitcher->true_pitching_ratings.pitches[PITCH::SLIDER] = 90;
    pitcher->true_pitching_ratings.misc = {14, 100, 50, 50};
    pitcher->fielding_experience[1] = 200;
    // Ratings and generator state are both noted, because the export works out expected statistics
    // for each level and must neither leave adjusted ratings behind nor use up draws that a later
    // game would depend on.
    const PITCHING_RATINGS ratings_before = pitcher->true_pitching_ratings;
    const uint32_t random_before = get_game_random_state();

    ASSERT_TRUE(export_db(&league));
    EXPECT_EQ(pitcher->true_pitching_ratings, ratings_before);
    EXPECT_EQ(get_game_random_state(), random_before);

    // Every data row has one field more than its header names, "eol" last;
    // nations.csv fills ten of its 27 columns.
    if (program_exists("python3")) {
        // The script takes the folder as its first argument and the file names after it. It skips
        // rows that start with a slash, wants one field more than the header names with eol in
        // last place, and leaves with 1 if any row differs, so the exit code is the whole result.
        const std::string script =
            "import csv,sys\n"
            "bad=[]\n"
            "for name in sys.argv[2:]:\n"
            "  rows=list(csv.reader(open(sys.argv[1]+'/'+name,newline='',encoding='utf-8')))\n"
            "  names=len(rows[0]) if name!='nations.csv' else 10\n"
            "  for n,row in enumerate(rows[1:],2):\n"
            "    if row[0].startswith('/'): continue\n"
            "    if len(row)!=names+1 or row[-1]!='eol': bad.append('%s:%d:%d' % (name,n,len(row)))\n"
            "sys.exit(1 if bad else 0)\n";
        EXPECT_EQ(run_program({"python3", "-c", script, path("import_export"), "teams.csv", "leagues.csv",
                               "nations.csv", "cities.csv", "players.csv", "coaches.csv"}),
                  0);
    }
    // The headers do not name the eol field, so a player row has 155 fields against 154 names, as
    // the size check below expects.
    EXPECT_EQ(fields_of(file_lines(exchange(PLAYERS_CSV))[0]).size(), 154u);
    EXPECT_EQ(fields_of(file_lines(exchange(COACHES_CSV))[0]).size(), 39u);

    const std::vector<std::string> named_row = row_of(exchange(PLAYERS_CSV), 1);
    ASSERT_EQ(named_row.size(), 155u);
    EXPECT_EQ(named_row[4], "O'Neil  Jr");
    EXPECT_EQ(named_row[14], "Port 'Royal'  East");
    EXPECT_EQ(row_of(exchange(PLAYERS_CSV), 2)[14], " ");
    EXPECT_EQ(row_of(exchange(PLAYERS_CSV), 3)[145], "1");
    EXPECT_EQ(row_of(exchange(PLAYERS_CSV), 1)[145], "0");
    EXPECT_TRUE(row_of(exchange(PLAYERS_CSV), 4).empty());
    // 12.3456 is rounded, not cut off, at three places.
    EXPECT_EQ(row_of(exchange(CITIES_CSV), 5)[4], "12.346");

    // A level-1 pitcher's expected figures are his unadjusted ones, as a
    // level-7 pitcher's would be; a level-2 pitcher's differ.
    const LEVEL_ADJUSTMENT_TABLE levels;
    // A default LEVEL_ADJUSTMENT stands for no adjustment and gives the figures to which the file
    // and the other levels are compared.
    const EXPECTED_STATISTICS plain = compute_expected_statistics(*pitcher, LEVEL_ADJUSTMENT{});
    const std::vector<std::string> pitcher_row = row_of(exchange(PLAYERS_CSV), 10);
    EXPECT_EQ(pitcher_row[82], "1");
    EXPECT_EQ(pitcher_row[84], double_to_string(plain.average, 3).c_str());
    // Joining the two fields lets one comparison show that both are 0.
    EXPECT_EQ(pitcher_row[85] + pitcher_row[86], "00");
    EXPECT_EQ(pitcher_row[87], std::to_string(plain.home_runs));
    EXPECT_EQ(pitcher_row[89], std::to_string(plain.strikeouts));
    // Levels 1, 7 and 8 have neutral factors, so the pitcher's figures must come out the same at
    // each of them.
    for (int level : {1, 7, 8}) {
        const EXPECTED_STATISTICS same = compute_expected_statistics(*pitcher, levels[level]);
        EXPECT_EQ(same.strikeouts, plain.strikeouts) << level;
        EXPECT_EQ(same.walks, plain.walks) << level;
    }
    const EXPECTED_STATISTICS lower = compute_expected_statistics(*pitcher, levels[2]);
    // On level 2 the same pitcher strikes out more batters and walks fewer, so the adjustment
    // works in his favour.
    EXPECT_GT(lower.strikeouts, plain.strikeouts);
    EXPECT_LT(lower.walks, plain.walks);
    // Checked again after the direct calls, since the first check covered only the export.
    EXPECT_EQ(pitcher->true_pitching_ratings, ratings_before);
}

TEST_F(CsvExchangeTest, OnlyAllStarTeamsGiveTeamsWithItsHeaderAlone)
{
    // Team ids run from 1 without gaps in the fixture, so this flags every team it made.
    for (int32_t id = 1; id <= league_fixture::TEAM_COUNT; ++id)
        league.get_team(id)->allstar_team = 1;
    // Having no team to write is not a failure: the export still succeeds and leaves a file
    // holding just the header.
    ASSERT_TRUE(export_db(&league));
    EXPECT_EQ(file_lines(exchange(TEAMS_CSV)),
              std::vector<std::string>{"//team_id, name, abbr, league_id, level_id, parent_team_id"});
}

TEST_F(CsvExchangeTest, StatisticsFilesReadBackLineForLine)
{
    // rfind() with position 0 looks only at the start, so this asks whether the message begins
    // with the text; a path follows it.
    ASSERT_EQ(export_stats_files(&league, false).rfind("Export COMPLETED to path:\n ", 0), 0u);
    PLAYER *batter = league.get_player(2);
    ASSERT_GT(batter->batting_lines.count(), 0);
    // A copy and not a reference, because the import replaces the player's lines.
    const BASIC_BATTING_STATS before = *batter->batting_lines.get(0);
    // The hits are spoiled in memory after the export, so the right number can only come back from
    // the file.
    batter->batting_lines.get(0)->h = 0;
    ASSERT_EQ(import_csv_stats(&league, false), "Import COMPLETE!");
    // Still two lines, so the import replaces what the player had and does not add to it.
    ASSERT_EQ(batter->batting_lines.count(), 2);
    const BASIC_BATTING_STATS &after = *batter->batting_lines.get(0);
    EXPECT_EQ(after.h, before.h);
    EXPECT_EQ(after.ab, before.ab);
    EXPECT_EQ(after.hr, before.hr);
    EXPECT_EQ(after.team_id, before.team_id);
    EXPECT_EQ(after.level_id, 1);
    EXPECT_EQ(after.split_id, 1);
}

TEST_F(CsvExchangeTest, StatisticsImportCases)
{
    ASSERT_NE(export_stats_files(&league, false).find("COMPLETED"), std::string::npos);
    PLAYER *pitcher = league.get_player(10);
    ASSERT_GT(pitcher->pitching_lines.count(), 0);

    // "6.2" is 6 innings and 2 outs; "6" is 6 and none.
    std::vector<std::string> lines = file_lines(exchange(PITCHING_STATS_FILE));
    std::vector<std::string> kept;
    for (const std::string &line : lines) {
        if (line[0] == '/' || fields_of(line)[0] != "10") {
            kept.push_back(line);
            continue;
        }
        std::vector<std::string> fields = fields_of(line);
        // Each of pitcher 10's rows is written twice, alike but for the innings in field 10, so
        // both spellings pass through the same import.
        for (const char *innings : {"6.2", "6"}) {
            fields[10] = innings;
            kept.push_back(join_fields(fields));
        }
    }
    write_file(exchange(PITCHING_STATS_FILE), kept);
    // A player whom the pitching file leaves out keeps his pitching lines.
    PLAYER *other = league.get_player(1);
    ASSERT_GT(other->pitching_lines.count() + 1, 0);
    const int32_t other_lines = other->pitching_lines.count();
    auto extra = std::make_unique<BASIC_PITCHING_STATS>();
    // This line is added after the export, so no file holds it. If the import cleared the lines of
    // players it does not mention, the count checked below would drop.
    extra->year = 2000;
    other->pitching_lines.add(std::move(extra));
    std::vector<std::string> without_other;
    for (const std::string &line : file_lines(exchange(PITCHING_STATS_FILE))) {
        if (line[0] == '/' || fields_of(line)[0] != "1")
            without_other.push_back(line);
    }
    write_file(exchange(PITCHING_STATS_FILE), without_other);

    ASSERT_EQ(import_csv_stats(&league, false), "Import COMPLETE!");
    ASSERT_EQ(pitcher->pitching_lines.count(), 4);   // two seasons, each line twice
    // A set folds the two seasons together: four lines leave just two different pairs of innings
    // and outs.
    std::set<std::pair<int, int>> innings;
    for (int32_t i = 0; i < 4; ++i)
        innings.insert({pitcher->pitching_lines.get(i)->ip, pitcher->pitching_lines.get(i)->ipf});
    EXPECT_EQ(innings, (std::set<std::pair<int, int>>{{6, 0}, {6, 2}}));
    EXPECT_EQ(other->pitching_lines.count(), other_lines + 1);

    // The minor-league files keep a player's level-1 lines.
    PLAYER *batter = league.get_player(2);
    // Read before the import, to show afterwards that the major-league line kept its place and its
    // hits.
    const int16_t major_hits = batter->batting_lines.get(0)->h;
    write_file(exchange(MINOR_BATTING_FILE), {"//header", "2,Vale,Ben,2031,0,5,5,20,18,7,1,0,0,2,3,0,0,2,0,4,"
                                                          "0,0,1,0,0,70,1.5,3,,eol"});
    // The other two minor-league files hold only a header, so they bring in no lines of their own.
    write_file(exchange(MINOR_PITCHING_FILE), {"//header"});
    write_file(exchange(MINOR_FIELDING_FILE), {"//header"});
    ASSERT_EQ(import_csv_stats(&league, true), "Import COMPLETE!");
    // The two lines from the import before and the new one: here a player's level-1 lines stay and
    // the file's line is added behind them.
    ASSERT_EQ(batter->batting_lines.count(), 3);
    EXPECT_EQ(batter->batting_lines.get(0)->h, major_hits);
    EXPECT_EQ(batter->batting_lines.get(2)->h, 7);
    EXPECT_EQ(batter->batting_lines.get(2)->level_id, 1);   // no team: level 1

    // A damaged file names itself and its line and changes no line of its kind.
    write_file(exchange(MINOR_BATTING_FILE), {"//header", "2,Vale,Ben,2031,eol", "2," + std::string(5000, '9')});
    EXPECT_EQ(import_csv_stats(&league, true),
              "ERROR: minor_batting.csv line 3: the line is longer than 4095 characters");
    EXPECT_EQ(batter->batting_lines.count(), 3);
    // While all the files are there the message must not appear, so the next lines can put it down
    // to the one file removed.
    EXPECT_EQ(import_csv_stats(&league, false).rfind("ERROR: Could not open file:\n ", 0), std::string::npos);
    std::filesystem::remove(exchange(FIELDING_STATS_FILE));
    EXPECT_EQ(import_csv_stats(&league, false).rfind("ERROR: Could not open file:\n ", 0), 0u);
}

TEST_F(CsvExchangeTest, StatisticsOrderAndTheHistoricalForm)
{
    for (int32_t id : {5, 6}) {
        PLAYER *player = league.get_player(id);
        // Both players get the same name, so only the next sorting key can part them, and one
        // chosen to sort ahead of the other players.
        player->set_first_name(&league, "Zed");
        player->set_last_name(&league, "Aaron");
        player->historical_id.set(("hist" + std::to_string(id)).c_str());
    }
    // The organizations run against the ids: sorting by id would put 5 first, sorting by
    // organization puts 6 first.
    league.get_player(5)->organization_id = 4;
    league.get_player(6)->organization_id = 1;
    ASSERT_NE(export_stats_files(&league, false).find("COMPLETED"), std::string::npos);
    std::vector<std::string> ids;
    for (const std::string &line : file_lines(exchange(BATTING_STATS_FILE))) {
        // A player's rows follow one another, so comparing with the last id kept gives each player
        // once, in file order.
        if (line[0] != '/' && (ids.empty() || ids.back() != fields_of(line)[0]))
            ids.push_back(fields_of(line)[0]);
    }
    ASSERT_GE(ids.size(), 2u);
    EXPECT_EQ(ids[0], "6");   // equal names: organization 1 before 4
    EXPECT_EQ(ids[1], "5");

    // The historical form carries outside ids, which the import takes for
    // player ids: nothing is imported.
    for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id) {
        // Only missing outside ids are filled in, so the ones set above for 5 and 6 stay as they
        // are.
        if (!league.get_player(id)->historical_id.c_str()[0])
            league.get_player(id)->historical_id.set(("h" + std::to_string(id)).c_str());
    }
    ASSERT_NE(export_stats_files(&league, true).find("COMPLETED"), std::string::npos);
    // The last row is looked at because the header stands at the top; an id starting with h shows
    // that the outside id was written in place of the number.
    EXPECT_EQ(fields_of(file_lines(exchange(BATTING_STATS_FILE)).back())[0].substr(0, 1), "h");
    const int32_t lines_before = league.get_player(5)->batting_lines.count();
    EXPECT_EQ(import_csv_stats(&league, false), "Import COMPLETE!");
    // An outside id matches no player, yet the import still reports success and leaves the lines
    // already held alone.
    EXPECT_EQ(league.get_player(5)->batting_lines.count(), lines_before);
}

}  // namespace
