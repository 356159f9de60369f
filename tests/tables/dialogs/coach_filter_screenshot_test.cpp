// coach_filter_screenshot_test.cpp - under Xvfb, the real window at 1024 x
// 768 shows a coach table of a generated league with the coach filter
// dialog over it after "Experienced Team Trainers", then the coach
// attribute dialog opened from its "Attributes...". The pictures are written
// beside the test program as coach_filter_dialog.png and
// coach_attribute_filter_dialog.png. Skipped where Xvfb or the X tools are
// missing.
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
#include "platform/main_window.h"
#include "support/framed_table_page.h"
#include "support/league_fixture.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "tables/columns/coach_columns.h"
#include "tables/dialogs/attribute_filter_dialog.h"
#include "tables/dialogs/coach_filter_dialog.h"
#include "tables/table/table.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "utilities/game_value_text.h"

namespace fs = std::filesystem;

namespace {

// The child opens its window at this size and the parent cuts the same size out of the display's
// picture, so both tests have to use the same pair of numbers.
constexpr int WINDOW_WIDTH = 1024, WINDOW_HEIGHT = 768;
// The child gives its window this title and the parent finds the window's position by it.
const char *const WINDOW_TITLE = "KVRN 13 coach filter test";
constexpr uint32_t ACCENT = 0xFF2F6F9F;   // the dialogs' title lines

// Set by the child test before its first line is written; both report() and the wait for the
// parent work on this file.
std::string report_path;
// Points at the database on the child test's stack, so it is valid only while that test's body
// runs. fill_coaches() reads the coaches through it.
DATABASE *league = nullptr;

// Opens, appends and closes for one line at a time. Closing flushes the line, so the parent, a
// separate process, can read it as soon as this returns.
void report(const std::string &line)
{
    std::ofstream(report_path, std::ios::app) << line << "\n";
}

// Name and position of the league's coaches; other columns a dash.
int fill_coaches(TABLE *table, int32_t event, int32_t first, int32_t last, void *, DATA_DEVICE *,
                 WM_MENU *)
{
    if (event != TABLE_EVENT_FILL_ROWS)
        return 0;
    const int32_t count = league_fixture::COACH_COUNT;
    // The table may ask for rows past the end. With 20 coaches and last at 25, filling stops at
    // row 19.
    const int32_t bound = std::min(last, count - 1);
    table->set_row_count(count, first, bound);
    const WM_STYLE_SET *style = get_style_set(nullptr, "TABLE_CELL_MEDIUM_VALUE");
    TABLE_VIEW shown;
    shown.copy_from(table->current_view);
    for (int32_t row = first; row <= bound; ++row) {
        // Rows count from 0 and coaches from 1, so row 0 shows coach 1. A null coach leaves the
        // dash in its cells.
        const COACH *coach = league->get_coach(row + 1);
        for (int16_t column = 0; column < table->current_view.shown_count(); ++column) {
            const TABLE_VIEW_COLUMN *definition = shown.get_shown_column(column);
            std::string text = "-";
            // Column 1004 holds the full name. Columns 1001 and 1002 both hold the position, and
            // the flag, true for 1001, picks which form of its text is shown.
            if (coach && definition && definition->id == 1004)
                text = std::string(coach->get_first_name()) + " " + coach->get_last_name();
            else if (coach && definition && (definition->id == 1001 || definition->id == 1002))
                text = get_coach_type_text(coach->position, definition->id == 1001).c_str();
            auto *label = new WM_SCRIPT(style, 0, 0, 0, 0, text.c_str());
            // A label the table refuses still belongs to this function and is deleted here; one it
            // accepts must not be.
            if (!table->set_cell(row, column, label))
                delete label;
        }
    }
    return 0;
}

// The child's side of the exchange: bring up a dialog, report where its parts are, write a "ready"
// line, then hold still until the parent answers "seen". The parent waits for the same words in
// the same order, so a change here needs one there.
void run_coaches_page()
{
    PAGE_MANAGER manager;
    auto *page = new FRAMED_TABLE_PAGE(&manager, "All Coaches", coach_column_set(COACH_COLUMN_SET::COACHES),
                                       coach_view_categories(), fill_coaches);
    page->install(1);
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            manager.frame();
            pump_messages();
        }
    };
    // Hands the wait a callback that draws one frame, so the window can go on being painted and
    // its messages handled while the parent takes its picture.
    auto wait_for_parent = [&](const char *line) {
        wait_for_parent_line(report_path, line, [&] { frames(1); });
    };
    frames(10);
    TABLE *table = page->table;
    ASSERT_NE(table, nullptr);
    rating_scales.coach_scout = RATING_SCALE::ONE_TO_TEN;
    auto *dialog =
        new COACH_FILTER_DIALOG(table, FILTER_DIALOG_WITH_ATTRIBUTES, 0, 0, dialog_closes);
    add_dialog_to_screen(dialog, table, false);
    dialog->show(true);
    // Calls the handler directly, with the dialog's address as the integer argument and no sending
    // control, in place of a click in the template menu.
    FILTER_DIALOG::handle_callback(nullptr, reinterpret_cast<intptr_t>(dialog),
                                   COACH_FILTER_TEMPLATE_TRAINERS);
    frames(15);
    report(object_rect_line("dialog", dialog));
    WM_GRID *grid = dialog->grid;
    // One row more than the template fills, so that the parent can also check that the row after
    // the last condition is blank.
    for (int row = 0; row < 6; ++row) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        grid->get_cell_rectangle(2, row, &x1, &y1, &x2, &y2);
        // The cell's corners are both inside the cell, hence the + 1: from x 10 to x 19 is 10
        // pixels wide.
        report(rect_line("attribute" + std::to_string(row), x1, y1, x2 - x1 + 1, y2 - y1 + 1));
        grid->get_cell_rectangle(4, row, &x1, &y1, &x2, &y2);
        report(rect_line("value" + std::to_string(row), x1, y1, x2 - x1 + 1, y2 - y1 + 1));
    }
    // Written after all the rectangles, so a parent that has seen this line can rely on the lines
    // before it being complete.
    report("filter ready");
    // Opening the attribute dialog before this answer could put it into the first picture.
    wait_for_parent("filter seen");

    FILTER_DIALOG::handle_callback(dialog->attributes_button, reinterpret_cast<intptr_t>(dialog), 0);
    // The cast gives null both when no dialog was opened and when the pointer is of another type,
    // so the assertion covers the two cases.
    auto *attributes = dynamic_cast<ATTRIBUTE_FILTER_DIALOG *>(open_attribute_coach_filter_dialog);
    ASSERT_NE(attributes, nullptr);
    attributes->show(true);
    frames(15);
    report(object_rect_line("attributes", attributes));
    WM_GRID *boxes = attributes->attribute_grid;
    report(object_rect_line("boxes", boxes));
    // Columns are the outer loop, so the boxes are reported from top to bottom, column by column.
    // With 7 rows, box 10 is the fourth box of the second column. The parent's checks by index
    // depend on this order.
    for (int column = 0; column < boxes->get_column_count(); ++column)
        for (int row = 0; row < boxes->get_row_count(); ++row)
            if (auto *box = dynamic_cast<WM_CHECK_BOX *>(boxes->get_cell_object(row, column))) {
                // Reports the square alone, not the whole control, because the parent looks for
                // the caption to the right of this rectangle.
                const WM_SCREEN_OBJECT *mark = box->box_button();
                report(object_rect_line("box", mark) +
                       (box->is_checked() ? " 1" : " 0"));
            }
    const WM_SCREEN_OBJECT *clear = attributes->clear_button, *row = attributes->condition_grid;
    report(object_rect_line("clear", clear));
    report(object_rect_line("row", row));
    report("attributes ready");
    wait_for_parent("attributes seen");
    report("end");
}

