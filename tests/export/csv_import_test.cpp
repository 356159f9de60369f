// csv_import_test.cpp - players.csv and coaches.csv read back into the
// live league: an outside edit made with Python's csv module, the rules a
// row's values pass through, the ids that grow the table, and damaged or
// empty files.
#include "export/data_exchange/csv_database.h"
#include "export/data_exchange/stats_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "exchange_fixture.h"
#include "model/ratings/split_ratios.h"
#include "support/run_program.h"

namespace {

using namespace exchange_fixture;

// Fixture for tests that export the league, alter the written files and import them into the same
// live league. Records fetched before an import are read again after it, so the tests depend on
// the import updating a player in place.
class CsvImportTest : public ExchangeFixture {
protected:
    // Rewrites the rows of players.csv through edit (by player id).
    void edit_players(const std::function<void(int32_t id, ROW &row)> &edit, const std::vector<ROW> &added = {})
    {
        // The rows come from disk, so an export must have run first. The whole file is held in
        // memory because the same name is written again at the end.
        std::vector<std::string> lines = file_lines(exchange(PLAYERS_CSV));
        for (std::string &line : lines) {
            // The header line goes back untouched; std::stoi would throw on its first field.
            if (line[0] == '/')
                continue;
            ROW row = fields_of(line);
            // The id is parsed before edit gets the row, so edit may change any column, the id
            // included, or shorten the row.
            edit(std::stoi(row[0]), row);
            line = join_fields(row);
        }
        // Added rows follow all the edited ones and never pass through edit.
        for (const ROW &row : added)
            lines.push_back(join_fields(row));
        write_file(exchange(PLAYERS_CSV), lines);
    }
};

// Player 2 is moved and paid anew by a foreign CSV writer. The others must come through the
// export, the rewrite and the import with the same values.
TEST_F(CsvImportTest, AnOutsideEditMovesOnePlayerAndLeavesTheOthers)
{
    // The edit is made by a separate program, so a machine without it skips the test instead of
    // failing it.
    if (!program_exists("python3"))
        GTEST_SKIP() << "no python3";
    ASSERT_TRUE(export_db(&league));
    // The pointer is held across the import and read afterwards, which works only while the import
    // writes into the existing record.
    PLAYER *moved = league.get_player(2);   // team 1
    ASSERT_EQ(moved->team_id, 1);
    // The import reads the statistics files too. An equal count afterwards shows that the move
    // neither dropped the batting lines nor doubled them.
    const int32_t lines_before = moved->batting_lines.count();
    // Holds copies, not pointers: the import writes into the same PLAYER objects, so a pointer
    // would compare the new values with themselves.
    struct KEPT {
        std::string first, last;
        int32_t team_id;
        BATTING_RATING_SET vsl;
        FIELDING_RATING_SET fielding;
        int32_t salary0;
        uint8_t years;
    };
    std::vector<KEPT> kept;
    // Ids run from 1 without gaps, so the copy of player id stands at index id - 1, where the
    // check below looks for it.
    for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id) {
        const PLAYER *player = league.get_player(id);
        kept.push_back({player->get_first_name(), player->get_last_name(), player->team_id,
                        player->true_batting_ratings.vsl, player->true_fielding_ratings, player->contract.salary[0],
                        player->contract.years});
    }
    // All rows are read into a list before the file is opened for writing, since that empties it.
    // Column 2 is the team, the slice 91:101 covers the ten salary columns 91 to 100, and column
    // 111 is the contract's current year. The line terminator is given because Python's writer
    // would otherwise end lines with a carriage return and line feed.
    const std::string script =
        "import csv,sys\n"
        "rows=list(csv.reader(open(sys.argv[1],newline='')))\n"
        "for row in rows:\n"
        "  if row[0]=='2':\n"
        "    row[2]='3'\n"
        "    row[91:101]=['900000','950000']+['0']*8\n"
        "    row[111]='0'\n"
        "csv.writer(open(sys.argv[1],'w',newline=''),lineterminator='\\n').writerows(rows)\n";
    // With -c the path arrives as sys.argv[1]. An exception in the script gives a nonzero exit
    // status and stops the test here.
    ASSERT_EQ(run_program({"python3", "-c", script, exchange(PLAYERS_CSV)}), 0);

