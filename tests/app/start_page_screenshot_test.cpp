// start_page_screenshot_test.cpp - the real program under Xvfb: its window
// shows the start screen (the skin's night sky over the grass, the light
// product name), and the end of the session closes it cleanly. Skipped where Xvfb or the X tools are
// missing.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "support/shared_x_server.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"

namespace {

const std::string START_PAGE_SCREENSHOT_PROGRAM = std::string(KVRN_TEST_BINARY_DIR) + "/../src/kvrn13";
const char *const START_PAGE_SCREENSHOT_WINDOW_TITLE = "Korvenfield Baseball";
// The start screen's background picture: a dark blue sky at the top, the
// grass at the bottom.
bool is_sky(uint32_t pixel)
{
    const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    return b > r + 0x10 && b >= g && r < 0x40;
}
bool is_grass(uint32_t pixel)
{
    const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    return g > r + 0x10 && g > b;
}

pid_t start_page_screenshot_start_program(const XVFB_DISPLAY &display)
{
    const pid_t child = fork();
    if (child != 0)
        return child;
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("KVRN_BACKEND", "sdl", 1);
    // The desktop libraries under SDL keep memory to the end.
    const char *sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string options = std::string(sanitizer ? sanitizer : "") + ":detect_leaks=0";
    setenv("ASAN_OPTIONS", options.c_str(), 1);
    char *argv[] = {const_cast<char *>(START_PAGE_SCREENSHOT_PROGRAM.c_str()), nullptr};
    execv(argv[0], argv);
    _exit(127);
}

// Returns as the child ends; after WINDOW_TEST_LIMIT it counts as hung.
int start_page_screenshot_wait_for_exit(pid_t child)
{
    for (const auto end = std::chrono::steady_clock::now() + WINDOW_TEST_LIMIT;
         std::chrono::steady_clock::now() < end;) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -2;
}

TEST_F(TestHomeFixture, StartPageShowsTheSkinBackgroundAndTheTitle)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "no Xvfb or X tools";
    const XVFB_DISPLAY &display = *shared_server;
    const pid_t child = start_page_screenshot_start_program(display);
    ASSERT_GT(child, 0);

    int left = 0, top = 0;
    bool is_shown = false;
    std::vector<uint32_t> pixels;
    // The window appears, then the first frame draws the page; the first
    // start copies the game data before it, slow in the sanitizer build.
    // Looks until then; the limit is for a program that hangs.
    for (const auto end = std::chrono::steady_clock::now() + WINDOW_TEST_LIMIT;
         !is_shown && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!display.window_origin(START_PAGE_SCREENSHOT_WINDOW_TITLE, &left, &top))
            continue;
        pixels = display.screenshot();
        is_shown = !pixels.empty() && is_sky(pixels[size_t(top + 60) * display.width() + left + 10]);
    }
    EXPECT_TRUE(is_shown) << "the pixel there: " << std::hex
                          << (pixels.empty() ? 0u : pixels[size_t(top + 60) * display.width() + left + 10]);
    if (is_shown) {
        // The product name's glyphs are light against the sky.
        int title_pixels = 0;
        for (int y = top; y < top + 40; ++y)
            for (int x = left; x < left + 248; ++x) {
                const uint32_t pixel = pixels[size_t(y) * display.width() + x];
                title_pixels += ((pixel >> 16) & 0xFF) > 0xC0 && ((pixel >> 8) & 0xFF) > 0xC0 && (pixel & 0xFF) > 0xC0;
            }
        EXPECT_GT(title_pixels, 50);
    }
    // The window manager is told the request's limits, not a fixed size.
    std::string hints;
    ASSERT_TRUE(capture_program_output({"/usr/bin/xprop", "-display", display.name(), "-name",
                                        START_PAGE_SCREENSHOT_WINDOW_TITLE, "WM_NORMAL_HINTS"},
                                       &hints));
    EXPECT_NE(hints.find("program specified minimum size: 1000 by 680"), std::string::npos) << hints;
    EXPECT_EQ(hints.find("maximum size: 1024 by 768"), std::string::npos) << hints;

    // A resize from outside: the page is laid out over the new size, so the
    // background's grass reaches the new corner.
    std::string ignored;
    if (is_shown && capture_program_output({"/usr/bin/env", "DISPLAY=" + display.name(),
                                            "/usr/bin/xdotool", "search", "--name", START_PAGE_SCREENSHOT_WINDOW_TITLE,
                                            "windowsize", "1200", "900"},
                                           &ignored)) {
        bool is_laid_out = false;
        for (const auto end = std::chrono::steady_clock::now() + WINDOW_TEST_LIMIT;
             !is_laid_out && std::chrono::steady_clock::now() < end;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            pixels = display.screenshot();
            is_laid_out = !pixels.empty() && is_grass(pixels[size_t(top + 890) * display.width() + left + 1190]);
        }
        EXPECT_TRUE(is_laid_out);
    }
    // The session's end asks for a forced quit: the program ends by itself.
    kill(child, SIGTERM);
    EXPECT_EQ(start_page_screenshot_wait_for_exit(child), 0);
}

} // namespace
