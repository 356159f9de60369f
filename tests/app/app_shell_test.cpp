// app_shell_test.cpp - the application shell on the headless back end: the
// whole start-up, frames and shutdown through the platform's entry, a close
// request, the idle flag, the server job arguments, and the single-instance
// lock against a second process of the real program.
#include "app/app_entry.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/app_area_hooks.h"
#include "app/app_framework.h"
#include "app/server_job_record.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/input.h"
#include "platform/image.h"
#include "platform/main_window.h"
#include "platform/mysql/mysql_database.h"
#include "support/headless_platform.h"
#include "support/backdrop_page.h"
#include "support/test_home.h"
#include "ui/game/page_base.h"
#include "ui/toolkit/frame_drawing.h"
#include "ui/toolkit/frame_image_set.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/skin.h"
#include "utilities/program_log.h"

extern char **environ;

namespace {

const std::string PROGRAM = std::string(KVRN_TEST_BINARY_DIR) + "/../src/kvrn13";

// The program's exit status with its standard output and error together.
int run_kvrn(const std::vector<std::string> &arguments, std::string *output)
{
    int ends[2];
    if (pipe(ends) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 2);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    std::vector<char *> argv{const_cast<char *>(PROGRAM.c_str())};
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    char buffer[4096];
    ssize_t count = 0;
    while (spawned == 0 && (count = read(ends[0], buffer, sizeof buffer)) > 0)
        output->append(buffer, static_cast<size_t>(count));
    close(ends[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

class AppShellTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        headless = install_headless_platform();
        reset_app_state();
        install_app_hooks();
        // The shell runs alone: its start page is a plain one of the tests.
        APP_HOOKS hooks = app_area_hooks();
        hooks.create_start_page = BACKDROP_PAGE::create_in;
        install_app_area_hooks(hooks);
    }
    void TearDown() override
    {
        reset_app_state();
        reset_platform_state();
    }
    int run_program_entry()
    {
        char name[] = "kvrn13";
        char *arguments[] = {name, nullptr};
        return platform_main(1, arguments);
    }
    HEADLESS_BACKEND *headless = nullptr;
};

TEST_F(AppShellTest, HeadlessRunShowsTheStartPageAndEndsAfterItsFrames)
{
    EXPECT_EQ(run_program_entry(), 0);
    EXPECT_EQ(app_state.frames_run, HEADLESS_DEMO_FRAMES);
    EXPECT_NE(headless->console_output().find("No display"), std::string::npos);
    EXPECT_EQ(message_wait_ms, 20);
    ASSERT_EQ(headless->windows_opened().size(), 1u);
    EXPECT_EQ(headless->windows_opened()[0].width, 1024);
    EXPECT_EQ(headless->windows_opened()[0].height, 768);

    // The start page: the skin's background in the corner, the title's
    // glyphs (another colour) across the middle band.
    const std::vector<uint32_t> &pixels = headless->presented_pixels();
    const int width = headless->presented_width();
    ASSERT_EQ(pixels.size(), size_t(width) * headless->presented_height());
    const uint32_t background = pixels[0];
    EXPECT_EQ(background & 0xFFFFFF, 0xE4E6E9u);
    int title_pixels = 0;
    for (int y = 768 / 2 - 70; y < 768 / 2; ++y)
        for (int x = 0; x < width; ++x)
            title_pixels += pixels[size_t(y) * width + x] != background;
    EXPECT_GT(title_pixels, 200);

    // The installed data is in the user's copy, but for the folders read
    // where they are installed.
    const FOLDER custom = FOLDER::FOLDER_from_path("$MYCUSTDATA");
    EXPECT_TRUE(std::filesystem::exists(custom.native_path("database/world_default.xml")));
    for (const char *left_out : {"skins", "fonts", "text"})
        EXPECT_FALSE(std::filesystem::exists(custom.native_path(left_out))) << left_out;

    // Shutdown ran: the lock, the page manager and the skin are gone.
    EXPECT_EQ(single_instance_mutex, -1);
    EXPECT_FALSE(app_state.page_manager);
    EXPECT_EQ(current_skin, nullptr);
    EXPECT_FALSE(app_state.started);
}

TEST_F(AppShellTest, CloseRequestEndsTheLoopThroughTheQuitCallback)
{
    headless->inject_close_request();
    EXPECT_EQ(run_program_entry(), 0);
    EXPECT_GT(app_state.frames_run, 0);
    EXPECT_LT(app_state.frames_run, 5);
    EXPECT_EQ(quit_request, QUIT_REQUEST::NONE);
    EXPECT_FALSE(app_state.started);

    // A session end asks for a forced quit; the callback itself never ends
    // the loop.
    EXPECT_FALSE(APP_FRAMEWORK::quit(-1));
    EXPECT_EQ(quit_request, QUIT_REQUEST::FORCED);
    EXPECT_FALSE(APP_FRAMEWORK::quit(0));
    EXPECT_EQ(quit_request, QUIT_REQUEST::PLAIN);
}

TEST_F(AppShellTest, StartupSetsTheToolkitAndTheIdleFlagFollowsInput)
{
    ASSERT_TRUE(CONFIG_FILE(app_settings_folder(), APP_CONFIG_FILE_NAME)
                    .write_int8(MENU_MODE_SETTING, MENU_MODE_HOVER));
    char name[] = "kvrn13";
    char *arguments[] = {name, nullptr};
    ASSERT_TRUE(APP_FRAMEWORK::startup(1, arguments));
    // The second the run started in: the data copy shows its progress as
    // often as the copy takes real time, and each showing moves the clock,
    // so on a busy machine the start may fall anywhere within its second.
    const uint64_t start_second_ms = headless->ticks_ms() / 1000 * 1000;
    EXPECT_EQ(grid_row_limit, 2048);
    EXPECT_FLOAT_EQ(wheel_factor, 2.0f);
    EXPECT_EQ(menu_mode, MENU_MODE_HOVER);
    EXPECT_EQ(frame_colours.dark_override, 0u);
    EXPECT_EQ(frame_colours.light_override, 0u);
    EXPECT_TRUE(frame_image_caching);
    FOLDER tables = FOLDER::FOLDER_from_path("$MYCUSTDATA");
    EXPECT_TRUE(tables.enter_subfolder("tables")) << "the lists' settings folder is made";
    reset_grid_settings();

    app_state.frames_left = -1;
    ASSERT_TRUE(APP_FRAMEWORK::frame_idle_hook());
    headless->advance_clock(start_second_ms + 300 * 1000 - headless->ticks_ms());
    ASSERT_TRUE(APP_FRAMEWORK::frame_idle_hook());
    EXPECT_FALSE(app_state.is_idle);   // exactly 300 s is not more than 300 s
    EXPECT_DOUBLE_EQ(app_state.play_time_seconds, 300);
    headless->advance_clock(1000);
    ASSERT_TRUE(APP_FRAMEWORK::frame_idle_hook());
    EXPECT_TRUE(app_state.is_idle);
    headless->advance_clock(60 * 1000);
    ASSERT_TRUE(APP_FRAMEWORK::frame_idle_hook());
    EXPECT_DOUBLE_EQ(app_state.play_time_seconds, 301);

    headless->inject_key('A');
    pump_messages();
    ASSERT_TRUE(APP_FRAMEWORK::frame_idle_hook());
    EXPECT_FALSE(app_state.is_idle);
    APP_FRAMEWORK::shutdown();
    close_main_window();
}

TEST_F(AppShellTest, TheWindowMayBeResizedAndThePagesFollow)
{
    char name[] = "kvrn13";
    char *arguments[] = {name, nullptr};
    ASSERT_TRUE(APP_FRAMEWORK::startup(1, arguments));
    ASSERT_EQ(headless->windows_opened().size(), 1u);
    const WINDOW_REQUEST &request = headless->windows_opened()[0];
    EXPECT_EQ(request.min_width, 1000);
    EXPECT_EQ(request.min_height, 680);
    EXPECT_EQ(request.max_width, -1);
    EXPECT_EQ(request.max_height, -1);
    app_state.frames_left = -1;
    ASSERT_TRUE(APP_FRAMEWORK::frame_idle_hook());

    struct CASE {
        int width, height;           // what the window became
        int image_width, image_height;   // the screen image: within the limits
    };
    for (const CASE &c : {CASE{1280, 900, 1280, 900}, CASE{800, 600, 1000, 680}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        headless->inject_resize(c.width, c.height);
        pump_messages();
        ASSERT_TRUE(APP_FRAMEWORK::frame_idle_hook());
        EXPECT_EQ(get_screen_image()->width, c.image_width);
        EXPECT_EQ(get_screen_image()->height, c.image_height);
        if (c.image_width != c.width)
            continue;   // the window crops an image it cannot hold
        // The page was laid out again over the whole new size: the skin's
        // background reaches the far corner, where a cropped page left black.
        const std::vector<uint32_t> &pixels = headless->presented_pixels();
        ASSERT_EQ(headless->presented_width(), c.width);
        EXPECT_EQ(pixels[size_t(c.height - 5) * c.width + c.width - 5] & 0xFFFFFF, 0xE4E6E9u);
    }
    APP_FRAMEWORK::shutdown();
    close_main_window();
}

TEST_F(AppShellTest, SecondInstanceIsToldInAMessageBoxToo)
{
    testing::internal::CaptureStderr();
    report_second_instance();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Korvenfield Baseball is already running...\n");
    ASSERT_EQ(headless->message_boxes().size(), 1u);
    EXPECT_EQ(headless->message_boxes()[0].title_utf8, "Korvenfield Baseball");
    EXPECT_EQ(headless->message_boxes()[0].text_utf8, "Korvenfield Baseball is already running...");
    EXPECT_EQ(headless->message_boxes()[0].icon, MESSAGE_BOX_ICON::ERROR);
}

TEST_F(AppShellTest, TheServerModeReconnectsToItsDatabaseForever)
{
    EXPECT_EQ(MYSQL_DATABASE::default_reconnect_attempt_limit(),
              MYSQL_DATABASE::DEFAULT_RECONNECT_ATTEMPTS);
    // The end of the session ends the server's loop.
    INPUT_EVENT end_session;
    end_session.kind = INPUT_EVENT_KIND::END_SESSION;
    headless->inject(end_session);
    char name[] = "kvrn13";
    char mode[] = "run_as_server";
    char *arguments[] = {name, mode, nullptr};
    EXPECT_EQ(platform_main(2, arguments), 0);
    EXPECT_EQ(MYSQL_DATABASE::default_reconnect_attempt_limit(), MYSQL_DATABASE::RECONNECT_FOREVER);
    // A connection the server makes keeps trying (nothing listens on port 1).
    MYSQL_DATABASE database("127.0.0.1", "server", 1, "", "online");
    EXPECT_FALSE(database.is_connected());
    EXPECT_EQ(database.reconnect_attempt_limit(), MYSQL_DATABASE::RECONNECT_FOREVER);
    EXPECT_EQ(database.reconnect_delay(), MYSQL_DATABASE::DEFAULT_RECONNECT_DELAY_MS);
    MYSQL_DATABASE::set_default_reconnect_policy(MYSQL_DATABASE::DEFAULT_RECONNECT_ATTEMPTS,
                                                 MYSQL_DATABASE::DEFAULT_RECONNECT_DELAY_MS);
    // Server mode holds for the process; the tests after this one show boxes
    // and progress again.
    set_log_server_mode(false);
}

std::vector<std::string> game_sound_events;

void record_game_sound_created()
{
    const bool installed = FOLDER::FOLDER_from_path("$MYCUSTDATA").file_exists("sounds/crowd1.wav");
    game_sound_events.push_back(std::string("created, ")
                                + (app_state.config.is_on("disable_sound") ? "disabled" : "enabled")
                                + (installed ? ", sounds installed" : ""));
}

void record_game_sound_deleted()
{
    game_sound_events.push_back(app_state.started ? "deleted while running" : "deleted");
}

TEST_F(AppShellTest, TheGameSoundIsMadeAfterTheSettingsAndTheDataAndGoesAtShutdown)
{
    const struct {
        const char *argument;   // null: none
        const char *setting;    // "disable_sound" in app.cfg; null: none
        bool disabled;
    } cases[] = {
        {nullptr, nullptr, false},
        {"--NoSound", nullptr, true},   // the word, in any case, inside an argument
        {nullptr, "1", true},
        {nullptr, "0", false},
        {"sound", nullptr, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.argument ? c.argument : "-") + " " + (c.setting ? c.setting : "-"));
        TEST_HOME run_home;   // a first start each time: its own app.cfg and data copy
        headless = install_headless_platform();
        reset_app_state();
        install_app_hooks();
        APP_HOOKS hooks;
        hooks.create_start_page = BACKDROP_PAGE::create_in;
        hooks.create_game_sound = record_game_sound_created;
        hooks.delete_game_sound = record_game_sound_deleted;
        install_app_area_hooks(hooks);
        game_sound_events.clear();
        if (c.setting) {
            ASSERT_TRUE(CONFIG_FILE(app_settings_folder(), APP_CONFIG_FILE_NAME).write("disable_sound", c.setting));
        }
        std::vector<std::string> words{"kvrn13"};
        if (c.argument)
            words.push_back(c.argument);
        std::vector<char *> arguments;
        for (std::string &word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);
        EXPECT_EQ(platform_main(static_cast<int>(words.size()), arguments.data()), 0);
        const std::string created = std::string("created, ") + (c.disabled ? "disabled" : "enabled")
                                    + ", sounds installed";
        EXPECT_EQ(game_sound_events, (std::vector<std::string>{created, "deleted while running"}));
        reset_app_area_hooks();
    }
}

TEST(ServerJobRecord, ReadsItsArgumentsAndLeavesTheRest)
{
    const char *arguments[] = {"kvrn13",      "run_as_server",      "league_name=North",
                               "jobs=sim,up", "server_id=17",       "path_to_league_file=/l/a.lg",
                               "html_ruv_path=/h", "other=1", nullptr};
    const int count = 8;
    EXPECT_TRUE(is_server_mode_argument(count, const_cast<char **>(arguments)));
    EXPECT_FALSE(is_server_mode_argument(1, const_cast<char **>(arguments)));
    SERVER_JOB_RECORD record;
    record.read_arguments(count, const_cast<char **>(arguments));
    EXPECT_EQ(record.league_name, "North");
    EXPECT_EQ(record.jobs, "sim,up");
    EXPECT_EQ(record.server_id, "17");
    EXPECT_EQ(record.path_to_league_file, "/l/a.lg");
    EXPECT_EQ(record.html_ruv_path, "/h");
}

TEST_F(TestHomeFixture, SecondInstanceIsRefusedWhileTheLockIsHeld)
{
    ASSERT_TRUE(take_single_instance_lock());
    ASSERT_NE(single_instance_mutex, -1);
    std::string output;
    EXPECT_EQ(run_kvrn({}, &output), 1);
    EXPECT_NE(output.find("Korvenfield Baseball is already running..."), std::string::npos)
        << output;

    close(static_cast<int>(single_instance_mutex));
    single_instance_mutex = -1;
    output.clear();
    EXPECT_EQ(run_kvrn({}, &output), 0) << output;
    EXPECT_NE(output.find("Start-up frames done"), std::string::npos) << output;
}

TEST_F(TestHomeFixture, ProfilerPageIsWrittenAtShutdownWhenTheSettingsAskForIt)
{
    CONFIG_FILE settings(app_settings_folder(), APP_CONFIG_FILE_NAME);
    ASSERT_TRUE(settings.write("enable_developer_tools", "1"));
    ASSERT_TRUE(settings.write("performance_profiler", "1"));
    std::string output;
    ASSERT_EQ(run_kvrn({}, &output), 0) << output;
    bool is_written = false;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(home.path()))
        is_written = is_written
            || (entry.path().filename() == "performance_data.html"
                && entry.path().parent_path().filename() == "debug");
    EXPECT_TRUE(is_written);
}

} // namespace
