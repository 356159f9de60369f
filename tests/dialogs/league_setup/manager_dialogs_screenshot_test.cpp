// manager_dialogs_screenshot_test.cpp - under Xvfb, the real window at 1024
// x 768 shows the add-manager dialog of a new game with a typed password,
// the select-manager dialog over a small league, then the quick-start
// chooser. Each picture is
// written beside the test program (manager_dialog_<name>.png) and checked
// where the child says its rows and fields stand. Skipped where Xvfb or
// the X tools are missing.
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
#include "dialogs/game/load_quickstart_dialog.h"
#include "dialogs/game/save_quickstart_dialog.h"
#include "dialogs/league_setup/add_manager_dialog.h"
#include "dialogs/league_setup/select_manager_dialog.h"
#include "model/people/human_manager.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/main_window.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/season_league.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/text_edit.h"

namespace fs = std::filesystem;

namespace {

// The child opens its window at this size and the parent takes its pictures at the same size, so
// the positions the child reports fit the pictures.
constexpr int MANAGER_SCREENSHOT_WINDOW_WIDTH = 1024, MANAGER_SCREENSHOT_WINDOW_HEIGHT = 768;
// Given to the child for its window and to the parent for the pictures, so both sides must use the
// same text.
const char *const MANAGER_SCREENSHOT_WINDOW_TITLE = "KVRN 13 manager dialogs test";
// The child shows its dialogs in this order and the parent receives the pictures in it, so
// pictures[0] is the add-manager dialog and pictures[2] the quick-start chooser.
const char *const MANAGER_SCREENSHOT_NAMES[] = {"add_manager", "select_manager", "quickstart"};
constexpr int MANAGER_SCREENSHOT_PICTURE_COUNT = 3;

// Set in the child from its environment before the first line is reported.
std::string manager_screenshot_report_path;

void manager_screenshot_report(const std::string &line)
{
    // The file is opened for appending and closed again with each line, so the parent can read a
    // line as soon as the call returns.
    std::ofstream(manager_screenshot_report_path, std::ios::app) << line << "\n";
}

// Gives x, y, width and height in the order the parent's rect_of reads them back. A missing object
// becomes an empty rectangle, so the line is still there and the child does not stop on a null
// pointer.
std::string manager_screenshot_rect(const WM_SCREEN_OBJECT *object)
{
    std::ostringstream text;
    if (object)
        text << object->x << " " << object->y << " " << object->width << " " << object->height;
    else
        text << "0 0 0 0";
    return text.str();
}

// The add-manager dialog needs a callback, but no button is pressed in this run.
int manager_screenshot_ignore_press(WM_SCREEN_OBJECT *, intptr_t, intptr_t)
{
    return 0;
}

// Runs in the child. Each dialog goes through the same steps: open it, let it settle for some
// frames, report where its parts stand, wait until the parent has its picture, then remove it. The
// dialogs build on each other, as the manager made in the first is listed in the second.
void manager_screenshot_run_dialogs()
{
    // Declared before the page manager and so destroyed after it, which lets the league outlive
    // the pages and dialogs that show it.
    SEASON_LEAGUE league(SEASON_LEAGUE_SHAPE{.sub_leagues = 1, .divisions_per_sub_league = 1,
                                             .teams_per_division = 4, .games_per_team = 162, .seed = 1822});
    PAGE_MANAGER manager;
    auto *page = new BACKDROP_PAGE(&manager);
    page->install_content_page();
    // Each round draws a frame and handles the window's waiting messages, so the window stays
    // responsive while it is being looked at.
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            manager.frame();
            pump_messages();
        }
    };
    // The handshake with the parent: "shown add_manager" is written, and frames go on until "seen
    // add_manager" comes back. Without the wait the child could remove a dialog before its picture
    // is taken.
    auto shown = [&](const std::string &name) {
        manager_screenshot_report("shown " + name);
        wait_for_parent_line(manager_screenshot_report_path, "seen " + name, [&] { frames(1); });
    };
    frames(10);
    // A game just made: no manager yet, so the dialog makes the user's.
    app_state.database->clear_human_managers();
    // Cleared along with the list, so that it does not go on naming a manager who is no longer in
    // it.
    app_state.database->active_human_manager = nullptr;
    auto *add = new ADD_MANAGER_DIALOG(true, app_state.database, "Set Up Your Manager", "OK", 0, 1, "Cancel", 0, 2,
                                       manager_screenshot_ignore_press);
    page->open_dialog(add, false);
    add->show(true);
    // Returning before any "shown" line means the parent gets no picture. The reason then stands
    // in the report, which the parent prints with its failure.
    if (!add->password_field(false) || !add->password_field(true)) {
        manager_screenshot_report("no password rows");
        return;
    }
    add->password_field(false)->set_text("secret");
    add->password_field(true)->set_text("secret");
    // The rectangles are read after these frames, when the dialog has been laid out as it will be
    // pictured.
    frames(15);
    manager_screenshot_report("form " + manager_screenshot_rect(add->form_grid()));
    manager_screenshot_report("list " + manager_screenshot_rect(add->list_grid()));
    manager_screenshot_report("first_name " + manager_screenshot_rect(add->first_name_field()));
    manager_screenshot_report("password " + manager_screenshot_rect(add->password_field(false)));
    manager_screenshot_report("confirmation " + manager_screenshot_rect(add->password_field(true)));
    shown(MANAGER_SCREENSHOT_NAMES[0]);
    // Makes the user's manager from the form. Together with the one added below he fills the two
    // rows the parent checks.
    add->commit_manager_changes();
    remove_dialog_from_screen(page->area_root(), add, true);
    frames(3);

    HUMAN_MANAGER *second = nullptr;
    {
        auto made = std::make_unique<HUMAN_MANAGER>();
        made->team_id = league.team_ids[1];
        // The database takes over the manager with the move, so a plain pointer is kept to set the
        // names, which are set through the database.
        second = made.get();
        app_state.database->add_human_manager(std::move(made));
        second->set_first_name(app_state.database, "Bea");
        second->set_last_name(app_state.database, "Adams");
    }
    auto *select = new SELECT_MANAGER_DIALOG(false);
    page->open_dialog(select, false);
    select->show(true);
    frames(15);
    manager_screenshot_report("managers " + manager_screenshot_rect(select->manager_grid()));
    // Column 1 is the cell whose text the parent looks for in each row.
    manager_screenshot_report("row0 " + manager_screenshot_rect(select->manager_grid()->get_cell_object(0, 1)));
    manager_screenshot_report("row1 " + manager_screenshot_rect(select->manager_grid()->get_cell_object(1, 1)));
    manager_screenshot_report("choose " + manager_screenshot_rect(select->button_of_kind(DIALOG_BUTTON_POSITIVE)));
    shown(MANAGER_SCREENSHOT_NAMES[1]);
    remove_dialog_from_screen(page->area_root(), select, true);
    frames(3);

    FOLDER custom;
    // The games are placed where the chooser looks for them, before it is opened.
    custom.set_path("$MYCUSTDATA", true);
    const std::string games = custom.native_path(QUICKSTART_FOLDER_NAME);
    fs::create_directories(games + "/Majors.quick");
    fs::create_directories(games + "/Download Only.quick");
    // One folder has a world file beside its description, the other a description alone. Both must
    // be listed.
    std::ofstream(games + "/Majors.quick/world.dat") << "x";
    std::ofstream(games + "/Majors.quick/description.txt") << "Thirty teams in two leagues.\nA full season.\n";
    std::ofstream(games + "/Download Only.quick/description.txt") << "Needs a download.\n";
    auto *quickstart = new LOAD_QUICKSTART_DIALOG;
    page->open_dialog(quickstart, false);
    quickstart->show(true);
    frames(15);
    manager_screenshot_report("entries " + manager_screenshot_rect(quickstart->entry_grid()));
    // Row 0 of the grid is its title, so the entries start one row further down: entry0 is row 1
    // and entry1 is row 2.
    manager_screenshot_report("title " + manager_screenshot_rect(quickstart->entry_grid()->get_cell_object(0, 0)));
    manager_screenshot_report("name " + manager_screenshot_rect(quickstart->name_field()));
    manager_screenshot_report("entry0 " + manager_screenshot_rect(quickstart->entry_grid()->get_cell_object(1, 0)));
    manager_screenshot_report("entry1 " + manager_screenshot_rect(quickstart->entry_grid()->get_cell_object(2, 0)));
    manager_screenshot_report("description " + manager_screenshot_rect(quickstart->description_label()));
    manager_screenshot_report("create " + manager_screenshot_rect(quickstart->create_button()));
    shown(MANAGER_SCREENSHOT_NAMES[2]);
    remove_dialog_from_screen(page->area_root(), quickstart, true);
    frames(3);
    // Written when all three dialogs have been shown and removed, so a report without it tells of
    // a run that broke off.
    manager_screenshot_report("end");
}

