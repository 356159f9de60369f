// widgets_screenshot_test.cpp - under Xvfb, the real window at 1024 x 768
// shows a test page with a profile box of eight rows (title, graded and
// greyed entries, a link, a button and a picture), a slider at 3 on -10 to
// 10 beside a disabled one, and three charts: money, ratios and pairs.
// Skipped where Xvfb or the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "panels/widgets/graph_panel.h"
#include "panels/widgets/panel_slider.h"
#include "panels/widgets/profile_grid.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/scrollbar.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

constexpr int WIDGETS_SCREENSHOT_WINDOW_WIDTH = 1024, WIDGETS_SCREENSHOT_WINDOW_HEIGHT = 768;
// The parent finds the child's window by this title, so both sides have to use the same one.
const char *const WIDGETS_SCREENSHOT_WINDOW_TITLE = "KVRN 13 widgets test";
constexpr uint32_t GREEN_BAR = 0xFF008800, RED_BAR = 0xFF880000, DEFAULT_BAR = 0xFF445577;

std::string widgets_screenshot_report_path;

// The stream is a temporary: it opens, appends and closes within the statement, so the line is in
// the file when the call returns and the parent can read it.
void widgets_screenshot_report(const std::string &line)
{
    std::ofstream(widgets_screenshot_report_path, std::ios::app) << line << "\n";
}

// The order x, y, width, height is the one the parent reads back with rect_of; the rows and the
// knob are reported in the same form.
std::string widgets_screenshot_rect(const WM_SCREEN_OBJECT *object)
{
    std::ostringstream text;
    text << object->x << " " << object->y << " " << object->width << " " << object->height;
    return text.str();
}

// entries owns the data and list holds plain pointers to it. Because the vector stores
// unique_ptrs, its growth moves those and not the entries, so addresses already in list stay
// valid.
struct CHART {
    std::vector<std::unique_ptr<GRAPH_ENTRY>> entries;
    PTRARRAY list;
    void add(const char *label, double ratio, int64_t amount)
    {
        entries.push_back(std::make_unique<GRAPH_ENTRY>());
        entries.back()->label = label;
        entries.back()->ratio = ratio;
        entries.back()->amount = amount;
        list.add(entries.back().get());
    }
};

class WIDGETS_PAGE : public WM_PAGE_BASE {
public:
    explicit WIDGETS_PAGE(PAGE_MANAGER *m) : WM_PAGE_BASE(m, AREA_CONTENT, 1) {}
    void create(PAGE_MANAGER *) override
    {
        add_child(new WM_SCRIPT(get_style_set(nullptr, "WHITE_BACKGROUND"), 0, 0, area_width() - 1,
                                area_height() - 1, ""),
                  true);
        profile = new KVRN_PROFILE_PANEL_GRID(10, 10, 409, 185, 8, "Alan Abbott", 110);
        add_child(profile, true);
        profile->add_entry(1, "Age", "31", 0);
        profile->add_entry(2, "Contact", "Excellent", 0x2);
        profile->add_entry(3, "Power", "Poor", 0x21);
        profile->add_entry(4, "Injury", "None", 0x1);
        profile->add_link_entry(5, "Team", "Hawks", -1004, 1);
        profile->add_button_entry(6, "Release", 1);
        profile->add_entry(7, "Salary", "$1,250,000", 0x80);
        IMAGE face;
        // The picture is taller than the whole box of 176, so it has to be scaled, and of one
        // colour, so that a pixel from its middle still has that colour afterwards.
        face.create(90, 240);
        face.fill_rect(0, 0, 89, 239, 0xFF8899AA, false);
        profile->set_picture(&face);

        slider = new PANEL_SLIDER(&setting, -10, 10, true);
        slider->move_to(440, 40);
        add_child(slider, true);
        disabled = new PANEL_SLIDER(&disabled_setting, -10, 10, false);
        disabled->move_to(720, 40);
        add_child(disabled, true);

        money.add("2026", 0, 1234);
        money.add("2025", 0, 800);
        ratios.add("2026", 0.450, 0);
        ratios.add("2025", 0.620, 0);
        // The count is read before add appends, so the four calls see sizes 0 to 3 and give 90,
        // 70, 90, 70: both seasons get a pair of 90 and 70.
        for (const char *season : {"2026", "2026", "2025", "2025"})
            pairs.add(season, 0, pairs.entries.size() % 2 ? 70 : 90);
        // The two flags after the list choose the kind of chart: the first is set for money, the
        // second for pairs, neither for ratios.
        money_graph = new GRAPH_PANEL(nullptr, 0, 10, 220, 329, 519, &money.list, true, false, 0, VOND_STRING("Budget"));
        ratio_graph = new GRAPH_PANEL(nullptr, 0, 345, 220, 664, 519, &ratios.list, false, false, 0,
                                      VOND_STRING("Record"));
        pair_graph = new GRAPH_PANEL(nullptr, 0, 680, 220, 999, 519, &pairs.list, false, true, 0,
                                     VOND_STRING("Attendance"));
        for (GRAPH_PANEL *graph : {money_graph, ratio_graph, pair_graph})
            add_child(graph, true);
    }
    int32_t setting = 3, disabled_setting = -4;
    CHART money, ratios, pairs;
    KVRN_PROFILE_PANEL_GRID *profile = nullptr;
    PANEL_SLIDER *slider = nullptr, *disabled = nullptr;
    GRAPH_PANEL *money_graph = nullptr, *ratio_graph = nullptr, *pair_graph = nullptr;
};

