// table_screenshot_test.cpp - under Xvfb, the real window at 1024 x 768
// shows a list of 237 rows in a framed panel titled "All Players": the page
// selector on page 1 of 5, both title lines, the headings with the sort key
// in its sorting style; two wheel notches towards the user show page 3.
// Skipped where Xvfb or the X tools are missing.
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

#include "platform/backend.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "tables/table/table.h"
#include "ui/game/page_selector.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

// The child opens its window at this size, and the parent uses the same two numbers to cut the
// window out of the server's image for the PPM dump.
constexpr int TABLE_SCREENSHOT_WINDOW_WIDTH = 1024, TABLE_SCREENSHOT_WINDOW_HEIGHT = 768;
// Both processes use this title: the child names its window with it and the parent looks the
// window's origin up by it.
const char *const TABLE_SCREENSHOT_WINDOW_TITLE = "KVRN 13 table test";
constexpr uint32_t TABLE_SCREENSHOT_ACCENT = 0xFF2F6F9F;       // sorting headings, the frame's title line
constexpr uint32_t BACKGROUND = 0xFFE4E6E9;   // plain headings
// A page holds 29 * 2 = 58 players, so four full pages take 232 rows and the fifth page holds the
// last 5.
constexpr int TABLE_SCREENSHOT_ROWS = 237;

// Set in the child process before its first report line. In the parent it stays empty, because
// there a SCREENSHOT_REPORT object holds the path.
std::string table_screenshot_report_path;

// Appends one line for the parent to read. The temporary stream is flushed and closed at the end
// of the statement, so each line reaches the file at once while the child goes on running.
void table_screenshot_report(const std::string &line)
{
    std::ofstream(table_screenshot_report_path, std::ios::app) << line << "\n";
}

// The table calls this when it needs rows first to last, both inclusive, and gets one label for
// each shown column of each row. Other events are answered with 0 and change nothing.
int table_screenshot_fill_rows(TABLE *table, int32_t event, int32_t first, int32_t last, void *, DATA_DEVICE *,
              WM_MENU *)
{
    if (event != TABLE_EVENT_FILL_ROWS)
        return 0;
    // The range asked for can reach past the list: page 5 starts at row 232 and has room up to
    // 289, but the last row is 236.
    const int32_t bound = std::min(last, TABLE_SCREENSHOT_ROWS - 1);
    // The length is announced before the cells, since set_cell refuses a row past the list.
    table->set_row_count(TABLE_SCREENSHOT_ROWS, first, bound);
    const WM_STYLE_SET *style = get_style_set(nullptr, "TABLE_CELL_MEDIUM_VALUE");
    for (int32_t row = first; row <= bound; ++row)
        for (int16_t column = 0; column < table->current_view.shown_count(); ++column) {
            // The row number is part of the text, so page 3 begins with "Player 117/0" and its
            // pixels differ from those of page 1.
            const std::string text = "Player " + std::to_string(row + 1) + "/" + std::to_string(column);
            // A label the table accepts belongs to the table. A refused one is still ours and
            // would leak without the delete below.
            auto *label = new WM_SCRIPT(style, 0, 0, 0, 0, text.c_str());
            if (!table->set_cell(row, column, label))
                delete label;
        }
    return 0;
}