// The child half of the pair. Without the variable that names the report file it skips, so in an
// ordinary run it does nothing until the other test starts it in a process of its own.
TEST(CoachFilterScreenshot, ChildShowsTheDialogs)
{
    const char *path = std::getenv("KVRN_COACH_FILTER_REPORT");
    if (!path)
        GTEST_SKIP() << "run by CoachFilterScreenshot.DialogsAsTheUserSeesThem under Xvfb";
    report_path = path;
    TEST_HOME home;
    const std::string installed = home.path() + "/installed";
    fs::create_directories(installed + "/skins");
    copy_skin_sources(installed + "/skins/default");
    // The fonts are linked, not copied: anything written below this folder would land in the
    // source data.
    fs::create_directory_symlink(source_data_folder() + "/fonts", installed + "/fonts");
    FOLDER installed_folder;
    ASSERT_TRUE(installed_folder.set_from_existing_path(installed.c_str()));
    // Has to come before the fonts and the skin are loaded, so that paths under $MYAPPDATA already
    // lead into the test home.
    set_custom_folder_root("$MYAPPDATA", installed_folder);

    DATABASE database("Fixture.lg");
    league_fixture::fill_league(database);
    league = &database;

    set_platform_backend(make_backend(BACKEND_KIND::SDL));
    SCREEN_MODE mode;
    mode.title = WINDOW_TITLE;
    mode.width = WINDOW_WIDTH;
    mode.height = WINDOW_HEIGHT;
    // A failed assertion here ends the child with a failing exit status, which the parent checks
    // at its end.
    ASSERT_TRUE(create_main_window(mode));
    reset_toolkit_state();
    start_font_system();
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    message_wait_ms = 10;
    run_coaches_page();
    free_current_skin();
}

