// csv_selection_test.cpp - the CSV importer selects the rows each run
// needs from the invented database: by season, debut year, team and player,
// with header lines, quoted commas and the program's own missing files.
#include "history_import/historical_importer.h"

#include <gtest/gtest.h>

#include <string>

#include "history_fixture.h"
#include "model/world/sim_interrupt.h"
#include "utilities/text_routines.h"

namespace {

using HistoricalCsvSelection = HistoricalDatabaseFixture;

// The split rules the import depends on: quotes are dropped, a comma inside them comes out as a
// slash, and an empty line still has one empty field. For example a,"b,c",d gives a, b/c and d,
// and the trailing comma of x,y, makes a third, empty field.
TEST(HistoricalCsvFields, SplitAsTheImportReadsThem)
{
    struct CASE {
        const char *line;
        std::vector<std::string> fields;
    };
    const CASE cases[] = {
        {"a,\"b,c\",d", {"a", "b/c", "d"}},
        {"", {""}},
        {"x,y,", {"x", "y", ""}},
        {"\"\",q", {"", "q"}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.line);
        VOND_STRING line(c.line);
        const std::unique_ptr<CSV_FIELD_LIST> list = make_csv_field_list(&line);
        // A wrong count ends the test here, before the loop pairs the fields by index.
        ASSERT_EQ(list->count(), static_cast<int>(c.fields.size()));
        for (size_t i = 0; i < c.fields.size(); ++i)
            EXPECT_EQ(get_csv_field(list.get(), static_cast<int>(i)).c_str(), c.fields[i]);
        // An index just outside either end, -1 or the count itself, reads as an empty string, so a
        // short row can be asked for a column it does not have.
        EXPECT_STREQ(get_csv_field(list.get(), -1).c_str(), "");
        EXPECT_STREQ(get_csv_field(list.get(), list->count()).c_str(), "");
    }
}

TEST_F(HistoricalCsvSelection, LeagueRowsOf1927ByHistoryAndEra)
{
    struct CASE {
        const char *name;
        uint8_t history;
        uint8_t all_eras;
        // Expected rows under the names list_sizes gives. Fielding follows the selected players:
        // 288 regulars with three seasons and the 32 rookies of 1927 with one give 288 x 3 + 32 =
        // 896. With the rookies of the other seasons it is 288 x 3 + 96 = 960. Batting and
        // pitching stay the same in all three cases.
        std::map<std::string, size_t> sizes;
    };
    // 16 teams of 20 players a season (12 hitters, 8 pitchers); two
    // rookies a team play one season only, so 320 play in 1927 of 384.
    const CASE cases[] = {
        {"the season's rosters", 0, 0,
         {{"batting", 576}, {"pitching", 384}, {"player_ids", 320}, {"fielding", 896}, {"fielding_of", 144},
          {"fielding2", 896}, {"allstar", 64}, {"uniform", 320}, {"awards", 6}, {"hall_of_fame", 2},
          {"master", 320}, {"manager_master", 16}, {"managers", 48}}},
        {"complete history", 1, 0,
         {{"batting", 576}, {"pitching", 384}, {"player_ids", 384}, {"fielding", 960}, {"fielding_of", 144},
          {"fielding2", 960}, {"allstar", 80}, {"uniform", 320}, {"awards", 6}, {"hall_of_fame", 2},
          {"master", 384}, {"manager_master", 16}, {"managers", 48}}},
        {"random players of all eras", 0, 1,
         {{"batting", 576}, {"pitching", 384}, {"player_ids", 384}, {"fielding", 960}, {"fielding_of", 144},
          {"fielding2", 960}, {"allstar", 80}, {"uniform", 320}, {"awards", 7}, {"hall_of_fame", 2},
          {"master", 400}, {"manager_master", 16}, {"managers", 48}}},
    };
    // The cases share one loaded league, so both options are written on every pass and nothing is
    // left over from the case before.
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        loaded.historical_complete_history = c.history;
        loaded.historical_era_option = c.all_eras;
        HISTORICAL_IMPORTER importer(&loaded);
        ASSERT_TRUE(importer.load_league_rows(false));
        // Not const, because operator[] below inserts a zero for a name that is not there. No
        // expected size is zero, so a misspelled list name fails instead of passing.
        std::map<std::string, size_t> sizes = list_sizes(importer);
        for (const auto &[list, size] : c.sizes)
            EXPECT_EQ(sizes[list], size) << list;
        // No header line is a row: its "playerID" is no player.
        EXPECT_FALSE(importer.is_selected_player("playerID"));
        for (const HISTORICAL_ROW &row : importer.master_rows)
            EXPECT_STRNE(row.field(1), "playerID");
    }
}

