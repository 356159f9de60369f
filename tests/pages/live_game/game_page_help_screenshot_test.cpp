// game_page_help_screenshot_test.cpp - under Xvfb at 1024 x 768, with the
// program's installs and the shipped help: the F1 key (xdotool) on a
// running game's broadcast view opens the help on the live game screen.
// Skipped where Xvfb or the X tools are missing.
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dialogs/game/help_opener.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/manager.h"
#include "pages/headless/link_defaults.h"
#include "pages/live_game/game_page.h"
#include "pages/program_links.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/main_window.h"
#include "support/engine_league.h"
#include "support/live_game_area.h"
#include "support/report_templates.h"
#include "support/run_program.h"
#include "support/screen_tree_report.h"
#include "support/shared_x_server.h"
#include "support/source_data.h"
#include "support/staged_screenshots.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

// Two tests work as a pair in separate processes. The screenshot test runs the window test as a
// child on the X server, and the child reports its progress by appending lines to a file named in
// an environment variable. The child shows the game, writes "live" and waits; the parent takes its
// picture and sends a real F1 key; the child then sees the dialog open and writes "help". Each
// side waits for the other's lines, so their order in the file matters.
const char *const HELP_SHOT_TITLE = "KVRN 13 live game help test";
std::string help_shot_path;

// The stream is a temporary that closes at the end of the statement, so each line is in the file
// before the call returns and the other process can read it. Append mode keeps the earlier lines.
void help_shot_line(const std::string &line)
{
    std::ofstream(help_shot_path, std::ios::app) << line << "\n";
}

class GamePageHelpWindow : public EngineLeagueFixture {
protected:
    GamePageHelpWindow() : EngineLeagueFixture(2) {}
};

TEST_F(GamePageHelpWindow, ChildPressesF1OnTheLiveGame)
{
    // Without the variable the test skips itself, so an ordinary run of the whole test program
    // does not open a window here.
    const char *path = std::getenv("KVRN_HELP_SHOT_REPORT");
    if (!path)
        GTEST_SKIP() << "run by GamePageHelpScreenshot.F1AsTheUserPressesIt under Xvfb";
    help_shot_path = path;
    const std::string installed = home.path() + "/installed";
    fs::create_directories(installed + "/skins");
    copy_skin_sources(installed + "/skins/default");
    // The create_directories() call above has already made the installed folder, which must exist
    // before a link can be placed in it.
    fs::create_directory_symlink(source_data_folder() + "/fonts", installed + "/fonts");
    link_shipped_data(installed);
    FOLDER installed_folder;
    ASSERT_TRUE(installed_folder.set_from_existing_path(installed.c_str()));
    set_custom_folder_root("$MYAPPDATA", installed_folder);
    set_platform_backend(make_backend(BACKEND_KIND::SDL));
    SCREEN_MODE mode;
    mode.title = HELP_SHOT_TITLE;
    mode.width = 1024;
    mode.height = 768;
    ASSERT_TRUE(create_main_window(mode));
    reset_toolkit_state();
    start_font_system();
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    message_wait_ms = 10;
    {
        // Declared first in the block, so it is destroyed last, after the page manager and
        // everything else that was made while the program's links were in place.
        const LINK_TABLES_KEPT kept;
        install_all_links();
        // The help pages are built with the report templates, as installed.
        report_templates::install_shipped_templates();
        start_help_system();
        PAGE_MANAGER manager;
        // One pass draws and then handles waiting messages. The key press arrives through these
        // messages, so each wait below has to keep calling this.
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        OWNED_GAME running(create_interactive_game(game));
        ASSERT_NE(running, nullptr);
        start_game(running.get());
        auto *page = new GAME_PAGE(&manager, GAME_VIEW_BROADCAST, 0);
        // Empties running; the page holds the game from here on.
        page->game = std::move(running);
        show_in_live_game_area(manager, page);
        frames(10);
        // The tree and the key request are written before the stage name, so a reader that finds
        // "live" also finds both.
        help_shot_line(screen_tree_lines("live", manager.areas[AREA_LIVE_GAME].root.get()));
        help_shot_line("key_after_live F1");
        help_shot_line("live");
        wait_for_parent_line(help_shot_path, "live seen", [&] { frames(1); });

        // The key comes from another process at an unknown moment, so frames run until a dialog
        // appears or 60 seconds pass. The steady clock keeps the limit right if the system time
        // changes. On a timeout the assertion below reports that nothing opened.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (wm_toolkit.dialog_stack.empty() && std::chrono::steady_clock::now() < limit)
            frames(1);
        frames(20);
        ASSERT_FALSE(wm_toolkit.dialog_stack.empty()) << "F1 opened nothing";
        help_shot_line(screen_tree_lines("help", wm_toolkit.dialog_stack.back()));
        help_shot_line("help");
        wait_for_parent_line(help_shot_path, "help seen", [&] { frames(1); });
        // Dialogs are removed from the back of the stack until none is left, before the help
        // system stops and the manager is destroyed.
        while (!wm_toolkit.dialog_stack.empty())
            remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
        stop_help_system();
    }
    help_shot_line("end");
    // The skin is freed only after the block has ended, when the manager and its pages are gone.
    free_current_skin();
}

TEST(GamePageHelpScreenshot, F1AsTheUserPressesIt)
{
    const XVFB_DISPLAY *server = shared_x_server();
    if (!server || access("/usr/bin/xdotool", X_OK) != 0)
        GTEST_SKIP() << "Xvfb, xdotool, ImageMagick import or xwininfo missing, or no server";
    const STAGED_SCREENSHOTS shots(
        *server, {HELP_SHOT_TITLE, 1024, 768}, "GamePageHelpWindow.ChildPressesF1OnTheLiveGame", "KVRN_HELP_SHOT_REPORT",
        {"live", "help"}, {},
        [server](const std::string &stage, const SCREENSHOT_REPORT &report, const SCREENSHOT_REPORT::STAGE_SHOTS &taken) {
            // The key is sent only in the "help" stage, once the shots are ready and the child has
            // asked for it in its report. In other cases the callback does nothing.
            if (stage != "help" || !taken.ready || report.lines().find("key_after_live F1") == std::string::npos)
                return;
            std::string output;
            // Moves the pointer to the middle of the 1024 x 768 window: with its corner at 100, 50
            // that is 612, 434. The key is held for 0.2 seconds between down and up, which gives
            // the child's frame loop time to notice it.
            capture_program_output({"/usr/bin/env", "DISPLAY=" + server->name(), "/usr/bin/xdotool", "mousemove",
                                    "--sync", std::to_string(taken.left + 512), std::to_string(taken.top + 384),
                                    "keydown", "F1", "sleep", "0.2", "keyup", "F1"},
                                   &output);
        });
    ASSERT_TRUE(shots.all_taken());
    // The broadcast view's help: the live game screen's page on the board.
    shots.expect_shows({{"live", {}},
                        {"help",
                         {{"DIALOG_TITLE", "Korvenfield Baseball In-game Help"},
                          {"", "Korvenfield Baseball In-game Help Page (game_page/board)"}}}});
    // The child still has dialogs to close and a skin to free after its last picture, so good
    // pictures alone do not show that it passed.
    EXPECT_TRUE(shots.child_ended_well());
}

}  // namespace
