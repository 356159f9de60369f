// db_dump_engine_test.cpp - the dump's driver (steps, Escape, a failed
// write) and its tables' rows over the dump league: deleted leagues and
// players left out, hidden players only in the statistics, the line scores,
// affiliations, rosters and the in-use filters; the MySQL dump loaded into
// the test server and the CSV dump read with Python's reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "dump_fixture.h"
#include "model/people/human_manager.h"
#include "platform/file_fault_seam.h"
#include "platform/input.h"
#include "platform/mysql/mysql_database.h"
#include "support/run_program.h"
#include "support/sqldb_server.h"

namespace {

// The data lines of a file: no comment, heading or statement but the rows.
int count_lines_starting(const std::string &text, const std::string &start)
{
    // rfind with position 0 can match at the start of the line only, so text further along does
    // not count.
    int count = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        count += line.rfind(start, 0) == 0 ? 1 : 0;
    return count;
}

// Both the first and the last table id are included.
const std::vector<int32_t> EVERY_TABLE = [] {
    std::vector<int32_t> ids;
    for (int32_t id = DUMP_OPTION_FIRST_TABLE; id <= DUMP_OPTION_LAST_TABLE; ++id)
        ids.push_back(id);
    return ids;
}();

// Adds a way to save profiles with an exact choice of tables, and counts the rows of the SQL files
// they produce.
class DumpEngineTest : public DumpFixture {
protected:
    void profile_with(DB_DUMP_FORMAT format, const char *name, const std::vector<int32_t> &tables,
                      std::initializer_list<std::pair<int32_t, int16_t>> output = {}, const char *prefix = "")
    {
        OPTION_LIST profile;
        bool exists = false;
        ASSERT_TRUE(bind_dump_profile(&profile, VOND_STRING(name), &exists));
        // The list is filled with the format's options before any are set. Every table is then
        // given 1 or 0, so no default choice survives.
        fill_dump_options_list(&profile, format);
        for (int32_t id = DUMP_OPTION_FIRST_TABLE; id <= DUMP_OPTION_LAST_TABLE; ++id)
            profile.set_value(id, std::find(tables.begin(), tables.end(), id) != tables.end() ? 1 : 0);
        // These come after the tables, so an output option given here has the last word.
        for (const auto &[id, value] : output)
            profile.set_value(id, value);
        profile.headers[0].set(prefix);
        // The engine gets just the profile's name, so the choices must be saved before a dump can
        // use them.
        ASSERT_TRUE(profile.save());
    }
    // Right only for SQL dumps with extended inserts off, where each row has a statement of its
    // own; otherwise many rows share one.
    int rows(const std::string &file) { return count_lines_starting(written(file), "insert into "); }
};

}   // namespace

// A step stands for a chosen group of tables, and the step text seen last is that of the final
// group.
TEST_F(DumpEngineTest, NoTableGivesNoFileAndEachStepNamesItsGroup)
{
    profile_with(DB_DUMP_FORMAT::MYSQL, "none", {});
    // Choosing nothing is no error: the dump reports success with no lines and leaves its folder
    // empty.
    EXPECT_TRUE(run_dump(DB_DUMP_FORMAT::MYSQL, "none"));
    EXPECT_EQ(lines, 0);
    EXPECT_TRUE(std::filesystem::is_empty(output.native_path("")));

    // Tables 3 and 63 belong to different groups, so two steps are counted, numbered among the
    // chosen ones and not among all that exist.
    profile_with(DB_DUMP_FORMAT::MYSQL, "two", {3, 63});
    EXPECT_TRUE(run_dump(DB_DUMP_FORMAT::MYSQL, "two"));
    EXPECT_EQ(last_step, "Step 2 out of 2: Teams history 6");
    EXPECT_TRUE(exists("leagues.mysql.sql"));
    EXPECT_TRUE(exists("team_history_financials.mysql.sql"));

    profile_with(DB_DUMP_FORMAT::MYSQL, "relations", {14});
    EXPECT_TRUE(run_dump(DB_DUMP_FORMAT::MYSQL, "relations"));
    EXPECT_EQ(last_step, "Step 1 out of 1: Team  Relations");
}