void run_widgets_page();

TEST(WidgetsScreenshot, ChildShowsThePage)
{
    // The variable is set by PageAsTheUserSeesIt for the process it starts, so in an ordinary run
    // this test skips itself.
    const char *path = std::getenv("KVRN_WIDGETS_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by WidgetsScreenshot.PageAsTheUserSeesIt under Xvfb";
    widgets_screenshot_report_path = path;
    TEST_HOME home;
    ASSERT_TRUE(open_skinned_window(home, WIDGETS_SCREENSHOT_WINDOW_TITLE, WIDGETS_SCREENSHOT_WINDOW_WIDTH,
                                    WIDGETS_SCREENSHOT_WINDOW_HEIGHT));
    message_wait_ms = 10;
    run_widgets_page();
    // The page manager is a local of run_widgets_page and is gone by now, so the skin is freed
    // after it.
    free_current_skin();
}

void run_widgets_page()
{
    PAGE_MANAGER manager;
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            manager.frame();
            pump_messages();
        }
    };
    auto *page = new WIDGETS_PAGE(&manager);
    page->install(1);
    frames(10);
    for (int row = 0; row < 8; ++row) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        page->profile->grid->get_cell_rectangle(0, row, &x1, &y1, &x2, &y2);
        widgets_screenshot_report("row" + std::to_string(row) + " " + std::to_string(x1) + " " + std::to_string(y1) +
                                  " " + std::to_string(x2 - x1 + 1) + " " + std::to_string(y2 - y1 + 1));
    }
    widgets_screenshot_report("picture " + widgets_screenshot_rect(page->profile->picture));
    // The bar lies on its side, so the knob's start along it is added to x and the knob's length
    // stands as the width.
    widgets_screenshot_report(
        "knob " + std::to_string(page->slider->scroll_bar->x + page->slider->scroll_bar->slider_top()) + " " +
        std::to_string(page->slider->scroll_bar->y) + " " + std::to_string(page->slider->scroll_bar->slider_length) +
        " " + std::to_string(page->slider->scroll_bar->height));
    widgets_screenshot_report("bar " + widgets_screenshot_rect(page->slider->scroll_bar));
    // Three lines share the key "plot", and the parent tells them apart by their order: money,
    // ratios, pairs.
    for (GRAPH_PANEL *graph : {page->money_graph, page->ratio_graph, page->pair_graph})
        widgets_screenshot_report("plot " + widgets_screenshot_rect(graph->get_plot()) + " max " +
                                  std::to_string(graph->get_axis_maximum()));
    // This goes out after the measurements, since the parent takes it as leave to shoot the window
    // and then reads them.
    widgets_screenshot_report("ready");
    // Frames go on while the child waits, so the window keeps being drawn and handling messages
    // until the parent has its picture.
    wait_for_parent_line(widgets_screenshot_report_path, "seen", [&] { frames(1); });
    widgets_screenshot_report("end");
}