    std::string error;
    ASSERT_TRUE(import_csv_database(&league, &error)) << error;
    // Just the team column was edited, yet the organization and the contract's team must follow it
    // to 3. The years come from the salaries: 900000 and 950000 are paid and eight zeros follow,
    // which makes 2.
    EXPECT_EQ(moved->team_id, 3);
    EXPECT_EQ(moved->organization_id, 3);
    EXPECT_EQ(moved->contract.years, 2);
    EXPECT_EQ(moved->contract.salary[1], 950000);
    EXPECT_EQ(moved->contract.contract_team_id, 3);
    EXPECT_EQ(moved->batting_lines.count(), lines_before);
    for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id) {
        if (id == 2)
            continue;
        SCOPED_TRACE(id);
        const PLAYER *player = league.get_player(id);
        const KEPT &was = kept[static_cast<size_t>(id - 1)];
        EXPECT_EQ(player->get_first_name(), was.first);
        EXPECT_EQ(player->get_last_name(), was.last);
        EXPECT_EQ(player->team_id, was.team_id);
        EXPECT_EQ(player->true_fielding_ratings, was.fielding);
        EXPECT_EQ(player->contract.salary[0], was.salary0);
        EXPECT_EQ(player->contract.years, was.years);
        // The left-hand batting split is not compared for players at position 1, the pitchers;
        // their other kept fields still are.
        if (player->position != 1) {
            EXPECT_EQ(player->true_batting_ratings.vsl, was.vsl);
        }
    }
}

