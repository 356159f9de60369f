// table_menus_screenshot_test.cpp - under Xvfb, the real window at 1024 x 768
// shows a list table with its menus: the open view menu of an unchanged
// view, then the Customize View dialog on a category of 22 columns (the
// large size, four columns of check boxes). Both pictures are written beside
// the test program. Skipped where Xvfb or the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/backend.h"
#include "platform/folder.h"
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
#include "tables/dialogs/table_lists_dialog.h"
#include "tables/dialogs/table_view_columns_dialog.h"
#include "tables/menus/table_commands.h"
#include "tables/table/table.h"
#include "ui/game/panel_frame.h"
#include "ui/game/record_name.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

// The child opens its window at this size and the parent crops the pictures and works out the
// centring with it, so both processes must use the same two numbers.
constexpr int TABLE_MENUS_SCREENSHOT_WINDOW_WIDTH = 1024, TABLE_MENUS_SCREENSHOT_WINDOW_HEIGHT = 768;
// The parent finds the window's place on the screen by this title, so it has to be the one the
// child opens the window with.
const char *const TABLE_MENUS_SCREENSHOT_WINDOW_TITLE = "KVRN 13 table menus test";
// Both colours are compared with whole pixels, the top byte included, so a change of the skin's
// shades must be followed here.
constexpr uint32_t TABLE_MENUS_SCREENSHOT_ACCENT = 0xFF2F6F9F;          // dialog titles
constexpr uint32_t DISABLED_TEXT = 0xFFB4BAC2;   // the skin's border grey
constexpr int ROWS = 237;

// Set by the child test before its first report line. The parent keeps its own path in a
// SCREENSHOT_REPORT object instead.
std::string table_menus_screenshot_report_path;

// The stream is a temporary that is opened in append mode and closed within the statement. Each
// line has therefore left this process when the function returns, and the parent can read it while
// the child goes on.
void table_menus_screenshot_report(const std::string &line)
{
    std::ofstream(table_menus_screenshot_report_path, std::ios::app) << line << "\n";
}

// The table's callback: events other than TABLE_EVENT_FILL_ROWS are answered with 0 and change
// nothing. The range from first to last is inclusive.
int fill_rows(TABLE *table, int32_t event, int32_t first, int32_t last, void *, DATA_DEVICE *,
              WM_MENU *)
{
    if (event != TABLE_EVENT_FILL_ROWS)
        return 0;
    // Rows count from 0, so the last one is 236. A request for rows 200 to 249 is cut to 200 to
    // 236, and a request that starts beyond 236 fills nothing.
    const int32_t bound = std::min(last, ROWS - 1);
    table->set_row_count(ROWS, first, bound);
    const WM_STYLE_SET *style = get_style_set(nullptr, "TABLE_CELL_MEDIUM_VALUE");
    for (int32_t row = first; row <= bound; ++row)
        for (int16_t column = 0; column < table->current_view.shown_count(); ++column) {
            // The text names its place, with the row counted from 1 and the column from 0: the
            // cell at row 0, column 2 reads "Player 1/2".
            const std::string text = "Player " + std::to_string(row + 1) + "/" + std::to_string(column);
            auto *label = new WM_SCRIPT(style, 0, 0, 0, 0, text.c_str());
            // A label the table refuses still belongs to this function and has to be deleted here.
            if (!table->set_cell(row, column, label))
                delete label;
        }
    return 0;
}

// 22 batting columns and 6 pitching ones; the first four show.
std::unique_ptr<TABLE_VIEW> player_like_view()
{
    const char *const batting[] = {"Name", "Team", "Position", "Age", "Games", "At Bats", "Runs",
                                   "Hits", "Doubles", "Triples", "Home Runs", "Runs Batted In",
                                   "Walks", "Strikeouts", "Stolen Bases", "Caught Stealing",
                                   "Average", "On-Base Pct", "Slugging Pct", "OPS", "Sacrifices",
                                   "Hit By Pitch"};
    const char *const pitching[] = {"Wins", "Losses", "Saves", "Innings", "ERA", "WHIP"};
    // One entry more than the 28 columns. TABLE_VIEW gets bare pointers without a count, and the
    // last entry of this list, like that of the categories, stays as it was constructed.
    std::vector<TABLE_VIEW_COLUMN> set(29);
    for (int i = 0; i < 28; ++i) {
        // The index runs through both name lists: i = 21 is "Hit By Pitch", the last batting
        // column, and i = 22 is pitching[0], "Wins". The 0 or 1 passed below matches the number
        // given to the category.
        const bool is_batting = i < 22;
        set[static_cast<size_t>(i)].init("", "", is_batting ? batting[i] : pitching[i - 22],
                                         static_cast<int16_t>(i + 1), is_batting ? 0 : 1,
                                         static_cast<int16_t>(i == 0 ? 30 : 10), i == 0 ? 0x2 : 0,
                                         i < 4, static_cast<int16_t>(i < 4 ? i : -1),
                                         i == 0 ? 0 : -1, 0);
    }
    std::vector<TABLE_VIEW_CATEGORY> categories(3);
    categories[0].init("Batting", 0);
    categories[1].init("Pitching", 1);
    return std::make_unique<TABLE_VIEW>("Default", set.data(), categories.data());
}