TEST_F(DumpEngineTest, EscapeDuringAStepEndsTheDumpAfterItsTables)
{
    profile_with(DB_DUMP_FORMAT::CSV, "managers", {17, 18, 19, 20, 21, 22, 23});
    // The engine is built here, not through run_dump, because the hook has to be set between
    // construction and the dump.
    DB_DUMP_ENGINE engine(DB_DUMP_FORMAT::CSV, &output, false, VOND_STRING("managers"));
    engine.after_step = [](DB_DUMP_ENGINE &, int32_t option) {
        // 27 is the key code of Escape. It is queued once table 20 is done, so tables 17 to 20
        // have their files and 21 to 23 never start.
        if (option == 20)
            add_key_to_buffer(27);
    };
    // Stopping by Escape counts as success, unlike a failed write.
    EXPECT_TRUE(engine.dump());
    for (const char *name : {"human_managers", "human_manager_history", "human_manager_history_batting_stats",
                             "human_manager_history_pitching_stats"})
        EXPECT_TRUE(exists(std::string(name) + ".csv")) << name;
    for (const char *name : {"human_manager_history_fielding_stats_stats", "human_manager_history_record",
                             "human_manager_history_financials"})
        EXPECT_FALSE(exists(std::string(name) + ".csv")) << name;
}

TEST_F(DumpEngineTest, AFailedWriteIsShownOnceRemovesItsTableAndFailsTheDump)
{
    profile_with(DB_DUMP_FORMAT::MYSQL, "faulty", {24, 25});
    // A run without faults records the order of the file calls. The second run repeats that order,
    // so the place of the first write is known in advance.
    count_file_calls();
    EXPECT_TRUE(run_dump(DB_DUMP_FORMAT::MYSQL, "faulty"));
    const std::vector<FILE_CALL> calls = file_calls_seen();
    disarm_file_fault_seam();
    const auto write = std::find(calls.begin(), calls.end(), FILE_CALL::WRITE);
    ASSERT_NE(write, calls.end());
    // The folder is emptied so that the second run starts like the first and no old file can
    // satisfy or spoil the checks below.
    std::filesystem::remove_all(output.native_path(""));
    std::filesystem::create_directories(output.native_path(""));

    BOX_RECORDER::boxes().clear();
    // The distance counts from 0 and the fault seam from 1, hence the 1 added. ENOSPC is the error
    // for a full disk.
    fail_file_call(write - calls.begin() + 1, false, ENOSPC);
    EXPECT_FALSE(run_dump(DB_DUMP_FORMAT::MYSQL, "faulty"));
    disarm_file_fault_seam();
    // One box in all: the failure is reported once and not again by calls that follow it.
    ASSERT_EQ(BOX_RECORDER::boxes().size(), 1u);
    EXPECT_EQ(BOX_RECORDER::boxes()[0], "Problem during database dump: could not write 'coaches.mysql.sql'.");
    EXPECT_FALSE(exists("coaches.mysql.sql"));
    EXPECT_FALSE(exists("parks.mysql.sql")) << "no step after the failed one";
}