// The quoted comma stands before the columns that decide the selection. Split there, the later
// columns would move by one and the 1927 row would be judged by the wrong fields, so the count of
// two already tests the quote rule.
TEST_F(HistoricalCsvSelection, HallOfFameKeepsInductedPlayersUpToTheSeasonBehindAQuotedComma)
{
    HISTORICAL_IMPORTER importer(&loaded);
    ASSERT_TRUE(importer.load_league_rows(false));
    ASSERT_EQ(importer.hall_of_fame_rows.size(), 2u);
    // The 1927 row's voters are "BBWAA, special": read with the quote rule,
    // columns 6 and 7 are still "Y" and "Player".
    EXPECT_STREQ(importer.hall_of_fame_rows[0].field(1), "1927");
    EXPECT_STREQ(importer.hall_of_fame_rows[0].field(2), "BBWAA/ special");
    EXPECT_STREQ(importer.hall_of_fame_rows[1].field(1), "1926");
}

// With true, load_league_rows leaves out players whose historical_id is already in the loaded
// league: 320 of the season less this one is 319.
TEST_F(HistoricalCsvSelection, PlayersOnlyLeavesOutPlayersAlreadyInTheDatabase)
{
    auto present = std::make_unique<PLAYER>();
    present->historical_id.set("ashgrab01");
    // The league takes ownership, so present is null from here on.
    loaded.add_player(std::move(present));
    HISTORICAL_IMPORTER importer(&loaded);
    ASSERT_TRUE(importer.load_league_rows(true));
    EXPECT_EQ(importer.player_ids.size(), 319u);
    EXPECT_FALSE(importer.is_selected_player("ashgrab01"));
}

// The five program files are optional: their lists come out empty while the selection of 320
// players and the 576 batting rows stay as they are with the files in place.
TEST_F(HistoricalCsvSelection, WithoutTheProgramsOwnFilesTheLeagueStillSelects)
{
    for (const char *own : {"Batting2.csv", "Pitching2.csv", "Fielding2.csv", "FieldingOF2.csv", "UniNumbers.csv"})
        remove_file(own);
    HISTORICAL_IMPORTER importer(&loaded);
    ASSERT_TRUE(importer.load_league_rows(false));
    EXPECT_EQ(importer.master_rows.size(), 320u);
    EXPECT_EQ(importer.fielding2_rows.size(), 0u);
    EXPECT_EQ(importer.uniform_number_rows.size(), 0u);
    EXPECT_EQ(importer.batting_rows.size(), 576u);
    // The importer is made before the id is set, so it has to read the id from the league when
    // load_player_rows runs.
    HISTORICAL_IMPORTER player_run(&loaded);
    loaded.historical_player_id.set("AshGrAb01");
    EXPECT_TRUE(player_run.load_player_rows());
    // A public file stays required.
    remove_file("Pitching.csv");
    // A new importer is needed to meet the changed folder; the two above have already loaded their
    // rows.
    HISTORICAL_IMPORTER without_pitching(&loaded);
    EXPECT_FALSE(without_pitching.load_league_rows(false));
}

// load_database selects by debut year: two rookies on each of 16 teams make 32 for 1926. The debut
// date is column 25 of a Master row and may be written with slashes or with dashes.
TEST_F(HistoricalCsvSelection, DebutYearCountsEitherDateSpellingAndSkipsPresentPlayers)
{
    loaded.historical_season = 1926;
    HISTORICAL_IMPORTER first(&loaded);
    ASSERT_TRUE(first.load_database());
    ASSERT_EQ(first.master_rows.size(), 32u);
    // Both spellings have to turn up among the selected rows, otherwise the count of 32 would say
    // nothing about one of them.
    std::set<std::string> spellings;
    for (const HISTORICAL_ROW &row : first.master_rows)
        spellings.insert(std::strchr(row.field(25), '/') ? "m/d/y" : "y-m-d");
    EXPECT_EQ(spellings, (std::set<std::string>{"m/d/y", "y-m-d"}));

    auto present = std::make_unique<PLAYER>();
    present->historical_id.set(first.master_rows[0].field(1));
    loaded.add_player(std::move(present));
    // The first importer has to stay alive beside this one, as the last check still reads the
    // player's id from its rows.
    HISTORICAL_IMPORTER second(&loaded);
    ASSERT_TRUE(second.load_database());
    EXPECT_EQ(second.master_rows.size(), 31u);
    // A rookie has one season, so 31 players mean 31 batting and 31 fielding rows. The uniform
    // numbers are not narrowed to the selected players and stay at 320.
    EXPECT_EQ(second.batting_rows.size(), 31u);
    EXPECT_EQ(second.fielding_rows.size(), 31u);
    EXPECT_EQ(second.uniform_number_rows.size(), 320u);
    EXPECT_FALSE(second.is_selected_player(first.master_rows[0].field(1)));
}