// Each edited player exercises one rule for values that are missing, out of range or
// contradictory. None of them may make the import fail.
TEST_F(CsvImportTest, RowRulesAndTableGrowth)
{
    // Contract dates are counted from this year, so it has to be set before the import.
    for (LEAGUE *league_record : {league.world->leagues.get(0)})
        league_record->season_year = 2015;
    // Both values are made nonzero first, so the zeros checked later prove that the import cleared
    // them on the live record.
    league.get_player(5)->injury_left = 20;
    league.get_player(5)->contract.current_year = 1;
    ASSERT_TRUE(export_db(&league));
    // Index 0 is the header, so index 1 is the first player's row. It supplies a full set of
    // columns for a new player, with id 65 and no team.
    ROW template_row = fields_of(file_lines(exchange(PLAYERS_CSV))[1]);
    template_row[0] = "65";
    template_row[2] = "0";
    edit_players(
        [](int32_t id, ROW &row) {
            // Ids without a case pass through with their fields unchanged.
            switch (id) {
            case 5:   // a short row
                // Columns 0 to 29 stay. The fields whose columns are gone are expected to read as
                // zero, while the row itself is accepted.
                row.resize(30);
                break;
            case 6:
                row[18] = "0";
                row[19] = "3";
                row[20] = "12";
                break;
            case 7:
                // Day 31 of month 2 is no calendar date. The player is kept, with day 0 and age 0.
                row[8] = "31";
                row[9] = "2";
                break;
            case 8:   // one salary counted, but year 0 of the contract is unpaid
                // Columns 91 to 100 are the salaries of contract years 0 to 9, so column 92 pays
                // year 1.
                for (int n = 91; n <= 100; ++n)
                    row[n] = n == 92 ? "500000" : "0";
                row[111] = "0";
                break;
            case 9:
                for (int n = 91; n <= 100; ++n)
                    row[n] = n == 91 ? "600000" : n == 92 ? "700000" : "0";
                // The extension has its own ten columns, 101 to 110. Years 0 and 2 are paid and
                // year 1 between them is not, which leaves a gap for the import to deal with.
                for (int n = 101; n <= 110; ++n)
                    row[n] = n == 101 ? "300000" : n == 103 ? "400000" : "0";
                row[111] = "1";
                break;
            case 10:   // a pitcher
                row[118] = "120";
                row[120] = "110";
                break;
            case 11:   // power 80 against left-handers, 120 against right-handers
                row[27] = "80";
                row[33] = "120";
                break;
            case 19:   // a left-handed pitcher, no split
                // Equal figures with a ratio of 1.0 must give 100 on both sides, so being
                // left-handed adds no split by itself.
                row[19] = "2";
                row[118] = "100";
                row[120] = "100";
                row[119] = "1.0";
                break;
            }
        },
        {template_row});

    std::string error;
    ASSERT_TRUE(import_csv_database(&league, &error)) << error;
    const PLAYER *short_row = league.get_player(5);
    EXPECT_EQ(short_row->contract.current_year, 0);
    EXPECT_EQ(short_row->injury_left, 0);
    EXPECT_EQ(short_row->retired, 0);
    EXPECT_EQ(short_row->import_on_dl, 0);
    EXPECT_EQ(short_row->import_on_40_man_roster, 0);

    const PLAYER *coded = league.get_player(6);
    // The codes 0 and 3 do not survive: both hands come out as 1. The 12 is kept as the role, and
    // the player stands at position 1.
    EXPECT_EQ(coded->bats, 1);
    EXPECT_EQ(coded->throws, 1);
    EXPECT_EQ(coded->position, 1);
    EXPECT_EQ(coded->role, 12);

    EXPECT_EQ(league.get_player(7)->date_of_birth.day, 0);
    EXPECT_EQ(league.get_player(7)->age, 0);

    // Years are counted from year 0 up to the first unpaid one, so a salary in year 1 alone gives
    // none.
    EXPECT_EQ(league.get_player(8)->contract.years, 0);

    // Year 1 of a contract imported in 2015 is 2015: year 0 was 2014.
    const PLAYER *dated = league.get_player(9);
    EXPECT_EQ(dated->contract.years, 2);
    EXPECT_EQ(dated->contract.current_year, 1);
    EXPECT_EQ(dated->contract.season_year, 2014);
    // The count stops at the unpaid year 1, giving one year. The 400000 beyond the gap is cleared,
    // not left behind as a stray salary.
    EXPECT_EQ(dated->contract_extension.years, 1);
    EXPECT_EQ(dated->contract_extension.salary[0], 300000);
    EXPECT_EQ(dated->contract_extension.salary[2], 0);
    EXPECT_EQ(dated->contract_extension.season_year, 2015);

    // Overall stuff takes the 110 of column 120, neither the 120 of column 118 nor their mean of
    // 115.
    EXPECT_EQ(league.get_player(10)->true_pitching_ratings.overall.stuff, 110);
    const PLAYER *lefty = league.get_player(19);
    EXPECT_EQ(lefty->true_pitching_ratings.vsl.stuff, 100);
    EXPECT_EQ(lefty->true_pitching_ratings.vsr.stuff, 100);
    // The development factors are those of the row's ratings and the
    // overall is rebuilt from the splits.
    const PLAYER *split = league.get_player(11);
    // 120 against right-handers divided by 80 against left-handers is 1.5. The overall power must
    // then lie strictly between the two splits, which rules out a plain copy of either.
    EXPECT_DOUBLE_EQ(split->rating_factors[SPLIT_RATIO_POWER], 1.5);
    EXPECT_GT(split->true_batting_ratings.overall.power, split->true_batting_ratings.vsl.power);
    EXPECT_LT(split->true_batting_ratings.overall.power, split->true_batting_ratings.vsr.power);

    // Five beyond the end: four deleted placeholders, then the row's player.
    ASSERT_EQ(league.players_by_id.count(), 65);
    // The placeholders keep slot and id in step, so that id 65 can be found at the table's 65th
    // place.
    for (int32_t id = 61; id <= 64; ++id)
        EXPECT_EQ(league.get_player(id)->deleted, 1) << id;
    EXPECT_EQ(league.get_player(65)->deleted, 0);
    EXPECT_EQ(league.get_player(65)->player_id, 65);
}