TEST_F(DumpEngineTest, RowsLeaveOutDeletedRecordsAndHiddenPlayersButNotTheirStatistics)
{
    // Extended inserts are off because rows() counts one statement for each record.
    profile_with(DB_DUMP_FORMAT::MYSQL, "all", EVERY_TABLE, {{DUMP_OPTION_EXTENDED_INSERTS, 0}});
    ASSERT_TRUE(run_dump(DB_DUMP_FORMAT::MYSQL, "all"));
    EXPECT_TRUE(BOX_RECORDER::boxes().empty()) << BOX_RECORDER::boxes()[0];
    EXPECT_EQ(rows("leagues.mysql.sql"), 1);
    EXPECT_EQ(rows("sub_leagues.mysql.sql"), 1);
    EXPECT_EQ(rows("divisions.mysql.sql"), 1);
    EXPECT_EQ(rows("team_relations.mysql.sql"), 4);
    EXPECT_EQ(rows("league_playoffs.mysql.sql"), 1);
    // The table's count includes the hidden and the deleted player, so two are taken off.
    const int players = league.players_by_id.count();
    EXPECT_EQ(rows("players.mysql.sql"), players - 2) << "no hidden, no deleted player";
    EXPECT_EQ(rows("players_value.mysql.sql"), players - 2);
    // Deleted players are left out of the sum but the hidden one is not, which is the difference
    // from the players table.
    int career_lines = 0;
    for (int32_t i = 0; i < players; ++i)
        if (!league.players_by_id.get(i)->deleted)
            career_lines += league.players_by_id.get(i)->batting_lines.count();
    // Without lines of his own the hidden player would not affect the total, and the comparison
    // would prove nothing about him.
    ASSERT_GT(hidden->batting_lines.count(), 0);
    EXPECT_EQ(rows("players_career_batting_stats.mysql.sql"), career_lines) << "the hidden player's lines too";
    EXPECT_EQ(rows("games.mysql.sql"), 2);
    EXPECT_EQ(rows("games_score.mysql.sql"), 18) << "nine innings of two teams; the unplayed game none";
    EXPECT_EQ(rows("team_affiliations.mysql.sql"), 2);
    EXPECT_EQ(rows("languages.mysql.sql"), league.world->languages.count());
    EXPECT_EQ(rows("language_data.mysql.sql"), 3);
    EXPECT_EQ(rows("cities.mysql.sql"), 3);
    EXPECT_EQ(rows("states.mysql.sql"), 2);
    const std::string scores = written("games_score.mysql.sql");
    // Game 1, first side, 2 runs in inning 3. The next line checks that an inning without runs
    // still gets its row.
    EXPECT_NE(scores.find("VALUES (1, 0, 3, 2);"), std::string::npos) << scores;
    EXPECT_NE(scores.find("VALUES (1, 1, 9, 0);"), std::string::npos) << scores;
    // A team whose players stand only in its active list gives list 2 only.
    TEAM &team = *league.get_team(2);
    // All four lists are emptied first, so what is found afterwards can come only from the two ids
    // put into the active one.
    team.roster.clear();
    std::fill(std::begin(team.roster_40_man), std::end(team.roster_40_man), 0);
    std::fill(std::begin(team.disabled_list), std::end(team.disabled_list), 0);
    std::fill(std::begin(team.active_roster), std::end(team.active_roster), 0);
    team.active_roster[0] = 7;
    // Slot 5 leaves zeros between the two players. Zeros are empty places, and no row may come
    // from them.
    team.active_roster[5] = 8;
    profile_with(DB_DUMP_FORMAT::CSV, "roster", {56}, {{DUMP_OPTION_COMMENTS, 0}, {DUMP_OPTION_CREATE_TABLE, 0}});
    ASSERT_TRUE(run_dump(DB_DUMP_FORMAT::CSV, "roster"));
    // team_id, player_id, list_id.
    EXPECT_EQ(count_lines_starting(written("team_roster.csv"), "2,"), 2);
    // The two rows must stand side by side in slot order, each with list 2.
    EXPECT_NE(written("team_roster.csv").find("\n2,7,2\n2,8,2\n"), std::string::npos) << written("team_roster.csv");
}

TEST_F(DumpEngineTest, TheInUseFiltersCountDeletedPeopleAndLeaveOutOtherNationsStates)
{
    // Both filters are on. A birthplace counts as in use even when the only player born there is
    // deleted.
    profile_with(DB_DUMP_FORMAT::CSV, "in_use", {26, 27},
                 {{DUMP_OPTION_CITIES_IN_USE, 1}, {DUMP_OPTION_NATIONS_IN_USE, 1}, {DUMP_OPTION_COMMENTS, 0},
                  {DUMP_OPTION_CREATE_TABLE, 0}});
    ASSERT_TRUE(run_dump(DB_DUMP_FORMAT::CSV, "in_use"));
    const std::string cities = written("cities.csv");
    EXPECT_NE(cities.find("Akron"), std::string::npos) << "only a deleted player was born there";
    EXPECT_EQ(cities.find("Nobody"), std::string::npos);
    EXPECT_EQ(written("nations.csv").find("Nowhere"), std::string::npos);
    const std::string states = written("states.csv");
    EXPECT_NE(states.find("Ohio"), std::string::npos);
    // The state goes because its nation went, though no filter for states was set here.
    EXPECT_EQ(states.find("Far State"), std::string::npos) << "its nation is not in use";
}

