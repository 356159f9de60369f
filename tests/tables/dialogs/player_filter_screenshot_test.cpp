// player_filter_screenshot_test.cpp - under Xvfb, the real window at 1024 x
// 768 shows a player table of a generated league with the player filter
// dialog over it: "Position Is Shortstop", "And" "Age Is Between 20 and
// 25", "Or" "Age Is Between 30 and 32". The picture is written beside the
// test program as player_filter_dialog.png. Skipped where Xvfb or the X
// tools are missing.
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
#include "support/filter_dialog_fixture.h"
#include "support/framed_table_page.h"
#include "support/league_fixture.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "tables/columns/player_columns.h"
#include "tables/dialogs/player_filter_dialog.h"
#include "tables/table/table.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

// The child creates its window in this size and the parent cuts the same size out of the screen
// shot, so both tests have to use these constants. The centring check rests on them too: (1024 -
// 800) / 2 puts the dialog at x = 112.
constexpr int PLAYER_FILTER_SCREENSHOT_WINDOW_WIDTH = 1024, PLAYER_FILTER_SCREENSHOT_WINDOW_HEIGHT = 768;
// The parent finds the child's window on the X server by this exact title, so it must match what
// the child puts into its SCREEN_MODE.
const char *const PLAYER_FILTER_SCREENSHOT_WINDOW_TITLE = "KVRN 13 player filter test";
constexpr uint32_t HIGHLIGHT = 0xFFDCE8F2;   // the readouts of an "Or" group
constexpr uint32_t PLAYER_FILTER_SCREENSHOT_ACCENT = 0xFF2F6F9F;      // the dialog's title line

// Empty until the child test fills it from the environment. It has to be set before the first
// report line is written.
std::string player_filter_screenshot_report_path;
// Points at a DATABASE local to the child test. It must be set before the page runs, because
// fill_players reads the players through it and ignores its own void pointer.
DATABASE *player_filter_screenshot_league = nullptr;

// The stream is a temporary that appends one line and closes at the end of the statement. The line
// is therefore in the file when the call returns, where the parent process can read it.
void player_filter_screenshot_report(const std::string &line)
{
    std::ofstream(player_filter_screenshot_report_path, std::ios::app) << line << "\n";
}