class TABLE_PAGE : public WM_PAGE_BASE {
public:
    explicit TABLE_PAGE(PAGE_MANAGER *m) : WM_PAGE_BASE(m, AREA_CONTENT, 1) {}
    // Builds the frame with the table inside its content area. Both pointers are null until this
    // has run, so the child test turns some frames before it reads them.
    void create(PAGE_MANAGER *) override
    {
        PANEL_FRAME_TAB tabs[2];
        init_panel_frame_tab(&tabs[0], "Players", 0, 1);
        init_panel_frame_tab(&tabs[1], "Coaches", 0, 2);
        frame = new PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), "All Players",
                                tabs, 2, 1, PANEL_FRAME_HOLDER_ROW, nullptr, nullptr, 0);
        add_child(frame, true);
        // Four columns are filled in and the fifth stays as constructed. The view gets a bare
        // pointer without a count, so that blank entry marks the end of the array.
        std::vector<TABLE_VIEW_COLUMN> set(5);
        const char *names[] = {"Name", "Team", "Position", "Age"};
        // Each column is shown, at position i. Name alone gets sort priority 0 and the others -1,
        // which is why the first heading is drawn in the sorting style and the second in the plain
        // one.
        for (int i = 0; i < 4; ++i)
            set[static_cast<size_t>(i)].init("", "", names[i], static_cast<int16_t>(i + 1), 0,
                                             static_cast<int16_t>(i == 0 ? 30 : 10), 0, 1,
                                             static_cast<int16_t>(i), i == 0 ? 0 : -1, 0);
        TABLE_VIEW view("Default", set.data(), nullptr);
        view.repeat_count = 2;   // 29 grid rows of two players: 5 pages
        WM_SCREEN_OBJECT *content = frame->content();
        // The corners are inclusive, hence the - 1 on width and height. The two title flags go
        // with the setters below, and the page selector flag makes the table ask for one page at a
        // time.
        table = new TABLE(0, 0, content->width - 1, content->height - 1, view, table_screenshot_fill_rows, nullptr,
                          TABLE_FLAG_PAGE_SELECTOR | TABLE_FLAG_UPPER_TITLE |
                              TABLE_FLAG_LOWER_TITLE | TABLE_FLAG_HEADING_TOOLTIPS,
                          -1, "", "", "");
        content->add_child(table, true);
        // The parent counts more than 50 dark pixels in this line and more than 30 in the lower
        // one, so much shorter texts could fail the test.
        table->set_upper_title("All players of the league");
        table->set_lower_title("237 players");
    }
    PANEL_FRAME *frame = nullptr;
    TABLE *table = nullptr;
};

// Gives "x y width height", which the parent reads back with rect_of under the label put in front.
// A box at 4, 30 of 200 by 16 becomes "4 30 200 16".
std::string table_screenshot_rect(const WM_SCREEN_OBJECT *object)
{
    std::ostringstream text;
    text << object->x << " " << object->y << " " << object->width << " " << object->height;
    return text.str();
}

// Kept apart from the test so that the page manager is destroyed before the skin is freed. An
// ASSERT that fails in there returns from that function alone, and free_current_skin still runs.
void run_table_page();

