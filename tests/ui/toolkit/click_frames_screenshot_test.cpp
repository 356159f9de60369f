// click_frames_screenshot_test.cpp - under Xvfb, clicks that all reach the
// real window between two frames (a click on a button, one on a check box,
// then two more on the button) are each counted, as a quick hand's clicks
// must be. Skipped where Xvfb, xdotool or the X tools are missing.
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "platform/backend.h"
#include "platform/font.h"
#include "platform/main_window.h"
#include "support/screenshot_report.h"
#include "support/widget_fixture.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/page_base.h"

namespace {

// Runs as two processes that talk through a report file. The parent starts an X server and this
// same test program as a child, which opens a real window and reports where its button and check
// box are. The parent then clicks while the child draws no frame, and writes "sent". Only then
// does the child handle the waiting events and report its counts, which the parent compares.
constexpr int CLICK_WINDOW_WIDTH = 320, CLICK_WINDOW_HEIGHT = 200;
const char *const CLICK_WINDOW_TITLE = "KVRN 13 click frames test";
// Three for the button because the parent clicks it once before the check box and twice after. The
// parent's expected line spells out the same numbers.
constexpr int BUTTON_CLICKS_SENT = 3, BOX_CLICKS_SENT = 1;

std::string click_report_path;
int button_clicks = 0;
int box_toggles = 0;

void click_report(const std::string &line)
{
    // Opened and closed for the one line, so the text has reached the file when the function
    // returns and the other process can read it.
    std::ofstream(click_report_path, std::ios::app) << line << "\n";
}

int count_button_click(WM_SCREEN_OBJECT *, intptr_t, intptr_t)
{
    ++button_clicks;
    return PMC_HANDLED;
}

int count_box_toggle(WM_SCREEN_OBJECT *, intptr_t, intptr_t)
{
    ++box_toggles;
    return PMC_HANDLED;
}

// A page with one button and one check box, set far enough apart that their centres cannot be
// mixed up. Both use the page's own style.
class CLICK_PAGE : public WM_PAGE_BASE {
public:
    explicit CLICK_PAGE(PAGE_MANAGER *m) : WM_PAGE_BASE(m, AREA_CONTENT, 1)
    {
        make_plain_style(&style, 0xFF406080, 0xFFFFFFFF);
    }
    void create(PAGE_MANAGER *) override
    {
        button = new WM_BUTTON(0, count_button_click, 20, 20, 139, 59, &style, "Count");
        add_child(button, false);
        box = new WM_CHECK_BOX(0, count_box_toggle, 20, 100, &style, "Checked");
        add_child(box, false);
    }
    WM_STYLE_SET style;
    WM_BUTTON *button = nullptr;
    WM_CHECK_BOX *box = nullptr;
};

// Objects keep screen coordinates.
std::string centre_of(const WM_SCREEN_OBJECT *object)
{
    // Widget coordinates count from the window's corner; the parent adds the window's position on
    // the screen.
    return std::to_string(object->x + object->width / 2) + " " + std::to_string(object->y + object->height / 2);
}

TEST(ClickFramesScreenshot, ChildCountsTheClicks)
{
    const char *path = std::getenv("KVRN_CLICK_TEST_REPORT");
    // Without the variable this is an ordinary test run with no window to open, so it skips; the
    // parent sets it to the report's path.
    if (!path)
        GTEST_SKIP() << "run by ClickFramesScreenshot.EveryClickBetweenTwoFramesCounts under Xvfb";
    click_report_path = path;
    set_platform_backend(make_backend(BACKEND_KIND::SDL));
    SCREEN_MODE mode;
    mode.title = CLICK_WINDOW_TITLE;
    mode.width = CLICK_WINDOW_WIDTH;
    mode.height = CLICK_WINDOW_HEIGHT;
    ASSERT_TRUE(create_main_window(mode));
    reset_toolkit_state();
    start_font_system();
    message_wait_ms = 10;
    PAGE_MANAGER manager;
    manager.background_images[0].create(CLICK_WINDOW_WIDTH, CLICK_WINDOW_HEIGHT);
    manager.background_images[0].fill(0xFFE8E4D8, true);
    auto *page = new CLICK_PAGE(&manager);
    page->install(1);
    // A few frames with their messages let the window appear and the page settle before positions
    // are reported.
    for (int i = 0; i < 10; ++i) {
        manager.frame();
        pump_messages();
    }
    click_report("button " + centre_of(page->button));
    click_report("box " + centre_of(page->box->box_button()));
    // Written after the positions, because the parent reads them as soon as it sees this line.
    click_report("ready");
    // No frame while the parent clicks: every event waits in the queue.
    for (int i = 0; i < 600 && read_text_file(click_report_path).find("sent\n") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Stops as soon as the expected counts are reached. If clicks are lost, it gives up after 100
    // frames and the report shows the lower counts.
    for (int frame = 0; frame < 100 && (button_clicks < BUTTON_CLICKS_SENT || box_toggles < BOX_CLICKS_SENT);
         ++frame) {
        pump_messages();
        manager.frame();
    }
    click_report("clicks " + std::to_string(button_clicks) + " toggles " + std::to_string(box_toggles) + " checked "
                 + std::to_string(page->box->is_checked() ? 1 : 0));
    click_report("end");
}

TEST(ClickFramesScreenshot, EveryClickBetweenTwoFramesCounts)
{
    XVFB_DISPLAY server;
    if (access("/usr/bin/xdotool", X_OK) != 0 || !server.start(640, 480))
        GTEST_SKIP() << "Xvfb, xdotool, ImageMagick import or xwininfo missing, or no server";
    SCREENSHOT_REPORT report("/tmp/kvrn_click_test_XXXXXX");
    ASSERT_TRUE(report.made());
    const pid_t child = start_window_child(server.name(), "ClickFramesScreenshot.ChildCountsTheClicks",
                                           {{"KVRN_CLICK_TEST_REPORT", report.path()}});
    ASSERT_GE(child, 0);
    report.watch(child);
    int left = -1, top = -1;
    // The window is looked up only once the child is ready, since it need not exist before; &&
    // keeps that order.
    const bool is_ready = report.wait_for("ready") && server.window_origin(CLICK_WINDOW_TITLE, &left, &top);
    bool is_sent = false;
    if (is_ready) {
        const RECT button = rect_of(report.lines(), "button");   // x y: the centre
        const RECT box = rect_of(report.lines(), "box");
        // Clicks at a widget's centre in screen coordinates. --sync waits until the pointer has
        // arrived, so the click cannot land at the old place, and the delay of 1 ms keeps repeated
        // clicks within one gap between frames.
        auto click = [&](const RECT &at, int times) {
            std::string output;
            return capture_program_output({"/usr/bin/env", "DISPLAY=" + server.name(), "/usr/bin/xdotool",
                                           "mousemove", "--sync", std::to_string(left + at.x),
                                           std::to_string(top + at.y), "click", "--repeat", std::to_string(times),
                                           "--delay", "1", "1"},
                                          &output);
        };
        // The check box click between the button clicks shows that different targets are kept
        // apart; the chain stops at the first command that fails.
        is_sent = click(button, 1) && click(box, 1) && click(button, 2);
    }
    // Told even when the clicks failed, or the child would wait out its 600 * 50 ms, which is 30
    // seconds.
    report.tell("sent");
    const int status = report.end_child();
    const std::string lines = report.lines();
    // The checks come after the child has ended, so a failure here cannot leave it running, and
    // they print its whole report.
    ASSERT_TRUE(is_ready) << lines;
    ASSERT_TRUE(is_sent) << lines;
    EXPECT_NE(lines.find("clicks 3 toggles 1 checked 1\n"), std::string::npos) << lines;
    // The child's own assertions count too: it must have ended normally with exit code 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}  // namespace