// Name, position and age of the league's players; other columns a dash.
int fill_players(TABLE *table, int32_t event, int32_t first, int32_t last, void *, DATA_DEVICE *,
                 WM_MENU *)
{
    if (event != TABLE_EVENT_FILL_ROWS)
        return 0;
    // Indexed by the player's position number. Entry 6 is "SS", the same 6 that the filter's first
    // condition compares with.
    static const char *const POSITIONS[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    const int32_t count = league_fixture::PLAYER_COUNT;
    // Both ends of the row range are inclusive, so the last row is capped at count - 1. Without
    // the cap a table taller than the league would ask for players past its end.
    const int32_t bound = std::min(last, count - 1);
    table->set_row_count(count, first, bound);
    const WM_STYLE_SET *style = get_style_set(nullptr, "TABLE_CELL_MEDIUM_VALUE");
    TABLE_VIEW shown;
    shown.copy_from(table->current_view);
    for (int32_t row = first; row <= bound; ++row) {
        // Rows count from 0 and the players are fetched from 1, so row 0 shows player 1.
        const PLAYER *player = player_filter_screenshot_league->get_player(row + 1);
        for (int16_t column = 0; column < table->current_view.shown_count(); ++column) {
            const TABLE_VIEW_COLUMN *definition = shown.get_shown_column(column);
            std::string text = "-";
            // Ids 4 and 1 both give the full name. Ids 16 and 7 are the position and age columns
            // that the filter conditions name. Age is a plain difference of years, without regard
            // to the birthday.
            if (definition && (definition->id == 4 || definition->id == 1))
                text = player->get_full_name().c_str();
            else if (definition && definition->id == 16)
                text = POSITIONS[player->position % 10];
            else if (definition && definition->id == 7)
                text = std::to_string(league_fixture::SEASON_YEAR - player->date_of_birth.year);
            auto *label = new WM_SCRIPT(style, 0, 0, 0, 0, text.c_str());
            // A label that the table does not accept still belongs to this function and is deleted
            // here. An accepted one must not be touched again.
            if (!table->set_cell(row, column, label))
                delete label;
        }
    }
    return 0;
}

void run_players_page()
{
    PAGE_MANAGER manager;
    auto *page = new FRAMED_TABLE_PAGE(&manager, "All Players", player_column_set(PLAYER_COLUMN_SET::ALL_PLAYERS),
                                       player_view_categories(), fill_players);
    page->install(1);
    // One step is a manager frame followed by the pending window messages. The page and the dialog
    // are given several such steps before anything is read from them.
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            manager.frame();
            pump_messages();
        }
    };
    frames(10);
    TABLE *table = page->table;
    // A failed assertion leaves only this function, which is possible because it returns void. The
    // caller goes on, and "dialog ready" is then not written.
    ASSERT_NE(table, nullptr);
    TABLE_FILTER filter;
    // The two age conditions differ in their first flag: false joins with "And", true with "Or".
    // The last number is the upper bound of the range, 25 or 32.
    for (const auto &condition : {filter_condition(16, CONDITION_IS, 6),
                                  filter_condition(7, CONDITION_IS_BETWEEN, 20, false, true, 25),
                                  filter_condition(7, CONDITION_IS_BETWEEN, 30, true, true, 32)})
        filter.conditions.add(std::make_unique<TABLE_FILTER_CONDITION>(condition));
    // The filter goes into the table before the dialog is built from that table, so that the
    // dialog opens with three rows instead of none.
    table->set_filter(filter);
    frames(5);
    auto *dialog =
        new PLAYER_FILTER_DIALOG(table, FILTER_DIALOG_WITH_ATTRIBUTES, 0, 0, dialog_closes);
    add_dialog_to_screen(dialog, table, false);
    dialog->show(true);
    frames(15);
    player_filter_screenshot_report(object_rect_line("dialog", dialog));
    WM_GRID *grid = dialog->grid;
    player_filter_screenshot_report(object_rect_line("grid", grid));
    // The names put the row first and the column second, so "cell12" is row 1, column 2, while
    // get_cell_rectangle takes the column first. The corners are inclusive, hence the + 1: from 10
    // to 19 is a width of 10.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 7; ++column) {
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            grid->get_cell_rectangle(column, row, &x1, &y1, &x2, &y2);
            player_filter_screenshot_report(
                rect_line("cell" + std::to_string(row) + std::to_string(column), x1, y1, x2 - x1 + 1, y2 - y1 + 1));
        }
    // The parent waits for this line, so each rectangle has to be in the report before it.
    player_filter_screenshot_report("dialog ready");
    // Frames go on while the parent takes its picture, which keeps the window drawn and answering
    // until "dialog seen" arrives.
    wait_for_parent_line(player_filter_screenshot_report_path, "dialog seen", [&] { frames(1); });
    player_filter_screenshot_report("end");
}

