// save_warning_box_test.cpp - a test's window child on an X server where
// SDL's message boxes open (a scalable font in its font path, as a machine's
// X font packages put there): a league's save there, in a process without
// the windowed start-up's saved-games list, lists the league and shows no
// box; any box planted there ends the child at once with its text instead
// of waiting for a click nobody makes. Skipped where Xvfb or the X tools are
// missing.
#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "model/world/saved_games.h"
#include "platform/backend.h"
#include "platform/folder.h"
#include "platform/main_window.h"
#include "platform/platform_error.h"
#include "support/file_contents.h"
#include "support/saved_league.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/game_message_boxes.h"
#include "utilities/program_log.h"

namespace fs = std::filesystem;

namespace {

// The boxes planted, by the way they come: the platform's own box, the
// fatal-error handler's, the program log's question and its error box
// through the game's presenter (with no window to draw it in).
struct PLANTED_BOX {
    const char *kind;
    const char *text;   // what the child's standard error must show
};
const PLANTED_BOX PLANTED_BOXES[] = {
    {"platform", "A platform box planted in a test"},
    {"fatal", "Path type constant passed to function FOLDER::set() was invalid"},
    {"question", "A question planted in a test"},
    {"error", "An error planted in a test"},
};

// An X font folder with one scalable font: what SDL's box needs to open.
std::string make_scalable_font_folder(const std::string &home)
{
    const std::string folder = home + "/x_fonts";
    fs::create_directories(folder);
    fs::create_symlink(source_data_folder() + "/fonts/DejaVuSans.ttf", folder + "/DejaVuSans.ttf");
    std::ofstream(folder + "/fonts.dir") << "1\nDejaVuSans.ttf -misc-dejavu sans-medium-r-normal--0-0-0-0-p-0-iso8859-1\n";
    return folder;
}

struct CHILD_END {
    bool ended = false;
    int status = -1;   // the exit status; -1 for a signal
    double seconds = 0;
    std::string errors;   // its standard error
};

class SaveWarningBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!server.start(640, 480, make_scalable_font_folder(home.path()) + ",built-ins"))
            GTEST_SKIP() << "Xvfb or the X tools missing, or no server";
    }

    // Runs the child test with the variable set, as the test programs' CTest
    // entries set the box rule; a child still running after the window
    // tests' limit is killed.
    CHILD_END run_child(const std::string &test_name, const std::string &variable, const std::string &value)
    {
        const std::string error_path = home.path() + "/child_errors.txt";
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = start_window_child(server.name(), "SaveWarningBoxChild." + test_name,
                                               {{variable, value}, {"KVRN_TEST_BOXES_FAIL", "1"}}, error_path);
        CHILD_END end;
        if (child < 0)
            return end;
        int status = 0;
        while (std::chrono::steady_clock::now() - start < WINDOW_TEST_LIMIT && !end.ended) {
            end.ended = waitpid(child, &status, WNOHANG) == child;
            if (!end.ended)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!end.ended) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
        end.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        end.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        end.errors = file_text(error_path);
        return end;
    }

    TEST_HOME home;
    XVFB_DISPLAY server;
};

// A league saved as a test's league is: no start-up made the saved-games
// list, the SDL back end shows the boxes.
TEST(SaveWarningBoxChild, ChildRunsTheSave)
{
    if (!std::getenv("KVRN_SAVE_BOX_TEST_SAVE"))
        GTEST_SKIP() << "run by SaveWarningBox.ALeaguesSaveShowsNoBox under Xvfb";
    TEST_HOME home;
    set_platform_backend(make_backend(BACKEND_KIND::SDL));
    ASSERT_EQ(get_saved_games_list(), nullptr);
    saved_league::save_fixture_league("Fixture.lg");
    SAVED_GAMES_LIST list;
    ASSERT_TRUE(load_saved_games_list(&list, FOLDER("$SAVEDGAMES")));
    const SAVED_GAME_FILE *entry = find_or_add_saved_game(&list, "Fixture");
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->folder_name.c_str(), "Fixture.lg");
}

TEST(SaveWarningBoxChild, ChildRunsAPlantedBox)
{
    const char *kind = std::getenv("KVRN_SAVE_BOX_TEST_PLANTED");
    if (!kind)
        GTEST_SKIP() << "run by SaveWarningBox.APlantedBoxEndsTheChildWithItsText under Xvfb";
    set_platform_backend(make_backend(BACKEND_KIND::SDL));
    const std::string planted = kind;
    if (planted == "platform") {
        show_message_box("Planted", PLANTED_BOXES[0].text, nullptr, 0, MESSAGE_ICON::WARNING);
    } else if (planted == "fatal") {
        report_platform_error(PLATFORM_ERROR_BAD_FOLDER_ROOT);
    } else if (planted == "question") {
        msgbox("Planted", PLANTED_BOXES[2].text, MSGBOX_YES_NO);
    } else if (planted == "error") {
        install_game_message_boxes();
        error_msgbox(PLANTED_BOXES[3].text);
    }
    ADD_FAILURE() << "the " << planted << " box did not end the test";
}

}   // namespace

// The save writes "saved_games.dat" with the league in it, so no warning box
// opens, and the child passes.
TEST_F(SaveWarningBox, ALeaguesSaveShowsNoBox)
{
    const CHILD_END end = run_child("ChildRunsTheSave", "KVRN_SAVE_BOX_TEST_SAVE", "1");
    ASSERT_TRUE(end.ended) << "the child still ran after " << end.seconds << " s";
    EXPECT_EQ(end.status, 0) << end.errors;
    EXPECT_EQ(end.errors.find("A message box opened in a test"), std::string::npos) << end.errors;
}

// Each box ends the child with the box's status and its text, long before
// any wait for an answer would end.
TEST_F(SaveWarningBox, APlantedBoxEndsTheChildWithItsText)
{
    for (const PLANTED_BOX &planted : PLANTED_BOXES) {
        SCOPED_TRACE(planted.kind);
        const CHILD_END end = run_child("ChildRunsAPlantedBox", "KVRN_SAVE_BOX_TEST_PLANTED", planted.kind);
        ASSERT_TRUE(end.ended) << "the child still ran after " << end.seconds << " s";
        EXPECT_EQ(end.status, TEST_BOX_EXIT_STATUS) << end.errors;
        EXPECT_NE(end.errors.find(std::string("A message box opened in a test")), std::string::npos) << end.errors;
        EXPECT_NE(end.errors.find(planted.text), std::string::npos) << end.errors;
        std::cout << "[ box      ] " << planted.kind << ": the child ended after " << end.seconds << " s\n";
    }
}
