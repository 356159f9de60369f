// sdl_window_test.cpp - the real window under Xvfb: a screenshot of the X
// screen shows the screen image, and WM_DELETE_WINDOW ends the loop only
// through the close callback. Skipped where Xvfb or the X tools are missing.
#include "platform/main_window.h"

#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/image.h"
#include "support/file_contents.h"
#include "support/shared_x_server.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"

// Last: its macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>

namespace {

// Runs a window program in a child process and checks it from outside, through an X screenshot,
// xwininfo and a close message. The parent starts ChildRunsTheWindow with a report file named in
// its environment, and that file is the only way the child answers. The order matters: the child
// reports "ready" after some frames, the parent takes its picture and sends the close, and the
// child then runs a few more frames before it reports how its loop ended. The same steps serve the
// windowed and the full-screen test.
constexpr int WINDOW_WIDTH = 1024;
constexpr int WINDOW_HEIGHT = 768;
constexpr uint32_t BACKGROUND = 0xFF2060A0;
constexpr uint32_t BOX = 0xFFF0C020;   // at (100, 50) to (299, 149)
const char *const WINDOW_TITLE = "KVRN 13 window test";

// The few Xlib calls the test needs, found at run time so the tests link
// no X library.
bool send_delete_window(const std::string &display_name, unsigned long window)
{
    void *library = dlopen("libX11.so.6", RTLD_NOW);
    if (!library)
        return false;
    auto open_display = reinterpret_cast<Display *(*)(const char *)>(dlsym(library, "XOpenDisplay"));
    auto intern_atom = reinterpret_cast<Atom (*)(Display *, const char *, Bool)>(
        dlsym(library, "XInternAtom"));
    auto send_event = reinterpret_cast<Status (*)(Display *, Window, Bool, long, XEvent *)>(
        dlsym(library, "XSendEvent"));
    auto flush = reinterpret_cast<int (*)(Display *)>(dlsym(library, "XFlush"));
    auto close_display = reinterpret_cast<int (*)(Display *)>(dlsym(library, "XCloseDisplay"));
    bool is_sent = false;
    // A symbol that was not found is null, so no call is made unless all five are there.
    if (open_display && intern_atom && send_event && flush && close_display) {
        if (Display *display = open_display(display_name.c_str())) {
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = window;
            // A window manager's close request is a WM_PROTOCOLS client message with
            // WM_DELETE_WINDOW as its first data item. Atom numbers belong to the server, so they
            // are asked for by name.
            event.xclient.message_type = intern_atom(display, "WM_PROTOCOLS", False);
            event.xclient.format = 32;
            event.xclient.data.l[0] = static_cast<long>(intern_atom(display, "WM_DELETE_WINDOW", False));
            event.xclient.data.l[1] = CurrentTime;
            // With an empty event mask, X hands the event to the client that created the window. A
            // nonzero result says the request was formed, not that the window acted on it.
            is_sent = send_event(display, window, False, NoEventMask, &event) != 0;
            flush(display);
            close_display(display);
        }
    }
    // Only after the display is closed, as the function pointers point into this library.
    dlclose(library);
    return is_sent;
}

// The value after "label" in xwininfo's output.
std::string info_value(const std::string &info, const std::string &label)
{
    // For example, "Width: 1024" followed by a line end gives "1024" for the label "Width:". A
    // label that is not there gives an empty string.
    const size_t at = info.find(label);
    if (at == std::string::npos)
        return "";
    size_t start = at + label.size();
    while (start < info.size() && info[start] == ' ')
        ++start;
    // If the value runs to the end of the text, end is npos and substr takes all that is left.
    const size_t end = info.find_first_of(" \n", start);
    return info.substr(start, end - start);
}

// --- The window program, run as a child under the test's X server. ---

std::string report_path;
// Set by the close callback and read by run_frame, both in the child; the parent's copy stays
// false.
bool close_was_requested = false;
int frames_after_close = 0;

void report(const char *line)
{
    // The stream is a temporary, closed at the end of this statement, so the parent can read the
    // line at once.
    std::ofstream(report_path, std::ios::app) << line << "\n";
}

void draw_and_open(int, char **)
{
    SCREEN_MODE mode;
    mode.title = WINDOW_TITLE;
    mode.width = WINDOW_WIDTH;
    mode.height = WINDOW_HEIGHT;
    // The variable's presence alone selects full screen; its value is not read.
    mode.full_screen = std::getenv("KVRN_WINDOW_TEST_FULL_SCREEN") ? 1 : 0;
    if (!create_main_window(mode))
        return;
    IMAGE *screen = get_screen_image();
    screen->fill(BACKGROUND, true);
    screen->fill_rect(100, 50, 299, 149, BOX, false);
    present_frame(0);
    close_request_callback = [](int16_t) {
        report("close callback");
        close_was_requested = true;
        return false;   // the application decides, through its frame hook
    };
}

bool run_frame()
{
    static int frame = 0;
    static auto started = std::chrono::steady_clock::now();
    // Waits for the fifth frame, so earlier frames have already presented the small square that
    // the parent looks for.
    if (++frame == 5)
        report("ready");
    // A small change every frame: a present of a dirty rectangle only.
    get_screen_image()->fill_rect(600, 600, 601, 601, BOX, false);
    present_frame(0);
    // The first two frames after the close still go on and the third ends the loop, with the count
    // at 3.
    if (close_was_requested && ++frames_after_close > 2)
        return false;
    // Ends by itself only when the parent never asks it to close.
    return std::chrono::steady_clock::now() - started < WINDOW_TEST_LIMIT;
}

TEST(SdlWindow, ChildRunsTheWindow)
{
    const char *path = std::getenv("KVRN_WINDOW_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by the other SdlWindow tests under Xvfb";
    report_path = path;
    // The backend, the entry function and the frame hook are all set before platform_main, which
    // runs the loop and comes back once run_frame returns false.
    set_platform_backend(make_backend(BACKEND_KIND::SDL));
    ASSERT_FALSE(platform_backend()->is_headless());
    app_entry = draw_and_open;
    frame_idle_hook = run_frame;
    message_wait_ms = 20;
    char program[] = "window_test";
    char *arguments[] = {program, nullptr};
    platform_main(1, arguments);
    // Frames ran on after the close: the request alone did not end the loop.
    report(frames_after_close > 2 ? "loop ended after close"
                                  : close_was_requested ? "loop ended at the close"
                                                        : "loop ended without close");
}

// Where a pixel of the screen image shows on the X screen.
struct PLACEMENT {
    int left = 0;
    int top = 0;
    double scale = 1.0;
};

void run_window_under_xvfb(bool is_full_screen)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or Xvfb did not start";
    const XVFB_DISPLAY &server = *shared_server;

    // mkstemp replaces the X's to make a unique name and creates the file empty. The descriptor is
    // not needed, since the child opens the file by name.
    char report_template[] = "/tmp/kvrn_window_test_XXXXXX";
    const int report_fd = mkstemp(report_template);
    ASSERT_GE(report_fd, 0);
    close(report_fd);
    const std::string report_file = report_template;

    std::vector<std::pair<std::string, std::string>> environment = {
        {"KVRN_WINDOW_TEST_REPORT", report_file}};
    if (is_full_screen)
        environment.emplace_back("KVRN_WINDOW_TEST_FULL_SCREEN", "1");
    const pid_t child = start_window_child(server.name(), "SdlWindow.ChildRunsTheWindow", environment);
    ASSERT_GE(child, 0);

    // Looks for the text anywhere in the report, every 50 ms, and gives false once the limit has
    // passed.
    auto wait_for = [&](const std::string &line) {
        for (const auto end = std::chrono::steady_clock::now() + WINDOW_TEST_LIMIT;
             std::chrono::steady_clock::now() < end;) {
            if (file_text(report_file).find(line) != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));   // the pace of the looks
        }
        return false;
    };
    const bool is_ready = wait_for("ready");
    std::string info;
    bool has_info = false;
    std::vector<uint32_t> pixels;
    if (is_ready) {
        has_info = capture_program_output(
            {"/usr/bin/xwininfo", "-display", server.name(), "-name", WINDOW_TITLE}, &info);
        pixels = server.screenshot();
    }
    EXPECT_TRUE(is_ready) << file_text(report_file);
    ASSERT_TRUE(has_info);
    ASSERT_FALSE(pixels.empty()) << "no screenshot";
    PLACEMENT placement;
    if (is_full_screen) {
        // The desktop's size, the image scaled to its height and centred.
        EXPECT_EQ(info_value(info, "Width:"), "1920");
        EXPECT_EQ(info_value(info, "Height:"), "1080");
        // The scale is 1080 / 768 = 1.40625, which makes the image 1440 wide and leaves (1920 -
        // 1440) / 2 = 240 pixels on its left.
        placement.scale = 1080.0 / WINDOW_HEIGHT;
        placement.left = (1920 - static_cast<int>(WINDOW_WIDTH * placement.scale)) / 2;
    } else {
        EXPECT_EQ(info_value(info, "Width:"), std::to_string(WINDOW_WIDTH));
        EXPECT_EQ(info_value(info, "Height:"), std::to_string(WINDOW_HEIGHT));
        placement.left = std::atoi(info_value(info, "Absolute upper-left X:").c_str());
        placement.top = std::atoi(info_value(info, "Absolute upper-left Y:").c_str());
    }
    // The lookup below takes rows of 1920 pixels, so a screen of another size would be read
    // wrongly.
    ASSERT_EQ(pixels.size(), 1920u * 1080u);
    // Takes the middle of the image pixel, which keeps neighbours apart after scaling. In full
    // screen, x 299 falls on 240 + 421 = 661 and x 300 on 662, so the box's edge can be checked
    // exactly.
    auto screen_pixel = [&](int x, int y) {
        const int screen_x = placement.left + static_cast<int>((x + 0.5) * placement.scale);
        const int screen_y = placement.top + static_cast<int>((y + 0.5) * placement.scale);
        return pixels[static_cast<size_t>(screen_y) * 1920 + static_cast<size_t>(screen_x)];
    };
    EXPECT_EQ(screen_pixel(0, 0), BACKGROUND);
    EXPECT_EQ(screen_pixel(WINDOW_WIDTH - 1, WINDOW_HEIGHT - 1), BACKGROUND);
    EXPECT_EQ(screen_pixel(100, 50), BOX);
    EXPECT_EQ(screen_pixel(299, 149), BOX);
    EXPECT_EQ(screen_pixel(300, 149), BACKGROUND);
    EXPECT_EQ(screen_pixel(600, 600), BOX) << "a dirty rectangle presented later";
    if (is_full_screen) {
        // Image x -20 falls on 240 - 27 = 213, inside the bar on the left.
        EXPECT_EQ(screen_pixel(-20, 300), 0xFF000000u) << "black beside the scaled image";
    }

    // xwininfo prints the id in hex, and base 16 accepts its 0x prefix.
    const unsigned long window = std::strtoul(info_value(info, "Window id:").c_str(), nullptr, 16);
    EXPECT_TRUE(send_delete_window(server.name(), window));
    // The child's three closing lines all start with these words, so a wrong ending is also
    // noticed without waiting for the limit.
    const bool has_closed = wait_for("loop ended");
    int status = 0;
    // Without this, waitpid could block on a child that never ends.
    if (!has_closed)
        kill(child, SIGKILL);
    waitpid(child, &status, 0);
    const std::string lines = file_text(report_file);
    std::remove(report_file.c_str());
    // The whole report is compared, so a second close callback or an early end of the loop fails
    // here.
    EXPECT_EQ(lines, "ready\nclose callback\nloop ended after close\n");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(SdlWindow, WindowScreenshotAndDeleteWindow)
{
    run_window_under_xvfb(false);
}

TEST(SdlWindow, FullScreenScalesTheImage)
{
    run_window_under_xvfb(true);
}

} // namespace