class MENU_PAGE : public WM_PAGE_BASE {
public:
    explicit MENU_PAGE(PAGE_MANAGER *m) : WM_PAGE_BASE(m, AREA_CONTENT, 1) {}
    // Builds the frame first, because the table takes its size from the frame's content area.
    void create(PAGE_MANAGER *) override
    {
        frame = new PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), "All Players",
                                nullptr, 0, -1, 0, nullptr, nullptr, 0);
        add_child(frame, true);
        const auto view = player_like_view();
        WM_SCREEN_OBJECT *content = frame->content();
        table = new TABLE(0, 0, content->width - 1, content->height - 1, *view, fill_rows, nullptr,
                          TABLE_FLAG_PAGE_SELECTOR | TABLE_FLAG_VIEW_MENU | TABLE_FLAG_FILTER_MENU |
                              TABLE_FLAG_REPEAT_COLUMNS,
                          -1, "", "", "");
        content->add_child(table, true);
    }
    // Both pointers are null until create has run, which is why run_menu_page checks the table
    // before using it.
    PANEL_FRAME *frame = nullptr;
    TABLE *table = nullptr;
};

// Gives "x y width height" with single spaces. With a name put before it, this makes a line such
// as "popup 40 60 200 120", which the parent turns back into a RECT with rect_of.
std::string rect(const WM_SCREEN_OBJECT *object)
{
    std::ostringstream text;
    text << object->x << " " << object->y << " " << object->width << " " << object->height;
    return text.str();
}

void run_menu_page();

// Looks an entry up by its exact caption, dots included. Rows without a button, such as
// separators, are passed over, and a caption that is not there gives null.
WM_BUTTON *menu_item(WM_MENU *menu, const char *caption)
{
    WM_FLOATING_MENU *popup = menu->get_popup();
    for (int row = 0; row < popup->get_row_count(); ++row)
        if (WM_BUTTON *item = popup->get_item(row); item && std::string(item->get_caption()) == caption)
            return item;
    return nullptr;
}

// The child's half of the test. In an ordinary run the variable is not set and the test skips
// itself; the parent test starts it again in a process of its own with the report path in the
// environment.
TEST(TableMenusScreenshot, ChildShowsTheMenus)
{
    const char *path = std::getenv("KVRN_TABLE_MENUS_REPORT");
    if (!path)
        GTEST_SKIP() << "run by TableMenusScreenshot.MenusAsTheUserSeesThem under Xvfb";
    table_menus_screenshot_report_path = path;
    TEST_HOME home;
    ASSERT_TRUE(open_skinned_window(home, TABLE_MENUS_SCREENSHOT_WINDOW_TITLE, TABLE_MENUS_SCREENSHOT_WINDOW_WIDTH,
                                    TABLE_MENUS_SCREENSHOT_WINDOW_HEIGHT));
    message_wait_ms = 10;
    run_menu_page();
    free_current_skin();
}

