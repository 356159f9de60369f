// roster_files_test.cpp - a league's rosters written and read back: the
// unchanged file leaves the league as it was but for the import's own
// rules, hand edits follow the column rules, a deleted league deletes its
// players, Python's csv reads the file; uniform numbers of a historical
// league come from UniNumbers.csv, the first row winning.
#include "export/maintenance/roster_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "exchange_fixture.h"
#include "model/ratings/split_ratios.h"
#include "export/export_links.h"
#include "model/links/export.h"
#include "support/file_contents.h"
#include "support/run_program.h"
#include "support/saved_league.h"

namespace {

using namespace exchange_fixture;

constexpr const char *ROSTER_FILE = "rosters.txt";

class RosterFilesTest : public SavedLeagueFixture {
protected:
    // The ratings are rebuilt before a test body runs, so each export starts from them and not
    // from what the base fixture set up.
    RosterFilesTest() { rebuild_fixture_ratings(league); }
    LEAGUE *fixture_league() { return league.world->leagues.get(0); }
    std::string roster_path() const { return league.import_export_folder->native_path(ROSTER_FILE); }

    void export_file()
    {
        std::string result;
        export_rosters(fixture_league(), &result, ROSTER_FILE);
        ASSERT_EQ(result, "Export COMPLETED to file:\n " + roster_path());
    }
    void import_file()
    {
        std::string result;
        import_rosters(fixture_league(), &result, *league.import_export_folder, ROSTER_FILE);
        ASSERT_EQ(result, "Import COMPLETE!");
    }
    // Rewrites the player rows of the file through edit (by player id).
    void edit_rows(const std::function<void(int32_t id, ROW &row)> &edit)
    {
        std::vector<std::string> lines = file_lines(roster_path());
        for (std::string &line : lines) {
            // Empty lines and comment lines are written back as they are; any other line must
            // begin with a number, or stoi throws.
            if (line.empty() || line[0] == '/')
                continue;
            ROW row = fields_of(line);
            edit(std::stoi(row[0]), row);
            line = join_fields(row);
        }
        write_file(roster_path(), lines);
    }
};

TEST_F(RosterFilesTest, TheUnchangedFileLeavesNamesTeamsRatingsAndContracts)
{
    // Holds copies, not pointers to the players, because the import writes into the same records
    // and a pointer would compare a record with itself.
    struct KEPT {
        std::string first, last;
        int32_t team_id, organization_id;
        BATTING_RATINGS batting;
        FIELDING_RATING_SET fielding;
        uint8_t experience[10];
        int32_t salary[10];
        uint8_t years;
        uint8_t position;
    };
    std::vector<KEPT> kept;
    for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id) {
        const PLAYER *player = league.get_player(id);
        // The two empty braces zero the arrays, which cannot be initialized from other arrays; the
        // copies below fill them.
        KEPT was{player->get_first_name(), player->get_last_name(), player->team_id, player->organization_id,
                 player->true_batting_ratings, player->true_fielding_ratings, {}, {}, player->contract.years,
                 player->position};
        std::copy(std::begin(player->fielding_experience), std::end(player->fielding_experience), was.experience);
        std::copy(std::begin(player->contract.salary), std::end(player->contract.salary), was.salary);
        kept.push_back(was);
    }
    export_file();
    const std::vector<std::string> lines = file_lines(roster_path());
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], "// List of Teams and their ID's:");
    EXPECT_EQ(lines[1], "//1 => ID of Harbourton Gulls");
    int rows = 0;
    for (const std::string &line : lines)
        if (!line.empty() && line[0] != '/') {
            ++rows;
            const ROW row = fields_of(line);
            // 147 fields put the closing eol at index 146, so a field lost or added anywhere in
            // the row shows up here.
            ASSERT_EQ(row.size(), 147u) << line;
            EXPECT_EQ(row[146], "eol");
        }
    EXPECT_EQ(rows, league_fixture::PLAYER_COUNT);   // every organization's and the free agents

    import_file();
    for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id) {
        SCOPED_TRACE(id);
        const PLAYER *player = league.get_player(id);
        const KEPT &was = kept[static_cast<size_t>(id - 1)];
        EXPECT_EQ(player->get_first_name(), was.first);
        EXPECT_EQ(player->get_last_name(), was.last);
        EXPECT_EQ(player->team_id, was.team_id);
        EXPECT_EQ(player->organization_id, was.organization_id);
        EXPECT_EQ(player->position, was.position);
        EXPECT_EQ(player->true_fielding_ratings, was.fielding);
        EXPECT_TRUE(std::equal(std::begin(was.experience), std::end(was.experience),
                               std::begin(player->fielding_experience)));
        // Batting is compared for players other than pitchers. For those in position 1 the
        // import's own rule is checked instead: they come back with role 12.
        if (player->position != 1) {
            EXPECT_EQ(player->true_batting_ratings.vsl, was.batting.vsl);
            EXPECT_EQ(player->true_batting_ratings.talent, was.batting.talent);
        } else {
            EXPECT_EQ(player->role, 12);   // a pitcher without a role gets one
        }
        // Contracts are compared for players with a team; for free agents the unchanged file is
        // not held to keeping them.
        if (was.team_id != 0) {
            EXPECT_EQ(player->contract.years, was.years);
            EXPECT_TRUE(std::equal(std::begin(was.salary), std::end(was.salary), std::begin(player->contract.salary)));
        }
    }
}

