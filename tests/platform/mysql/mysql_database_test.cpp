// mysql_database_test.cpp - statements, results and reconnection against a
// local MariaDB started by scripts/services.d/mariadb; skipped without one.
#include "platform/mysql/mysql_database.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <map>
#include <string>
#include <thread>

#include "platform/debug_stream.h"
#include "platform/platform_streams.h"
#include "support/headless_platform.h"
#include "support/mariadb_instance.h"
#include "support/run_program.h"
#include "support/test_services.h"

namespace {

// The tests run this script with start, stop or status followed by an instance name.
const std::string SERVICE_SCRIPT = std::string(KVRN_TEST_DATA_DIR) + "/../scripts/services.d/mariadb";

struct SERVER_SETTINGS {
    std::string host, user, password, database;
    uint16_t port = 0;
};

// The settings the service script wrote for an instance; the KVRN_MYSQL_*
// environment variables win for the default one.
bool read_settings(const std::string &instance, SERVER_SETTINGS *settings)
{
    // Indexing the map with an unknown name yields an empty string, so an absent file and an
    // absent setting both look like an empty value below.
    std::map<std::string, std::string> values;
    std::ifstream file(std::string(KVRN_TEST_DATA_DIR) + "/../build/services/mariadb-" + instance + ".env");
    for (std::string line; std::getline(file, line);) {
        // The line is cut at its first equals sign, so a value may contain more of them: "A=b=c"
        // stores "b=c" under "A". Lines without one are skipped.
        const size_t equals = line.find('=');
        if (equals != std::string::npos)
            values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    // A named instance ignores the environment, because its tests stop and start that very server
    // and must not end up talking to another one.
    if (instance == "default") {
        for (const char *name : {"KVRN_MYSQL_HOST", "KVRN_MYSQL_PORT", "KVRN_MYSQL_USER", "KVRN_MYSQL_PASSWORD",
                                 "KVRN_MYSQL_DATABASE"}) {
            if (const char *value = std::getenv(name))
                values[name] = value;
        }
    }
    // This comes after the environment has been merged in, so a port given by either source
    // counts.
    if (instance == "default")
        require_test_service(!values["KVRN_MYSQL_PORT"].empty(), "mariadb");
    // The port alone decides whether there is a server to use. On false the caller's settings are
    // left untouched.
    if (values["KVRN_MYSQL_PORT"].empty())
        return false;
    settings->host = values["KVRN_MYSQL_HOST"];
    settings->port = uint16_t(std::atoi(values["KVRN_MYSQL_PORT"].c_str()));
    settings->user = values["KVRN_MYSQL_USER"];
    settings->password = values["KVRN_MYSQL_PASSWORD"];
    settings->database = values["KVRN_MYSQL_DATABASE"];
    return true;
}

// The pointer is never null; a connection that failed shows in is_connected() instead.
std::unique_ptr<MYSQL_DATABASE> open_database(const SERVER_SETTINGS &settings)
{
    return std::make_unique<MYSQL_DATABASE>(settings.host.c_str(), settings.user.c_str(), settings.port,
                                            settings.password.c_str(), settings.database.c_str());
}

// Gives each test a connection of its own, so a temporary table made by one test is not seen by
// the next.
class MysqlDatabase : public testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so the bodies may use the
        // database without checking it again.
        if (!read_settings("default", &settings))
            GTEST_SKIP() << "no test MariaDB server (scripts/services.d/mariadb start)";
        database = open_database(settings);
        if (!database->is_connected())
            GTEST_SKIP() << "the test MariaDB server is not reachable";
    }

    SERVER_SETTINGS settings;
    std::unique_ptr<MYSQL_DATABASE> database;
};