// The half that runs inside the child process. Without the environment variable, as in an ordinary
// run of the whole test program, it skips itself. With it, the test builds a small installation,
// opens the window and leaves the measurements in the report file.
TEST(PlayerFilterScreenshot, ChildShowsTheDialog)
{
    const char *path = std::getenv("KVRN_PLAYER_FILTER_REPORT");
    if (!path)
        GTEST_SKIP() << "run by PlayerFilterScreenshot.DialogAsTheUserSeesIt under Xvfb";
    player_filter_screenshot_report_path = path;
    TEST_HOME home;
    const std::string installed = home.path() + "/installed";
    // Made first so that the folder "skins/default" has a parent to be copied into.
    fs::create_directories(installed + "/skins");
    copy_skin_sources(installed + "/skins/default");
    fs::create_directory_symlink(source_data_folder() + "/fonts", installed + "/fonts");
    FOLDER installed_folder;
    ASSERT_TRUE(installed_folder.set_from_existing_path(installed.c_str()));
    set_custom_folder_root("$MYAPPDATA", installed_folder);

    // Lives to the end of the test, and so outlasts the page and the table callback that read it
    // through the global pointer.
    DATABASE database("Fixture.lg");
    league_fixture::fill_league(database);
    player_filter_screenshot_league = &database;

    // The steps from here depend on each other: the backend comes before the window, and the
    // window, toolkit state and fonts before the skin and the page.
    set_platform_backend(make_backend(BACKEND_KIND::SDL));
    SCREEN_MODE mode;
    mode.title = PLAYER_FILTER_SCREENSHOT_WINDOW_TITLE;
    mode.width = PLAYER_FILTER_SCREENSHOT_WINDOW_WIDTH;
    mode.height = PLAYER_FILTER_SCREENSHOT_WINDOW_HEIGHT;
    ASSERT_TRUE(create_main_window(mode));
    reset_toolkit_state();
    start_font_system();
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    message_wait_ms = 10;
    run_players_page();
    free_current_skin();
}