TEST_F(DumpEngineTest, TheMysqlDumpLoadsIntoTheServerAndASecondLoadsOverItUnchanged)
{
    std::string skip_reason;
    std::map<std::string, std::string> settings;
    const std::unique_ptr<MYSQL_DATABASE> server = open_test_server_with_client(&skip_reason, &settings);
    if (!server)
        GTEST_SKIP() << skip_reason;
    // Tables of their own, apart from the other tests' on the server.
    const std::string PREFIX = "dump_engine_";
    const auto load = [&](const std::string &file) { return load_with_mariadb_client(settings, file); };
    // Gives one string of table names and checksums in the order of the list, so two calls with
    // the same list can be compared directly. A question mark stands for a missing result.
    const auto checksums = [&](const std::vector<std::string> &tables) {
        std::string sums;
        for (const std::string &table : tables) {
            MYSQL_RESULT result;
            EXPECT_TRUE(
                server->run_mysql_query(("CHECKSUM TABLE `" + PREFIX + table + "`").c_str(), nullptr, &result));
            sums += table + "=" + (result.rows > 0 ? std::string(result.text(0, 1)) : "?") + ";";
        }
        return sums;
    };
    // No output options are changed, so this load uses the format's default form of insert.
    profile_with(DB_DUMP_FORMAT::MYSQL, "server", EVERY_TABLE, {}, PREFIX.c_str());
    ASSERT_TRUE(run_dump(DB_DUMP_FORMAT::MYSQL, "server"));
    std::vector<std::string> tables;
    for (const auto &entry : std::filesystem::directory_iterator(output.native_path(""))) {
        const std::string name = entry.path().filename().string();
        // Cutting off the suffix leaves the table name, which is also used to find the files of
        // the second dump.
        tables.push_back(name.substr(0, name.size() - std::string(".mysql.sql").size()));
        EXPECT_EQ(load(entry.path().string()), 0) << name;
    }
    ASSERT_EQ(tables.size(), 65u);
    // The awkward name reads back byte for byte.
    MYSQL_RESULT result;
    // The connection is set to latin1 so that the name comes back in the bytes it was written
    // with, not converted.
    server->run_mysql_query("SET NAMES latin1", nullptr, nullptr);
    ASSERT_TRUE(server->run_mysql_query(
        ("SELECT last_name FROM " + PREFIX + "players WHERE player_id = " + std::to_string(league.players_by_id.get(2)->player_id))
            .c_str(),
        nullptr, &result));
    ASSERT_EQ(result.rows, 1);
    // The length is passed along, so a zero byte in the name could not cut the comparison short.
    EXPECT_EQ(std::string(result.text(0, 0), result.length(0, 0)), DUMP_AWKWARD_NAME);
    // Sorting by ordinal position makes the list of types follow the columns as the dump created
    // them.
    ASSERT_TRUE(server->run_mysql_query(
        ("SELECT DATA_TYPE FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '"
         + PREFIX + "sub_leagues' ORDER BY ORDINAL_POSITION")
            .c_str(),
        nullptr, &result));
    std::string types;
    for (int row = 0; row < result.rows; ++row)
        types += std::string(result.text(row, 0)) + " ";
    EXPECT_EQ(types, "int int varchar varchar int tinyint ");
    const std::string before = checksums(tables);

    // Plain inserts this time, with DROP and CREATE before them.
    profile_with(DB_DUMP_FORMAT::MYSQL, "server_plain", EVERY_TABLE, {{DUMP_OPTION_EXTENDED_INSERTS, 0}},
                 PREFIX.c_str());
    // This run writes the same file names again, so the loads below put the new files over the
    // tables that are already filled.
    ASSERT_TRUE(run_dump(DB_DUMP_FORMAT::MYSQL, "server_plain"));
    for (const std::string &table : tables)
        EXPECT_EQ(load(output.native_path((table + ".mysql.sql").c_str())), 0) << table;
    // The same checksums mean that the form of the inserts does not change what is stored and that
    // loading twice does not double the rows.
    EXPECT_EQ(checksums(tables), before);
    for (const std::string &table : tables)
        server->run_mysql_query(("DROP TABLE IF EXISTS `" + PREFIX + table + "`").c_str(), nullptr, nullptr);

    // A prefix holding both quote characters still names one table.
    profile_with(DB_DUMP_FORMAT::MYSQL, "quoted", {24});
    OPTION_LIST profile;
    bool exists_already = false;
    ASSERT_TRUE(bind_dump_profile(&profile, VOND_STRING("quoted"), &exists_already));
    profile.load();
    // This holds a backtick and a closing bracket, plus a semicolon and a comment start that would
    // break the statement if the name were not quoted properly.
    profile.headers[0].set("x`]; DROP TABLE y; -- ");
    ASSERT_TRUE(profile.save());
    ASSERT_TRUE(run_dump(DB_DUMP_FORMAT::MYSQL, "quoted"));
    EXPECT_EQ(load(output.native_path("coaches.mysql.sql")), 0);
    // Inside backticks a backtick is written twice, and the rest is plain text of the name. The
    // blank at the end of the prefix does not appear in it.
    ASSERT_TRUE(server->run_mysql_query("SELECT COUNT(*) FROM `x``]; DROP TABLE y; --coaches`", nullptr, &result));
    EXPECT_EQ(std::stoi(result.text(0, 0)), league.coaches.count());
    server->run_mysql_query("DROP TABLE `x``]; DROP TABLE y; --coaches`", nullptr, nullptr);
}

