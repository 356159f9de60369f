// preferences_screenshot_test.cpp - under Xvfb, the real window at 1024 x
// 768 shows the preferences on each of their five tabs, then the game
// screen's widget dialog. Each picture is written beside the test program
// (preferences_<name>.png) and checked where the child says its rows, tab
// row and note stand. Skipped where Xvfb or the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "app/app_state.h"
#include "support/backdrop_page.h"
#include "dialogs/game/preferences_dialog.h"
#include "dialogs/game/widget_dialog.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/main_window.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

// The child opens its window at this size and the parent takes its pictures at the same size, so
// the reported coordinates can be used as pixel positions in the picture.
constexpr int PREFERENCES_SCREENSHOT_WINDOW_WIDTH = 1024, PREFERENCES_SCREENSHOT_WINDOW_HEIGHT = 768;
const char *const PREFERENCES_SCREENSHOT_WINDOW_TITLE = "KVRN 13 preferences test";
// The order is fixed: tab n uses entry n - 1, and the widget dialog uses the last entry, index 5.
// Parent and child both go by these names.
const char *const PREFERENCES_SCREENSHOT_NAMES[] = {"interface", "misc", "faces", "expert", "troubleshooting", "widgets"};
// Has to match the number of names above, as it sizes the parent's lists and tells it how many
// pictures to take.
constexpr int PICTURE_COUNT = 6;
// Rows each tab fills, the label and control of each checked.
constexpr int TAB_ROWS[PREFERENCES_TAB_COUNT] = {10, 6, 6, 4, 6};

// Set only in the child, from its environment; the parent process reads the same file through its
// own object.
std::string preferences_screenshot_report_path;

// Opens, appends and closes the file for each line, so a line is on disk for the waiting parent as
// soon as the call returns.
void preferences_screenshot_report(const std::string &line)
{
    std::ofstream(preferences_screenshot_report_path, std::ios::app) << line << "\n";
}

// Gives "x y width height", for example "10 20 300 24". A missing object gives four zeros, so the
// reader still finds four numbers and the check on the picture fails, not the parsing.
std::string preferences_screenshot_rect(const WM_SCREEN_OBJECT *object)
{
    std::ostringstream text;
    if (object)
        text << object->x << " " << object->y << " " << object->width << " " << object->height;
    else
        text << "0 0 0 0";
    return text.str();
}

void report_preferences(PREFERENCES_DIALOG *dialog, int tab)
{
    const PANEL_FRAME *frame = dialog->tab_frame();
    const WM_SCREEN_OBJECT *area = frame->content();
    // The tab row is the strip between the frame's top and its content: with the frame at y 100
    // and the content at 130 it is 30 high. The height is kept at 1 or more.
    preferences_screenshot_report("tab_row " + std::to_string(frame->x) + " " + std::to_string(frame->y) + " "
           + std::to_string(frame->width) + " " + std::to_string(std::max(1, area->y - frame->y)));
    preferences_screenshot_report("note " + preferences_screenshot_rect(dialog->note_label()));
    const WM_GRID *grid = dialog->tab_grid(tab);
    // Tabs count from 1 and the table from 0. In the names, column 0 is the label and column 1 the
    // control, so "cell2_1" is the control of the third row.
    for (int row = 0; row < TAB_ROWS[tab - 1]; ++row)
        for (int column = 0; column < 2; ++column)
            preferences_screenshot_report("cell" + std::to_string(row) + "_" + std::to_string(column) + " "
                   + preferences_screenshot_rect(grid->get_cell_object(row, column)));
    // Padded with zeros to the four numbers of a rectangle, so the same reader can be used; the
    // height ends up in its x.
    preferences_screenshot_report("row_height " + std::to_string(grid->get_row_height()) + " 0 0 0");
}