// Steps through four scenes: view menu, Customize View, name prompt and Edit Views. For each it
// reports the rectangles, then a "ready" line, then waits for "seen". It is a function of its own
// so that the manager is gone before the caller frees the skin, also when an ASSERT returns early.
void run_menu_page()
{
    PAGE_MANAGER manager;
    auto *page = new MENU_PAGE(&manager);
    page->install(1);
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            manager.frame();
            pump_messages();
        }
    };
    // Runs a frame from the wait's callback, so the window can go on being drawn while the parent
    // takes its picture.
    auto wait_for_parent = [&](const char *line) {
        wait_for_parent_line(table_menus_screenshot_report_path, line, [&] { frames(1); });
    };
    frames(10);
    TABLE *table = page->table;
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->view_menu, nullptr);
    WM_MENU *menu = table->view_menu;
    // Opens the menu through its own callback, with no mouse involved. The frames that follow come
    // before the popup is measured.
    WM_MENU::open_callback(menu, reinterpret_cast<intptr_t>(menu), 0);
    frames(10);
    WM_FLOATING_MENU *popup = menu->get_popup();
    table_menus_screenshot_report("menu " + rect(menu));
    table_menus_screenshot_report("popup " + rect(popup));
    // The row number is part of the name and rows without a button write no line, so separators
    // show up in the report as gaps: item0, item1, item3, item5.
    for (int row = 0; row < popup->get_row_count(); ++row)
        if (WM_BUTTON *item = popup->get_item(row))
            table_menus_screenshot_report("item" + std::to_string(row) + " " + rect(item));
    // Has to follow the rectangles and the drawn frames, since the parent takes its picture as
    // soon as it reads this line.
    table_menus_screenshot_report("menu ready");
    wait_for_parent("menu seen");

    // Row 0 is "Customize...". The popup is closed by hand after the callback, so it does not
    // cover the dialog in the next picture.
    WM_BUTTON *customize = popup->get_item(0);
    fire_callback(customize, false);
    popup->close_menu();
    frames(10);
    auto *dialog = static_cast<TABLE_VIEW_COLUMNS_DIALOG *>(open_customize_view_dialog);
    ASSERT_NE(dialog, nullptr);
    table_menus_screenshot_report("dialog " + rect(dialog));
    table_menus_screenshot_report("grid " + rect(dialog->check_grid));
    table_menus_screenshot_report("columns " + std::to_string(dialog->grid_columns));
    table_menus_screenshot_report("dialog ready");
    wait_for_parent("dialog seen");

    // The name prompt of "Save View...", over a view the user changed.
    fire_callback(dialog->button_in_slot(1), false);   // "Cancel"
    // Nothing here acts on the result of the button's callback, so the dialog is taken off the
    // screen explicitly.
    remove_dialog_from_screen(nullptr, dialog, true);
    // Showing one more column makes the view differ from the listed ones, which is what enables
    // "Save View...". The menu has to be rebuilt for that, and it is then read from the table
    // again instead of from the older local pointer.
    table->current_view.set_column_shown(5, true);
    table->create_view_menu();
    frames(5);
    fire_callback(menu_item(table->view_menu, "Save View..."), false);
    frames(10);
    ASSERT_NE(open_name_prompt, nullptr);
    table_menus_screenshot_report("prompt " + rect(open_name_prompt));
    table_menus_screenshot_report("prompt ready");
    wait_for_parent("prompt seen");
    remove_dialog_from_screen(nullptr, open_name_prompt, true);

    // Edit Views with three saved views, the second selected.
    for (const char *name : {"Batting Stars", "Scouting", "Pitchers"}) {
        // Each saved view has the current layout and differs only in its name.
        TABLE_VIEW saved;
        saved.copy_from(table->current_view);
        set_record_name(saved.name, name);
        table->add_view(saved);
    }
    frames(5);
    fire_callback(menu_item(table->view_menu, "Edit Views..."), false);
    frames(5);
    auto *edit = static_cast<TABLE_VIEWS_DIALOG *>(open_edit_views_dialog);
    ASSERT_NE(edit, nullptr);
    // Selects the entry as a click on it would, by passing the dialog and the item to the list's
    // callback. Index 1 is the second entry.
    TABLE_VIEWS_DIALOG::handle_callback(nullptr, reinterpret_cast<intptr_t>(edit),
                                        reinterpret_cast<intptr_t>(edit->items.get(1)));
    frames(10);
    table_menus_screenshot_report("edit " + rect(edit));
    table_menus_screenshot_report("edit ready");
    wait_for_parent("edit seen");
    table_menus_screenshot_report("end");
}