TEST_F(RosterFilesTest, HandEditsFollowTheColumnRules)
{
    export_file();
    edit_rows([](int32_t id, ROW &row) {
        switch (id) {
        case 2:   // 500000, empty, 0: two years
            // An empty salary repeats the year before it and a 0 ends the contract: 500000, empty,
            // 0 gives 500000 in each of the first two years, nothing in the third, and a length of
            // 2.
            row[91] = "500000";
            row[92] = "";
            row[93] = "0";
            row[101] = "0";
            break;
        case 3:
            // One column carries both position and role: 13 is expected to come back as position 1
            // with role 13.
            row[20] = "13";
            break;
        case 4:
            // Neither 0 nor 5 is accepted for batting and throwing hand; both are expected to
            // become 1.
            row[18] = "0";
            row[19] = "5";
            break;
        case 5:   // no deleted column: no team, whatever column 2 says
            row[1] = "";
            row[2] = "2";
            break;
        case 6:   // a team that does not exist
            row[2] = "99";
            break;
        case 7:
            row[2] = "3";
            break;
        case 11:   // power 80 against left-handers, 120 against right-handers
            // The two columns are the two sides of one split, so the factor is 120 / 80 = 1.5, and
            // the rebuilt overall must lie strictly between 80 and 120.
            row[27] = "80";
            row[33] = "120";
            break;
        default:
            break;
        }
    });
    import_file();
    const PLAYER *two = league.get_player(2);
    EXPECT_EQ(two->contract.years, 2);
    EXPECT_EQ(two->contract.salary[0], 500000);
    EXPECT_EQ(two->contract.salary[1], 500000);
    EXPECT_EQ(two->contract.salary[2], 0);
    EXPECT_EQ(league.get_player(3)->position, 1);
    EXPECT_EQ(league.get_player(3)->role, 13);
    EXPECT_EQ(league.get_player(4)->bats, 1);
    EXPECT_EQ(league.get_player(4)->throws, 1);
    EXPECT_EQ(league.get_player(5)->organization_id, 0);
    EXPECT_EQ(league.get_player(5)->team_id, 0);
    EXPECT_EQ(league.get_player(6)->organization_id, 0);
    EXPECT_EQ(league.get_player(7)->team_id, 3);
    EXPECT_EQ(league.get_player(7)->organization_id, 3);
    // The development factors are those of the row's ratings, the overall
    // is rebuilt from the splits, and the potentials' second copy follows.
    const PLAYER *split = league.get_player(11);
    EXPECT_DOUBLE_EQ(split->rating_factors[SPLIT_RATIO_POWER], 1.5);
    const BATTING_RATINGS &batting = split->true_batting_ratings;
    EXPECT_GT(batting.overall.power, batting.vsl.power);
    EXPECT_LT(batting.overall.power, batting.vsr.power);
    EXPECT_EQ(split->second_batting_talent, batting.talent);
    EXPECT_EQ(split->second_pitching_talent, split->true_pitching_ratings.talent);
}

