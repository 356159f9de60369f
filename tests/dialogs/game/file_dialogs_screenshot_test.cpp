// file_dialogs_screenshot_test.cpp - under Xvfb, the real window at 1024 x
// 768 shows the file chooser on a folder with a chosen file, the load
// dialog with three saved leagues (one a favourite, one backed up) and the
// restore dialog with two backup sets. Each picture is written beside the
// test program (file_dialog_<name>.png) and checked at the rectangles the
// child reports. Skipped where Xvfb or the X tools are missing.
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
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "support/backdrop_page.h"
#include "dialogs/game/load_game_dialog.h"
#include "dialogs/game/restore_dialog.h"
#include "dialogs/game/select_file_dialog.h"
#include "model/world/saved_games.h"
#include "platform/backend.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/main_window.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/system_routines.h"

namespace fs = std::filesystem;

namespace {

// The child creates its window at this size and the parent takes its pictures at the same size, so
// reported rectangles can be used directly as picture coordinates.
constexpr int WINDOW_WIDTH = 1024, WINDOW_HEIGHT = 768;
// Both processes use this title: the child gives it to its window and the parent passes it on to
// pick out the window to photograph.
const char *const WINDOW_TITLE = "KVRN 13 file dialogs test";
// The order is shared by three places: the index make_dialog switches on, the "shown" and "seen"
// lines, and the parent's array of pictures. Change one and the others must follow.
const char *const NAMES[] = {"chooser", "load", "restore"};

// Empty until the child test sets it from its environment. Only the child writes through it.
std::string report_path;

// The file is opened, appended to and closed for each line, so the line is on disk when the call
// returns and the waiting parent can read it. Append mode also keeps what is already there.
void report(const std::string &line)
{
    std::ofstream(report_path, std::ios::app) << line << "\n";
}

// The order x, y, width, height is what last_rect_of reads back on the parent's side.
std::string rect(const WM_SCREEN_OBJECT *object)
{
    std::ostringstream text;
    text << object->x << " " << object->y << " " << object->width << " " << object->height;
    return text.str();
}

// The chooser needs a callback, but no button is pressed in this test, so this one does nothing.
int ignore_press(WM_SCREEN_OBJECT *, intptr_t, intptr_t)
{
    return 0;
}

// Takes day, month, year, while set_date wants month, year, day. So day(12, 6, 2031) is June 12,
// 2031, the date also written in the descriptions.
CALENDAR_DATE day(int d, int m, int y)
{
    CALENDAR_DATE date;
    date.set_date(CALENDAR_MONTH(m), CALENDAR_YEAR(y), CALENDAR_DAY(d));
    return date;
}

// Three saved leagues, a folder to choose from, and two backup sets.
void lay_out_files(const std::string &home)
{
    FOLDER saved_games;
    saved_games.set_path("$SAVEDGAMES", true);
    SAVED_GAMES_LIST list;
    const struct {
        const char *name, *league;
        bool favorite;
        // Days between the last backup and the game date; -1 stands for no backup. For Spring, 25
        // days before June 12 is May 18, 2031, and 0 puts the backup on the game date itself.
        int backup_days;
    } leagues[] = {{"Spring", "Continental League", true, 25},
                   {"Autumn Classic", "Major League", false, -1},
                   {"bravo", "Pioneer League", false, 0}};
    for (const auto &l : leagues) {
        const std::string folder = std::string(l.name) + ".lg";
        fs::create_directories(saved_games.native_path(folder.c_str()));
        std::ofstream(saved_games.native_path(folder.c_str()) + "/world.dat") << "w";
        // The entry is filled through this pointer and then moved into the list, so everything
        // must be set before the add at the end of the loop.
        auto entry = std::make_unique<SAVED_GAME_FILE>();
        entry->game_name.set(l.name);
        entry->folder_name.set(folder.c_str());
        entry->folder_path.set(saved_games.file_path(folder.c_str()));
        entry->main_league_name.set(l.league);
        entry->favorite = l.favorite ? 1 : 0;
        entry->game_date = day(12, 6, 2031);
        entry->description.set((std::string(l.league) + " - June 12, 2031").c_str());
        // A league without a backup keeps its two dates unset. That is Autumn Classic, which is
        // also the preselected one, so the load dialog's info text must carry the "NO BACKUP" line
        // the parent looks for.
        if (l.backup_days >= 0) {
            entry->world_date_a = day(2, 5, 2031);
            entry->world_date_b = entry->game_date;
            entry->world_date_b.subtract_days(l.backup_days);
        }
        if (std::string(l.name) == "Autumn Classic")
            entry->entry_flag = 1;   // loaded last: preselected
        list.add(std::move(entry));
    }
    // The list is local to this function, so the leagues reach the load dialog only through what
    // is saved to the folder here.
    save_saved_games_list(list, saved_games);

    for (const char *folder : {"chooser/Leagues", "chooser/Logos", "chooser/Schedules"})
        fs::create_directories(home + "/" + folder);
    // Three files of 3000 bytes each, of which only the schedule file has the extension the
    // chooser is opened with.
    for (const char *file : {"chooser/Majors 2031.lsdl", "chooser/notes.txt", "chooser/roster.csv"})
        std::ofstream(home + "/" + file) << std::string(3000, 'x');

    FOLDER backups;
    backups.set_path("$MYUSERDATA/backups", true);
    // Empty folders are enough to stand for the two backup sets.
    for (const char *set : {"Spring.lg", "Autumn Classic.lg"})
        fs::create_directories(backups.native_path(set));
}

// Makes the dialog for a position in NAMES. The last case is the default one, so any index other
// than 0 or 1 gives the restore dialog.
DIALOG_BASE *make_dialog(int index, const std::string &home)
{
    switch (index) {
    case 0: {
        FOLDER start;
        start.set_from_existing_path((home + "/chooser").c_str());
        // The standard folders are built before the chooser is made, and the child test clears
        // them once all the dialogs are done.
        build_standard_folders_list();
        return new SELECT_FILE_DIALOG("Select a Schedule File", start, "Majors 2031.lsdl", 4,
                                      ".lsdl", "SCHEDULE", 0, 1, "Open", 0, 2, 0, 3, ignore_press);
    }
    case 1: return new LOAD_GAME_DIALOG("Load Game");
    default: return new RESTORE_DIALOG(48, 49);
    }
}

// Sends the parent one line per control: a name, then its rectangle. The names are kept different
// from dialog to dialog, since the parent reads all lines together and takes the last match for a
// name.
void report_rectangles(DIALOG_BASE *dialog)
{
    report("dialog " + rect(dialog));
    if (auto *chooser = dynamic_cast<SELECT_FILE_DIALOG *>(dialog)) {
        // The six buttons are numbered without the two drop-down menus that sit among them; the
        // parent puts all eight into screen order.
        for (int i = 0; i < 6; ++i)
            report("tool" + std::to_string(i) + " " + rect(chooser->toolbar_button(i)));
        report("favmenu " + rect(chooser->favorites_menu()));
        report("drives " + rect(chooser->drives_menu()));
        report("path " + rect(chooser->path_label()));
        report("list " + rect(chooser->list_grid()));
        report("chooser_info " + rect(chooser->info_label()));
        report("open_button " + rect(chooser->button_of_kind(DIALOG_BUTTON_POSITIVE)));
        report("cancel_button " + rect(chooser->button_of_kind(DIALOG_BUTTON_NEGATIVE)));
    } else if (auto *load = dynamic_cast<LOAD_GAME_DIALOG *>(dialog)) {
        report("favgrid " + rect(load->favorites_grid()));
        report("games " + rect(load->games_grid()));
        report("load_info " + rect(load->info()));
        for (int i = 0; i < 5; ++i)
            report("extra" + std::to_string(i) + " " + rect(load->extra_button(i)));
        report("ok_button " + rect(load->button_of_kind(DIALOG_BUTTON_POSITIVE)));
        report("load_cancel " + rect(load->button_of_kind(DIALOG_BUTTON_NEGATIVE)));
        // The wording is sent as text because counting dark pixels can show that something was
        // drawn, but not what it says.
        report("text " + load->info_string());
    } else if (auto *restore = dynamic_cast<RESTORE_DIALOG *>(dialog)) {
        report("sets " + rect(restore->set_grid()));
        report("target " + rect(restore->target_field()));
        report("start " + rect(restore->start_button()));
        report("close_button " + rect(restore->button_of_kind(DIALOG_BUTTON_NEGATIVE)));
    }
}

// Shows the dialogs one after another in step with the parent. Each one is drawn, its rectangles
// and then a "shown" line are reported, and it stays up until the parent answers "seen".
void run_dialogs(const std::string &home)
{
    PAGE_MANAGER manager;
    auto *page = new BACKDROP_PAGE(&manager);
    page->install_content_page();
    // One step is a drawn frame followed by the window's messages; without the pump the real
    // window would not respond to the display server.
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            manager.frame();
            pump_messages();
        }
    };
    frames(10);
    for (int index = 0; index < 3; ++index) {
        DIALOG_BASE *dialog = make_dialog(index, home);
        page->open_dialog(dialog, false);
        dialog->show(true);
        frames(15);
        // The rectangles are written before the "shown" line, so they are already in the report
        // when the parent takes its picture.
        report_rectangles(dialog);
        const std::string name = NAMES[index];
        report("shown " + name);
        // Frames keep running during the wait, so the window stays drawn while the parent
        // photographs it.
        wait_for_parent_line(report_path, "seen " + name, [&] { frames(1); });
        // The old dialog is taken down and a few frames pass before the next opens, so it cannot
        // show up in the following picture.
        remove_dialog_from_screen(page->area_root(), dialog, true);
        frames(3);
    }
    report("end");
}