// Sends the "VOND Modules" stream to the headless console for one test.
class MODULES_TRACE {
public:
    // Members are initialised in the order they are declared, so the headless platform is
    // installed before the stream is fetched.
    MODULES_TRACE() : backend(install_headless_platform()), stream(platform_debug_stream(PLATFORM_STREAM::VOND_MODULES))
    {
        // The old flags have to be read before they are replaced, since the destructor restores
        // them for the tests that follow.
        saved_flags = stream->get_flags();
        stream->set_flags(DEBUG_TO_CONSOLE);
    }
    ~MODULES_TRACE() { stream->set_flags(saved_flags); }
    const std::string &text() const { return backend->console_output(); }

private:
    // Both pointers are borrowed; nothing here deletes them.
    HEADLESS_BACKEND *backend;
    DEBUG_STREAM *stream;
    uint16_t saved_flags = 0;
};

// Takes the stored length rather than stopping at a zero byte, so a cell holding "x\0y" compares
// as three bytes and not as "x".
std::string cell_bytes(const MYSQL_RESULT &result, int row, int column)
{
    return std::string(result.text(row, column), result.length(row, column));
}

}  // namespace

TEST(MysqlResult, CountsAreBoundedAndClearEmpties)
{
    MYSQL_RESULT result;
    ASSERT_TRUE(result.resize(3, 2));
    EXPECT_EQ(result.rows, 3);
    EXPECT_EQ(result.columns, 2);
    // A cell that was never set reads as an empty text, not as null.
    EXPECT_STREQ(result.text(2, 1), "");
    ASSERT_TRUE(result.set_cell_bytes(2, 1, "x\0y", 3));
    EXPECT_EQ(cell_bytes(result, 2, 1), std::string("x\0y", 3));
    EXPECT_EQ(result.cell(3, 0), nullptr);
    EXPECT_EQ(result.cell(0, -1), nullptr);

    // 32767 is the largest count in either direction. The first refused resize also shows that
    // failing drops the old 3 x 2 table rather than keeping it.
    for (auto [rows, columns] : {std::pair{32768, 1}, std::pair{1, 32768}, std::pair{-1, 5}}) {
        SCOPED_TRACE(testing::Message() << rows << " x " << columns);
        EXPECT_FALSE(result.resize(rows, columns));
        EXPECT_EQ(result.rows, 0);
        EXPECT_EQ(result.cell(0, 0), nullptr);
    }
    // The row count is within bounds, so the call succeeds, but 32767 x 0 has no cells.
    ASSERT_TRUE(result.resize(32767, 0));
    EXPECT_EQ(result.rows, 0);   // an empty table keeps no counts
    ASSERT_TRUE(result.resize(2, 2));
    result.clear();
    EXPECT_EQ(result.rows, 0);
    EXPECT_EQ(result.columns, 0);
    EXPECT_EQ(result.cell(0, 0), nullptr);
}

TEST(MysqlConnection, FailedConnectionsReportAndRefuseStatements)
{
    SERVER_SETTINGS settings;
    // Must run before the cases are built, because the second one copies settings.port. Without a
    // server that port stays 0 and the case is skipped.
    const bool has_server = read_settings("default", &settings);
    const std::string wrong_password = "not-the-password-7Q";
    struct CASE {
        const char *name;
        uint16_t port;
        bool needs_server;
    };
    const CASE cases[] = {{"nothing listening", 1, false}, {"wrong password", settings.port, true}};
    for (const CASE &test : cases) {
        if (test.needs_server && !has_server)
            continue;
        SCOPED_TRACE(test.name);
        // The trace has to exist before the database, whose constructor already tries to connect
        // and reports the failure.
        MODULES_TRACE trace;
        MYSQL_DATABASE database("127.0.0.1", "kvrn_test", test.port, wrong_password.c_str(), "kvrn_test");
        EXPECT_FALSE(database.is_connected());
        EXPECT_STREQ(database.last_message(), MYSQL_DATABASE::CONNECT_FAILED_MESSAGE);
        // The password is an unusual text so that finding it in the error or the trace can only
        // mean it was leaked there.
        EXPECT_EQ(std::strstr(database.last_error_text(), wrong_password.c_str()), nullptr);
        EXPECT_NE(trace.text().find(MYSQL_DATABASE::CONNECT_FAILED_MESSAGE), std::string::npos);
        EXPECT_EQ(trace.text().find(wrong_password), std::string::npos);
        MYSQL_RESULT result;
        result.resize(1, 1);
        // No statement yields -7 rows, so finding it afterwards proves that a refused query leaves
        // the count alone, whereas the 1 x 1 table is emptied.
        int64_t rows = -7;
        EXPECT_FALSE(database.run_mysql_query("SELECT 1", &rows, &result));
        EXPECT_EQ(rows, -7);
        EXPECT_EQ(result.rows, 0);
    }
}