TEST_F(RosterFilesTest, ADeletedLeagueDeletesThePlayersItsFileNames)
{
    // Exported while the league is still active, so the file names its players; the mark set
    // afterwards changes what the import does with the same rows.
    export_file();
    fixture_league()->league_inactive = 1;
    import_file();
    // One player from team 1's roster, one from beyond it, and a free agent, so the deletion is
    // seen to reach past a single team.
    for (int32_t id : {1, 14, 53}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(league.get_player(id)->deleted);
        EXPECT_EQ(league.get_player(id)->organization_id, 0);
    }
}

TEST_F(RosterFilesTest, PythonsCsvReadsTheFile)
{
    if (!program_exists("python3"))
        GTEST_SKIP() << "no python3";
    export_file();
    // Opening with newline='' leaves the line ends to the csv module. The check that rows is not
    // empty matters, because all() is true of an empty list. A failed assertion makes Python exit
    // with a code other than 0.
    const std::string script =
        "import csv,sys\n"
        "rows=[r for r in csv.reader(open(sys.argv[1],newline='')) if r and not r[0].startswith('/')]\n"
        "assert rows and all(len(r)==147 and r[146]=='eol' for r in rows)\n"
        "assert all(r[0].isdigit() and r[84].startswith('.') for r in rows)\n";
    EXPECT_EQ(run_program({"python3", "-c", script, roster_path()}), 0);
}

TEST_F(RosterFilesTest, MissingFilesAndFolders)
{
    std::string result;
    import_rosters(fixture_league(), &result, *league.import_export_folder, "none.txt");
    EXPECT_EQ(result, "ERROR: Could not open file:\n " + league.import_export_folder->native_path("none.txt"));
    // Without a folder there is no path to name, so the export gives the bare error. The same
    // string is passed again, which shows that the old message is replaced and not added to.
    league.import_export_folder.reset();
    export_rosters(fixture_league(), &result, ROSTER_FILE);
    EXPECT_EQ(result, "ERROR!");
}

// Two rows for one player and season: the first wins; rows of other
// seasons and comments are passed over. The preseason of a historical
// league before 2012 reads them through the export link.
TEST_F(RosterFilesTest, UniformNumbersOfAHistoricalSeasonFirstRowWins)
{
    LEAGUE *historical = fixture_league();
    historical->historical_league = 1;
    historical->season_year = 1950;
    historical->historical_import_path.set(league.import_export_folder->native_path().c_str());
    league.get_player(1)->historical_id.set("ruthba01");
    league.get_player(2)->historical_id.set("gehrilo01");
    league.get_player(3)->historical_id.set("dimagjo01");
    // Player 1 has two rows for 1950, and 3 wins over 7. Player 2's row for 1949 is of another
    // season and his 1950 row has no number, so he keeps what he has. Player 3's extra field is
    // ignored and he gets 5.
    write_file_text(league.import_export_folder->native_path("UniNumbers.csv"),
                    "/ id, year, number\n"
                    "ruthba01,1950,3\n"
                    "ruthba01,1950,7\n"
                    "gehrilo01,1949,4\n"
                    "gehrilo01,1950,\n"
                    "dimagjo01,1950,5,extra\n");
    // A number found nowhere in the file, so that keeping it can be told from being set or
    // cleared.
    league.get_player(2)->uniform_number = 44;
    import_uniform_numbers(historical);
    EXPECT_EQ(league.get_player(1)->uniform_number, 3);
    EXPECT_EQ(league.get_player(2)->uniform_number, 44);
    EXPECT_EQ(league.get_player(3)->uniform_number, 5);

    // Cleared so that the 3 expected below can come only from the call through the link.
    league.get_player(1)->uniform_number = 0;
    install_export_links();
    export_rosters_link.import_uniform_numbers(historical);
    EXPECT_EQ(league.get_player(1)->uniform_number, 3);
    // The links outlive the test, so they are taken out again; otherwise later tests in the same
    // program would run with them installed.
    install_export_rosters_link(nullptr);
    install_export_styles_link(nullptr);
}

}   // namespace