// The child's whole run. For each picture it brings a dialog up, reports where things stand, and
// waits until the parent says the picture is taken. Rectangles are reported before the "shown"
// line, so they are in the file when the parent starts to look.
void preferences_screenshot_run_dialogs()
{
    PAGE_MANAGER manager;
    auto *page = new BACKDROP_PAGE(&manager);
    page->install_content_page();
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            manager.frame();
            pump_messages();
        }
    };
    auto shown = [&](const std::string &name) {
        preferences_screenshot_report("shown " + name);
        // Keeps drawing frames while it waits for "seen <name>", so the window stays painted and
        // the dialog does not change under the parent's picture.
        wait_for_parent_line(preferences_screenshot_report_path, "seen " + name, [&] { frames(1); });
    };
    frames(10);
    PAGE_LINK first;
    first.page_id = 3;
    first.title.set("League Home");
    // Set before the dialog is created, so that its starting-page list has a first page to show.
    app_state.first_page_link = std::make_unique<PAGE_LINK>(first);
    auto *preferences = new PREFERENCES_DIALOG([](WM_SCREEN_OBJECT *, intptr_t, intptr_t) { return 0; },
                                               0, 1, 2);
    page->open_dialog(preferences, false);
    preferences->show(true);
    for (int tab = 1; tab <= PREFERENCES_TAB_COUNT; ++tab) {
        // The dialog opens on tab 1, so only the later tabs need a switch.
        if (tab > 1)
            PREFERENCES_DIALOG::handle_callback(preferences->tab_frame(),
                                                reinterpret_cast<intptr_t>(preferences), tab);
        // Some frames pass before anything is measured, so the positions reported are those of the
        // finished layout.
        frames(15);
        report_preferences(preferences, tab);
        shown(PREFERENCES_SCREENSHOT_NAMES[tab - 1]);
    }
    remove_dialog_from_screen(page->area_root(), preferences, true);
    frames(3);
    // Both settings are made before the widget dialog is created, so it opens with automatic
    // layout off and a fixed size in list 1, the one reported below.
    app_state.local_user.auto_screen_layout = 0;
    app_state.local_user.widget_size[1] = WIDGET_FIELD_FULLSCREEN;
    auto *widgets = new WIDGET_DIALOG;
    page->open_dialog(widgets, false);
    widgets->show(true);
    frames(15);
    preferences_screenshot_report("widget_grid " + preferences_screenshot_rect(widgets->layout_grid()));
    preferences_screenshot_report("automatic " + preferences_screenshot_rect(widgets->automatic_box()));
    preferences_screenshot_report("alignment " + preferences_screenshot_rect(widgets->alignment_list()));
    preferences_screenshot_report("field_size " + preferences_screenshot_rect(widgets->size_list(1)));
    preferences_screenshot_report("last_x " + preferences_screenshot_rect(widgets->x_field(12)));
    shown(PREFERENCES_SCREENSHOT_NAMES[5]);
    remove_dialog_from_screen(page->area_root(), widgets, true);
    frames(3);
    preferences_screenshot_report("end");
}

TEST(PreferencesScreenshot, ChildShowsTheDialogs)
{
    const char *path = std::getenv("KVRN_PREFERENCES_REPORT");
    // Without the variable this is an ordinary run of the test program, so the child's part is
    // skipped and no window opens.
    if (!path)
        GTEST_SKIP() << "run by PreferencesScreenshot.TabsAsTheUserSeesThem under Xvfb";
    preferences_screenshot_report_path = path;
    TEST_HOME home;
    ASSERT_TRUE(open_skinned_window(home, PREFERENCES_SCREENSHOT_WINDOW_TITLE, PREFERENCES_SCREENSHOT_WINDOW_WIDTH,
                                    PREFERENCES_SCREENSHOT_WINDOW_HEIGHT));
    message_wait_ms = 10;
    preferences_screenshot_run_dialogs();
    free_current_skin();
}