// The half that runs inside the virtual display. Without the environment variable it skips, so an
// ordinary run of all tests does not open a window here; the parent test sets the variable when it
// starts the child.
TEST(TableScreenshot, ChildShowsTheTable)
{
    const char *path = std::getenv("KVRN_TABLE_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by TableScreenshot.PagesAsTheUserSeesThem under Xvfb";
    table_screenshot_report_path = path;
    TEST_HOME home;
    ASSERT_TRUE(open_skinned_window(home, TABLE_SCREENSHOT_WINDOW_TITLE, TABLE_SCREENSHOT_WINDOW_WIDTH,
                                    TABLE_SCREENSHOT_WINDOW_HEIGHT));
    message_wait_ms = 10;
    run_table_page();
    // The skin's images go back to their cache before the cache itself goes.
    free_current_skin();
}

// Plays the child's side of an exchange through the report file: it writes the rectangles and
// "ready", waits for "first seen", turns the wheel, writes "turned", and waits for "third seen"
// before it ends. Each wait keeps one page on the screen while the parent takes its picture.
void run_table_page()
{
    PAGE_MANAGER manager;
    auto *page = new TABLE_PAGE(&manager);
    page->install(1);
    // One round lets the page manager do a frame and then handles the window's messages; both are
    // needed for the window to stay drawn and responsive.
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            manager.frame();
            pump_messages();
        }
    };
    // Several frames pass first so that the page is created, filled and drawn before its
    // rectangles are reported.
    frames(10);
    TABLE *table = page->table;
    ASSERT_NE(table, nullptr);
    EXPECT_STREQ(page->frame->get_title(), "ALL PLAYERS");
    // This pointer is used again after the page turn. Turning the wheel marks the rows for a
    // refill, not the grid for a rebuild, so the grid object stays the same.
    const WM_GRID *grid = table->grid;
    table_screenshot_report("table " + table_screenshot_rect(table));
    table_screenshot_report("selector " + table_screenshot_rect(table->page_selector));
    table_screenshot_report("upper " + table_screenshot_rect(table->upper_title));
    table_screenshot_report("lower " + table_screenshot_rect(table->lower_title));
    table_screenshot_report("grid " + table_screenshot_rect(grid));
    // Grid row 0 holds the headings: cell 0 is Name, the sort key, and cell 1 is Team.
    table_screenshot_report("heading0 " + table_screenshot_rect(grid->get_cell_object(0, 0)));
    table_screenshot_report("heading1 " + table_screenshot_rect(grid->get_cell_object(0, 1)));
    table_screenshot_report("pages " + std::to_string(table->page_selector->get_current_page()) + " " +
           std::to_string(table->page_selector->get_page_count()));
    // Written after the rectangles, so a parent that sees this line finds them all in the file.
    table_screenshot_report("ready");
    // Frames go on while the child waits, so the window does not freeze before the picture is
    // taken.
    auto wait_for_parent = [&](const char *line) {
        wait_for_parent_line(table_screenshot_report_path, line, [&] { frames(1); });
    };
    wait_for_parent("first seen");

    // Two notches towards the user with the pointer over the list.
    for (int i = 0; i < 40 && table->page_selector->get_current_page() == 1; ++i) {
        mouse_x = static_cast<int16_t>(grid->x + grid->width / 2);
        mouse_y = static_cast<int16_t>(grid->y + grid->height / 2);
        // The notches come in the fourth round. The table drops notches that are pending when the
        // pointer enters its body, so it first needs frames with the pointer already inside. Two
        // notches lead from page 1 to page 3.
        if (i == 3)
            mouse_wheel_position -= 2;
        frames(1);
    }
    // The wheel changes the page number first and the rows are filled in a later frame, so page 3
    // needs more frames before "turned" invites a picture.
    frames(10);
    table_screenshot_report("pages " + std::to_string(table->page_selector->get_current_page()) + " " +
           std::to_string(table->page_selector->get_page_count()));
    table_screenshot_report("turned");
    wait_for_parent("third seen");
    table_screenshot_report("end");
}