// The child's half, an ordinary test of the same program that the parent starts by name. In a
// normal run the variable is not set and it skips itself.
TEST(ManagerDialogsScreenshot, ChildShowsTheDialogs)
{
    const char *path = std::getenv("KVRN_MANAGER_DIALOGS_REPORT");
    if (!path)
        GTEST_SKIP() << "run by ManagerDialogsScreenshot.DialogsAsTheUserSeesThem under Xvfb";
    manager_screenshot_report_path = path;
    TEST_HOME home;
    ASSERT_TRUE(open_skinned_window(home, MANAGER_SCREENSHOT_WINDOW_TITLE, MANAGER_SCREENSHOT_WINDOW_WIDTH,
                                    MANAGER_SCREENSHOT_WINDOW_HEIGHT));
    message_wait_ms = 10;
    manager_screenshot_run_dialogs();
    // Called when the dialogs, pages and page manager of the run above are already gone, so
    // nothing is left to draw with the skin.
    free_current_skin();
}

// The parent's half: it starts the child on the shared X server, answers each "shown" line with a
// picture, and after the child has ended measures the pictures at the places the child reported.
TEST(ManagerDialogsScreenshot, DialogsAsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    // Within this test the name means this object and hides the reporting function above, which
    // the child uses.
    SCREENSHOT_REPORT manager_screenshot_report("/tmp/kvrn_manager_dialogs_test_XXXXXX");
    ASSERT_TRUE(manager_screenshot_report.made());
    // The child gets the report's path through its environment. That is what keeps it from
    // skipping, and it gives both sides the same file.
    const pid_t child = start_window_child(server.name(), "ManagerDialogsScreenshot.ChildShowsTheDialogs",
                                           {{"KVRN_MANAGER_DIALOGS_REPORT", manager_screenshot_report.path()}});
    ASSERT_GE(child, 0);
    manager_screenshot_report.watch(child);
    IMAGE pictures[MANAGER_SCREENSHOT_PICTURE_COUNT];
    const bool all_shown = take_shown_pictures(manager_screenshot_report, server, MANAGER_SCREENSHOT_WINDOW_TITLE,
                                               MANAGER_SCREENSHOT_WINDOW_WIDTH, MANAGER_SCREENSHOT_WINDOW_HEIGHT,
                                               MANAGER_SCREENSHOT_NAMES, MANAGER_SCREENSHOT_PICTURE_COUNT,
                                               "manager_dialog_", pictures);
    // The report is read after the child has ended, so it holds all the lines the child wrote. The
    // exit status is kept for the last check, which lets the pictures be judged first.
    const int status = manager_screenshot_report.end_child();
    const std::string lines = manager_screenshot_report.lines();
    ASSERT_TRUE(all_shown) << lines;
    // The form's rows and the manager list; the typed name and both
    // password fields show text (stars for the passwords).
    EXPECT_GT(dark_pixels_in(pictures[0], rect_of(lines, "form")), 1500) << lines;
    // The limits are lower bounds that tell drawn text from an empty area, not exact counts. Each
    // check prints the whole report, so a failure shows the rectangle it used.
    EXPECT_GT(dark_pixels_in(pictures[0], rect_of(lines, "list")), 200) << lines;
    EXPECT_GT(dark_pixels_in(pictures[0], rect_of(lines, "first_name")), 10) << lines;
    EXPECT_GT(dark_pixels_in(pictures[0], rect_of(lines, "password")), 10) << lines;
    EXPECT_GT(dark_pixels_in(pictures[0], rect_of(lines, "confirmation")), 10) << lines;
    // Two managers, each row with a name.
    EXPECT_GT(dark_pixels_in(pictures[1], rect_of(lines, "row0")), 20) << lines;
    EXPECT_GT(dark_pixels_in(pictures[1], rect_of(lines, "row1")), 20) << lines;
    // Both rows could show text and still overlap, so their order from top to bottom is checked as
    // well.
    EXPECT_LT(rect_of(lines, "row0").y, rect_of(lines, "row1").y) << lines;
    // The quick-start list with both entries, the chosen one's description
    // and "Create Game".
    EXPECT_GT(dark_pixels_in(pictures[2], rect_of(lines, "entry0")), 20) << lines;
    // The chosen entry, light text on the accent colour.
    int accent = 0;
    const RECT chosen = rect_of(lines, "entry1");
    // Counts the pixels whose red part, bits 16 to 23, is below 128; each comparison adds 0 or 1.
    // A pixel 0x3060A0 has red 0x30 and counts, while white with 0xFF does not, so the light text
    // adds little and the coloured ground behind it makes up the sum.
    for (int py = chosen.y; py < chosen.y + chosen.height; ++py)
        for (int px = chosen.x; px < chosen.x + chosen.width; ++px)
            accent += ((*pictures[2].pixel_address(px, py) >> 16) & 0xFF) < 0x80;
    EXPECT_GT(accent, 100) << lines;
    EXPECT_GT(dark_pixels_in(pictures[2], rect_of(lines, "title")), 20) << lines;
    EXPECT_GT(dark_pixels_in(pictures[2], rect_of(lines, "name")), 20) << lines;
    EXPECT_GT(dark_pixels_in(pictures[2], rect_of(lines, "description")), 100) << lines;
    EXPECT_GT(dark_pixels_in(pictures[2], rect_of(lines, "create")), 10) << lines;
    // The exit code means something only when the child ended by itself, so that is asked first. A
    // child stopped by a signal fails here, as does one whose own ASSERT failed, since the test
    // program then exits with a code other than 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}  // namespace