// The parent's half: it starts the child on the shared server, takes a picture at each "ready"
// line and answers "seen" so that the child moves on. The pixels are judged only after the child
// has ended.
TEST(TableMenusScreenshot, MenusAsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    // This object hides the function of the same name, so in this test the name means the parent's
    // side of the report.
    SCREENSHOT_REPORT table_menus_screenshot_report("/tmp/kvrn_table_menus_test_XXXXXX");
    ASSERT_TRUE(table_menus_screenshot_report.made());
    const pid_t child = start_window_child(server.name(), "TableMenusScreenshot.ChildShowsTheMenus",
                                           {{"KVRN_TABLE_MENUS_REPORT", table_menus_screenshot_report.path()}});
    ASSERT_GE(child, 0);
    table_menus_screenshot_report.watch(child);
    int left = -1, top = -1;
    // left and top are usable only when both steps succeed. The later waits are tied to is_ready
    // too, so after a failed start they are skipped instead of being waited out one by one.
    const bool is_ready = table_menus_screenshot_report.wait_for("menu ready") &&
                          server.window_origin(TABLE_MENUS_SCREENSHOT_WINDOW_TITLE, &left, &top);
    const std::vector<uint32_t> menu_shot = table_menus_screenshot_report.shot_when(is_ready, server);
    // Sent even when no picture was taken, so that the child is not left waiting.
    table_menus_screenshot_report.tell("menu seen");
    const std::vector<uint32_t> dialog_shot = table_menus_screenshot_report.shot_when(
        is_ready && table_menus_screenshot_report.wait_for("dialog ready"), server);
    table_menus_screenshot_report.tell("dialog seen");
    const std::vector<uint32_t> prompt_shot = table_menus_screenshot_report.shot_when(
        is_ready && table_menus_screenshot_report.wait_for("prompt ready"), server);
    table_menus_screenshot_report.tell("prompt seen");
    const std::vector<uint32_t> edit_shot = table_menus_screenshot_report.shot_when(
        is_ready && table_menus_screenshot_report.wait_for("edit ready"), server);
    table_menus_screenshot_report.tell("edit seen");
    // The child is ended before the picture checks, because a failed ASSERT leaves the test at
    // once. The report is read after that, when nothing more is added to it.
    const int status = table_menus_screenshot_report.end_child();
    const std::string lines = table_menus_screenshot_report.lines();
    ASSERT_TRUE(is_ready) << lines;
    ASSERT_FALSE(menu_shot.empty());
    ASSERT_FALSE(dialog_shot.empty()) << lines;
    // The pictures are saved before their colours are checked, so a failed colour check still
    // leaves them to look at.
    EXPECT_TRUE(save_window_png(menu_shot, server.width(), left, top, TABLE_MENUS_SCREENSHOT_WINDOW_WIDTH,
                                TABLE_MENUS_SCREENSHOT_WINDOW_HEIGHT, "table_view_menu.png"));
    EXPECT_TRUE(save_window_png(dialog_shot, server.width(), left, top, TABLE_MENUS_SCREENSHOT_WINDOW_WIDTH,
                                TABLE_MENUS_SCREENSHOT_WINDOW_HEIGHT, "table_customize_view.png"));
    ASSERT_FALSE(prompt_shot.empty()) << lines;
    ASSERT_FALSE(edit_shot.empty()) << lines;
    EXPECT_TRUE(save_window_png(prompt_shot, server.width(), left, top, TABLE_MENUS_SCREENSHOT_WINDOW_WIDTH,
                                TABLE_MENUS_SCREENSHOT_WINDOW_HEIGHT, "table_save_view.png"));
    EXPECT_TRUE(save_window_png(edit_shot, server.width(), left, top, TABLE_MENUS_SCREENSHOT_WINDOW_WIDTH,
                                TABLE_MENUS_SCREENSHOT_WINDOW_HEIGHT, "table_edit_views.png"));

    // A shot holds the whole screen row by row, while the reported rectangles count from the
    // window's corner. With the window at 10, 20 on a screen 1280 wide, the point 5, 8 is at index
    // 28 * 1280 + 15 = 35855. The index is not checked against the shot's size.
    auto at = [&](const std::vector<uint32_t> &shot, int px, int py) {
        return shot[static_cast<size_t>(top + py) * server.width() + left + px];
    };
    // Counts the pixels of r that pass the test. The right and bottom edges are exclusive, so an
    // empty rectangle gives 0.
    auto count = [&](const std::vector<uint32_t> &shot, const RECT &r, auto test) {
        int found = 0;
        for (int py = r.y; py < r.y + r.height; ++py)
            for (int px = r.x; px < r.x + r.width; ++px)
                found += test(at(shot, px, py));
        return found;
    };
    // Looks at the two lower bytes only. Both 0xFFB4BAC2 and 0xFF2F6F9F fail it, as their lowest
    // bytes are 0xC2 and 0x9F, so neither disabled text nor the title colour counts as dark.
    auto is_dark = [](uint32_t p) { return (p & 0xFF) < 0x80 && ((p >> 8) & 0xFF) < 0x80; };
    auto is_disabled = [](uint32_t p) { return p == DISABLED_TEXT; };
    // The popup opens below its menu button; "Customize..." and "Default"
    // are drawn in the text colour, "Save View..." and "Edit Views..." in
    // the disabled grey; rows 2 and 4 are separators.
    const RECT menu = rect_of(lines, "menu"), popup = rect_of(lines, "popup");
    // The popup may overlap the button by one pixel row: for a menu at y 40 with height 20 it may
    // start at 59, but not higher.
    EXPECT_GE(popup.y, menu.y + menu.height - 1) << lines;
    const RECT customize = rect_of(lines, "item0"), save = rect_of(lines, "item1"),
               built_in = rect_of(lines, "item3"), edit = rect_of(lines, "item5");
    EXPECT_GT(customize.width, 0) << lines;
    EXPECT_GT(edit.width, 0) << lines;
    EXPECT_EQ(lines.find("item2 "), std::string::npos);
    EXPECT_EQ(lines.find("item4 "), std::string::npos);
    EXPECT_GT(count(menu_shot, customize, is_dark), 20);
    EXPECT_GT(count(menu_shot, built_in, is_dark), 20);
    // Pixels of the grey itself: the stems a font draws at full coverage.
    EXPECT_GT(count(menu_shot, save, is_disabled), 5);
    // One dark pixel anywhere in the row would mean that the entry is not wholly drawn as
    // disabled.
    EXPECT_EQ(count(menu_shot, save, is_dark), 0);
    EXPECT_GT(count(menu_shot, edit, is_disabled), 5);

    // The dialog in its large size, centred, four columns of boxes.
    const RECT dialog = rect_of(lines, "dialog");
    EXPECT_EQ(dialog.width, 800) << lines;
    EXPECT_EQ(dialog.height, 548) << lines;
    // (1024 - 800) / 2 gives 112 here, and (768 - 548) / 2 gives 110 below.
    EXPECT_EQ(dialog.x, (TABLE_MENUS_SCREENSHOT_WINDOW_WIDTH - 800) / 2);
    EXPECT_EQ(dialog.y, (TABLE_MENUS_SCREENSHOT_WINDOW_HEIGHT - 548) / 2);
    // The line break belongs to the search, as "columns 4" alone would also match a count of 40.
    EXPECT_NE(lines.find("columns 4\n"), std::string::npos) << lines;
    // The title line spans the whole width.
    EXPECT_EQ(at(dialog_shot, dialog.x + dialog.width - 12, dialog.y + 8), TABLE_MENUS_SCREENSHOT_ACCENT);
    const RECT grid = rect_of(lines, "grid");
    for (int column = 0; column < 4; ++column) {
        // A quarter of the grid's width and its upper half: in a grid 760 wide, column 2 covers
        // 380 to 569. As 22 boxes do not divide evenly by four, the columns are not equally full,
        // and the lower half is left out.
        const RECT strip{grid.x + column * grid.width / 4, grid.y, grid.width / 4, grid.height / 2};
        EXPECT_GT(count(dialog_shot, strip, is_dark), 100) << "grid column " << column;
    }
    // The prompt and the Edit Views dialog centred in their sizes.
    const RECT prompt = rect_of(lines, "prompt"), edit_views = rect_of(lines, "edit");
    EXPECT_EQ(prompt.x, (TABLE_MENUS_SCREENSHOT_WINDOW_WIDTH - prompt.width) / 2) << lines;
    EXPECT_LT(prompt.height, 200) << lines;   // shrunk to its one line
    EXPECT_EQ(edit_views.width, 360) << lines;
    EXPECT_EQ(edit_views.height, 320) << lines;
    // WEXITSTATUS means something only after a normal exit, hence WIFEXITED first. Failed checks
    // inside the child surface here through its exit status.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}  // namespace
