// transition_screenshot_test.cpp - under Xvfb, screenshots of the real
// window taken halfway through a long cross-fade and a long slide show the
// blend and the two pages side by side. Skipped where Xvfb or the X tools
// are missing.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/main_window.h"
#include "support/shared_x_server.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/toolkit/page_base.h"

namespace {

// Runs one test program in two roles to photograph page transitions in a real window.
// HalfwayPictures starts ChildRunsTransitions as a separate process on the shared X server, and
// the child shows one page after another while writing its progress to a report file. The parent
// polls that file to learn when a transition starts and ends, and takes screenshots in between.
// The two sides share only the report lines, the window title and the constants here, so a change
// to one side's wording must be made on the other.
constexpr int WINDOW_WIDTH = 320, WINDOW_HEIGHT = 240;
constexpr uint32_t FIRST_COLOUR = 0xFFC00000;
constexpr uint32_t SECOND_COLOUR = 0xFF0000C0;
constexpr int TRANSITION_MS = 2400;
const char *const WINDOW_TITLE = "KVRN 13 transition test";

std::string report_path;

// The stream is opened for appending and closed again for each line, so the line is in the file
// for the other process as soon as this returns.
void report(const std::string &line)
{
    std::ofstream(report_path, std::ios::app) << line << "\n";
}

// A page of one flat colour that can ask the manager for a transition through next_code.
class COLOUR_PAGE : public WM_PAGE_BASE {
public:
    COLOUR_PAGE(PAGE_MANAGER *m, int32_t id, uint32_t colour)
        : WM_PAGE_BASE(m, AREA_CONTENT, id), fill(colour)
    {
    }
    void create(PAGE_MANAGER *) override
    {
        auto *box = new PLAIN_BOX(fill);
        box->width = static_cast<int16_t>(area_width());
        box->height = static_cast<int16_t>(area_height());
        add_child(box, false);
    }
    int monitor() override
    {
        // The code is handed out once and then reset, so a later frame does not ask for the same
        // transition again.
        const int code = next_code;
        next_code = PMC_NOTHING;
        return code;
    }
    int next_code = PMC_NOTHING;

private:
    class PLAIN_BOX : public WM_SCREEN_OBJECT {
    public:
        explicit PLAIN_BOX(uint32_t colour) : fill(colour) {}
        void draw() override
        {
            // fill_rect takes the last column and row as part of the rectangle, hence the -1.
            wm_toolkit.target_image->fill_rect(x, y, static_cast<int16_t>(x + width - 1),
                                               static_cast<int16_t>(y + height - 1), fill, false);
        }
        uint32_t fill;
    };
    uint32_t fill;
};

TEST(TransitionScreenshot, ChildRunsTransitions)
{
    // Without the variable this is an ordinary test run and there is no parent to report to, so
    // the test is skipped.
    const char *path = std::getenv("KVRN_TRANSITION_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by TransitionScreenshot.HalfwayPictures under Xvfb";
    report_path = path;
    set_platform_backend(make_backend(BACKEND_KIND::SDL));
    SCREEN_MODE mode;
    mode.title = WINDOW_TITLE;
    mode.width = WINDOW_WIDTH;
    mode.height = WINDOW_HEIGHT;
    ASSERT_TRUE(create_main_window(mode));
    reset_toolkit_state();
    message_wait_ms = 10;
    PAGE_MANAGER manager;
    manager.transition_time_ms = TRANSITION_MS;
    auto *shown = new COLOUR_PAGE(&manager, 1, FIRST_COLOUR);
    shown->install(1);
    // Gives the first page several frames and message rounds to reach the window before the parent
    // looks for it.
    for (int i = 0; i < 10; ++i) {
        manager.frame();
        pump_messages();
    }
    report("ready");
    uint32_t next_colour = SECOND_COLOUR;
    // The codes appear as numbers in the report. The parent waits for "start 11" and "start 19",
    // so these two constants must keep those values.
    for (int code : {PMC_CROSS_FADE, PMC_SLIDE_FIRST + 1}) {
        auto *next = new COLOUR_PAGE(&manager, 2 + code, next_colour);
        next->install(1);
        shown->next_code = code;
        report("start " + std::to_string(code));
        // The two reports bracket this single call, and the parent takes its pictures while it
        // runs.
        manager.frame();
        report("done " + std::to_string(code));
        for (int i = 0; i < 20; ++i) {
            pump_messages();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        shown = next;
        // The colours alternate: the fade goes from the first to the second, the slide from the
        // second back to the first.
        next_colour = next_colour == SECOND_COLOUR ? FIRST_COLOUR : SECOND_COLOUR;
    }
    report("end");
}

int channel(uint32_t colour, int shift)
{
    return static_cast<int>((colour >> shift) & 0xFF);
}

TEST(TransitionScreenshot, HalfwayPictures)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    char report_template[] = "/tmp/kvrn_transition_test_XXXXXX";
    // mkstemp creates the file and leaves it open. Only the unique name is needed, so the
    // descriptor is closed and both processes open the file by name.
    const int report_fd = mkstemp(report_template);
    ASSERT_GE(report_fd, 0);
    close(report_fd);
    const std::string report_file = report_template;

    const pid_t child =
        start_window_child(server.name(), "TransitionScreenshot.ChildRunsTransitions",
                           {{"KVRN_TRANSITION_TEST_REPORT", report_file}});
    ASSERT_GE(child, 0);
    auto wait_for = [&](const std::string &line) {
        for (const auto end = std::chrono::steady_clock::now() + WINDOW_TEST_LIMIT;
             std::chrono::steady_clock::now() < end;) {
            // The newline in the search keeps a half-written line from matching.
            if (read_text_file(report_file).find(line + "\n") != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));   // the pace of the looks
        }
        return false;
    };
    // Screen position of the window, filled in by window_origin. The at() helper adds it to each
    // coordinate, so at() must not be used before that call has succeeded.
    int left = -1, top = -1;
    auto at = [&](const std::vector<uint32_t> &shot, int px, int py) {
        return shot[static_cast<size_t>(top + py) * server.width() + left + px];
    };
    // Shots from the transition's start until one shows it halfway, or the
    // child says it is done: on a busy machine a shot may take longer than
    // the whole transition, so no set wait can aim at its middle.
    auto shot_during = [&](const std::string &done, const std::function<bool(const std::vector<uint32_t> &)> &halfway) {
        std::vector<uint32_t> shot;
        const auto end = std::chrono::steady_clock::now() + WINDOW_TEST_LIMIT;
        // Takes at least one picture even if the transition is already done. The last one is
        // returned though it may not be halfway, and the checks at the end then decide.
        do {
            shot = server.screenshot();
            if (!shot.empty() && halfway(shot))
                return shot;
        } while (read_text_file(report_file).find(done + "\n") == std::string::npos
                 && std::chrono::steady_clock::now() < end);
        return shot;
    };
    // A pure page has 0xC0 in one of the two channels and 0 in the other, both outside the limits.
    // An even mix has about 0x60 in each.
    auto is_mixed = [&](uint32_t colour) {
        return channel(colour, 16) > 0x18 && channel(colour, 16) < 0xA8 && channel(colour, 0) > 0x18
               && channel(colour, 0) < 0xA8;
    };
    // Counts the pixels of the second colour from the left of a row, which is the x position where
    // the other page begins.
    auto edge_of = [&](const std::vector<uint32_t> &shot, int row) {
        int edge = 0;
        while (edge < WINDOW_WIDTH && at(shot, edge, row) == SECOND_COLOUR)
            ++edge;
        return edge;
    };
    const int row = WINDOW_HEIGHT / 2;
    std::vector<uint32_t> fade, slide;
    // The title is looked up only after "ready", when the child has created its window.
    const bool is_ready = wait_for("ready") && server.window_origin(WINDOW_TITLE, &left, &top);
    if (is_ready && wait_for("start 11"))
        fade = shot_during("done 11", [&](const std::vector<uint32_t> &shot) {
            return is_mixed(at(shot, WINDOW_WIDTH / 2, WINDOW_HEIGHT / 2));
        });
    if (is_ready && wait_for("start 19"))
        slide = shot_during("done 19", [&](const std::vector<uint32_t> &shot) {
            const int edge = edge_of(shot, row);
            // For a width of 320 the edge must lie between 40 and 280, both excluded.
            return edge > WINDOW_WIDTH / 8 && edge < WINDOW_WIDTH * 7 / 8;
        });
    const bool has_ended = wait_for("end");
    // A child that never reached its end could keep waitpid waiting for ever.
    if (!has_ended)
        kill(child, SIGKILL);
    int status = 0;
    // The child is collected and its report read and removed before the first ASSERT, which would
    // leave the function early.
    waitpid(child, &status, 0);
    const std::string lines = read_text_file(report_file);
    std::remove(report_file.c_str());
    ASSERT_TRUE(is_ready) << lines;
    ASSERT_FALSE(fade.empty());
    ASSERT_FALSE(slide.empty());
    EXPECT_TRUE(has_ended) << lines;

    // Halfway through the fade: neither page, but a mix of both.
    const uint32_t mixed = at(fade, WINDOW_WIDTH / 2, WINDOW_HEIGHT / 2);
    EXPECT_TRUE(is_mixed(mixed)) << std::hex << mixed;
    // Halfway through the slide: the second page still on the left, the
    // first coming in from the right, the edge somewhere in the middle.
    EXPECT_EQ(at(slide, 2, row), SECOND_COLOUR);
    EXPECT_EQ(at(slide, WINDOW_WIDTH - 3, row), FIRST_COLOUR);
    const int edge = edge_of(slide, row);
    EXPECT_GT(edge, WINDOW_WIDTH / 8);
    EXPECT_LT(edge, WINDOW_WIDTH * 7 / 8);
    // A failed check in the child gives a non-zero exit status, so this carries its result into
    // the parent's.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
