// screenshot_check_test.cpp - the screenshot check finds a widget of the
// child's tree by skin name and text, for its own picture only, and counts
// it shown only inside the window and drawn there; a failure says why.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "support/screenshot_report.h"

namespace {

// Builds a small fake X screen and a fake child's report, so the screenshot check can be tested
// without a window or an X server. The pixels, the window's place on the screen, the report and a
// picture name go into a SCREENSHOT_CHECK, which keeps that picture's widgets and answers whether
// one is shown. Widget positions in the report count from the window's corner, not the screen's.
constexpr int CHECK_SCREEN_WIDTH = 40, CHECK_SCREEN_HEIGHT = 30;
// The window covers x 5 to 24 and y 4 to 18, leaving screen on all sides, so a mistaken offset
// reads the wrong pixels.
constexpr int CHECK_LEFT = 5, CHECK_TOP = 4, CHECK_WINDOW_WIDTH = 20, CHECK_WINDOW_HEIGHT = 15;
constexpr uint32_t CHECK_PAPER = 0xFFEEEEEE, CHECK_INK = 0xFF202020;

// The X screen in paper, with one stroke of ink inside the window at x,y.
std::vector<uint32_t> check_screen_with_ink_at(int x, int y)
{
    std::vector<uint32_t> screen(static_cast<size_t>(CHECK_SCREEN_WIDTH) * CHECK_SCREEN_HEIGHT, CHECK_PAPER);
    // Takes window coordinates: ink at 3,3 lands on screen pixel 8,7, which is index 7 * 40 + 8 =
    // 288.
    screen[static_cast<size_t>(CHECK_TOP + y) * CHECK_SCREEN_WIDTH + CHECK_LEFT + x] = CHECK_INK;
    return screen;
}

// Each widget line gives the picture, skin name, left, top, width, height and then the text, which
// may hold spaces or be empty. The button reaches x 16 + 6 = 22 in a window 20 wide. The lines
// "ready" and "first seen" are not widgets and must be passed over.
const std::string CHECK_REPORT = "ready\n"
                           "widget first label 2 2 6 4 Hello there\n"   // drawn: the ink is inside
                           "widget first label 10 2 6 4 Blank\n"        // paper only
                           "widget first button 16 10 6 4 Off\n"        // past the window's right edge
                           "widget first - 0 0 20 15 \n"
                           "widget second label 10 2 6 4 Later\n"       // another picture's tree
                           "first seen\n";

TEST(ScreenshotCheck, FindsDrawnWidgetsOfItsPictureByNameAndText)
{
    const SCREENSHOT_CHECK check(check_screen_with_ink_at(3, 3), CHECK_SCREEN_WIDTH, CHECK_LEFT, CHECK_TOP, CHECK_WINDOW_WIDTH, CHECK_WINDOW_HEIGHT,
                                 CHECK_REPORT, "first");
    // Four widgets belong to "first"; the one of "second" must not be counted.
    ASSERT_EQ(check.tree().size(), 4u);
    EXPECT_EQ(check.tree()[0].text, "Hello there");
    EXPECT_EQ(check.at(3, 3), CHECK_INK);
    // The text must match whole, so "Hello" does not find "Hello there". With an empty text, one
    // drawn label is enough, even though another label is blank.
    const struct {
        const char *skin_name, *text;
        bool shown;
        const char *why;
    } cases[] = {
        {"label", "Hello there", true, ""},
        {"", "Hello there", true, ""},   // any skin name
        {"label", "", true, ""},         // any text
        {"label", "Hello", false, "no shown widget \"label\" with the text \"Hello\""},
        {"label", "Blank", false, "blank on the picture"},
        {"button", "Off", false, "outside the window"},
        {"label", "Later", false, "the tree holds:\n  label 2,2 6x4 Hello there"},
        {"heading", "", false, "no shown widget \"heading\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.skin_name) + " / " + c.text);
        const testing::AssertionResult result = check.shows(c.skin_name, c.text);
        EXPECT_EQ(static_cast<bool>(result), c.shown);
        // An empty reason is found in any message, so the shown cases pass this line as well.
        EXPECT_NE(std::string(result.message()).find(c.why), std::string::npos) << result.message();
    }
}

TEST(ScreenshotCheck, WithoutAPictureNothingIsShownOrSaved)
{
    // The pixels are empty but the report still lists the widgets, so the refusal comes from the
    // absent picture alone.
    const SCREENSHOT_CHECK check({}, CHECK_SCREEN_WIDTH, CHECK_LEFT, CHECK_TOP, CHECK_WINDOW_WIDTH, CHECK_WINDOW_HEIGHT, CHECK_REPORT, "first");
    const testing::AssertionResult result = check.shows("label", "Hello there");
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("no picture of the window"), std::string::npos);
    EXPECT_EQ(check.save("nothing"), "");
}

TEST(ScreenshotCheck, SavesTheWindowBesideTheTestsOutput)
{
    // Ink in the window's very corner shows that the saved image is cut exactly at the window's
    // left and top.
    const SCREENSHOT_CHECK check(check_screen_with_ink_at(0, 0), CHECK_SCREEN_WIDTH, CHECK_LEFT, CHECK_TOP, CHECK_WINDOW_WIDTH, CHECK_WINDOW_HEIGHT,
                                 CHECK_REPORT, "first");
    const std::string path = check.save("window");
    EXPECT_EQ(path, std::string(KVRN_TEST_BINARY_DIR) + "/ScreenshotCheck.SavesTheWindowBesideTheTestsOutput.window.png");
    IMAGE saved;
    ASSERT_TRUE(saved.load_file(FOLDER(KVRN_TEST_BINARY_DIR),
                                "ScreenshotCheck.SavesTheWindowBesideTheTestsOutput.window.png"));
    EXPECT_EQ(saved.width, CHECK_WINDOW_WIDTH);
    EXPECT_EQ(saved.height, CHECK_WINDOW_HEIGHT);
    // Alpha is forced to opaque so that only the colour is compared.
    EXPECT_EQ(*saved.pixel_address(0, 0) | 0xFF000000u, CHECK_INK);
    std::remove(path.c_str());
}

}  // namespace