// One "box" line of the report: the square's x, y, width and height, then 1 for ticked or 0.
struct BOX_LINE {
    RECT mark;
    bool ticked = false;
};

// Reads the report word by word and picks out the box lines. "box 10 20 16 16 1" becomes a ticked
// 16 by 16 square at 10, 20. The line named "boxes" is a different word and is passed over.
std::vector<BOX_LINE> boxes_of(const std::string &lines)
{
    std::vector<BOX_LINE> boxes;
    std::istringstream in(lines);
    for (std::string word; in >> word;) {
        if (word != "box")
            continue;
        BOX_LINE line;
        int ticked = 0;
        in >> line.mark.x >> line.mark.y >> line.mark.width >> line.mark.height >> ticked;
        line.ticked = ticked != 0;
        boxes.push_back(line);
    }
    return boxes;
}

TEST(CoachFilterScreenshot, DialogsAsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    SCREENSHOT_REPORT report("/tmp/kvrn_coach_filter_test_XXXXXX");
    ASSERT_TRUE(report.made());
    const pid_t child = start_window_child(server.name(), "CoachFilterScreenshot.ChildShowsTheDialogs",
                                           {{"KVRN_COACH_FILTER_REPORT", report.path()}});
    ASSERT_GE(child, 0);
    report.watch(child);
    int left = -1, top = -1;
    // Waits for the child's ready line, finds the window and cuts it out of the display's picture.
    // The window is looked up only once the line has come, because && stops at a failed wait. The
    // answer is sent even when there is no picture, so the child is not left waiting for it.
    auto take = [&](const char *ready, const char *seen, IMAGE *picture) {
        const std::vector<uint32_t> shot =
            report.shot_when(report.wait_for(ready) && server.window_origin(WINDOW_TITLE, &left, &top), server);
        report.tell(seen);
        if (shot.empty())
            return false;
        crop_window(shot, server.width(), left, top, WINDOW_WIDTH, WINDOW_HEIGHT, picture);
        return true;
    };
    IMAGE filter_picture, attribute_picture;
    const bool has_filter = take("filter ready", "filter seen", &filter_picture);
    // Without the first picture the second is not waited for.
    const bool has_attributes = has_filter && take("attributes ready", "attributes seen", &attribute_picture);
    // The child is ended and its report read before the first assertion that can leave the test,
    // so no failure below leaves it running and the messages can show the whole report.
    const int status = report.end_child();
    const std::string lines = report.lines();
    ASSERT_TRUE(has_filter) << lines;
    ASSERT_TRUE(has_attributes) << lines;
    // Saved before the pixel checks, so the pictures are there to look at when one of those fails.
    EXPECT_TRUE(filter_picture.save_png_file(FOLDER(KVRN_TEST_BINARY_DIR), "coach_filter_dialog.png"));
    EXPECT_TRUE(attribute_picture.save_png_file(FOLDER(KVRN_TEST_BINARY_DIR),
                                                "coach_attribute_filter_dialog.png"));

    // Counts the pixels of a rectangle that pass the test. The reported rectangles are used as
    // they are, since the picture's origin is the window's top left corner. They must lie inside
    // the picture: nothing here clips them.
    auto count = [](const IMAGE &picture, const RECT &r, auto test) {
        int found = 0;
        for (int py = r.y; py < r.y + r.height; ++py)
            for (int px = r.x; px < r.x + r.width; ++px)
                found += test(*const_cast<IMAGE &>(picture).pixel_address(px, py));
        return found;
    };
    // Tests the low two colour bytes. Black text passes; the accent does not, as its lowest byte
    // is 0x9F, so coloured parts are not taken for text.
    auto is_dark = [](uint32_t p) { return (p & 0xFF) < 0x80 && ((p >> 8) & 0xFF) < 0x80; };

    // The coach filter: five rows with attribute and value, the sixth empty.
    const RECT dialog = rect_of(lines, "dialog");
    EXPECT_EQ(dialog.width, 800) << lines;
    EXPECT_EQ(dialog.height, 500) << lines;
    // A point near the right end of the title line, 788 pixels into the 800 wide dialog.
    EXPECT_EQ(*filter_picture.pixel_address(dialog.x + dialog.width - 12, dialog.y + 8), ACCENT);
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        const int attribute = count(filter_picture, rect_of(lines, "attribute" + std::to_string(row)), is_dark);
        const int value = count(filter_picture, rect_of(lines, "value" + std::to_string(row)), is_dark);
        // The expected answer turns at row 5: rows 0 to 4 need more than 30 dark pixels, and row 5
        // must not have that many.
        EXPECT_EQ(attribute > 30, row < 5) << attribute;
        EXPECT_EQ(value > 5, row < 5) << value;
    }

    // The attribute dialog: centred at the skin's size, its boxes in a grid
    // above "Clear" and the condition row on the bottom line.
    const RECT attributes = rect_of(lines, "attributes"), boxes = rect_of(lines, "boxes"),
               clear = rect_of(lines, "clear"), row = rect_of(lines, "row");
    EXPECT_EQ(attributes.width, 640) << lines;
    EXPECT_EQ(attributes.height, 340) << lines;
    EXPECT_EQ(attributes.x, (WINDOW_WIDTH - 640) / 2);
    EXPECT_EQ(*attribute_picture.pixel_address(attributes.x + attributes.width - 12, attributes.y + 8), ACCENT);
    EXPECT_LT(boxes.y + boxes.height, clear.y);
    EXPECT_EQ(row.y, clear.y);
    EXPECT_GT(row.x, clear.x + clear.width);
    // 14 boxes down two columns of 7; the four healing ones ticked, as the
    // filter tests them. Each shows its square (grey unticked, the accent
    // ticked) and its caption to the right.
    const std::vector<BOX_LINE> lines_of_boxes = boxes_of(lines);
    ASSERT_EQ(lines_of_boxes.size(), 14u) << lines;
    // A wider limit than is_dark, to catch a thin pale outline. White fails it.
    auto is_grey = [](uint32_t p) { return (p & 0xFF) < 0xD0 && ((p >> 8) & 0xFF) < 0xD0; };
    // Asks for clearly more blue than red. The accent passes with 0x9F against 0x2F + 0x40 = 0x6F;
    // a grey, with equal parts, cannot.
    auto is_accent = [](uint32_t p) { return (p & 0xFF) > ((p >> 16) & 0xFF) + 0x40; };
    for (size_t i = 0; i < lines_of_boxes.size(); ++i) {
        SCOPED_TRACE(i);
        const BOX_LINE &box = lines_of_boxes[i];
        EXPECT_EQ(box.ticked, i >= 10);   // Heal Legs, Arms, Back and Rest
        EXPECT_LE(box.mark.height, 32) << "a box no taller than a row of text";
        if (box.ticked) {
            EXPECT_GT(count(attribute_picture, box.mark, is_accent), 50);
        } else {
            EXPECT_GT(count(attribute_picture, box.mark, is_grey), 4);
        }
        // The caption has no rectangle in the report, so a strip 100 pixels wide beside the square
        // stands in for it.
        const RECT caption{box.mark.x + box.mark.width, box.mark.y, 100, box.mark.height};
        EXPECT_GT(count(attribute_picture, caption, is_dark), 20);
        // Box i - 7 is the neighbour in the first column: box 10 must lie to the right of box 3
        // and at the same height.
        if (i >= 7) {
            EXPECT_GT(box.mark.x, lines_of_boxes[i - 7].mark.x + 100);
            EXPECT_EQ(box.mark.y, lines_of_boxes[i - 7].mark.y);
        }
    }
    EXPECT_GT(count(attribute_picture, row, is_dark), 40);
    // WEXITSTATUS means something only after a normal exit, so WIFEXITED is asked first. A failed
    // check inside the child shows up here.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}  // namespace
