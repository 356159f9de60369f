// program_end_test.cpp - the real program ends when it is told to from
// outside: a termination signal in the window, headless and in the server
// mode, and an X server that goes away; without a usable display it says so
// and runs headless; an idle headless page server takes no processor time.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/app_config.h"
#include "app/app_entry.h"
#include "app/app_framework.h"
#include "app/web_server_mode.h"
#include "platform/config_file.h"
#include "support/loopback_client.h"
#include "support/sqldb_server.h"
#include "support/test_home.h"
#include "support/wait_until.h"
#include "support/xvfb_display.h"

namespace {

using ENVIRONMENT = std::vector<std::pair<std::string, std::string>>;
using CLOCK = std::chrono::steady_clock;

const std::string PROGRAM_END_PROGRAM = std::string(KVRN_TEST_BINARY_DIR) + "/../src/kvrn13";
const char *const WINDOW_TITLE = "Korvenfield Baseball";
constexpr const char *SIGNAL_MESSAGE = "asked to end by a signal";

// The program with its standard output and error going to one file.
pid_t start_program(const std::vector<std::string> &arguments, const ENVIRONMENT &environment,
                    const std::string &output_path)
{
    const pid_t child = fork();
    if (child != 0)
        return child;
    for (const auto &[name, value] : environment) {
        if (value.empty())
            unsetenv(name.c_str());
        else
            setenv(name.c_str(), value.c_str(), 1);
    }
    // The desktop libraries under SDL keep memory to the end.
    const char *sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string options = std::string(sanitizer ? sanitizer : "") + ":detect_leaks=0";
    setenv("ASAN_OPTIONS", options.c_str(), 1);
    const int output = open(output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(output, 1);
    dup2(output, 2);
    std::vector<char *> argv{const_cast<char *>(PROGRAM_END_PROGRAM.c_str())};
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

// The exit status, -1 for a death by signal, -2 when it was still running
// after the time (it is killed then). Returns as the child ends: the limits
// below only end a program that hangs, so they leave room for a sanitizer
// build sharing two cores with a whole test run.
int wait_for_exit(pid_t child, std::chrono::milliseconds limit)
{
    const auto end = CLOCK::now() + limit;
    do {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (CLOCK::now() < end);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -2;
}

// Processor time (user and system) the running child has used so far.
double cpu_seconds(pid_t child)
{
    std::ifstream file("/proc/" + std::to_string(child) + "/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Fields after the command's closing parenthesis; utime and stime are
    // the 14th and 15th of the whole line.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int index = 3; index <= 15 && fields >> field; ++index)
        if (index >= 14)
            ticks += std::stod(field);
    return ticks / double(sysconf(_SC_CLK_TCK));
}

// How long a start or an end may take before the program counts as hung:
// alone each takes a second or two; a sanitizer build on two busy cores,
// many times that.
constexpr std::chrono::seconds START_LIMIT{120}, END_LIMIT{60};

class ProgramEndTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        output_path = home.path() + "/program_output.txt";
        // Each run serves pages on a port of its own.
        port = free_loopback_port();
        CONFIG_FILE settings(FOLDER("$USERPREFS", true), "settings", true);
        ASSERT_TRUE(settings.write_int(PAGE_SERVER_PORT_SETTING, port));
    }

    std::string output() const { return read_text_file(output_path); }

    // The page server answers: the program has started and runs its loop.
    bool serves_pages() const
    {
        LOOPBACK_CLIENT client(port);
        return client.is_connected();
    }

    // Starts the program, waits until it runs, sends SIGTERM and gives its
    // exit status.
    int end_by_signal(const std::vector<std::string> &arguments, const ENVIRONMENT &environment,
                      const std::function<bool()> &is_running)
    {
        const pid_t child = start_program(arguments, environment, output_path);
        EXPECT_GT(child, 0);
        if (child <= 0)
            return -3;   // never a signal to pid -1
        EXPECT_TRUE(wait_until(is_running, START_LIMIT)) << output();
        kill(child, SIGTERM);
        // The test is that the signal ends the program, not how fast.
        return wait_for_exit(child, END_LIMIT);
    }

    std::string output_path;
    int32_t port = 0;
};

TEST_F(ProgramEndTest, TerminationSignalEndsTheHeadlessAndTheServerModes)
{
    const ENVIRONMENT headless = {{"KVRN_BACKEND", "headless"}};
    EXPECT_EQ(end_by_signal({"web_server_mode"}, headless, [&] { return serves_pages(); }), 0)
        << output();
    EXPECT_NE(output().find(SIGNAL_MESSAGE), std::string::npos) << output();

    // The server mode has no page server; it runs once it has written its
    // start time into the test server's `servers` table (without a
    // database it would end by itself).
    std::string skip_reason;
    const std::unique_ptr<MYSQL_DATABASE> database = open_test_server(&skip_reason);
    if (!database)
        GTEST_SKIP() << "the server mode needs its database: " << skip_reason;
    std::map<std::string, std::string> settings;
    ASSERT_TRUE(read_server_settings(&settings));
    for (const char *statement :
         {"CREATE TABLE IF NOT EXISTS servers (serverid INT PRIMARY KEY, started DATETIME NULL, "
          "closed DATETIME NULL, close_server INT NOT NULL DEFAULT 0)",
          "CREATE TABLE IF NOT EXISTS worlds (worldid INT PRIMARY KEY, gamename VARCHAR(100), "
          "reports_path VARCHAR(255), active INT, major INT, sim_activated INT, sim_status INT, sim_request INT, "
          "sim_number_of_days INT, sim_rel_players_on_dfa INT, sim_rel_players_on_dfa_days INT, sim_server INT, "
          "sim_done DATETIME NULL, reports_activated INT, reports_status INT, reports_request INT, "
          "reports_server INT, reports_created DATETIME NULL)",
          "REPLACE INTO servers (serverid) VALUES (4242)"})
        ASSERT_TRUE(database->run_mysql_query(statement, nullptr, nullptr)) << statement;
    CONFIG_FILE app_config(app_settings_folder(), APP_CONFIG_FILE_NAME);
    for (const auto &[key, name] : std::vector<std::pair<const char *, const char *>>{
             {"online_db_host", "KVRN_MYSQL_HOST"},
             {"online_db_port", "KVRN_MYSQL_PORT"},
             {"online_db_dbname", "KVRN_MYSQL_DATABASE"},
             {"online_db_username", "KVRN_MYSQL_USER"},
             {"online_db_pwd", "KVRN_MYSQL_PASSWORD"}})
        ASSERT_TRUE(app_config.write(key, settings[name].c_str()));
    const auto has_started = [&] {
        MYSQL_RESULT result;
        return database->run_mysql_query("SELECT serverid FROM servers WHERE serverid=4242 AND started IS NOT NULL",
                                         nullptr, &result)
               && result.rows == 1;
    };
    EXPECT_EQ(end_by_signal({"run_as_server", "server_id=4242"}, headless, has_started), 0) << output();
    database->run_mysql_query("DELETE FROM servers WHERE serverid=4242", nullptr, nullptr);
    EXPECT_NE(output().find(SIGNAL_MESSAGE), std::string::npos) << output();
}

TEST_F(ProgramEndTest, AnIdleHeadlessPageServerTakesNoProcessorTime)
{
    const pid_t child = start_program({"web_server_mode"}, {{"KVRN_BACKEND", "headless"}}, output_path);
    ASSERT_GT(child, 0);
    ASSERT_TRUE(wait_until([&] { return serves_pages(); }, START_LIMIT)) << output();
    // Start-up is over once the processor time stops growing between two
    // readings a quarter second apart (not after a fixed time: on a busy
    // machine the start-up's last work may come seconds after the first
    // page); from there nothing happens for three seconds.
    double before = cpu_seconds(child);
    for (const auto end = CLOCK::now() + START_LIMIT; CLOCK::now() < end;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        const double now = std::exchange(before, cpu_seconds(child));
        if (before - now < 0.01)
            break;
    }
    // A busy machine can hold the start-up's last work back past that
    // pause, into the first window: an idle server is idle in a second one.
    double used = 0;
    double elapsed = 1;
    for (int window = 0; window < 2; ++window) {
        before = cpu_seconds(child);
        const auto started = CLOCK::now();
        std::this_thread::sleep_for(std::chrono::seconds(3));   // the time measured, not a wait for an event
        used = cpu_seconds(child) - before;
        elapsed = std::chrono::duration<double>(CLOCK::now() - started).count();
        if (used / elapsed < 0.05)
            break;
    }
    kill(child, SIGTERM);
    EXPECT_EQ(wait_for_exit(child, END_LIMIT), 0) << output();
    EXPECT_LT(used / elapsed, 0.05) << used << " s of processor time in " << elapsed << " s";
}

TEST_F(ProgramEndTest, ADisplayThatCannotBeOpenedSaysSoAndRunsHeadless)
{
    // A display no server can hold: a display number may belong to any X
    // server of the machine (another test's Xvfb takes the lowest free
    // one), but this names a socket path in the test's own home, where
    // nothing listens. The X library either reads it as that path or
    // refuses the name; both leave the display unopened.
    const std::string no_server = home.path() + "/no-x-server";
    ASSERT_NE(access(no_server.c_str(), F_OK), 0) << no_server;
    const std::string display = no_server + ":0";
    const pid_t child = start_program({}, {{"KVRN_BACKEND", "sdl"}, {"DISPLAY", display},
                                           {"WAYLAND_DISPLAY", ""}},
                                      output_path);
    ASSERT_GT(child, 0);
    // Ends at the child's exit; the limit is only for a program that hangs
    // (alone 3 s, a sanitizer build beside a whole run on two cores far more).
    EXPECT_EQ(wait_for_exit(child, std::chrono::seconds(120)), 0) << output();
    const std::string text = output();
    EXPECT_NE(text.find("No window can be shown (the display \"" + display + "\" cannot be opened); running "
                        "headless."),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Start-up frames done; ending."), std::string::npos) << text;
}

class ProgramEndUnderXvfbTest : public ProgramEndTest {
protected:
    void SetUp() override
    {
        ProgramEndTest::SetUp();
        if (!display.start(1280, 1024))
            GTEST_SKIP() << "no Xvfb or X tools";
    }

    ENVIRONMENT window_environment() const
    {
        return {{"KVRN_BACKEND", "sdl"}, {"DISPLAY", display.name()}, {"WAYLAND_DISPLAY", ""}};
    }

    bool window_is_shown() const
    {
        int left = 0, top = 0;
        return display.window_origin(WINDOW_TITLE, &left, &top);
    }

    XVFB_DISPLAY display;
};

TEST_F(ProgramEndUnderXvfbTest, TerminationSignalEndsTheWindowMode)
{
    EXPECT_EQ(end_by_signal({}, window_environment(), [&] { return window_is_shown(); }), 0)
        << output();
    EXPECT_NE(output().find(SIGNAL_MESSAGE), std::string::npos) << output();
}

TEST_F(ProgramEndUnderXvfbTest, ALostXServerEndsTheProgramAtOnceWithAMessage)
{
    const pid_t child = start_program({}, window_environment(), output_path);
    ASSERT_GT(child, 0);
    ASSERT_TRUE(wait_until([&] { return window_is_shown(); }, START_LIMIT)) << output();
    display.stop();
    // "At once" is: without waiting on anything, the program ends; one that
    // waits on the dead connection never would. How soon depends on the
    // machine, so the limit is the hang limit.
    const int status = wait_for_exit(child, END_LIMIT);
    EXPECT_EQ(status, 1) << output();
    EXPECT_NE(output().find("the connection to the X display was lost; ending."), std::string::npos)
        << output();
}

} // namespace