// A missing required table is reported in two ways: load_database returns false, and the interrupt
// is raised with the file's name in its message.
TEST_F(HistoricalCsvSelection, MissingMasterRaisesTheInterrupt)
{
    remove_file("Master.csv");
    loaded.historical_season = 1926;
    HISTORICAL_IMPORTER importer(&loaded);
    EXPECT_FALSE(importer.load_database());
    EXPECT_TRUE(is_sim_interrupt_raised());
    EXPECT_NE(std::string(get_sim_interrupt().message.c_str()).find("Master.csv"), std::string::npos);
    // The interrupt belongs to no object of this test, so it is lowered by hand; left raised, it
    // would still be there for the next test.
    request_sim_interrupt(false, VOND_STRING(""), SIM_INTERRUPT_NO_PAGE, 0);
}

// Team ids are compared with their case, unlike player ids: NYA finds its 20 players, nya finds
// none and the load fails. The uniform numbers again stay at the full 320.
TEST_F(HistoricalCsvSelection, TeamRowsMatchTheTeamIdExactly)
{
    HISTORICAL_IMPORTER yankees(&loaded);
    ASSERT_TRUE(yankees.load_team_rows("NYA"));
    EXPECT_EQ(yankees.player_ids.size(), 20u);
    EXPECT_EQ(yankees.master_rows.size(), 20u);
    EXPECT_EQ(yankees.uniform_number_rows.size(), 320u);
    HISTORICAL_IMPORTER small_letters(&loaded);
    EXPECT_FALSE(small_letters.load_team_rows("nya"));
}

TEST_F(HistoricalCsvSelection, PlayerRowsFindHimInAnyCaseThroughTheIndex)
{
    loaded.historical_player_id.set("ASHGRAB01");
    HISTORICAL_IMPORTER importer(&loaded);
    ASSERT_TRUE(importer.load_player_rows());
    // The load writes the database's own spelling back into the league's setting, so later
    // comparisons can be exact.
    EXPECT_STREQ(loaded.historical_player_id.c_str(), "ashgrab01");
    ASSERT_EQ(importer.master_rows.size(), 1u);
    EXPECT_EQ(importer.batting_rows.size(), 3u);
    // player_rows picks one player's rows out of the list it is given; an id without rows gives an
    // empty result, not an error.
    EXPECT_EQ(importer.player_rows(importer.batting_rows, "ashgrab01").size(), 3u);
    EXPECT_EQ(importer.player_rows(importer.master_rows, "ashgrab01").size(), 1u);
    EXPECT_TRUE(importer.player_rows(importer.batting_rows, "nobody01").empty());

    loaded.historical_player_id.set("nobody01");
    HISTORICAL_IMPORTER nobody(&loaded);
    EXPECT_FALSE(nobody.load_player_rows());
}

// Its rest would read as a row of its own, so the table is refused.
TEST_F(HistoricalCsvSelection, AnOverLongLineRefusesItsTable)
{
    // The prefix 9001,longli01, has 14 characters, so the line is 3000 long and past the limit of
    // 2047.
    const std::string long_line = "9001,longli01," + std::string(3000 - 14, 'x');
    write_file("Master.csv", "lahmanID,playerID\r\n1,short01,\r\n" + long_line + "\r\n");
    HISTORICAL_IMPORTER importer(&loaded);
    EXPECT_FALSE(importer.load_all_rows());
    EXPECT_EQ(importer.table_error(), "Master.csv line 3: the line is longer than 2047 characters");
}

// Slots 1 and 6 read the rating at column 45 + slot, so slot 6 reads 51, and slot 10 reads 46 like
// slot 1. In these slots 151 fits, and 150 does not in slot 1. Slots 11 and 12 take 101 in column
// 46 but also count the grades from column 34 on: 11 is refused with two of them at 5, 12 accepts
// two. A 100 fails slot 12 even with three.
TEST(HistoricalRosterSlot, PositionAndPitchGradeColumns)
{
    struct CASE {
        int slot;
        std::map<int, int> columns;
        bool fits;
    };
    const CASE cases[] = {
        {1, {{46, 151}}, true},      {1, {{46, 150}}, false},
        {6, {{51, 200}}, true},      {10, {{46, 151}}, true},
        {11, {{46, 101}, {34, 5}, {35, 5}, {36, 5}}, true},
        {11, {{46, 101}, {34, 5}, {35, 5}}, false},
        {12, {{46, 101}, {34, 5}, {35, 5}}, true},
        {12, {{46, 100}, {34, 5}, {35, 5}, {36, 5}}, false},
    };
    for (const CASE &c : cases) {
        // Columns a case does not name stay empty, and 55 of them reach past column 51, the
        // highest one used.
        std::vector<std::string> fields(55, "");
        for (const auto &[column, value] : c.columns)
            fields[column] = std::to_string(value);
        std::string text;
        for (const std::string &field : fields)
            text += field + ",";
        VOND_STRING line(text.c_str());
        const std::unique_ptr<CSV_FIELD_LIST> list = make_csv_field_list(&line);
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(fits_roster_slot(HISTORICAL_ROW(list.get()), c.slot), c.fits);
    }
}

}   // namespace