// The half that looks from outside: it starts the child on the shared X server, takes a picture of
// each page when the child says it is there, and compares pixels at the rectangles the child
// reported.
TEST(TableScreenshot, PagesAsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    // This object hides the function of the same name for the rest of the test.
    SCREENSHOT_REPORT table_screenshot_report("/tmp/kvrn_table_test_XXXXXX");
    ASSERT_TRUE(table_screenshot_report.made());
    // The second argument is the child's test name in full and must follow any renaming of that
    // test.
    const pid_t child = start_window_child(server.name(), "TableScreenshot.ChildShowsTheTable",
                                           {{"KVRN_TABLE_TEST_REPORT", table_screenshot_report.path()}});
    ASSERT_GE(child, 0);
    table_screenshot_report.watch(child);
    int left = -1, top = -1;
    // The order matters: the window is looked up after "ready", when it is known to exist.
    // Otherwise left and top keep their -1.
    const bool is_ready =
        table_screenshot_report.wait_for("ready") && server.window_origin(TABLE_SCREENSHOT_WINDOW_TITLE, &left, &top);
    const std::vector<uint32_t> first_page = table_screenshot_report.shot_when(is_ready, server);
    if (is_ready)
        table_screenshot_report.tell("first seen");
    // If the child did not get ready, the && skips the wait for a "turned" that would not come.
    const std::vector<uint32_t> third_page =
        table_screenshot_report.shot_when(is_ready && table_screenshot_report.wait_for("turned"), server);
    table_screenshot_report.tell("third seen");
    // The child is ended before the first ASSERT, because a failed ASSERT leaves the test at once
    // and would skip this call.
    const int status = table_screenshot_report.end_child();
    const std::string lines = table_screenshot_report.lines();
    // The code below indexes the pictures with left and top, so it may run only with a known
    // window and two pictures that are not empty.
    ASSERT_TRUE(is_ready) << lines;
    ASSERT_FALSE(first_page.empty());
    ASSERT_FALSE(third_page.empty());
    EXPECT_NE(lines.find("pages 1 5\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("pages 3 5\n"), std::string::npos) << lines;

    // The window as PPM files for a person to look at: page 1, and page 3 beside it.
    if (const char *dump = std::getenv("KVRN_TABLE_SHOT_DUMP")) {
        const std::pair<std::string, const std::vector<uint32_t> *> shots[] = {
            {dump, &first_page}, {std::string(dump) + ".page3.ppm", &third_page}};
        for (const auto &[name, shot] : shots)
            save_window_ppm(*shot, server.width(), left, top, TABLE_SCREENSHOT_WINDOW_WIDTH,
                            TABLE_SCREENSHOT_WINDOW_HEIGHT, name);
    }
    // Turns window coordinates into an index in the picture of the whole screen. On a screen 1280
    // wide with the window at 20, 10, pixel 2, 2 is 12 * 1280 + 22 = 15382.
    auto at = [&](const std::vector<uint32_t> &shot, int px, int py) {
        return shot[static_cast<size_t>(top + py) * server.width() + left + px];
    };
    // Counts text pixels by their lowest byte. The plain background ends in 0xE9 and the accent in
    // 0x9F, both at least 0x80, so neither colour is counted.
    auto dark_pixels = [&](const std::vector<uint32_t> &shot, const RECT &r) {
        int count = 0;
        for (int py = r.y; py < r.y + r.height; ++py)
            for (int px = r.x; px < r.x + r.width; ++px)
                count += (at(shot, px, py) & 0xFF) < 0x80;
        return count;
    };
    const RECT table = rect_of(lines, "table"), selector = rect_of(lines, "selector"),
               upper = rect_of(lines, "upper"), lower = rect_of(lines, "lower"),
               grid = rect_of(lines, "grid"), sorting = rect_of(lines, "heading0"),
               plain = rect_of(lines, "heading1");
    // The bar: the selector at the table's top right; the body below it
    // holds the upper title, the grid and the lower title, top to bottom.
    EXPECT_EQ(selector.x + selector.width, table.x + table.width);
    EXPECT_EQ(selector.y, table.y);
    // y + height - 1 is the last pixel row of the upper box, so boxes may touch but not overlap: a
    // selector at 40 with height 20 ends in row 59, and the title may start at 60.
    EXPECT_GT(upper.y, selector.y + selector.height - 1);
    EXPECT_GT(grid.y, upper.y + upper.height - 1);
    EXPECT_GT(lower.y, grid.y + grid.height - 1);
    EXPECT_LE(lower.y + lower.height, table.y + table.height);
    // The frame's title line in the accent colour, with its capitals on it.
    EXPECT_EQ(at(first_page, 2, 2), TABLE_SCREENSHOT_ACCENT);
    // The sort key's heading in its sorting style, the next in the plain one.
    EXPECT_EQ(at(first_page, sorting.x + 1, sorting.y + 1), TABLE_SCREENSHOT_ACCENT);
    EXPECT_EQ(at(first_page, plain.x + 1, plain.y + 1), BACKGROUND);
    // Both title lines carry text.
    EXPECT_GT(dark_pixels(first_page, upper), 50);
    EXPECT_GT(dark_pixels(first_page, lower), 30);
    // Page 3 shows other rows and another page number.
    const RECT page_field{selector.x + 48, selector.y, 48, selector.height};
    // The field must hold dark pixels on page 1 already, otherwise the difference counted below
    // could come from a field that was blank at first.
    EXPECT_NE(dark_pixels(first_page, page_field), 0);
    int changed = 0;
    for (int py = page_field.y; py < page_field.y + page_field.height; ++py)
        for (int px = page_field.x; px < page_field.x + page_field.width; ++px)
            changed += at(first_page, px, py) != at(third_page, px, py);
    EXPECT_GT(changed, 10);
    int cells_changed = 0;
    // Starts 2 pixels below the heading, which is equal on both pages, and covers 58 pixel rows of
    // the grid's left half.
    for (int py = grid.y + sorting.height + 2; py < grid.y + sorting.height + 60; ++py)
        for (int px = grid.x; px < grid.x + grid.width / 2; ++px)
            cells_changed += at(first_page, px, py) != at(third_page, px, py);
    EXPECT_GT(cells_changed, 50);
    // The checks made inside the child reach this process through its exit status, so a failed
    // title check there fails this test too.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}   // namespace