TEST_F(MysqlDatabase, TextsWithQuotesBackslashesAndZerosRoundTrip)
{
    EXPECT_EQ(database->last_message(), nullptr);
    ASSERT_TRUE(database->run_mysql_query(
        "CREATE TEMPORARY TABLE texts (id INT PRIMARY KEY, body VARCHAR(100) CHARACTER SET latin1 NULL)", nullptr,
        nullptr));
    // The third text needs its explicit length of 4 + 1 + 4 = 9, or it would end at "zero". The
    // fourth has bytes above 0x7F, which the latin1 column stores as Windows-1252.
    const std::string texts[] = {"it's \"quoted\"", "back\\slash \\' \\0", std::string("zero\0byte", 9),
                                 "caf\xe9 \x80 Windows-1252", ""};
    VOND_STRING insert("INSERT INTO texts VALUES ");
    for (int i = 0; i < 5; ++i) {
        insert.append(i ? ", (" : "(");
        insert.append_int(i);
        insert.append(", ");
        // The call supplies the surrounding quotes as well as the escaping, since none are added
        // here. It gets the size because a text may contain a zero byte.
        ASSERT_TRUE(database->append_quoted_text(texts[i].data(), texts[i].size(), &insert));
        insert.append(")");
    }
    // The five texts and this NULL make the six rows expected below.
    insert.append(", (5, NULL)");
    MYSQL_RESULT result;
    // The table starts with a cell in it, so that finding it empty after the INSERT is the work of
    // the query.
    ASSERT_TRUE(result.resize(1, 1));
    int64_t rows = 0;
    ASSERT_TRUE(database->run_mysql_query(insert.c_str(), &rows, &result)) << database->last_error_text();
    EXPECT_EQ(rows, 6);
    EXPECT_EQ(result.rows, 0);   // no result set: the table is left empty
    EXPECT_EQ(result.cell(0, 0), nullptr);

    // The same counter serves both kinds of statement: rows affected for the INSERT, rows returned
    // for the SELECT.
    ASSERT_TRUE(database->run_mysql_query("SELECT id, body FROM texts ORDER BY id", &rows, &result));
    EXPECT_EQ(rows, 6);
    ASSERT_EQ(result.rows, 6);
    ASSERT_EQ(result.columns, 2);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cell_bytes(result, i, 0), std::to_string(i));
        EXPECT_EQ(cell_bytes(result, i, 1), texts[i]);
    }
    EXPECT_STREQ(result.text(5, 1), "");   // NULL arrives as an empty text

    // Found rows, not changed rows, are counted.
    ASSERT_TRUE(database->run_mysql_query("UPDATE texts SET body = body WHERE id < 3", &rows, nullptr));
    // Ids 0, 1 and 2 match although no body changes; counting changed rows would give 0.
    EXPECT_EQ(rows, 3);

    // A statement given with its length may hold a zero byte itself.
    const char raw[] = "SELECT LENGTH('a\0b')";
    // sizeof includes the closing zero, hence the - 1. The zero between a and b stays inside the
    // statement, and the server counts three bytes.
    ASSERT_TRUE(database->run_mysql_query(raw, sizeof raw - 1, nullptr, &result));
    EXPECT_STREQ(result.text(0, 0), "3");
}