// The parent half: it starts the other test as a child process on the virtual display, waits until
// the dialog stands, takes the picture and lets the child end. Only then does it check the pixels,
// using the rectangles that the child reported.
TEST(PlayerFilterScreenshot, DialogAsTheUserSeesIt)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    // Inside this test the name means this object and hides the free function of the same name.
    // Its path is handed to the child in the environment variable that switches the child test on.
    SCREENSHOT_REPORT player_filter_screenshot_report("/tmp/kvrn_player_filter_test_XXXXXX");
    ASSERT_TRUE(player_filter_screenshot_report.made());
    const pid_t child = start_window_child(server.name(), "PlayerFilterScreenshot.ChildShowsTheDialog",
                                           {{"KVRN_PLAYER_FILTER_REPORT", player_filter_screenshot_report.path()}});
    ASSERT_GE(child, 0);
    player_filter_screenshot_report.watch(child);
    int left = -1, top = -1;
    // The window is looked up only after the child has reported, since && stops at the first
    // false. Otherwise left and top stay -1, which is why is_ready is asserted before they are
    // used.
    const bool is_ready = player_filter_screenshot_report.wait_for("dialog ready") &&
                          server.window_origin(PLAYER_FILTER_SCREENSHOT_WINDOW_TITLE, &left, &top);
    const std::vector<uint32_t> shot = player_filter_screenshot_report.shot_when(is_ready, server);
    // The child is released and ended before the first assertion on the results. An ASSERT returns
    // at once, and would otherwise leave the child waiting for this line.
    player_filter_screenshot_report.tell("dialog seen");
    const int status = player_filter_screenshot_report.end_child();
    const std::string lines = player_filter_screenshot_report.lines();
    ASSERT_TRUE(is_ready) << lines;
    ASSERT_FALSE(shot.empty()) << lines;

    IMAGE picture;
    crop_window(shot, server.width(), left, top, PLAYER_FILTER_SCREENSHOT_WINDOW_WIDTH,
                PLAYER_FILTER_SCREENSHOT_WINDOW_HEIGHT, &picture);
    // Saved ahead of the pixel checks, so the picture is there to look at when one of them fails.
    EXPECT_TRUE(picture.save_png_file(FOLDER(KVRN_TEST_BINARY_DIR), "player_filter_dialog.png"));

    auto at = [&](int px, int py) { return *picture.pixel_address(px, py); };
    // Counts the pixels of a rectangle that pass the test. The right and lower edges are
    // exclusive, matching the + 1 in the reported widths.
    auto count = [&](const RECT &r, auto test) {
        int found = 0;
        for (int py = r.y; py < r.y + r.height; ++py)
            for (int px = r.x; px < r.x + r.width; ++px)
                found += test(at(px, py));
        return found;
    };
    auto is_highlight = [](uint32_t p) { return p == HIGHLIGHT; };
    // Looks at the two lowest colour bytes only, and both must be below 0x80. The highlight (F2,
    // E8) and the title line's colour (9F) therefore do not count as dark.
    auto is_dark = [](uint32_t p) { return (p & 0xFF) < 0x80 && ((p >> 8) & 0xFF) < 0x80; };

    // Centred in its skin size, the title line across it.
    const RECT dialog = rect_of(lines, "dialog");
    EXPECT_EQ(dialog.width, 800) << lines;
    EXPECT_EQ(dialog.height, 500) << lines;
    EXPECT_EQ(dialog.x, (PLAYER_FILTER_SCREENSHOT_WINDOW_WIDTH - 800) / 2);
    // Samples one pixel, 12 in from the dialog's right edge and 8 below its top. With x = 112 that
    // is column 900 of the window.
    EXPECT_EQ(at(dialog.x + dialog.width - 12, dialog.y + 8), PLAYER_FILTER_SCREENSHOT_ACCENT);
    // Seven columns of weights 1, 3, 6, 4, 8, 1, 1 from left to right.
    const RECT first = rect_of(lines, "cell00"), attribute = rect_of(lines, "cell02"),
               value = rect_of(lines, "cell04"), add = rect_of(lines, "cell06");
    EXPECT_GT(first.width, 0) << lines;
    // Follows from the weights 8 and 6: an attribute cell of 180 pixels calls for a value cell of
    // 240, with 4 pixels allowed for rounding.
    EXPECT_NEAR(value.width, attribute.width * 8 / 6, 4) << lines;
    EXPECT_NEAR(first.width, add.width, 2) << lines;
    EXPECT_GT(attribute.width, 5 * first.width) << lines;
    for (int column = 1; column < 7; ++column) {
        const RECT left_cell = rect_of(lines, "cell0" + std::to_string(column - 1));
        const RECT cell = rect_of(lines, "cell0" + std::to_string(column));
        EXPECT_GT(cell.x, left_cell.x) << column;
    }
    // Every row shows its attribute and "-" "+"; the first row has no join.
    for (int row = 0; row < 3; ++row) {
        const std::string name = "cell" + std::to_string(row);
        // The limits are low on purpose of the content: a word has far more dark pixels than a
        // lone "-" or "+", for which more than 3 are enough.
        EXPECT_GT(count(rect_of(lines, name + "2"), is_dark), 30) << row;
        EXPECT_GT(count(rect_of(lines, name + "5"), is_dark), 3) << row;
        EXPECT_GT(count(rect_of(lines, name + "6"), is_dark), 3) << row;
    }
    EXPECT_EQ(count(rect_of(lines, "cell01"), is_dark), 0);
    EXPECT_GT(count(rect_of(lines, "cell11"), is_dark), 10);
    // The "Or" pair, rows 2 and 3, is highlighted; the first row is not.
    EXPECT_EQ(count(rect_of(lines, "cell02"), is_highlight), 0);
    // Cell names count from 0, so the pair is "cell1x" and "cell2x". The "And" condition is
    // highlighted as well, because the "Or" below it joins onto it.
    EXPECT_GT(count(rect_of(lines, "cell12"), is_highlight), 100);
    EXPECT_GT(count(rect_of(lines, "cell22"), is_highlight), 100);
    EXPECT_GT(count(rect_of(lines, "cell13"), is_highlight), 100);
    // Only the "Or" row's own join is highlighted.
    EXPECT_EQ(count(rect_of(lines, "cell11"), is_highlight), 0);
    EXPECT_GT(count(rect_of(lines, "cell21"), is_highlight), 100);
    // Failures inside the child reach this test only through its exit status, so it must have
    // ended normally with 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}  // namespace
