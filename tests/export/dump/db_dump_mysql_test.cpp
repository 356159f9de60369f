// db_dump_mysql_test.cpp - the MySQL output of a dump against the test
// MariaDB server: the tables it makes equal those of its own files, the
// counts and log lines of refused statements and of a server that is not
// there, the port text, texts that load byte for byte under a server
// whose default mode would read the quoting otherwise, and every file
// through the plain client beside the CSV dump read by Python.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "dump_fixture.h"
#include "platform/mysql/mysql_database.h"
#include "support/mariadb_instance.h"
#include "support/run_program.h"
#include "support/sqldb_server.h"
#include "utilities/program_log.h"

namespace {

// The loop runs up to and including DUMP_OPTION_LAST_TABLE, so the ids at both ends are in the
// list; profile_of switches off any table id that is not in the list it gets.
std::vector<int32_t> every_table()
{
    std::vector<int32_t> ids;
    for (int32_t id = DUMP_OPTION_FIRST_TABLE; id <= DUMP_OPTION_LAST_TABLE; ++id)
        ids.push_back(id);
    return ids;
}

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa". The log checks use it to pin how often a message was written, where a
// plain find would accept repeats.
int occurrences(const std::string &text, const std::string &part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Each test starts with an open server, its connection settings and a mark in the log. The logging
// switch outlives the test object, so the constructor saves it and the destructor puts it back,
// also when the test is skipped.
class DumpMysqlTest : public DumpFixture {
protected:
    DumpMysqlTest()
    {
        was_logging = is_logging_on();
        set_logging_switch(true);
        // The pending log may already hold text from before this test; its length now is where
        // log_since_start begins, so earlier messages are not counted.
        log_start = get_pending_log_text().length();
    }
    ~DumpMysqlTest() override { set_logging_switch(was_logging); }

    void SetUp() override
    {
        std::string skip_reason;
        server = open_test_server(&skip_reason);
        // A skip or a failed assertion in SetUp keeps the test body from running, so the bodies
        // may use server and settings without checking them.
        if (!server)
            GTEST_SKIP() << skip_reason;
        ASSERT_TRUE(read_server_settings(&settings));
    }

    // Saves a MySQL profile under a name, and an engine made later with the same name works by it.
    // The assertions leave only this function when they fail: the calling test is marked as failed
    // but goes on.
    void profile_of(const char *name, const std::vector<int32_t> &tables, const char *prefix)
    {
        OPTION_LIST profile;
        bool exists = false;
        ASSERT_TRUE(bind_dump_profile(&profile, VOND_STRING(name), &exists));
        // The defaults go in first and the lines below override them; in the other order they
        // could undo the chosen tables and the DROP option.
        fill_dump_options_list(&profile, DB_DUMP_FORMAT::MYSQL);
        // Each table id gets an explicit 1 or 0, so no default leaves an unwanted table on. With
        // {3, 24, 25} those three become 1 and the other table ids 0.
        for (int32_t id = DUMP_OPTION_FIRST_TABLE; id <= DUMP_OPTION_LAST_TABLE; ++id)
            profile.set_value(id, std::find(tables.begin(), tables.end(), id) != tables.end() ? 1 : 0);
        profile.set_value(DUMP_OPTION_DROP_TABLE, 1);
        profile.headers[0].set(prefix);
        ASSERT_TRUE(profile.save());
    }

    // Only fills in the engine's text fields, so a test can still replace one of them before the
    // first statement, as the refused-statement test does with the port. The map is not const
    // because operator[] adds an empty entry for a key it lacks.
    void connect_engine(DB_DUMP_ENGINE &engine, std::map<std::string, std::string> &to)
    {
        engine.mysql_host.set(to["KVRN_MYSQL_HOST"].c_str());
        engine.mysql_port.set(to["KVRN_MYSQL_PORT"].c_str());
        engine.mysql_user.set(to["KVRN_MYSQL_USER"].c_str());
        engine.mysql_passwd.set(to["KVRN_MYSQL_PASSWORD"].c_str());
        engine.mysql_database.set(to["KVRN_MYSQL_DATABASE"].c_str());
    }

    // Gets the table names back from the file names by cutting the ten characters of ".mysql.sql":
    // "coaches.mysql.sql" has 17 and leaves "coaches". The output folder must therefore hold
    // nothing but MySQL dump files when this is called.
    std::vector<std::string> tables_written() const
    {
        std::vector<std::string> tables;
        for (const auto &entry : std::filesystem::directory_iterator(output.native_path(""))) {
            const std::string name = entry.path().filename().string();
            tables.push_back(name.substr(0, name.size() - std::string(".mysql.sql").size()));
        }
        // A directory iterator gives no fixed order; sorting makes the list the same from run to
        // run.
        std::sort(tables.begin(), tables.end());
        return tables;
    }

    // Builds one text of "table=sum;" entries in the order of the list, so two results compare
    // equal only if they were made from the same list. The prefix goes into the query but not into
    // the text. Column 1 of the reply is the checksum, column 0 the table's name; a reply without
    // rows gives "?".
    std::string checksums(MYSQL_DATABASE &on, const std::string &prefix, const std::vector<std::string> &tables)
    {
        std::string sums;
        for (const std::string &table : tables) {
            MYSQL_RESULT result;
            EXPECT_TRUE(on.run_mysql_query(("CHECKSUM TABLE `" + prefix + table + "`").c_str(), nullptr, &result));
            sums += table + "=" + (result.rows > 0 ? std::string(result.text(0, 1)) : "?") + ";";
        }
        return sums;
    }

    // IF EXISTS lets this run for tables that were never made, and the results are ignored because
    // it only clears up.
    void drop_tables(MYSQL_DATABASE &on, const std::string &prefix, const std::vector<std::string> &tables)
    {
        for (const std::string &table : tables)
            on.run_mysql_query(("DROP TABLE IF EXISTS `" + prefix + table + "`").c_str(), nullptr, nullptr);
    }

    std::string log_since_start() const { return get_pending_log_text().substring(log_start).c_str(); }

    std::unique_ptr<MYSQL_DATABASE> server;
    std::map<std::string, std::string> settings;
    bool was_logging = false;
    int32_t log_start = 0;
};

}   // namespace

// Compares two ways to the same tables: the statements the engine sends itself, and the files it
// writes in the same dump, loaded afterwards by the client. Equal checksums mean that both carry
// the same rows.
TEST_F(DumpMysqlTest, TheDirectDumpMakesTheTablesItsOwnFilesMake)
{
    if (!program_exists("mariadb"))
        GTEST_SKIP() << "no mariadb client";
    const std::string PREFIX = "direct_dump_";
    profile_of("direct", every_table(), PREFIX.c_str());
    // The third argument makes the engine send its statements to the server as well as write the
    // files; the statement-text tests pass false and need no server.
    DB_DUMP_ENGINE engine(DB_DUMP_FORMAT::MYSQL, &output, true, VOND_STRING("direct"));
    connect_engine(engine, settings);
    ASSERT_TRUE(engine.dump());
    EXPECT_EQ(engine.sql_queries_failed, 0);
    EXPECT_EQ(engine.mysql_connection_failed, 0);
    // The 65 tables need 65 DROP and 65 CREATE statements, which is 130, so passing takes at least
    // one successful statement more.
    EXPECT_GT(engine.sql_queries_successful, 130) << "a DROP and a CREATE of each table at least";
    const std::vector<std::string> tables = tables_written();
    ASSERT_EQ(tables.size(), 65u);
    const std::string direct = checksums(*server, PREFIX, tables);

    // The directly made tables must go before the files are loaded. Otherwise a file that loaded
    // nothing would leave the old table in place and the second checksum would still match.
    drop_tables(*server, PREFIX, tables);
    for (const std::string &table : tables) {
        const int status = load_with_mariadb_client(settings, output.native_path((table + ".mysql.sql").c_str()));
        EXPECT_EQ(status, 0) << table;
    }
    EXPECT_EQ(checksums(*server, PREFIX, tables), direct);
    const std::string log = log_since_start();
    // One message for the whole dump shows that the connection is kept between statements and not
    // opened again for each table.
    EXPECT_EQ(occurrences(log, "Successfully connected to MySQL database"), 1);
    EXPECT_NE(log.find("SQL queries failed: 0"), std::string::npos);
    // The password must not reach the log. The check needs a password that is not empty, since an
    // empty text is found at position 0 of any log.
    EXPECT_EQ(log.find(settings["KVRN_MYSQL_PASSWORD"]), std::string::npos);
    drop_tables(*server, PREFIX, tables);
}

// One empty statement and 100 refused ones make 101 failures. The empty one has its own message,
// failures 2 to 99 give the 98 query lines, and from the hundredth on there is only the single
// closing notice. The counter goes on after the log has stopped.
TEST_F(DumpMysqlTest, RefusedStatementsAreCountedAndLoggedUpToTheHundredth)
{
    DB_DUMP_ENGINE engine(DB_DUMP_FORMAT::MYSQL, &output, true, VOND_STRING("refused"));
    connect_engine(engine, settings);
    // The port text is read up to its first non-digit.
    engine.mysql_port.set((settings["KVRN_MYSQL_PORT"] + "x").c_str());
    // The first statement also needs the connection, so its success shows that the port text with
    // the trailing "x" was accepted.
    EXPECT_TRUE(engine.write_to_mysql("SELECT 1;"));
    EXPECT_FALSE(engine.write_to_mysql(""));
    for (int i = 0; i < 100; ++i)
        EXPECT_FALSE(engine.write_to_mysql("NOT A STATEMENT;"));
    EXPECT_EQ(engine.sql_queries_successful, 1);
    EXPECT_EQ(engine.sql_queries_failed, 101);
    EXPECT_EQ(engine.mysql_connection_failed, 0);
    const std::string log = log_since_start();
    EXPECT_EQ(occurrences(log, "Error: empty SQL string"), 1);
    EXPECT_EQ(occurrences(log, "Error running this query: NOT A STATEMENT;"), 98);
    EXPECT_EQ(occurrences(log, "Too many SQL errors. KVRN will not log any further SQL errors."), 1);
    EXPECT_TRUE(engine.write_to_mysql("SELECT 2;")) << "the connection still takes statements";
}

// The dump is run twice from one profile, first to get the wanted files and then with an
// unreachable server. A lost server may cost the direct load but must change neither the files nor
// the success of dump().
TEST_F(DumpMysqlTest, WithoutAServerTheFilesAreCompleteAndOneFailureIsCounted)
{
    profile_of("gone", {3, 24, 25}, "");
    ASSERT_TRUE(run_dump(DB_DUMP_FORMAT::MYSQL, "gone"));
    // The texts are kept in memory because the second dump writes the same file names into the
    // same folder; reading them later would compare the files with themselves.
    std::map<std::string, std::string> files;
    for (const std::string &table : tables_written())
        files[table] = written(table + ".mysql.sql");
    // A port nothing listens on: the first connect after the server went.
    std::map<std::string, std::string> nowhere = settings;
    nowhere["KVRN_MYSQL_PORT"] = "1";
    DB_DUMP_ENGINE engine(DB_DUMP_FORMAT::MYSQL, &output, true, VOND_STRING("gone"));
    connect_engine(engine, nowhere);
    ASSERT_TRUE(engine.dump());
    // Three tables need several statements, yet each counter stands at 1: after the first failed
    // connect the engine neither tries again nor counts the statements that follow.
    EXPECT_EQ(engine.mysql_connection_failed, 1);
    EXPECT_EQ(engine.sql_queries_failed, 1);
    EXPECT_EQ(engine.sql_queries_successful, 0);
    for (const auto &[table, text] : files)
        EXPECT_EQ(written(table + ".mysql.sql"), text) << table;
    const std::string log = log_since_start();
    EXPECT_EQ(occurrences(log, "Error, could not connect to MySQL database"), 1);
    EXPECT_EQ(occurrences(log, "Error, no connection to MySQL database"), 1);
}

// A server of its own, since the test changes its default mode.
TEST_F(DumpMysqlTest, TextsLoadByteForByteUnderAServerWhoseDefaultModeReadsQuotesOtherwise)
{
    if (!program_exists("mariadb"))
        GTEST_SKIP() << "no mariadb client";
    // This local name hides the fixture's server member, so in this test "server" means the
    // private instance and the shared server keeps its mode.
    const MARIADB_INSTANCE server("sqlmode");
    if (!server.started())
        GTEST_SKIP() << "a MariaDB server could not be started";
    const std::string &instance = server.name();
    // The socket's name holds a checksum of this path and the instance name, so the path must be
    // spelled exactly as it was when the instance was started; canonical removes the "/.." part.
    // In the shell text $0 is the path and $1 the instance.
    const std::string root = std::filesystem::canonical(std::string(KVRN_TEST_DATA_DIR) + "/..").string();
    // The service's root account answers on its socket only.
    ASSERT_EQ(run_program({"sh", "-c",
                           "key=$(printf '%s:%s' \"$0\" \"$1\" | cksum | cut -d' ' -f1); "
                           "mariadb --no-defaults --socket=/tmp/kvrn-mariadb-$key.sock -u root "
                           "-e \"SET GLOBAL sql_mode='ANSI_QUOTES,NO_BACKSLASH_ESCAPES'\"",
                           root, instance}),
              0);
    std::map<std::string, std::string> own;
    ASSERT_TRUE(read_instance_settings(instance, &own));

    // Table 28 is the one read back below as players. The mode was set before this point because a
    // new global mode reaches only sessions opened after the change.
    profile_of("moded", {28}, "");
    DB_DUMP_ENGINE engine(DB_DUMP_FORMAT::MYSQL, &output, true, VOND_STRING("moded"));
    connect_engine(engine, own);
    ASSERT_TRUE(engine.dump());
    EXPECT_EQ(engine.sql_queries_failed, 0);
    MYSQL_DATABASE reader(own["KVRN_MYSQL_HOST"].c_str(), own["KVRN_MYSQL_USER"].c_str(),
                          uint16_t(std::stoi(own["KVRN_MYSQL_PORT"])), own["KVRN_MYSQL_PASSWORD"].c_str(),
                          own["KVRN_MYSQL_DATABASE"].c_str());
    ASSERT_TRUE(reader.is_connected());
    MYSQL_RESULT result;
    // The first column proves that the unusual default is really in force, without which the test
    // would show nothing; the second proves that a MYSQL_DATABASE session does not take it over.
    // Under ANSI_QUOTES a double-quoted text is read as an identifier, and under
    // NO_BACKSLASH_ESCAPES a backslash is an ordinary character.
    ASSERT_TRUE(reader.run_mysql_query("SELECT @@GLOBAL.sql_mode, @@SESSION.sql_mode", nullptr, &result));
    EXPECT_NE(std::string(result.text(0, 0)).find("ANSI_QUOTES"), std::string::npos) << "the server's default";
    EXPECT_EQ(std::string(result.text(0, 1)).find("ANSI_QUOTES"), std::string::npos) << result.text(0, 1);
    EXPECT_EQ(std::string(result.text(0, 1)).find("NO_BACKSLASH_ESCAPES"), std::string::npos);
    ASSERT_TRUE(reader.run_mysql_query(("SELECT last_name FROM players WHERE player_id = "
                                        + std::to_string(league.players_by_id.get(2)->player_id))
                                           .c_str(),
                                       nullptr, &result));
    ASSERT_EQ(result.rows, 1);
    // Building the string with the reported length compares all the bytes, where a plain C string
    // would stop at a zero byte.
    EXPECT_EQ(std::string(result.text(0, 0), result.length(0, 0)), DUMP_AWKWARD_NAME);
}

namespace {

// The root account of a server of the tests' own answers on its socket only.
int set_global_sql_mode(const std::string &instance, const std::string &mode)
{
    const std::string root = std::filesystem::canonical(std::string(KVRN_TEST_DATA_DIR) + "/..").string();
    // Returns the command's exit status, 0 on success. The mode is placed between single quotes in
    // the SQL text, so it must not contain one itself.
    return run_program({"sh", "-c",
                        "key=$(printf '%s:%s' \"$0\" \"$1\" | cksum | cut -d' ' -f1); "
                        "mariadb --no-defaults --socket=/tmp/kvrn-mariadb-$key.sock -u root "
                        "-e \"SET GLOBAL sql_mode='$2'\"",
                        root, instance, mode});
}

}   // namespace

// What a user does with a dump: every file through the plain client, on a
// server in its default mode and on one in ANSI_QUOTES, and the CSV files
// of the same league through Python's reader. Each table holds as many rows
// as its CSV file, and the accented name comes back byte for byte.
TEST_F(DumpMysqlTest, EveryFileLoadsInThePlainClientUnderEitherModeWithEveryRowOfTheCsvDump)
{
    if (!program_exists("mariadb") || !program_exists("python3"))
        GTEST_SKIP() << "no mariadb client or no python3";
    // Tables of its own on the shared server.
    const std::string PREFIX = "plain_client_";
    profile_of("plain", every_table(), PREFIX.c_str());
    ASSERT_TRUE(run_dump(DB_DUMP_FORMAT::MYSQL, "plain"));
    // The CSV dump has a profile name of its own, so saving it leaves the MySQL profile with its
    // prefix untouched.
    OPTION_LIST csv_profile;
    bool exists_already = false;
    ASSERT_TRUE(bind_dump_profile(&csv_profile, VOND_STRING("plain_csv"), &exists_already));
    fill_dump_options_list(&csv_profile, DB_DUMP_FORMAT::CSV);
    ASSERT_TRUE(csv_profile.save());
    ASSERT_TRUE(run_dump(DB_DUMP_FORMAT::CSV, "plain_csv"));

    // Prints a line of table name, data rows and misshapen rows for each file; a heading and three
    // rows of equal width in t.csv give "t 3 0". Comment and blank lines are dropped before
    // parsing, the backslash is the escape character, and Latin-1 decoding accepts any byte, so an
    // accented name cannot stop the script.
    const std::string script =
        "import csv,sys,glob,os\n"
        "for path in sorted(glob.glob(os.path.join(sys.argv[1], '*.csv'))):\n"
        "    lines=[l for l in open(path, encoding='latin-1', newline='') if not l.startswith('//') and l.strip()]\n"
        "    rows=list(csv.reader(lines, escapechar='\\\\'))\n"
        "    bad=[i for i,r in enumerate(rows) if len(r)!=len(rows[0])]\n"
        "    print(os.path.basename(path)[:-4], len(rows)-1, len(bad))\n";
    // The counts go beside the dump folder and not into it, which leaves that folder to the dump's
    // own files.
    const std::filesystem::path counts_file = std::filesystem::path(output.native_path("")) / ".." / "csv_rows.txt";
    ASSERT_EQ(run_program({"sh", "-c", "python3 -c \"$0\" \"$1\" > \"$2\"", script, output.native_path(""),
                           counts_file.string()}),
              0);
    std::map<std::string, int> csv_rows;
    std::istringstream counts(file_text(counts_file.string()));
    for (std::string table; counts >> table;) {
        int rows = 0, misshapen = 0;
        counts >> rows >> misshapen;
        EXPECT_EQ(misshapen, 0) << table << ".csv has rows not of its heading's width";
        csv_rows[table] = rows;
    }
    // Without this check an empty map would let the loops below pass without loading a single
    // file.
    ASSERT_EQ(csv_rows.size(), 65u);

    const MARIADB_INSTANCE ansi("ansi-quotes");
    if (!ansi.started())
        GTEST_SKIP() << "a MariaDB server could not be started";
    // The mode has to change before the reader and the client connect, since sessions already open
    // keep the old one.
    ASSERT_EQ(set_global_sql_mode(ansi.name(), "ANSI_QUOTES"), 0);
    std::map<std::string, std::string> ansi_settings;
    ASSERT_TRUE(read_instance_settings(ansi.name(), &ansi_settings));
    for (std::map<std::string, std::string> *on : {&settings, &ansi_settings}) {
        SCOPED_TRACE(on == &settings ? "default mode" : "ANSI_QUOTES");
        MYSQL_DATABASE reader(on->at("KVRN_MYSQL_HOST").c_str(), on->at("KVRN_MYSQL_USER").c_str(),
                              uint16_t(std::stoi(on->at("KVRN_MYSQL_PORT"))), on->at("KVRN_MYSQL_PASSWORD").c_str(),
                              on->at("KVRN_MYSQL_DATABASE").c_str());
        ASSERT_TRUE(reader.is_connected());
        for (const auto &[table, rows] : csv_rows) {
            // The client opens its own session in the server's default mode, so under ANSI_QUOTES
            // the file loads only because its opening statements set the mode it needs. The
            // reader's session then counts the rows from outside.
            EXPECT_EQ(load_with_mariadb_client(*on, output.native_path((table + ".mysql.sql").c_str())), 0) << table;
            MYSQL_RESULT result;
            ASSERT_TRUE(reader.run_mysql_query(("SELECT COUNT(*) FROM `" + PREFIX + table + "`").c_str(), nullptr, &result))
                << table;
            EXPECT_EQ(std::stoi(result.text(0, 0)), rows) << table;
        }
        MYSQL_RESULT result;
        ASSERT_TRUE(reader.run_mysql_query(("SELECT last_name FROM " + PREFIX + "players WHERE player_id = "
                                            + std::to_string(league.players_by_id.get(2)->player_id))
                                               .c_str(),
                                           nullptr, &result));
        ASSERT_EQ(result.rows, 1);
        EXPECT_EQ(std::string(result.text(0, 0), result.length(0, 0)), DUMP_AWKWARD_NAME);
        std::vector<std::string> tables;
        for (const auto &[table, rows] : csv_rows)
            tables.push_back(table);
        // Runs once for each server, through the reader connected to it, so the shared server
        // keeps none of the prefixed tables.
        drop_tables(reader, PREFIX, tables);
    }
}