TEST(WidgetsScreenshot, PageAsTheUserSeesIt)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    SCREENSHOT_REPORT widgets_screenshot_report("/tmp/kvrn_widgets_test_XXXXXX");
    ASSERT_TRUE(widgets_screenshot_report.made());
    const pid_t child = start_window_child(server.name(), "WidgetsScreenshot.ChildShowsThePage",
                                           {{"KVRN_WIDGETS_TEST_REPORT", widgets_screenshot_report.path()}});
    ASSERT_GE(child, 0);
    widgets_screenshot_report.watch(child);
    int left = -1, top = -1;
    // The && keeps the window from being looked up before the child is ready; if that never
    // happens, left and top stay -1.
    const bool is_ready = widgets_screenshot_report.wait_for("ready") &&
                          server.window_origin(WIDGETS_SCREENSHOT_WINDOW_TITLE, &left, &top);
    std::vector<uint32_t> shot;
    if (is_ready)
        shot = widgets_screenshot_report.shot_when(true, server);
    // Sent even when the child was not ready or the shot failed. The child is ended and its lines
    // are read before the ASSERTs below, so a failure there does not leave it running.
    widgets_screenshot_report.tell("seen");
    const int status = widgets_screenshot_report.end_child();
    const std::string lines = widgets_screenshot_report.lines();
    ASSERT_TRUE(is_ready) << lines;
    ASSERT_FALSE(shot.empty()) << lines;
    EXPECT_TRUE(save_window_png(shot, server.width(), left, top, WIDGETS_SCREENSHOT_WINDOW_WIDTH,
                                WIDGETS_SCREENSHOT_WINDOW_HEIGHT, "panel_widgets.png"));
    // shot covers the whole screen row by row, so window coordinates are moved by the window's
    // origin. The alpha byte is forced to full to match the 0xFF colours.
    auto at = [&](int px, int py) {
        return shot[static_cast<size_t>(top + py) * server.width() + left + px] | 0xFF000000u;
    };
    // The rectangle is cut to the window, so one that reaches past its edge gives a lower count
    // instead of a look outside it.
    auto count = [&](const RECT &r, uint32_t colour) {
        int found = 0;
        for (int py = std::max(0, r.y); py < std::min(WIDGETS_SCREENSHOT_WINDOW_HEIGHT, r.y + r.height); ++py)
            for (int px = std::max(0, r.x); px < std::min(WIDGETS_SCREENSHOT_WINDOW_WIDTH, r.x + r.width); ++px)
                found += at(px, py) == colour;
        return found;
    };

    // Eight rows of one height; the picture inside the entry rows, outlined.
    const RECT first = rect_of(lines, "row0");
    for (int row = 1; row < 8; ++row)
        EXPECT_NEAR(rect_of(lines, "row" + std::to_string(row)).height, first.height, 1) << row;
    const RECT picture = rect_of(lines, "picture"), row1 = rect_of(lines, "row1"), row7 = rect_of(lines, "row7");
    EXPECT_GE(picture.y, row1.y) << lines;
    EXPECT_LE(picture.y + picture.height, row7.y + row7.height) << lines;
    EXPECT_LT(picture.height, 240) << "scaled down";
    EXPECT_EQ(at(picture.x, picture.y + picture.height / 2), 0xFF000000u);
    EXPECT_EQ(at(picture.x + picture.width / 2, picture.y + picture.height / 2), 0xFF8899AAu);

    // The knob 13 of 20 steps along the enabled bar.
    const RECT bar = rect_of(lines, "bar"), knob = rect_of(lines, "knob");
    EXPECT_EQ(bar.width, 251) << lines;
    // 3 lies 13 steps above -10 on a range of 20. The knob can travel the bar's width less its
    // own: a knob of 11 on the 251 bar would have 240 to go and start 156 in.
    EXPECT_EQ(knob.x - bar.x, 13 * (bar.width - knob.width) / 20) << lines;

    // The charts' plots, maxima and bar colours.
    const RECT money = rect_of(lines, "plot", 0), ratios = rect_of(lines, "plot", 1), pairs = rect_of(lines, "plot", 2);
    EXPECT_NE(lines.find("max 1500\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("max 1000\n"), std::string::npos) << lines;
    EXPECT_EQ(money.width, 320 - 63);
    const int bar_width = 46;
    // The bar's height is 1234/1500 of the plot, rounded to the nearest pixel: a plot 250 high
    // would give 206. The count below asks for more than that height less two rows, which leaves
    // some room at the edges.
    const int money_bar = static_cast<int>(1234.0 * money.height / 1500 + 0.5);
    EXPECT_GT(count(money, DEFAULT_BAR), bar_width * (money_bar - 2)) << "the 1234 bar";
    EXPECT_GT(count(ratios, GREEN_BAR), 10 * bar_width);
    EXPECT_GT(count(ratios, RED_BAR), 10 * bar_width);
    EXPECT_GT(count(pairs, GREEN_BAR), 10 * bar_width);
    EXPECT_GT(count(pairs, RED_BAR), 10 * bar_width);
    // A child killed by a signal fails the first half, one whose own checks failed the second.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}   // namespace
