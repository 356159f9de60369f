// game_page_screenshot_test.cpp - under Xvfb, the real window at 1024 x 768
// shows a running game's broadcast view: the frame with its eight tabs, the
// title "<date>: <league> Regular Season Game", "Configure Screen", the
// scouting menu and the bottom bar LOWER_AREA_HEIGHT above the window's
// bottom; then the pre-game frame filling the whole window. Skipped where
// Xvfb or the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "app/app_state.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "pages/live_game/game_page.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/main_window.h"
#include "support/engine_league.h"
#include "support/screenshot_report.h"
#include "support/source_data.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

constexpr int WINDOW_WIDTH = 1024, WINDOW_HEIGHT = 768;
const char *const GAME_PAGE_SCREENSHOT_WINDOW_TITLE = "KVRN 13 game page test";
constexpr uint32_t ACCENT = 0xFF2F6F9F;     // the frame's title line
constexpr uint32_t GAME_BAR = 0xFF1E2A36;   // the bottom bar
constexpr uint32_t PANEL = 0xFFF6F4EF;      // the frame's background

std::string game_page_screenshot_report_path;

void game_page_screenshot_report(const std::string &line)
{
    std::ofstream(game_page_screenshot_report_path, std::ios::app) << line << "\n";
}

std::string rect(const WM_SCREEN_OBJECT *object)
{
    std::ostringstream text;
    text << object->x << " " << object->y << " " << object->width << " " << object->height;
    return text.str();
}

class GamePageWindow : public EngineLeagueFixture {
protected:
    void run();
    void wait_for_parent(PAGE_MANAGER &manager, const char *line);
    void show(PAGE_MANAGER &manager, OWNED_GAME made, int32_t view);
};

void GamePageWindow::wait_for_parent(PAGE_MANAGER &manager, const char *line)
{
    for (int i = 0; i < 200 && read_text_file(game_page_screenshot_report_path).find(line) == std::string::npos; ++i) {
        manager.frame();
        pump_messages();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void GamePageWindow::show(PAGE_MANAGER &manager, OWNED_GAME made, int32_t view)
{
    auto *page = new GAME_PAGE(&manager, view, 0);
    page->game = std::move(made);
    page->install(0);
    for (int k : {AREA_TOP_BAR, AREA_BOTTOM_BAR, AREA_CONTENT})
        manager.areas[k].root->hide(false, true);
    manager.areas[AREA_LIVE_GAME].root->show(false);
    manager.install_area_page(AREA_LIVE_GAME);   // over the page shown before
    for (int i = 0; i < 10; ++i) {
        manager.frame();
        pump_messages();
    }
}

void GamePageWindow::run()
{
    PAGE_MANAGER manager;
    OWNED_GAME running(create_interactive_game(game));
    ASSERT_NE(running, nullptr);
    start_game(running.get());
    show(manager, std::move(running), GAME_VIEW_BROADCAST);
    GAME_PAGE *page = current_game_page(&manager);
    ASSERT_NE(page, nullptr);
    game_page_screenshot_report("title " + std::string(page->frame->get_title() ? page->frame->get_title() : ""));
    game_page_screenshot_report("frame " + rect(page->frame));
    int tabs = 0;
    for (LLIST_NODE *node = page->frame->child_list().first; node; node = node->next)
        if (auto *button = dynamic_cast<WM_BUTTON *>(
                static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)))) {
            ++tabs;
            game_page_screenshot_report("tab" + std::to_string(tabs) + " " + rect(button));
        }
    game_page_screenshot_report("tabs " + std::to_string(tabs));
    for (LLIST_NODE *node = page->frame->holder_row()->child_list().first; node; node = node->next)
        if (auto *button = dynamic_cast<WM_BUTTON *>(
                static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)))) {
            const std::string caption = button->get_caption();
            if (caption == "Configure Screen")
                game_page_screenshot_report("configure " + rect(button));
            else if (caption.rfind("Scouted by: ", 0) == 0)
                game_page_screenshot_report("scouting " + rect(button));
        }
    game_page_screenshot_report("lower " +
                                std::to_string(static_cast<uint16_t>(get_style_constant("LOWER_AREA_HEIGHT"))));
    game_page_screenshot_report("ready");
    wait_for_parent(manager, "first seen");

    OWNED_GAME fresh(create_interactive_game(&add_game(GT_REGULAR, 6, 16)));
    ASSERT_NE(fresh, nullptr);
    show(manager, std::move(fresh), GAME_VIEW_OPTIONS);
    page = current_game_page(&manager);
    ASSERT_NE(page, nullptr);
    game_page_screenshot_report("pregame " + rect(page->frame));
    game_page_screenshot_report("pregame ready");
    wait_for_parent(manager, "second seen");
    game_page_screenshot_report("end");
}