// This half runs in a process of its own, started by the other test with the report path in its
// environment. In an ordinary run the variable is not set and the test skips itself.
TEST(FileDialogsScreenshot, ChildShowsTheDialogs)
{
    const char *path = std::getenv("KVRN_FILE_DIALOGS_REPORT");
    if (!path)
        GTEST_SKIP() << "run by FileDialogsScreenshot.DialogsAsTheUserSeesThem under Xvfb";
    report_path = path;
    TEST_HOME home;
    const std::string installed = home.path() + "/installed";
    fs::create_directories(installed + "/skins");
    copy_skin_sources(installed + "/skins/default");
    // The fonts are linked rather than copied, as the child only has to find them under its
    // installed folder.
    fs::create_directory_symlink(source_data_folder() + "/fonts", installed + "/fonts");
    FOLDER installed_folder;
    ASSERT_TRUE(installed_folder.set_from_existing_path(installed.c_str()));
    set_custom_folder_root("$MYAPPDATA", installed_folder);
    // The files are laid out before the saved games list is created, so the list has the three
    // leagues to find.
    lay_out_files(home.path());
    create_saved_games_list();

    // A real backend is needed here, since the parent photographs an actual window. The backend is
    // set before the window is created, and fonts and skin are started only once that window
    // exists.
    set_platform_backend(make_backend(BACKEND_KIND::SDL));
    SCREEN_MODE mode;
    mode.title = WINDOW_TITLE;
    mode.width = WINDOW_WIDTH;
    mode.height = WINDOW_HEIGHT;
    ASSERT_TRUE(create_main_window(mode));
    reset_toolkit_state();
    start_font_system();
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    message_wait_ms = 10;
    run_dialogs(home.path());
    destroy_saved_games_list();
    clear_standard_folders_list();
    free_current_skin();
}