TEST_F(MysqlDatabase, BadStatementsFailAndTheConnectionStays)
{
    MODULES_TRACE trace;
    MYSQL_RESULT result;
    // Empty and null statements are refused like any other failure, without crashing.
    EXPECT_FALSE(database->run_mysql_query("", nullptr, &result));
    EXPECT_FALSE(database->run_mysql_query(nullptr, nullptr, &result));
    EXPECT_FALSE(database->run_mysql_query("SELEC 1", nullptr, &result));
    // 1064 is the server's number for a syntax error; 1146 below is the one for a table that does
    // not exist.
    EXPECT_EQ(database->last_error_number(), 1064u);
    EXPECT_NE(std::strstr(database->last_error_text(), "syntax"), nullptr);
    EXPECT_FALSE(database->run_mysql_query("SELECT * FROM no_such_table", nullptr, &result));
    EXPECT_EQ(database->last_error_number(), 1146u);
    EXPECT_NE(trace.text().find("MYSQL_DATABASE::run_mysql_query() - Query Error 1064: You have an error"),
              std::string::npos)
        << trace.text();
    EXPECT_NE(trace.text().find("Query Error 1146:"), std::string::npos);
    ASSERT_TRUE(database->run_mysql_query("SELECT 'still here'", nullptr, &result));
    EXPECT_STREQ(result.text(0, 0), "still here");
    // A statement that succeeds resets the error number, so 1146 does not linger.
    EXPECT_EQ(database->last_error_number(), 0u);
}

TEST_F(MysqlDatabase, ResultsBeyondTheRowCountAreRefused)
{
    MYSQL_RESULT result;
    // The seq_1_to_N tables come from MariaDB's sequence engine, which produces the numbers
    // without a table having to be created and filled.
    ASSERT_TRUE(database->run_mysql_query("SELECT seq, 'x' FROM seq_1_to_32767", nullptr, &result))
        << database->last_error_text();
    ASSERT_EQ(result.rows, 32767);
    // Rows are indexed from 0 and the sequence starts at 1, so the last row, 32766, holds 32767.
    EXPECT_STREQ(result.text(32766, 0), "32767");
    // One row more than the table can hold fails the whole query. The result is not cut to 32767
    // rows, and the earlier contents are gone too.
    EXPECT_FALSE(database->run_mysql_query("SELECT seq FROM seq_1_to_32768", nullptr, &result));
    EXPECT_EQ(result.rows, 0);
    EXPECT_EQ(result.cell(0, 0), nullptr);
    // Without a table to fill, the statement itself is fine.
    int64_t rows = 0;
    // The limit belongs to MYSQL_RESULT; the 64-bit row counter takes 32768 without trouble.
    EXPECT_TRUE(database->run_mysql_query("SELECT seq FROM seq_1_to_32768", &rows, nullptr));
    EXPECT_EQ(rows, 32768);
}

// Runs a server instance of its own, since it stops and starts it.
TEST(MysqlReconnection, RestartedServerIsReconnectedAndADownOneFailsInTime)
{
    // Declared first and therefore destroyed last, after the database connected to it.
    const MARIADB_INSTANCE server("restart");
    if (!server.started())
        GTEST_SKIP() << "a MariaDB server could not be started";
    const std::string &instance = server.name();
    SERVER_SETTINGS settings;
    ASSERT_TRUE(read_settings(instance, &settings));
    MODULES_TRACE trace;
    std::unique_ptr<MYSQL_DATABASE> database = open_database(settings);
    ASSERT_TRUE(database->is_connected()) << database->last_error_text();
    // A minute of tries: a restart of the server on a busy machine takes
    // seconds, and the query ends as soon as it is back.
    database->set_reconnect_policy(600, 100);
    MYSQL_RESULT result;
    ASSERT_TRUE(database->run_mysql_query("SELECT 1", nullptr, &result));

    // The stop has finished before the next query is sent, so that query is certain to meet a dead
    // connection.
    ASSERT_EQ(run_program({SERVICE_SCRIPT, "stop", instance}), 0);
    // The query below blocks while it retries, so the restart needs a thread of its own. With 100
    // ms between tries, the 600 ms delay lets some of them fail first.
    std::thread restarter([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        run_program({SERVICE_SCRIPT, "start", instance});
    });
    const bool is_answered = database->run_mysql_query("SELECT 2", nullptr, &result);
    // Joined before the result is asserted: a failed ASSERT returns from the test, and destroying
    // a thread that is still joinable terminates the program.
    restarter.join();
    ASSERT_TRUE(is_answered) << database->last_error_text();
    EXPECT_STREQ(result.text(0, 0), "2");
    EXPECT_EQ(database->last_message(), nullptr);

    ASSERT_EQ(run_program({SERVICE_SCRIPT, "stop", instance}), 0);
    // Three tries 200 ms apart spend about 600 ms waiting, against a minute under the earlier
    // policy.
    database->set_reconnect_policy(3, 200);
    // The steady clock is not moved by changes to the system time, which could otherwise distort
    // the measured wait.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(database->run_mysql_query("SELECT 3", nullptr, &result));
    const auto waited = std::chrono::steady_clock::now() - start;
    // Three tries then a failure, not the wait for a server that comes back;
    // alone under a second, the limit leaves room for a busy machine.
    EXPECT_LT(waited, std::chrono::seconds(60));
    EXPECT_FALSE(database->is_connected());
    EXPECT_STREQ(database->last_message(), MYSQL_DATABASE::CONNECT_FAILED_MESSAGE);
    // A query on a database already known to be disconnected has to fail as well.
    EXPECT_FALSE(database->run_mysql_query("SELECT 4", nullptr, &result));
    // The prefix covers both 2006, server has gone away, and 2013, connection lost during a query;
    // which one appears depends on when the loss is noticed.
    EXPECT_NE(trace.text().find("Query Error 20"), std::string::npos);   // gone away or lost
    EXPECT_EQ(trace.text().find(settings.password), std::string::npos);
}

