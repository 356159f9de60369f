// server_mode_test.cpp - the headless server mode against a MariaDB server
// of its own (the job tables' names are fixed, so no other test may see
// them): a pass over the jobs in the process, then the real program as one
// or two server processes with the settings in app.cfg, a close request, a
// server killed in the middle of a job and started again.
#include "online/server_mode/server_mode.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/app_area_hooks.h"
#include "app/app_config.h"
#include "app/app_state.h"
#include "app/server_job_record.h"
#include "app/utility_functions.h"
#include "app/utility_settings.h"
#include "model/people/human_manager.h"
#include "model/world/database.h"
#include "model/world/sim_interrupt.h"
#include "model/world/world.h"
#include "online/links/server_mode.h"
#include "platform/config_file.h"
#include "platform/mysql/mysql_database.h"
#include "support/file_contents.h"
#include "support/headless_platform.h"
#include "support/league_fixture.h"
#include "support/mariadb_instance.h"
#include "support/run_program.h"
#include "support/sqldb_server.h"
#include "support/wait_until.h"
#include "utilities/program_log.h"

namespace {

// Gives the job server rows in a MariaDB table and reads back what it made of them. SetUp creates
// new servers and worlds tables and saves the fixture league to disk; a test then adds jobs with
// add_world and compares the rows through state(). Some tests call the server functions in this
// process, between a start and an end that capture the console. Others fork the built program,
// which finds the database through app.cfg and writes into a file. Console lines are matched in
// order, so the sequence of steps is checked as well as the end state.
const std::string PROGRAM = std::string(KVRN_TEST_BINARY_DIR) + "/../src/kvrn13";
// A start, a league loaded and a few days simulated take seconds alone;
// a sanitizer build on a busy machine, many times that.
constexpr std::chrono::seconds PROGRAM_LIMIT{300};

// The program in server mode, its output into a file; a home of its own
// when given (one program runs per home).
pid_t start_server_program(int server_id, const std::string &output_path, const std::string &home_path = "")
{
    // The parent returns at once with the child's pid, or with -1 when the fork failed. The child
    // never returns from here: it becomes the program or ends in _exit.
    const pid_t child = fork();
    if (child != 0)
        return child;
    // Set after the fork, so the test process keeps its own environment.
    setenv("KVRN_BACKEND", "headless", 1);
    if (!home_path.empty())
        setenv("KVRN_HOME", home_path.c_str(), 1);
    const char *sanitizer = std::getenv("ASAN_OPTIONS");
    // Goes behind the options already there, because a later sanitizer option overrides an earlier
    // one. With none set the string is ":detect_leaks=0"; the colon is just a separator.
    const std::string options = std::string(sanitizer ? sanitizer : "") + ":detect_leaks=0";
    setenv("ASAN_OPTIONS", options.c_str(), 1);
    // O_TRUNC matters to the tests that start the program twice on one path: what they read
    // afterwards comes from the second run alone.
    const int output = open(output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(output, 1);
    dup2(output, 2);
    const std::string id = "server_id=" + std::to_string(server_id);
    execl(PROGRAM.c_str(), PROGRAM.c_str(), "run_as_server", id.c_str(), static_cast<char *>(nullptr));
    // Reached when execl failed. _exit runs no exit handlers and flushes no stdio buffers, both of
    // which are copies of the test process's own; the waiter sees status 127.
    _exit(127);
}

// The exit status; -1 for a death by signal, -2 (killed) after the limit.
int wait_for_exit(pid_t child)
{
    const auto end = std::chrono::steady_clock::now() + PROGRAM_LIMIT;
    do {
        int status = 0;
        // With WNOHANG waitpid returns 0 while the child still runs, so the loop can keep an eye
        // on the clock.
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < end);
    kill(child, SIGKILL);
    // A killed child still has to be reaped, or it would stay as a zombie until the test process
    // ends.
    waitpid(child, nullptr, 0);
    return -2;
}

// The lines of the output in order, each found after the one before.
::testing::AssertionResult has_lines_in_order(const std::string &text, const std::vector<std::string> &lines)
{
    size_t at = 0;
    for (const std::string &line : lines) {
        const size_t found = text.find(line, at);
        if (found == std::string::npos)
            return ::testing::AssertionFailure() << "no \"" << line << "\" after byte " << at << " of:\n" << text;
        // The search goes on behind the match, so a line listed twice must also be printed twice.
        // Other output may stand between two matches.
        at = found + line.size();
    }
    return ::testing::AssertionSuccess();
}

int occurrences(const std::string &text, const std::string &part)
{
    int count = 0;
    // Steps on by one byte, so overlapping matches count too: "aa" is found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Global because the release hook is a plain function that gets nothing but the days. The test
// points this at its admin connection before it installs the hook; it owns nothing.
MYSQL_DATABASE *watched_server = nullptr;
std::vector<std::string> release_calls;

// Called once per simulated day with the release switch on: the job's row
// as it stands while the job runs.
void record_release(int32_t days)
{
    // Asked over the test's own connection, so the row is seen as another client sees it in the
    // middle of a job.
    MYSQL_RESULT result;
    watched_server->run_mysql_query("SELECT sim_status, sim_server, reports_status, reports_server FROM worlds "
                                    "WHERE worldid=1",
                                    nullptr, &result);
    // An entry reads "5: 2/7 2/7": the days passed in, then status/server of the simulation and of
    // the reports.
    release_calls.push_back(std::to_string(days) + ": " + result.text(0, 0) + "/" + result.text(0, 1) + " "
                            + result.text(0, 2) + "/" + result.text(0, 3));
}

// One MariaDB instance serves the whole suite and the tables are made anew for each test, so a
// test may drop or change them freely. The league folder lies in the test's home, where both this
// process and a started program find it.
class ServerModeTest : public LeagueFixture {
protected:
    static void SetUpTestSuite() { server = std::make_unique<MARIADB_INSTANCE>("server-mode"); }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override
    {
        // Kept before the skip below, because TearDown also runs for a skipped test and puts these
        // hooks back.
        kept_hooks = app_area_hooks();
        if (!server->started())
            GTEST_SKIP() << "a MariaDB server could not be started";
        // As the program does: a league the server closes is freed.
        APP_HOOKS hooks = kept_hooks;
        hooks.delete_database = delete_league_database;
        install_app_area_hooks(hooks);
        ASSERT_TRUE(read_instance_settings(server->name(), &settings));
        admin = std::make_unique<MYSQL_DATABASE>(settings["KVRN_MYSQL_HOST"].c_str(), settings["KVRN_MYSQL_USER"].c_str(),
                                                 uint16_t(std::stoi(settings["KVRN_MYSQL_PORT"])),
                                                 settings["KVRN_MYSQL_PASSWORD"].c_str(),
                                                 settings["KVRN_MYSQL_DATABASE"].c_str());
        ASSERT_TRUE(admin->is_connected());
        // The instance outlives a single test, so the old tables go first. Servers 7 and 8 are the
        // ids the tests run as. The column defaults describe a world that is active, activated for
        // both kinds of job and of major version 13, with nothing waiting (status 0); add_world
        // therefore sets just the columns that make a job.
        for (const char *statement :
             {"DROP TABLE IF EXISTS servers, worlds",
              "CREATE TABLE servers (serverid INT PRIMARY KEY, started DATETIME NULL, closed DATETIME NULL, "
              "close_server INT NOT NULL DEFAULT 0)",
              "INSERT INTO servers (serverid) VALUES (7), (8)",
              "CREATE TABLE worlds (worldid INT PRIMARY KEY, gamename VARCHAR(100), reports_path VARCHAR(255), "
              "active INT NOT NULL DEFAULT 1, major INT NOT NULL DEFAULT 13, "
              "sim_activated INT NOT NULL DEFAULT 1, sim_status INT NOT NULL DEFAULT 0, "
              "sim_request INT NOT NULL DEFAULT 0, sim_number_of_days INT NOT NULL DEFAULT 0, "
              "sim_rel_players_on_dfa INT NOT NULL DEFAULT 0, sim_rel_players_on_dfa_days INT NOT NULL DEFAULT 0, "
              "sim_server INT NOT NULL DEFAULT 0, sim_done DATETIME NULL, "
              "reports_activated INT NOT NULL DEFAULT 1, reports_status INT NOT NULL DEFAULT 0, "
              "reports_request INT NOT NULL DEFAULT 0, reports_server INT NOT NULL DEFAULT 0, "
              "reports_created DATETIME NULL)"})
            ASSERT_TRUE(admin->run_mysql_query(statement, nullptr, nullptr)) << statement;
        // The league a job opens: the fixture league, saved every day.
        league.storylines_enabled = 0;
        if (league.active_human_manager)
            league.active_human_manager->clear_notes();
        league.world->auto_save = 4;
        ASSERT_TRUE(league.set_up_league_folders());
        league.initialized = 1;
        ASSERT_TRUE(league.save_database(false));
        // The date in the saved file. Tests add the days their jobs should have played to it and
        // compare that with the league loaded again from disk.
        start_date = league.world->current_date;
        league.initialized = 0;
        request_sim_interrupt(false, VOND_STRING(), SIM_INTERRUPT_NO_PAGE, 0);
    }

    // A failed ASSERT leaves this helper alone, not the test that called it: the test is marked
    // failed and runs on.
    void sql(const std::string &statement) { ASSERT_TRUE(admin->run_mysql_query(statement.c_str(), nullptr, nullptr)) << statement; }

    // A job row; statuses 1 wait, 2 taken, 3 done.
    void add_world(int id, const std::string &game, int sim_status, int reports_status, int days = 0,
                   int sim_server = 0, int reports_server = 0, const std::string &reports_path = "")
    {
        sql("INSERT INTO worlds (worldid, gamename, reports_path, sim_status, reports_status, sim_number_of_days, "
            "sim_server, reports_server, sim_request) VALUES ("
            + std::to_string(id) + ", '" + game + "', '" + reports_path + "', " + std::to_string(sim_status) + ", "
            + std::to_string(reports_status) + ", " + std::to_string(days) + ", " + std::to_string(sim_server)
            + ", " + std::to_string(reports_server) + ", " + std::to_string(id) + ")");
    }

    // "sim_status/sim_server reports_status/reports_server" and whether
    // each done time is set, e.g. "3/0 3/0 done done".
    std::string state(int id)
    {
        // A missing or ambiguous row gives "none", which no expected state equals, so the
        // comparison fails with a readable text.
        MYSQL_RESULT result;
        EXPECT_TRUE(admin->run_mysql_query(
            ("SELECT sim_status, sim_server, reports_status, reports_server, sim_done IS NOT NULL, "
             "reports_created IS NOT NULL FROM worlds WHERE worldid="
             + std::to_string(id))
                .c_str(),
            nullptr, &result));
        if (result.rows != 1)
            return "none";
        // The IS NOT NULL columns arrive as "1" or "0". A world whose simulation is held by server
        // 8 while its reports are finished reads "2/8 3/0 - done".
        return std::string(result.text(0, 0)) + "/" + result.text(0, 1) + " " + result.text(0, 2) + "/"
               + result.text(0, 3) + (result.text(0, 4)[0] == '1' ? " done" : " -")
               + (result.text(0, 5)[0] == '1' ? " done" : " -");
    }

    // The settings of the online database in app.cfg, the password clear.
    void write_app_config()
    {
        CONFIG_FILE file(app_settings_folder(), APP_CONFIG_FILE_NAME);
        ASSERT_TRUE(file.write(ONLINE_DB_HOST_SETTING, settings["KVRN_MYSQL_HOST"].c_str()));
        ASSERT_TRUE(file.write(ONLINE_DB_PORT_SETTING, settings["KVRN_MYSQL_PORT"].c_str()));
        ASSERT_TRUE(file.write(ONLINE_DB_NAME_SETTING, settings["KVRN_MYSQL_DATABASE"].c_str()));
        ASSERT_TRUE(file.write(ONLINE_DB_USER_SETTING, settings["KVRN_MYSQL_USER"].c_str()));
        ASSERT_TRUE(file.write(ONLINE_DB_PASSWORD_SETTING, settings["KVRN_MYSQL_PASSWORD"].c_str()));
        // Needed by the tests that run the server in this process. A started program reads the
        // file for itself.
        app_state.config.load(app_settings_folder());
    }

    // A server record of this process, its console lines captured.
    void start_in_process(const char *server_id)
    {
        // The record with its server id has to be there before log_server_started runs. The
        // capture starts before that call too, so that the start line and the notice about jobs
        // taken back are in the text the tests compare.
        app_state.server_job_record = std::make_unique<SERVER_JOB_RECORD>();
        app_state.server_job_record->server_id = server_id;
        set_log_server_mode(true);
        // Like a freshly started server, this one begins with no league loaded; the fixture's
        // league object is not the one the jobs work on.
        app_state.database = nullptr;
        ::testing::internal::CaptureStdout();
        ASSERT_TRUE(log_server_started(settings["KVRN_MYSQL_DATABASE"].c_str(), settings["KVRN_MYSQL_PASSWORD"].c_str(),
                                       settings["KVRN_MYSQL_HOST"].c_str(), std::stoi(settings["KVRN_MYSQL_PORT"]),
                                       settings["KVRN_MYSQL_USER"].c_str()));
    }
    std::string end_in_process()
    {
        // The record goes while the capture still runs, so that what its end prints belongs to the
        // returned text; the first test expects the "Server closed" line there.
        app_state.server_job_record.reset();
        set_log_server_mode(false);
        return ::testing::internal::GetCapturedStdout();
    }

    std::string output_path(const char *name) const { return home.path() + "/" + name; }

    void TearDown() override { install_app_area_hooks(kept_hooks); }

    APP_HOOKS kept_hooks;
    // Static, because the suite's set-up and tear-down run without a test object; inline lets it
    // be defined inside the class.
    static inline std::unique_ptr<MARIADB_INSTANCE> server;
    std::map<std::string, std::string> settings;
    std::unique_ptr<MYSQL_DATABASE> admin;
    CALENDAR_DATE start_date;
};

}   // namespace

// One pass over seven worlds, each a different case. Worlds 1, 3, 4, 6 and 7 name the same saved
// league, so the date on disk at the end also tells which of them really simulated.
TEST_F(ServerModeTest, APassLocksWorksAndMarksEachWaitingJobAndLeavesOtherServersJobs)
{
    const std::string site = home.path() + "/site";
    add_world(1, "Fixture", 1, 1, 2, 0, 0, site);
    // Two days are simulated with the count starting at 5, so the hook should be called with 5 and
    // then with 4.
    sql("UPDATE worlds SET sim_rel_players_on_dfa=1, sim_rel_players_on_dfa_days=5 WHERE worldid=1");
    add_world(2, "No Such Game", 1, 1, 3);
    add_world(3, "Fixture", 2, 1, 4, 9, 0, site);   // simulating on server 9: a report job only
    add_world(4, "Fixture", 3, 3, 5);      // done long ago
    add_world(5, "../Fixture", 1, 0, 1);   // a name that is no plain folder name
    // Left out of add_world's path to set major to 12. The row has to stay waiting and unlocked,
    // "1/0".
    sql("INSERT INTO worlds (worldid, gamename, sim_status, major) VALUES (6, 'Fixture', 1, 12)");
    add_world(7, "Fixture", 1, 0, 1);   // no reports_path: the league's report folder is missing
    watched_server = admin.get();
    release_calls.clear();
    // The link lives on this test's stack and is installed by address. It has to be taken out
    // before the first ASSERT below, which could leave the function and let the pointer dangle.
    const ONLINE_SERVER_LINK link = {record_release};
    install_online_server_link(&link);
    start_in_process("7");
    const bool passed = run_server_job();
    const bool goes_on = check_commands();
    // The capture ends before anything is asserted, so a failure message reaches the real console
    // and can quote the captured text.
    const std::string console = end_in_process();
    install_online_server_link(nullptr);
    ASSERT_TRUE(passed) << console;
    EXPECT_TRUE(goes_on);

    // While the job ran its row was this server's, both kinds.
    EXPECT_EQ(release_calls, (std::vector<std::string>{"5: 2/7 2/7", "4: 2/7 2/7"}));
    EXPECT_EQ(state(1), "3/0 3/0 done done");
    EXPECT_EQ(state(2), "3/0 3/0 done done") << "locked and marked done without a league";
    // The simulation half still belongs to server 9 and is untouched; the report half was waiting
    // and got done on its own.
    EXPECT_EQ(state(3), "2/9 3/0 - done");
    // Both done times are still unset, which shows the pass did not mark this row a second time.
    EXPECT_EQ(state(4), "3/0 3/0 - -");
    EXPECT_EQ(state(5), "3/0 0/0 done -");
    EXPECT_EQ(state(6), "1/0 0/0 - -") << "another major version's job";
    // The league could not be opened, yet the job counts as done. Otherwise the same broken job
    // would be found again on the next pass.
    EXPECT_EQ(state(7), "3/0 0/0 done -");
    EXPECT_TRUE(has_lines_in_order(console, {"Found a job: simulation for world ID 7.\n", "Loading database...\n",
                                             "Error: could not load database.\n"}));
    EXPECT_TRUE(has_lines_in_order(
        console, {"Server started, start time logged in servers table.\n", "Running query, looking for jobs...\n",
                  "Found a job: simulation and report creation for world ID 1.\n",
                  "Successfully locked the world record.\n", "Loading database...\n", "Database loaded.\n",
                  "Starting simulation...\n", "Simulated day 1...\n", "Simulated day 2...\n",
                  "Simulation successful.\n", "Starting report creation...\n", "Report creation completed.\n",
                  "Found a job: simulation and report creation for world ID 2.\n",
                  "Successfully locked the world record.\n", "Found a job: report creation for world ID 3.\n",
                  "Successfully locked the world record.\n", "Loading database...\n", "Database loaded.\n",
                  "Starting report creation...\n", "Report creation completed.\n",
                  "Found a job: simulation for world ID 5.\n", "Server closed, time logged in servers table.\n"}));
    // The first "Loading database..." after world 5 is the same one as the first after world 7, so
    // none was printed between the two.
    EXPECT_EQ(console.find("Loading database...\n", console.find("world ID 5.")),
              console.find("Loading database...\n", console.find("world ID 7.")))
        << "nothing opened for a name outside the saved games";
    // Searches to the end of the output. That is right because the jobs after world 3 do not
    // simulate either: world 5 is refused by its name and world 7 fails to load.
    EXPECT_EQ(console.find("Starting simulation...\n", console.find("world ID 3.")), std::string::npos)
        << "the report job simulates nothing";
    EXPECT_EQ(app_state.database, nullptr) << "no league stays loaded";

    // The two days reached the disk through the league's daily save.
    DATABASE reopened("Fixture.lg");
    app_state.database = &reopened;
    ASSERT_TRUE(reopened.load_database(true));
    // Two days are world 1's. If world 3's four days or world 7's single day had been played as
    // well, the date would be later.
    CALENDAR_DATE expected = start_date;
    expected.add_days(2);
    EXPECT_TRUE(reopened.world->current_date.same_day(expected));
    reopened.clear_database();
    // The global pointer goes back to the fixture's league before the local DATABASE is destroyed.
    app_state.database = &league;

    MYSQL_RESULT result;
    ASSERT_TRUE(admin->run_mysql_query("SELECT started IS NOT NULL, closed IS NOT NULL FROM servers WHERE serverid=7",
                                       nullptr, &result));
    EXPECT_STREQ(result.text(0, 0), "1");
    EXPECT_STREQ(result.text(0, 1), "1");
}

// A league that never saves by itself keeps the days each job played: the
// next job goes on from there.
TEST_F(ServerModeTest, EachJobGoesOnFromTheDaysTheLastOnePlayedWithoutADailySave)
{
    // Replaces the league that SetUp saved with daily saving on, so the days can reach the disk
    // only through what the job itself does at its end.
    league.world->auto_save = 0;
    league.initialized = 1;
    ASSERT_TRUE(league.save_database(false));
    league.initialized = 0;
    add_world(1, "Fixture", 1, 0, 2, 0, 0, home.path() + "/site");
    start_in_process("7");
    ASSERT_TRUE(run_server_job());
    // Puts the same world back to waiting with its two days. Two jobs of two days must end four
    // days after the start; a second job that began from the old file would end at two.
    sql("UPDATE worlds SET sim_status=1 WHERE worldid=1");
    ASSERT_TRUE(run_server_job());
    const std::string console = end_in_process();
    EXPECT_EQ(state(1), "3/0 0/0 done -") << console;

    DATABASE reopened("Fixture.lg");
    app_state.database = &reopened;
    ASSERT_TRUE(reopened.load_database(true));
    CALENDAR_DATE expected = start_date;
    expected.add_days(4);
    EXPECT_TRUE(reopened.world->current_date.same_day(expected)) << console;
    reopened.clear_database();
    app_state.database = &league;
}

TEST_F(ServerModeTest, ARestartTakesBackItsOwnUnfinishedJobsTheCloseFlagEndsAndAFailedQueryEnds)
{
    add_world(1, "No Such Game", 2, 2, 0, 7, 7);   // this server died between lock and done
    add_world(2, "No Such Game", 2, 1, 0, 8);      // another server's
    start_in_process("7");
    // Checked before any pass, so it is the start itself that gave both halves back: from 2/7 to
    // waiting with no server.
    EXPECT_EQ(state(1), "1/0 1/0 - -");
    // The lock of server 8 survives the start of server 7. The waiting report half is free for
    // anyone, and the pass below takes it.
    EXPECT_EQ(state(2), "2/8 1/0 - -");
    ASSERT_TRUE(run_server_job());
    EXPECT_EQ(state(1), "3/0 3/0 done done");
    EXPECT_EQ(state(2), "2/8 3/0 - done");
    EXPECT_TRUE(check_commands());
    sql("UPDATE servers SET close_server=1 WHERE serverid=7");
    // False tells the caller to stop serving. The same call two lines up returned true, so it is
    // the flag that made the difference.
    EXPECT_FALSE(check_commands());
    // A server id with no row in servers is never asked to close.
    app_state.server_job_record->server_id = "99";
    EXPECT_TRUE(check_commands());
    // With the table gone the job query fails, and the pass reports false instead of looking as if
    // it had found no jobs. The next SetUp creates the table again.
    sql("DROP TABLE worlds");
    EXPECT_FALSE(run_server_job());
    EXPECT_FALSE(simulate_server_days(1, false, 0)) << "no league loaded";
    const std::string console = end_in_process();
    // The counts cover world 1 alone; world 2 was held by another server and is not among them.
    EXPECT_TRUE(has_lines_in_order(console, {"Unfinished jobs of this server waiting again: 1 simulation, 1 report "
                                             "creation.\n",
                                             "Found close_server flag in servers table.",
                                             "Error: query failed - Table"}));
}

TEST_F(ServerModeTest, TheFrameStartsTheServerThenPassesOnceMoreThanTenSecondsWent)
{
    // The backend's clock moves only when the test advances it, so the waiting times are exact and
    // cost no real time.
    HEADLESS_BACKEND *backend = install_headless_platform();
    write_app_config();
    // No log_server_started here: the first frame has to do that by itself from the settings in
    // app.cfg.
    app_state.server_job_record = std::make_unique<SERVER_JOB_RECORD>();
    app_state.server_job_record->server_id = "7";
    set_log_server_mode(true);
    // The console is captured until the end, so what is seen is kept for then.
    std::vector<std::string> seen;
    ::testing::internal::CaptureStdout();
    seen.push_back(server_mode_frame() ? "first frame: on" : "first frame: off");
    add_world(1, "No Such Game", 1, 0);
    seen.push_back(server_mode_frame() ? "at once: on" : "at once: off");
    // Exactly 10 s after the first pass is not yet enough, and the job still waits at 1/0. One
    // second more makes 11 s, and the frame passes and finishes it.
    backend->advance_clock(10'000);
    seen.push_back(server_mode_frame() ? "10 s: on " : "10 s: off ");
    seen.back() += state(1);
    backend->advance_clock(1'000);
    seen.push_back(server_mode_frame() ? "11 s: on " : "11 s: off ");
    seen.back() += state(1);
    sql("UPDATE servers SET close_server=1 WHERE serverid=7");
    // The time counts anew from the pass at 11 s, so this frame does not look at the close flag
    // yet and the server stays on. The frame 11 s later sees it.
    seen.push_back(server_mode_frame() ? "closing, at once: on" : "closing, at once: off");
    backend->advance_clock(11'000);
    seen.push_back(server_mode_frame() ? "closing, 11 s: on" : "closing, 11 s: off");
    const std::string console = end_in_process();
    EXPECT_EQ(seen, (std::vector<std::string>{"first frame: on", "at once: on", "10 s: on 1/0 0/0 - -",
                                              "11 s: on 3/0 0/0 done -", "closing, at once: on",
                                              "closing, 11 s: off"}))
        << console;
    // The passes are those of the first frame, of the frame at 11 s and of the closing frame; the
    // frames in between ran no query.
    EXPECT_EQ(occurrences(console, "Running query, looking for jobs...\n"), 3);

    // Without the settings each missing one says so, and the first pass,
    // on a connection that never opened, ends the server.
    std::filesystem::remove(app_settings_folder().native_path(APP_CONFIG_FILE_NAME));
    app_state.config.load(app_settings_folder());
    app_state.server_job_record = std::make_unique<SERVER_JOB_RECORD>();
    set_log_server_mode(true);
    ::testing::internal::CaptureStdout();
    const bool goes_on = server_mode_frame();
    EXPECT_FALSE(goes_on);
    EXPECT_TRUE(has_lines_in_order(end_in_process(),
                                   {"Error: could not read host from config file.\n",
                                    "Error: could not read port from config file.\n",
                                    "Error: could not read dbname from config file.\n",
                                    "Error: could not read username from config file.\n",
                                    "Error: could not read pwd from config file.\n",
                                    "Error: could not write start time to servers table.\n",
                                    "Error: query failed - "}));
}

TEST_F(ServerModeTest, TheProgramServesFromItsSettingsWritesTheReportsAndEndsWhenAskedToClose)
{
    write_app_config();
    const std::string site = home.path() + "/site";
    add_world(1, "Fixture", 1, 1, 1, 0, 0, site);
    // Only the report half is free here, since server 8 holds the simulation. A folder of its own
    // keeps its pages apart from those of world 1.
    add_world(2, "Fixture", 2, 1, 0, 8, 0, site + "2");
    // Set before the start, so the program ends without being signalled. A pass comes before the
    // look at the flag, so the waiting jobs are still done first.
    sql("UPDATE servers SET close_server=1 WHERE serverid=7");
    const std::string output = output_path("server.txt");
    const pid_t child = start_server_program(7, output);
    ASSERT_GT(child, 0);
    EXPECT_EQ(wait_for_exit(child), 0) << file_text(output);
    const std::string console = file_text(output);
    EXPECT_TRUE(has_lines_in_order(
        console, {"Server started, start time logged in servers table.\n", "Running query, looking for jobs...\n",
                  "Found a job: simulation and report creation for world ID 1.\n",
                  "Successfully locked the world record.\n", "Loading database...\n", "Database loaded.\n",
                  "Starting simulation...\n", "Simulated day 1...\n", "Simulation successful.\n",
                  "Starting report creation...\n", "Successfully created reports.\n", "Report creation completed.\n",
                  "Found a job: report creation for world ID 2.\n", "Successfully created reports.\n",
                  "Found close_server flag in servers table.", "Server closed, time logged in servers table.\n"}));
    EXPECT_EQ(state(1), "3/0 3/0 done done");
    EXPECT_EQ(state(2), "2/8 3/0 - done");
    EXPECT_TRUE(std::filesystem::exists(site + "/index.html")) << "the report set's pages in reports_path";
    EXPECT_TRUE(std::filesystem::exists(site + "2/index.html"));

    // The password went back into app.cfg enciphered, and into no output.
    const std::string password = settings["KVRN_MYSQL_PASSWORD"];
    const std::string config = file_text(app_settings_folder().native_path(APP_CONFIG_FILE_NAME));
    // write_app_config stored the password in clear, so its absence shows that the program rewrote
    // the file.
    EXPECT_EQ(config.find(password), std::string::npos);
    EXPECT_EQ(console.find(password), std::string::npos);
    VOND_STRING stored;
    ASSERT_TRUE(CONFIG_FILE(app_settings_folder(), APP_CONFIG_FILE_NAME).read_string(ONLINE_DB_PASSWORD_SETTING, &stored));
    // Not finding the clear text is not enough, as the value could have been lost. Deciphering it
    // with the key kept in the settings must give the password back.
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_decrypted_string(cipher_key_setting(ONLINE_SETTINGS_KEY_SETTING), stored.c_str())
                     .c_str(),
                 password.c_str());

    // Started again, it reads the enciphered password and connects.
    sql("UPDATE servers SET started=NULL WHERE serverid=7");
    // The close flag is still set and no job waits, so this run ends after an empty pass. The
    // start line comes from a write to the servers table, so finding it proves the login worked.
    const pid_t again = start_server_program(7, output);
    EXPECT_EQ(wait_for_exit(again), 0) << file_text(output);
    EXPECT_NE(file_text(output).find("Server started, start time logged in servers table.\n"), std::string::npos)
        << file_text(output);
}

TEST_F(ServerModeTest, TwoServersOverTheSameJobsTakeEachJobOnce)
{
    write_app_config();
    constexpr int JOBS = 40;
    // Games that do not exist make the jobs very short, so the two servers meet over the rows
    // rather than spend their time in leagues.
    for (int id = 1; id <= JOBS; ++id)
        add_world(id, "No Such Game " + std::to_string(id), 1, 1);
    sql("UPDATE servers SET close_server=1");
    // The second server's home holds the same settings.
    const std::filesystem::path second = home.path() + "/second";
    std::filesystem::create_directories(second / "data/kvrn13");
    std::filesystem::create_directories(second / "cache/kvrn13");
    // Copied before either program starts, because a running server rewrites the password in its
    // app.cfg.
    std::filesystem::copy(home.path() + "/config", second / "config", std::filesystem::copy_options::recursive);
    const pid_t seven = start_server_program(7, output_path("seven.txt"));
    const pid_t eight = start_server_program(8, output_path("eight.txt"), second.string());
    EXPECT_EQ(wait_for_exit(seven), 0) << file_text(output_path("seven.txt"));
    EXPECT_EQ(wait_for_exit(eight), 0) << file_text(output_path("eight.txt"));
    // Each lock line follows the job line of its world.
    std::map<int, int> locks;
    for (const char *name : {"seven.txt", "eight.txt"}) {
        std::istringstream lines(file_text(output_path(name)));
        int world = 0;
        for (std::string line; std::getline(lines, line);) {
            const std::string job = "Found a job: simulation and report creation for world ID ";
            // rfind at position 0 tests whether the line begins with the text. stoi stops at the
            // closing dot, so "12." gives 12.
            if (line.rfind(job, 0) == 0)
                world = std::stoi(line.substr(job.size()));
            else if (line == "Successfully locked the world record.")
                ++locks[world];
        }
    }
    // A world that neither server locked would make the map too small, and a lock line before any
    // job line would add the key 0.
    ASSERT_EQ(locks.size(), size_t(JOBS));
    for (const auto &[world, count] : locks)
        EXPECT_EQ(count, 1) << "world " << world;
    for (int id = 1; id <= JOBS; ++id)
        EXPECT_EQ(state(id), "3/0 3/0 done done") << id;
}

TEST_F(ServerModeTest, AServerKilledInTheMiddleOfAJobTakesItAgainWhenRestarted)
{
    write_app_config();
    // 400 days keep the program busy long enough for the kill to land inside the job.
    add_world(1, "Fixture", 1, 0, 400, 0, 0, home.path() + "/site");
    sql("UPDATE worlds SET reports_activated=0 WHERE worldid=1");
    const std::string output = output_path("killed.txt");
    const pid_t child = start_server_program(7, output);
    ASSERT_GT(child, 0);
    // Once day 1 is printed the row is locked and the simulation is under way, which is the state
    // the kill has to hit.
    ASSERT_TRUE(wait_until([&] { return file_text(output).find("Simulated day 1...") != std::string::npos; },
                           PROGRAM_LIMIT))
        << file_text(output);
    // SIGKILL cannot be caught, so the program gets no chance to release its row or log its end.
    kill(child, SIGKILL);
    EXPECT_EQ(wait_for_exit(child), -1);
    EXPECT_EQ(state(1), "2/7 0/0 - -") << "left taken";

    // The job restarts with what the row says now, so one day keeps the second run short.
    sql("UPDATE worlds SET sim_number_of_days=1 WHERE worldid=1");
    sql("UPDATE servers SET close_server=1 WHERE serverid=7");
    const pid_t again = start_server_program(7, output);
    EXPECT_EQ(wait_for_exit(again), 0) << file_text(output);
    // The file was truncated by the second start, so "Simulated day 1..." here is the restarted
    // job's and not the line waited for above.
    EXPECT_TRUE(has_lines_in_order(file_text(output),
                                   {"Unfinished jobs of this server waiting again: 1 simulation, 0 report creation.\n",
                                    "Found a job: simulation for world ID 1.\n", "Simulated day 1...\n",
                                    "Simulation successful.\n"}));
    EXPECT_EQ(state(1), "3/0 0/0 done -");
}