TEST_F(DumpEngineTest, TheCsvDumpReadsWithPythonsReaderAsManyRowsAsTheTablesHold)
{
    if (!program_exists("python3"))
        GTEST_SKIP() << "no python3";
    profile_with(DB_DUMP_FORMAT::CSV, "csv", EVERY_TABLE);
    ASSERT_TRUE(run_dump(DB_DUMP_FORMAT::CSV, "csv"));
    // Comment and blank lines are removed before parsing, and the backslash is declared as escape
    // character. Every row must be as wide as the heading, which is then taken off the printed
    // count.
    const std::string script =
        "import csv,sys,glob,os\n"
        "for path in sorted(glob.glob(os.path.join(sys.argv[1], '*.csv'))):\n"
        "    lines=[l for l in open(path, encoding='latin-1', newline='') if not l.startswith('//') and l.strip()]\n"
        "    rows=list(csv.reader(lines, escapechar='\\\\'))\n"
        "    width=len(rows[0])\n"
        "    assert all(len(r)==width for r in rows), path\n"
        "    print(os.path.basename(path), len(rows)-1)\n";
    // The counts go beside the dump folder, not into it, so they do not mix with the dumped files.
    const std::filesystem::path counts = std::filesystem::path(output.native_path("")) / ".." / "counts.txt";
    // Arguments after the sh -c text arrive as $0, $1 and $2, so the script and the paths need no
    // quoting of their own.
    ASSERT_EQ(run_program({"sh", "-c", "python3 -c \"$0\" \"$1\" > \"$2\"", script, output.native_path(""),
                           counts.string()}),
              0);
    const std::string text = file_text(counts.string());
    // The line end is part of the search, so 58 would not match a count of 580.
    EXPECT_NE(text.find("players.csv " + std::to_string(league.players_by_id.count() - 2) + "\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("games_score.csv 18\n"), std::string::npos) << text;
    EXPECT_NE(text.find("team_relations.csv 4\n"), std::string::npos) << text;
    EXPECT_EQ(count_lines_starting(written("sub_leagues.csv"), "league_id,sub_league_id,name,abbr,gender,"), 1);

    // Without headings and comments only the data lines are left.
    profile_with(DB_DUMP_FORMAT::CSV, "bare", {12}, {{DUMP_OPTION_CREATE_TABLE, 0}, {DUMP_OPTION_COMMENTS, 0}});
    ASSERT_TRUE(run_dump(DB_DUMP_FORMAT::CSV, "bare"));
    // The whole file is compared, so a stray heading, comment or blank line would fail it.
    EXPECT_EQ(written("sub_leagues.csv"), "1,0,\"Only\",\"ON\",0,0\n");
}