// The script's pid file may outlive its server (a container started afresh
// reuses pids): a start must then make a server rather than take the other
// process for it, and a stop must leave that process alone.
TEST(MysqlServerScript, APidFileItsServerOutlivedNamesNoServerAndStopsNothing)
{
    const MARIADB_INSTANCE server("stale-pid");
    if (!server.started())
        GTEST_SKIP() << "a MariaDB server could not be started";
    const std::string &instance = server.name();
    // The server must be down first, so that the pid written below names a live process that is
    // not a server.
    ASSERT_EQ(run_program({SERVICE_SCRIPT, "stop", instance}), 0);

    // The argument list of posix_spawnp takes pointers to writable characters, so these are arrays
    // rather than literals.
    char sleep_name[] = "sleep", seconds[] = "300";
    char *sleep_argv[] = {sleep_name, seconds, nullptr};
    pid_t other;
    // Sleeping for 300 seconds keeps the process alive well past the script calls below.
    ASSERT_EQ(posix_spawnp(&other, "sleep", nullptr, nullptr, sleep_argv, environ), 0);
    const std::string pid_file =
        std::string(KVRN_TEST_DATA_DIR) + "/../build/services/mariadb-" + instance + "/mariadbd.pid";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // script reads it.
    std::ofstream(pid_file) << other << "\n";

    EXPECT_EQ(run_program({SERVICE_SCRIPT, "status", instance}), 1);
    ASSERT_EQ(run_program({SERVICE_SCRIPT, "start", instance}), 0);
    SERVER_SETTINGS settings;
    ASSERT_TRUE(read_settings(instance, &settings));
    MYSQL_RESULT result;
    // A start that mistook the sleeping process for the server would leave nothing to answer this
    // query.
    EXPECT_TRUE(open_database(settings)->run_mysql_query("SELECT 1", nullptr, &result));

    // The real server's pid is kept before the file is overwritten again; without it the running
    // server could not be named in the file at the end.
    std::string server_pid;
    std::ifstream(pid_file) >> server_pid;
    std::ofstream(pid_file) << other << "\n";
    EXPECT_EQ(run_program({SERVICE_SCRIPT, "stop", instance}), 0);
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs and its pid once it has ended, so
    // 0 means the stop spared it.
    EXPECT_EQ(waitpid(other, &status, WNOHANG), 0) << "the stop ended another process";
    // The process is killed and then waited for, so that neither it nor a zombie outlives the
    // test.
    kill(other, SIGKILL);
    waitpid(other, &status, 0);
    std::ofstream(pid_file) << server_pid << "\n";   // for the instance's own stop
}