TEST_F(GamePageWindow, ChildRunsTheGamePage)
{
    const char *path = std::getenv("KVRN_GAME_PAGE_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by GamePageScreenshot.AsTheUserSeesIt under Xvfb";
    game_page_screenshot_report_path = path;
    const std::string installed = home.path() + "/installed";
    fs::create_directories(installed + "/skins");
    fs::copy(source_data_folder() + "/skins/default", installed + "/skins/default",
             fs::copy_options::recursive);
    // A compiled skin left in the source folder may predate its styles or fonts.
    fs::remove(installed + "/skins/default/skin.bin");
    fs::remove(installed + "/skins/default/skin_bin.cfg");
    fs::create_directory_symlink(source_data_folder() + "/fonts", installed + "/fonts");
    FOLDER installed_folder;
    ASSERT_TRUE(installed_folder.set_from_existing_path(installed.c_str()));
    set_custom_folder_root("$MYAPPDATA", installed_folder);

    set_platform_backend(make_backend(BACKEND_KIND::SDL));
    SCREEN_MODE mode;
    mode.title = GAME_PAGE_SCREENSHOT_WINDOW_TITLE;
    mode.width = WINDOW_WIDTH;
    mode.height = WINDOW_HEIGHT;
    ASSERT_TRUE(create_main_window(mode));
    reset_toolkit_state();
    start_font_system();
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    message_wait_ms = 10;
    run();
    free_current_skin();
}

int number_of(const std::string &lines, const std::string &name)
{
    const RECT value = rect_of(lines, name);
    return value.x;
}

TEST(GamePageScreenshot, AsTheUserSeesIt)
{
    XVFB_DISPLAY server;
    if (!server.start(1280, 1024))
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    SCREENSHOT_REPORT game_page_screenshot_report("/tmp/kvrn_game_page_test_XXXXXX");
    ASSERT_TRUE(game_page_screenshot_report.made());
    const pid_t child = start_window_child(server.name(), "GamePageWindow.ChildRunsTheGamePage",
                                           {{"KVRN_GAME_PAGE_TEST_REPORT", game_page_screenshot_report.path()}});
    ASSERT_GE(child, 0);
    int left = -1, top = -1;
    const bool is_ready = game_page_screenshot_report.wait_for("ready") &&
                          server.window_origin(GAME_PAGE_SCREENSHOT_WINDOW_TITLE, &left, &top);
    const std::vector<uint32_t> in_game = game_page_screenshot_report.shot_when(is_ready, server);
    game_page_screenshot_report.tell("first seen");
    const std::vector<uint32_t> pre_game = game_page_screenshot_report.shot_when(
        is_ready && game_page_screenshot_report.wait_for("pregame ready"), server);
    game_page_screenshot_report.tell("second seen");
    const int status = game_page_screenshot_report.end_child(child);
    const std::string lines = game_page_screenshot_report.lines();
    ASSERT_TRUE(is_ready) << lines;
    ASSERT_FALSE(in_game.empty());
    ASSERT_FALSE(pre_game.empty());

    // The window as PPM files for a person to look at.
    if (const char *dump = std::getenv("KVRN_GAME_PAGE_SHOT_DUMP")) {
        const std::pair<std::string, const std::vector<uint32_t> *> shots[] = {
            {dump, &in_game}, {std::string(dump) + ".pregame.ppm", &pre_game}};
        for (const auto &[name, shot] : shots)
            save_window_ppm(*shot, server.width(), left, top, WINDOW_WIDTH, WINDOW_HEIGHT, name);
    }
    auto at = [&](const std::vector<uint32_t> &shot, int px, int py) {
        return shot[static_cast<size_t>(top + py) * server.width() + left + px] | 0xFF000000u;
    };
    auto pixels_unlike = [&](const std::vector<uint32_t> &shot, const RECT &r, uint32_t colour) {
        int count = 0;
        for (int py = r.y; py < r.y + r.height; ++py)
            for (int px = r.x; px < r.x + r.width; ++px)
                count += at(shot, px, py) != colour;
        return count;
    };

    EXPECT_NE(lines.find("tabs 8\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find(": ENGINE LEAGUE REGULAR SEASON GAME\n"), std::string::npos) << lines;
    const int lower = number_of(lines, "lower");
    ASSERT_GT(lower, 0);
    const RECT frame = rect_of(lines, "frame");
    EXPECT_EQ(frame.y + frame.height, WINDOW_HEIGHT - lower);
    // The title line in the accent colour with its capitals on it.
    EXPECT_EQ(at(in_game, 2, 2), ACCENT);
    EXPECT_GT(pixels_unlike(in_game, RECT{0, 0, 400, 20}, ACCENT), 100);
    // The bottom bar starts LOWER_AREA_HEIGHT above the bottom.
    EXPECT_EQ(at(in_game, 600, WINDOW_HEIGHT - lower), GAME_BAR);
    EXPECT_EQ(at(in_game, 600, WINDOW_HEIGHT - 1), GAME_BAR);
    EXPECT_NE(at(in_game, 600, WINDOW_HEIGHT - lower - 1), GAME_BAR);
    // Eight tabs side by side in the tab row, each with its caption.
    for (int i = 1; i <= 8; ++i) {
        const RECT tab = rect_of(lines, "tab" + std::to_string(i));
        SCOPED_TRACE(i);
        EXPECT_GT(tab.width, 0);
        EXPECT_GT(pixels_unlike(in_game, tab, at(in_game, tab.x + 1, tab.y + 1)), 20);
    }
    // "Configure Screen" and the scouting menu at the title line's right end,
    // above the tabs and right of the title's text, both lettered.
    const RECT configure = rect_of(lines, "configure"), scouting = rect_of(lines, "scouting");
    const RECT last_tab = rect_of(lines, "tab8");
    ASSERT_GT(configure.width, 0);
    ASSERT_GT(scouting.width, 0);
    EXPECT_EQ(configure.x + configure.width, WINDOW_WIDTH - 4);
    EXPECT_LT(scouting.x + scouting.width, configure.x);
    EXPECT_LE(configure.y + configure.height, last_tab.y);
    EXPECT_LE(scouting.y + scouting.height, last_tab.y);
    EXPECT_GT(scouting.x, 520) << "clear of the title's text";
    EXPECT_GT(pixels_unlike(in_game, configure, at(in_game, configure.x + 2, configure.y + 2)), 30);
    EXPECT_GT(pixels_unlike(in_game, scouting, at(in_game, scouting.x + 2, scouting.y + 2)), 30);

    // Before the start the frame fills the window: no bottom bar.
    const RECT pregame = rect_of(lines, "pregame");
    EXPECT_EQ(pregame.width, WINDOW_WIDTH);
    EXPECT_EQ(pregame.height, WINDOW_HEIGHT);
    EXPECT_NE(at(pre_game, 600, WINDOW_HEIGHT - 2), GAME_BAR);
    EXPECT_EQ(at(pre_game, 2, 2), ACCENT);
    (void)PANEL;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}   // namespace