TEST_F(CsvImportTest, EmptyAndDamagedFiles)
{
    ASSERT_TRUE(export_db(&league));
    // A damaged players.csv changes nothing and names its line.
    std::vector<std::string> lines = file_lines(exchange(PLAYERS_CSV));
    const std::vector<std::string> good = lines;
    lines[3] = "x" + lines[3];
    write_file(exchange(PLAYERS_CSV), lines);
    const int32_t team_before = league.get_player(3)->team_id;
    std::string error;
    EXPECT_FALSE(import_csv_database(&league, &error));
    EXPECT_EQ(error, "players.csv line 4: the first field is not a whole number");
    EXPECT_EQ(league.get_player(3)->team_id, team_before);
    EXPECT_EQ(league.get_player(3)->deleted, 0);

    // An empty line ends coaches.csv.
    std::vector<std::string> coach_lines = file_lines(exchange(COACHES_CSV));
    // The row is copied before its line is blanked, then put back at the end under a new last
    // name. If reading went on past the blank line, this coach would carry that name.
    ROW second = fields_of(coach_lines[2]);
    second[4] = "Afterblank";
    coach_lines[2] = "";
    coach_lines.push_back(join_fields(second));
    write_file(exchange(COACHES_CSV), coach_lines);
    // No data rows: every active player ends deleted, or retired when he
    // has statistics lines.
    write_file(exchange(PLAYERS_CSV), {good[0]});
    // Player 4 loses all three kinds of statistics lines, so he must end deleted, while player 5
    // keeps his and must end retired.
    league.get_player(4)->batting_lines.clear();
    league.get_player(4)->fielding_lines.clear();
    league.get_player(4)->pitching_lines.clear();
    // A header with no rows below it is a valid file and the import succeeds, unlike a file with
    // no lines at all.
    ASSERT_TRUE(import_csv_database(&league, &error)) << error;
    EXPECT_STRNE(league.get_coach(std::stoi(second[0]))->get_last_name(), "Afterblank");
    for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id) {
        const PLAYER *player = league.get_player(id);
        EXPECT_TRUE(player->deleted || player->retired) << id;
    }
    EXPECT_EQ(league.get_player(4)->deleted, 1);
    EXPECT_EQ(league.get_player(5)->retired, 1);
    EXPECT_TRUE(league.active_players.empty());
}

TEST_F(CsvImportTest, Id2498KeepsItsPlayer)
{
    // The id is taken from the count before the record is added, so slot and id agree up to 2498.
    // The blanks are retired and so do not count as active players.
    while (league.players_by_id.count() < 2498) {
        auto blank = std::make_unique<PLAYER>();
        blank->player_id = league.players_by_id.count() + 1;
        blank->retired = 1;
        league.players_by_id.add(std::move(blank));
    }
    PLAYER *keeper = league.get_player(2498);
    keeper->retired = 0;
    keeper->position = 3;
    keeper->set_last_name(&league, "Keeper");
    keeper->true_fielding_ratings.infield_range = 77;
    ASSERT_TRUE(export_db(&league));
    std::vector<std::string> kept_lines;
    // Every other player's row is dropped, leaving the header and this one. The header is tested
    // first, so it is never split into fields.
    for (const std::string &line : file_lines(exchange(PLAYERS_CSV))) {
        if (line[0] == '/' || fields_of(line)[0] == "2498")
            kept_lines.push_back(line);
    }
    write_file(exchange(PLAYERS_CSV), kept_lines);
    std::string error;
    ASSERT_TRUE(import_csv_database(&league, &error)) << error;
    // The same address shows that the import filled the existing record and did not put a new one
    // in its slot.
    EXPECT_EQ(league.get_player(2498), keeper);
    EXPECT_STREQ(keeper->get_last_name(), "Keeper");
    EXPECT_EQ(keeper->true_fielding_ratings.infield_range, 77);
    EXPECT_EQ(keeper->deleted, 0);
}

}  // namespace

namespace {

// What an import that was refused must leave as it was: every player's
// slot, team and flags, every team's roster and every coach.
std::string league_state(const DATABASE &database)
{
    // The snapshot is plain text, so one string comparison covers the league and a mismatch shows
    // the differing lines. Changes to fields that are not written here go unnoticed.
    std::ostringstream state;
    state << database.players_by_id.count() << " players, " << database.coaches.count() << " coaches\n";
    // Empty slots are passed over. The casts make the flags print as digits, since a byte-sized
    // integer would go to the stream as a raw character.
    for (const PLAYER *player : each_record(database.players_by_id))
        if (player)
            state << player->player_id << ' ' << player->team_id << ' ' << int(player->deleted) << ' '
                  << int(player->retired) << ' ' << player->get_last_name() << ' ' << player->batting_lines.count()
                  << '\n';
    for (int32_t t = 0; t < database.teams.count(); ++t)
        if (const TEAM *team = database.teams.get(t))
            state << "team " << team->team_id << ' ' << team->players.count() << '\n';
    for (const COACH *coach : each_record(database.coaches))
        if (coach)
            state << "coach " << coach->player_id << ' ' << coach->team_id << ' ' << coach->get_last_name() << '\n';
    return state.str();
}

}   // namespace