// The parent's half: starts this same program again as a child that runs only the test above,
// takes a picture each time the child says a dialog is shown, and checks the pixels inside the
// rectangles reported.
TEST(PreferencesScreenshot, TabsAsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    // From here on the name means this object and hides the function of the same name, which only
    // the child uses.
    SCREENSHOT_REPORT preferences_screenshot_report("/tmp/kvrn_preferences_test_XXXXXX");
    ASSERT_TRUE(preferences_screenshot_report.made());
    const pid_t child = start_window_child(server.name(), "PreferencesScreenshot.ChildShowsTheDialogs",
                                           {{"KVRN_PREFERENCES_REPORT", preferences_screenshot_report.path()}});
    ASSERT_GE(child, 0);
    preferences_screenshot_report.watch(child);
    std::vector<IMAGE> pictures(PICTURE_COUNT);
    std::vector<std::string> lines_at(PICTURE_COUNT);
    const bool all_shown = take_shown_pictures(preferences_screenshot_report, server,
                                               PREFERENCES_SCREENSHOT_WINDOW_TITLE, PREFERENCES_SCREENSHOT_WINDOW_WIDTH,
                                               PREFERENCES_SCREENSHOT_WINDOW_HEIGHT, PREFERENCES_SCREENSHOT_NAMES,
                                               PICTURE_COUNT, "preferences_", pictures.data(),
                                               [&](int index, const std::vector<uint32_t> &, int, int) {
                                                   // Keeps the report as it stood at this picture. Each
                                                   // tab reports the same names again, so the final
                                                   // report alone would give only the last tab's
                                                   // positions.
                                                   lines_at[index] = preferences_screenshot_report.lines();
                                               });
    const int status = preferences_screenshot_report.end_child();
    const std::string lines = preferences_screenshot_report.lines();
    // Without all pictures the checks below would look at empty images, so the test stops here and
    // prints the report.
    ASSERT_TRUE(all_shown) << lines;

    // The last rectangle of the name reported before the picture was taken.
    auto last = [](const std::string &text, const std::string &name) {
        RECT found;
        std::istringstream in(text);
        std::string word;
        // Goes through the report word by word and overwrites the result on each match, so the
        // last one wins: in the second tab's text "cell0_0" occurs twice and the later rectangle
        // is returned.
        while (in >> word)
            if (word == name)
                in >> found.x >> found.y >> found.width >> found.height;
        return found;
    };
    for (int tab = 1; tab <= PREFERENCES_TAB_COUNT; ++tab) {
        SCOPED_TRACE(PREFERENCES_SCREENSHOT_NAMES[tab - 1]);
        IMAGE &picture = pictures[tab - 1];
        const std::string &text = lines_at[tab - 1];
        EXPECT_GT(dark_pixels_in(picture, last(text, "tab_row")), 200) << text;
        EXPECT_GT(dark_pixels_in(picture, last(text, "note")), 100) << text;
        // 22 rows fit the tab's area.
        EXPECT_GE(last(text, "row_height").x, 15) << text;
        // Starts below any valid position, so the first row passes; after that each label must
        // stand lower than the one before.
        int previous_top = -1;
        for (int row = 0; row < TAB_ROWS[tab - 1]; ++row) {
            SCOPED_TRACE(row);
            const RECT label = last(text, "cell" + std::to_string(row) + "_0");
            const RECT control = last(text, "cell" + std::to_string(row) + "_1");
            if (tab == PREFERENCES_TAB_INTERFACE && row == 3) {
                EXPECT_GT(control.width, 100);   // the window-size button, disabled
                // Skips the label checks and leaves previous_top at row 2, so row 4 is compared
                // with that.
                continue;
            }
            EXPECT_GT(label.y, previous_top);
            previous_top = label.y;
            EXPECT_GT(dark_pixels_in(picture, label), 20) << text;
            // Row 0 of the expert tab is the empty path field, of the last
            // one a single button.
            if (row > 0 || (tab != PREFERENCES_TAB_EXPERT && tab != PREFERENCES_TAB_TROUBLESHOOTING)) {
                EXPECT_GT(dark_pixels_in(picture, control), 10) << text;
            }
        }
    }
    IMAGE &widgets = pictures[5];
    // The widget dialog's names are reported only once, so the complete report serves here.
    EXPECT_GT(dark_pixels_in(widgets, last(lines, "widget_grid")), 2000) << lines;
    EXPECT_GT(dark_pixels_in(widgets, last(lines, "automatic")), 50) << lines;
    EXPECT_GT(dark_pixels_in(widgets, last(lines, "alignment")), 10) << lines;
    EXPECT_GT(dark_pixels_in(widgets, last(lines, "field_size")), 10) << lines;
    EXPECT_GT(dark_pixels_in(widgets, last(lines, "last_x")), 5) << lines;
    // The exit code means something only if the child ended by itself, so that is asked first. A
    // failed check in the child gives a nonzero code and so fails this test too.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}  // namespace
