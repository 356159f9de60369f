// http_wait_screenshot_test.cpp - under Xvfb, the real window at 1024 x 768
// while the league server takes its time over a login: the progress
// dialog shows what is awaited and its "Cancel". The picture is written
// beside the test program as http_wait_progress.png. Skipped where Xvfb or
// the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "online/http/http_progress.h"
#include "online/server/online_endpoint.h"
#include "online/server/online_league_interface.h"
#include "platform/backend.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/main_window.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/progress_dialog.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"

#include "support/hostile_http_server.h"
#include "support/screen_tree_report.h"

namespace fs = std::filesystem;

namespace {

constexpr int WINDOW_WIDTH = 1024, WINDOW_HEIGHT = 768;
const char *const WINDOW_TITLE = "KVRN 13 league server wait test";
// The dialog has shown this long before the picture is asked for.
constexpr auto SHOWN_FOR = std::chrono::milliseconds(800);

std::string report_path;

void report(const std::string &line)
{
    std::ofstream(report_path, std::ios::app) << line << "\n";
}

WM_BUTTON *cancel_button(KVRN_PROGRESS_BAR_DIALOG *dialog)
{
    for (LLIST_NODE *node = dialog->content()->child_list().first; node; node = node->next) {
        auto *button = dynamic_cast<WM_BUTTON *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
        if (button && button->visible && std::string(button->get_caption()) == "Cancel")
            return button;
    }
    return nullptr;
}

// The wait's pump steps: once the dialog has shown a while, its place is
// told and the picture waited for, the window kept drawn meanwhile.
void pump_and_report()
{
    static std::chrono::steady_clock::time_point opened{};
    static bool reported = false;
    pump_messages();
    KVRN_PROGRESS_BAR_DIALOG *dialog = get_progress_bar_dialog();
    if (!dialog || reported)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (opened == std::chrono::steady_clock::time_point{})
        opened = now;
    if (now - opened < SHOWN_FOR)
        return;
    reported = true;
    refresh_progress_bar_dialog_now();
    report(object_rect_line("dialog", dialog));
    if (WM_BUTTON *button = cancel_button(dialog))
        report(object_rect_line("cancel", button));
    report("wait ready");
    wait_for_parent_line(report_path, "wait seen", [] {
        pump_messages();
        refresh_progress_bar_dialog_now();
    });
}

TEST(HttpWaitScreenshot, ChildRunsASlowLogin)
{
    const char *path = std::getenv("KVRN_HTTP_WAIT_REPORT");
    const char *host = std::getenv("KVRN_HTTP_WAIT_SERVER");
    if (!path || !host)
        GTEST_SKIP() << "run by HttpWaitScreenshot.TheWaitAsTheUserSeesIt under Xvfb";
    report_path = path;
    TEST_HOME home;
    ASSERT_TRUE(open_skinned_window(home, WINDOW_TITLE, WINDOW_WIDTH, WINDOW_HEIGHT));
    install_game_progress_dialog();
    message_wait_ms = 10;
    {
        PAGE_MANAGER manager;
        for (int i = 0; i < 5; ++i) {
            manager.frame();
            pump_messages();
        }
        HTTP_TRANSFER_HOOKS hooks;
        hooks.pump_step = pump_and_report;
        set_http_transfer_hooks(hooks);
        set_online_endpoint({host, "/zeft/slow/4000/index.php", false});
        auto interface = std::make_unique<ONLINE_LEAGUE_INTERFACE>();
        const bool is_in = interface->login("jim", "secret");
        report(std::string("login ") + (is_in ? "in" : "out") + " " + interface->reply_text.c_str());
        interface.reset();
        set_online_endpoint({});
        reset_http_transfer_hooks();
    }
    report("end");
    free_current_skin();
}

TEST(HttpWaitScreenshot, TheWaitAsTheUserSeesIt)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    HOSTILE_HTTP_SERVER league_server;
    ASSERT_TRUE(league_server.is_running());
    SCREENSHOT_REPORT report("/tmp/kvrn_http_wait_test_XXXXXX");
    ASSERT_TRUE(report.made());
    const pid_t child = start_window_child(server.name(), "HttpWaitScreenshot.ChildRunsASlowLogin",
                                           {{"KVRN_HTTP_WAIT_REPORT", report.path()},
                                            {"KVRN_HTTP_WAIT_SERVER", league_server.host()}});
    ASSERT_GE(child, 0);
    report.watch(child);
    int left = -1, top = -1;
    const std::vector<uint32_t> shot =
        report.shot_when(report.wait_for("wait ready") && server.window_origin(WINDOW_TITLE, &left, &top), server);
    report.tell("wait seen");
    const int status = report.end_child();
    const std::string lines = report.lines();
    ASSERT_FALSE(shot.empty()) << lines;
    IMAGE picture;
    crop_window(shot, server.width(), left, top, WINDOW_WIDTH, WINDOW_HEIGHT, &picture);
    EXPECT_TRUE(picture.save_png_file(FOLDER(KVRN_TEST_BINARY_DIR), "http_wait_progress.png"));

    // The dialog stands centred on the window, its "Cancel" inside it with
    // a caption drawn darker than the button's face.
    const RECT dialog = rect_of(lines, "dialog"), cancel = rect_of(lines, "cancel");
    EXPECT_EQ(dialog.x, (WINDOW_WIDTH - dialog.width) / 2) << lines;
    EXPECT_EQ(dialog.y, (WINDOW_HEIGHT - dialog.height) / 2) << lines;
    ASSERT_GT(cancel.width, 0) << lines;
    EXPECT_GE(cancel.x, dialog.x);
    EXPECT_LE(cancel.x + cancel.width, dialog.x + dialog.width);
    int dark = 0;
    for (int py = cancel.y; py < cancel.y + cancel.height; ++py)
        for (int px = cancel.x; px < cancel.x + cancel.width; ++px) {
            const uint32_t p = *picture.pixel_address(px, py);
            dark += ((p >> 16) & 0xFF) < 0x80 && ((p >> 8) & 0xFF) < 0x80 && (p & 0xFF) < 0x80;
        }
    EXPECT_GT(dark, 20) << "the caption of Cancel";
    // Nothing of the dialog outside it: the window's corner is the page's.
    EXPECT_NE(*picture.pixel_address(dialog.x + dialog.width / 2, dialog.y + dialog.height / 2),
              *picture.pixel_address(2, WINDOW_HEIGHT - 3));
    EXPECT_NE(lines.find("login in"), std::string::npos) << lines;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}   // namespace