// Goes through the report word by word and reads four numbers after each match, so the last match
// wins. From "open_button 700 500 80 24" it gives x 700, y 500, width 80, height 24; a name that
// never appears leaves the RECT as constructed.
RECT last_rect_of(const std::string &lines, const std::string &name)
{
    RECT found;
    std::istringstream in(lines);
    std::string word;
    while (in >> word)
        if (word == name)
            in >> found.x >> found.y >> found.width >> found.height;
    return found;
}

// The parent half: it starts the child on the shared display, collects one picture per dialog,
// ends the child and only then judges the pictures against the reported rectangles.
TEST(FileDialogsScreenshot, DialogsAsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    SCREENSHOT_REPORT report("/tmp/kvrn_file_dialogs_test_XXXXXX");
    ASSERT_TRUE(report.made());
    // The child is this same test program, limited to the test named here. Renaming that test
    // means changing this string too.
    const pid_t child = start_window_child(server.name(), "FileDialogsScreenshot.ChildShowsTheDialogs",
                                           {{"KVRN_FILE_DIALOGS_REPORT", report.path()}});
    ASSERT_GE(child, 0);
    report.watch(child);
    std::vector<IMAGE> pictures(3);
    const bool all_shown = take_shown_pictures(report, server, WINDOW_TITLE, WINDOW_WIDTH, WINDOW_HEIGHT, NAMES, 3,
                                               "file_dialog_", pictures.data());
    // The child is ended before the first check that can leave the test, so a failure does not
    // leave it running. The report is read after that, when the child adds nothing more.
    const int status = report.end_child();
    const std::string lines = report.lines();
    ASSERT_TRUE(all_shown) << lines;

    // The chooser: the toolbar left to right in its order, each with its
    // caption; the rows, the path and the chosen file's line; Open left of
    // Cancel.
    const char *tools[] = {"tool0", "tool1", "tool2", "favmenu", "tool3", "tool4", "drives", "tool5"};
    // Each of the eight controls must have something dark drawn in its rectangle and must start
    // further right than the one before. The first has no neighbour to compare with.
    for (int i = 0; i < 8; ++i) {
        const RECT r = last_rect_of(lines, tools[i]);
        EXPECT_GT(dark_pixels_in(pictures[0], r), 10) << tools[i] << lines;
        if (i > 0) {
            EXPECT_LT(last_rect_of(lines, tools[i - 1]).x, r.x) << tools[i] << lines;
        }
    }
    EXPECT_GT(dark_pixels_in(pictures[0], last_rect_of(lines, "list")), 300) << lines;
    EXPECT_GT(dark_pixels_in(pictures[0], last_rect_of(lines, "path")), 30) << lines;
    EXPECT_GT(dark_pixels_in(pictures[0], last_rect_of(lines, "chooser_info")), 50) << lines;
    const RECT open = last_rect_of(lines, "open_button"), cancel = last_rect_of(lines, "cancel_button");
    // Comparing Open's right edge with Cancel's left edge proves both the order and that the
    // buttons do not overlap.
    EXPECT_LT(open.x + open.width, cancel.x) << lines;

    // The load dialog: both lists, the info text with the backup line, the
    // five buttons from the left in order and OK, Cancel at the right.
    EXPECT_GT(dark_pixels_in(pictures[1], last_rect_of(lines, "favgrid")), 50) << lines;
    EXPECT_GT(dark_pixels_in(pictures[1], last_rect_of(lines, "games")), 100) << lines;
    EXPECT_GT(dark_pixels_in(pictures[1], last_rect_of(lines, "load_info")), 100) << lines;
    EXPECT_NE(lines.find("There is NO BACKUP for this league!"), std::string::npos) << lines;
    for (int i = 0; i < 5; ++i) {
        const RECT r = last_rect_of(lines, "extra" + std::to_string(i));
        EXPECT_GT(dark_pixels_in(pictures[1], r), 10) << i << lines;
        if (i > 0) {
            EXPECT_LT(last_rect_of(lines, "extra" + std::to_string(i - 1)).x, r.x) << i;
        }
    }
    const RECT ok = last_rect_of(lines, "ok_button");
    // OK must end before Cancel begins, and the line below puts the last of the five extra buttons
    // to the left of OK.
    EXPECT_LT(ok.x + ok.width, last_rect_of(lines, "load_cancel").x) << lines;
    EXPECT_LT(last_rect_of(lines, "extra4").x, ok.x) << lines;

    // The restore dialog: its sets and its row.
    EXPECT_GT(dark_pixels_in(pictures[2], last_rect_of(lines, "sets")), 100) << lines;
    EXPECT_LT(last_rect_of(lines, "start").x, last_rect_of(lines, "close_button").x) << lines;
    // Failed checks inside the child show up here as a non-zero exit code. WIFEXITED is asked
    // first, because a child killed by a signal has no exit code to read.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}  // namespace