// Damaged files are refused, naming the file and line, before the league
// changes at all: a huge id that would grow the table by a billion
// placeholders, a cut row, an empty file, a file without its header, an id
// twice, and a damaged statistics file, which the import reads with the
// rest before it changes anything.
TEST_F(CsvImportTest, DamagedFilesAreRefusedWholeBeforeAnythingChanges)
{
    ASSERT_TRUE(export_db(&league));
    const std::vector<std::string> players = file_lines(exchange(PLAYERS_CSV));
    const std::vector<std::string> coaches = file_lines(exchange(COACHES_CSV));
    const std::vector<std::string> batting = file_lines(exchange(BATTING_STATS_FILE));
    // Replaces the first field and keeps the comma and the rest. A line without a comma would make
    // substr throw.
    const auto with_id = [](std::string line, const std::string &id) { return id + line.substr(line.find(',')); };
    // Because of the header at index 0, this is both the last row's index and the number of data
    // rows; its line number is one higher.
    const int last = static_cast<int>(players.size()) - 1;
    const std::string cut_line = players[last].substr(0, players[last].size() / 2);
    // The error is compared as a prefix, so a case may give just the beginning of the message.
    struct CASE {
        const char *what;
        const char *file;
        std::vector<std::string> lines;
        std::string error;
    };
    // The id limit is the records already held plus the rows in the file: 60 players and 60 rows
    // would allow 120. Each case owns a copy of the lines, so the damage done below stays within
    // its case.
    std::vector<CASE> cases = {
        {"huge id", PLAYERS_CSV, players,
         "players.csv line 3: the id 999999999 is beyond what the league can hold (at most "
             + std::to_string(league.players_by_id.count() + last) + ")"},
        {"cut inside a row", PLAYERS_CSV, players,
         "players.csv line " + std::to_string(last + 1) + ": the row does not end with eol; the file ends inside it"},
        {"empty", PLAYERS_CSV, {}, "players.csv line 1: the file does not begin with its \"//\" header line"},
        {"no header", PLAYERS_CSV, std::vector<std::string>(players.begin() + 1, players.end()),
         "players.csv line 1: the file does not begin with its \"//\" header line"},
        {"an id twice", PLAYERS_CSV, players, "players.csv line 5: the id 2 is on line 3 too"},
        {"huge coach id", COACHES_CSV, coaches, "coaches.csv line 2: the id 2000000000 is beyond what the league"},
        {"cut statistics", BATTING_STATS_FILE, batting,
         "ERROR: player_batting_stats.txt line " + std::to_string(batting.size())
             + ": the row does not end with eol; the file ends inside it"},
    };
    cases[0].lines[2] = with_id(players[2], "999999999");
    cases[1].lines[last] = cut_line;
    cases[4].lines[4] = with_id(players[4], "2");
    cases[5].lines[1] = with_id(coaches[1], "2000000000");
    // Five characters off the end are enough to take away the closing eol mark.
    cases[6].lines.back().resize(cases[6].lines.back().size() - 5);

    // One snapshot serves all the cases. A change that slipped through in one would also fail
    // those after it.
    const std::string before = league_state(league);
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        write_file(exchange(c.file), c.lines);
        std::string error;
        EXPECT_FALSE(import_csv_database(&league, &error));
        EXPECT_EQ(error.substr(0, c.error.size()), c.error);
        EXPECT_EQ(league_state(league), before);
        // The good content goes back after each case, so the next one meets a single damaged file
        // and the last import finds them all whole.
        write_file(exchange(c.file), c.file == PLAYERS_CSV ? players : c.file == COACHES_CSV ? coaches : batting);
    }
    // The same files whole import.
    std::string error;
    EXPECT_TRUE(import_csv_database(&league, &error)) << error;
}
