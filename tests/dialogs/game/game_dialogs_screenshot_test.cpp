// game_dialogs_screenshot_test.cpp - under Xvfb, the real window at 1024 x
// 768 shows the start page with each game dialog over it in turn: the
// frame with Help, OK and Cancel, the multi-field dialog, the date dialog,
// the getting-started dialog, the bookmarks dialog, and over a small league
// the simulation module and the auto-play dialog. Each picture is
// written beside the test program (game_dialog_<name>.png) and checked at
// the rectangles the child reports. Skipped where Xvfb or the X tools are
// missing.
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

#include "app/app_framework.h"
#include "app/app_state.h"
#include "support/backdrop_page.h"
#include "dialogs/game/bookmarks_dialog.h"
#include "dialogs/game/enter_multi_text_dialog.h"
#include "dialogs/game/select_date_dialog.h"
#include "dialogs/game/sim_dialog.h"
#include "dialogs/game/simulation_module_dialog.h"
#include "dialogs/game/start_dialog.h"
#include "platform/backend.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/main_window.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/season_league.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/date_selector.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/text_edit.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

// Two tests in two processes share the work. The parent test starts the child test by name, passes
// it a report file through the environment and takes a picture when a line there says that a
// dialog is up. The child opens the dialogs one after another, writes their rectangles before that
// line, and keeps drawing until an answering line lets it go on. Once the child has ended, the
// parent counts dark pixels at the reported places.
constexpr int GAME_DIALOGS_SCREENSHOT_WINDOW_WIDTH = 1024, GAME_DIALOGS_SCREENSHOT_WINDOW_HEIGHT = 768;
const char *const GAME_DIALOGS_SCREENSHOT_WINDOW_TITLE = "KVRN 13 game dialogs test";
// The position here is the index used in make_dialog, report_rectangles and the parent's pictures,
// so the order has to match the cases there: bookmarks stands at index 4, which is the default
// case.
const char *const GAME_DIALOGS_SCREENSHOT_NAMES[] = {"frame",     "multi_text",        "date",     "start",
                                                     "bookmarks", "simulation_module", "auto_play"};
// This has to equal the length of the list above. A larger value would read past the names, and a
// smaller one would leave out the last dialogs.
constexpr int DIALOG_COUNT = 7;

// The simulation dialogs' league, made when their pictures come.
std::unique_ptr<SEASON_LEAGUE> league;

// The child test sets this before anything is reported. In the parent process it stays unset,
// because the parent reads through its own report object.
std::string game_dialogs_screenshot_report_path;

// The temporary stream is destroyed at the end of the statement, so the line is flushed and the
// file closed before the function returns, and another process can read it at once. Append mode
// keeps the earlier lines.
void game_dialogs_screenshot_report(const std::string &line)
{
    std::ofstream(game_dialogs_screenshot_report_path, std::ios::app) << line << "\n";
}

// The order x, y, width, height is the one game_dialogs_screenshot_last_rect_of reads back, so the
// two have to change together. An object of 90 by 30 at 700, 500 gives "700 500 90 30". The object
// must not be null.
std::string game_dialogs_screenshot_rect(const WM_SCREEN_OBJECT *object)
{
    std::ostringstream text;
    text << object->x << " " << object->y << " " << object->width << " " << object->height;
    return text.str();
}

// The dialogs take a handler for their buttons, but the child presses none of them and removes the
// dialogs itself.
int game_dialogs_screenshot_ignore_press(WM_SCREEN_OBJECT *, intptr_t, intptr_t)
{
    return 0;
}

// The page id is also written as the link's stored value, so links with different ids differ in
// both. The rewind follows the write so that a reader starts at the value and not behind it.
PAGE_LINK bookmark(int32_t page_id, const char *title)
{
    PAGE_LINK link;
    link.page_id = page_id;
    link.title = title;
    link.put_int32(page_id);
    link.rewind();
    return link;
}

// The dialog of one picture.
DIALOG_BASE *make_dialog(int index)
{
    // The caller passes the new dialog to the page and removes it later. Cases 4 and 5 also leave
    // shared state behind, the bookmarks and the league, which the child test clears after the
    // last picture.
    switch (index) {
    case 0:
        return new DIALOG_BASE(480, 220, "Dialog Frame", {"Help", 0, 1, DIALOG_BUTTON_HELP},
                               {"OK", 0, 2, DIALOG_BUTTON_POSITIVE},
                               {"Cancel", 0, 3, DIALOG_BUTTON_NEGATIVE}, game_dialogs_screenshot_ignore_press);
    case 1: {
        auto *multi = new ENTER_MULTI_TEXT_DIALOG(0, "Create Online League Account", 0, 0, 1, 0, 2,
                                                  0, 3, game_dialogs_screenshot_ignore_press);
        ENTER_MULTI_TEXT_DIALOG::add_text_entry(
            "Choose the name and password of your account. The name is shown to the other "
            "managers of the league.",
            "User name", multi, "jsmith", 0);
        ENTER_MULTI_TEXT_DIALOG::add_text_entry(nullptr, "Password", multi, "secret", 2);
        ENTER_MULTI_TEXT_DIALOG::add_text_entry(nullptr, "E-mail", multi, "jim@example.org", 0);
        multi->add_entry("Observes DST", "1", MULTI_TEXT_CHECK_BOX);
        // The entries have to be added before setup, which makes the fields for them.
        // report_rectangles later relies on their order: 0 is the user name, 1 the password, 2 the
        // e-mail and 3 the check box.
        multi->setup();
        return multi;
    }
    case 2: {
        CALENDAR_DATE date;
        // The order is month, year, day, and the wrapper types keep the three numbers from being
        // swapped: this is 12 April 2031.
        date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2031), CALENDAR_DAY(12));
        return new SELECT_DATE_DIALOG({"OK", 0, 1, 0}, {"Cancel", 0, 2, 0}, game_dialogs_screenshot_ignore_press, date);
    }
    case 3: return new START_DIALOG;
    case 5: {
        // The league has to exist before the settings below can name its teams, and it is held
        // outside the function because the dialog lives on after the return. Its shape gives 1 x 1
        // x 4 = 4 teams, so team indexes 0 and 1 are there.
        league = std::make_unique<SEASON_LEAGUE>(SEASON_LEAGUE_SHAPE{
            .sub_leagues = 1, .divisions_per_sub_league = 1, .teams_per_division = 4, .games_per_team = 162,
            .seed = 1822});
        // The settings are filled before the dialog is constructed, so that it can start with two
        // different teams of the same league already chosen.
        SIMULATION_MODULE_SETTINGS &chosen = *simulation_module_settings();
        chosen.first_league = chosen.second_league = SEASON_LEAGUE::LEAGUE_ID;
        chosen.first_team = league->team_ids[0];
        chosen.second_team = league->team_ids[1];
        return new SIMULATION_MODULE_DIALOG;
    }
    case 6: return new SIM_DIALOG;
    default:
        // The thirteen links get page ids 100 to 112. The ids have to differ, since equal links
        // are merged into one bookmark. The temporary title string lives until the whole call is
        // over, so its pointer stays valid throughout.
        for (int i = 0; i < 13; ++i)
            APP_FRAMEWORK::add_bookmark_page_link(
                bookmark(100 + i, ("Bookmarked page " + std::to_string(i + 1)).c_str()));
        return new BOOKMARKS_DIALOG;
    }
}

// The rectangles the parent checks, once the dialog is laid out on screen.
void report_rectangles(int index, DIALOG_BASE *dialog)
{
    // This name is reported for every dialog, while the names below belong to one dialog each.
    // They have to stay distinct, because the reader keeps the last match in the whole report.
    game_dialogs_screenshot_report("dialog " + game_dialogs_screenshot_rect(dialog));
    // The plain frame is an ordinary DIALOG_BASE with no class of its own to cast to, so it is
    // known by its index; the other dialogs are known by their type.
    if (index == 0) {
        game_dialogs_screenshot_report("ok " +
                                       game_dialogs_screenshot_rect(dialog->button_of_kind(DIALOG_BUTTON_POSITIVE)));
        game_dialogs_screenshot_report("cancel " +
                                       game_dialogs_screenshot_rect(dialog->button_of_kind(DIALOG_BUTTON_NEGATIVE)));
        game_dialogs_screenshot_report("help_icon " + game_dialogs_screenshot_rect(dialog->help_icon()));
        game_dialogs_screenshot_report("close_icon " + game_dialogs_screenshot_rect(dialog->close_icon()));
    } else if (auto *multi = dynamic_cast<ENTER_MULTI_TEXT_DIALOG *>(dialog)) {
        game_dialogs_screenshot_report("name " + game_dialogs_screenshot_rect(multi->entry(0).edit));
        game_dialogs_screenshot_report("password " + game_dialogs_screenshot_rect(multi->entry(1).edit));
        game_dialogs_screenshot_report("box " + game_dialogs_screenshot_rect(multi->entry(3).check_box));
    } else if (auto *dated = dynamic_cast<SELECT_DATE_DIALOG *>(dialog)) {
        game_dialogs_screenshot_report("days " + game_dialogs_screenshot_rect(dated->date_selector()->day_list()));
        game_dialogs_screenshot_report("months " + game_dialogs_screenshot_rect(dated->date_selector()->month_list()));
        game_dialogs_screenshot_report("years " + game_dialogs_screenshot_rect(dated->date_selector()->year_list()));
    } else if (auto *start = dynamic_cast<START_DIALOG *>(dialog)) {
        for (int i = 0; i < 4; ++i)
            game_dialogs_screenshot_report("paragraph" + std::to_string(i) + " " +
                                           game_dialogs_screenshot_rect(start->paragraph(i)));
        for (int i = 0; i < 3; ++i)
            game_dialogs_screenshot_report("link" + std::to_string(i) + " " +
                                           game_dialogs_screenshot_rect(start->link_button(i)));
        game_dialogs_screenshot_report("continue " + game_dialogs_screenshot_rect(start->continue_button()));
    } else if (auto *marks = dynamic_cast<BOOKMARKS_DIALOG *>(dialog)) {
        game_dialogs_screenshot_report("grid " + game_dialogs_screenshot_rect(marks->bookmark_grid()));
        game_dialogs_screenshot_report("delete " + game_dialogs_screenshot_rect(marks->delete_control()));
    } else if (auto *module = dynamic_cast<SIMULATION_MODULE_DIALOG *>(dialog)) {
        game_dialogs_screenshot_report("module_grid " + game_dialogs_screenshot_rect(module->content_grid()));
        game_dialogs_screenshot_report("first_team " +
                                       game_dialogs_screenshot_rect(module->control(SIM_ACTION_FIRST_TEAM)));
        game_dialogs_screenshot_report("games " + game_dialogs_screenshot_rect(module->control(SIM_ACTION_GAMES)));
        game_dialogs_screenshot_report("start_simulation " +
                                       game_dialogs_screenshot_rect(module->button_of_kind(DIALOG_BUTTON_POSITIVE)));
        game_dialogs_screenshot_report("module_cancel " +
                                       game_dialogs_screenshot_rect(module->button_of_kind(DIALOG_BUTTON_NEGATIVE)));
    } else if (auto *play = dynamic_cast<SIM_DIALOG *>(dialog)) {
        game_dialogs_screenshot_report("play_years " +
                                       game_dialogs_screenshot_rect(play->date_selector()->year_list()));
        game_dialogs_screenshot_report("play_button " +
                                       game_dialogs_screenshot_rect(play->button_of_kind(DIALOG_BUTTON_POSITIVE)));
        game_dialogs_screenshot_report("play_cancel " +
                                       game_dialogs_screenshot_rect(play->button_of_kind(DIALOG_BUTTON_NEGATIVE)));
    }
}

void run_dialogs()
{
    // The manager is local, so it is gone before the caller releases the league and the skin.
    PAGE_MANAGER manager;
    auto *page = new BACKDROP_PAGE(&manager);
    page->install_content_page();
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            manager.frame();
            pump_messages();
        }
    };
    // The page gets ten frames alone first. With 15 frames before and 3 after each of the seven
    // pictures, the run takes at least 10 + 7 x 18 = 136 frames, plus those drawn while waiting.
    frames(10);
    for (int index = 0; index < DIALOG_COUNT; ++index) {
        DIALOG_BASE *dialog = make_dialog(index);
        page->open_dialog(dialog, false);
        dialog->show(true);
        frames(15);
        report_rectangles(index, dialog);
        const std::string name = GAME_DIALOGS_SCREENSHOT_NAMES[index];
        // This line follows the rectangles, so whoever sees it finds them already in the file.
        game_dialogs_screenshot_report("shown " + name);
        // The dialog has to stay up until its picture is taken. Each turn of the wait draws one
        // frame, so the window stays painted, and the name in the line keeps the answer for one
        // dialog from releasing the next.
        wait_for_parent_line(game_dialogs_screenshot_report_path, "seen " + name, [&] { frames(1); });
        // The old dialog leaves the screen before the next one is made, so that no picture shows
        // two of them. The pointer is not used after this.
        remove_dialog_from_screen(page->area_root(), dialog, true);
        frames(3);
    }
    game_dialogs_screenshot_report("end");
}

TEST(GameDialogsScreenshot, ChildShowsTheDialogs)
{
    const char *path = std::getenv("KVRN_GAME_DIALOGS_REPORT");
    // In an ordinary run the variable is not set and the test ends here without opening a window.
    // The variable's name and this test's full name are repeated in the parent test and have to
    // match.
    if (!path)
        GTEST_SKIP() << "run by GameDialogsScreenshot.DialogsAsTheUserSeesThem under Xvfb";
    game_dialogs_screenshot_report_path = path;
    TEST_HOME home;
    const std::string installed = home.path() + "/installed";
    // The skins folder is made first because the copy goes into a folder below it. The fonts are
    // linked and not copied.
    fs::create_directories(installed + "/skins");
    copy_skin_sources(installed + "/skins/default");
    fs::create_directory_symlink(source_data_folder() + "/fonts", installed + "/fonts");
    FOLDER installed_folder;
    ASSERT_TRUE(installed_folder.set_from_existing_path(installed.c_str()));
    // The root has to point to the prepared folder before the fonts and the skin are loaded
    // further down.
    set_custom_folder_root("$MYAPPDATA", installed_folder);
    app_state.config.set_text_for_run("manual_url", "https://example.org/manual");

    set_platform_backend(make_backend(BACKEND_KIND::SDL));
    SCREEN_MODE mode;
    mode.title = GAME_DIALOGS_SCREENSHOT_WINDOW_TITLE;
    mode.width = GAME_DIALOGS_SCREENSHOT_WINDOW_WIDTH;
    mode.height = GAME_DIALOGS_SCREENSHOT_WINDOW_HEIGHT;
    // A failed assertion leaves the test at once, so run_dialogs does not start without a window
    // or a skin. The parent then misses the shown lines and fails as well.
    ASSERT_TRUE(create_main_window(mode));
    reset_toolkit_state();
    start_font_system();
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    message_wait_ms = 10;
    run_dialogs();
    APP_FRAMEWORK::clear_bookmark_page_links();
    // The league is a global. Without this reset it would live until the program exits, after the
    // skin and the test's home folder are gone.
    league.reset();
    free_current_skin();
}

// The last rectangle reported under the name.
RECT game_dialogs_screenshot_last_rect_of(const std::string &lines, const std::string &name)
{
    // Whole words are compared, so "grid" does not match "module_grid". From "dialog 10 20 480
    // 220" a search for "dialog" takes x 10, y 20, width 480 and height 220, and a later match
    // overwrites it.
    RECT found;
    std::istringstream in(lines);
    std::string word;
    while (in >> word)
        if (word == name)
            in >> found.x >> found.y >> found.width >> found.height;
    return found;
}

TEST(GameDialogsScreenshot, DialogsAsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    // Inside this test the name means the report object and hides the function of the same name
    // that the child uses.
    SCREENSHOT_REPORT game_dialogs_screenshot_report("/tmp/kvrn_game_dialogs_test_XXXXXX");
    ASSERT_TRUE(game_dialogs_screenshot_report.made());
    const pid_t child = start_window_child(server.name(), "GameDialogsScreenshot.ChildShowsTheDialogs",
                                           {{"KVRN_GAME_DIALOGS_REPORT", game_dialogs_screenshot_report.path()}});
    ASSERT_GE(child, 0);
    game_dialogs_screenshot_report.watch(child);
    // The vector gets its full size first, because the call below receives just a pointer and a
    // count.
    std::vector<IMAGE> pictures(DIALOG_COUNT);
    const bool all_shown = take_shown_pictures(game_dialogs_screenshot_report, server,
                                               GAME_DIALOGS_SCREENSHOT_WINDOW_TITLE,
                                               GAME_DIALOGS_SCREENSHOT_WINDOW_WIDTH,
                                               GAME_DIALOGS_SCREENSHOT_WINDOW_HEIGHT, GAME_DIALOGS_SCREENSHOT_NAMES,
                                               DIALOG_COUNT, "game_dialog_", pictures.data());
    // The child is ended and its report read before all_shown is asserted, so a failed run leaves
    // no child behind and its message holds the whole report.
    const int status = game_dialogs_screenshot_report.end_child();
    const std::string lines = game_dialogs_screenshot_report.lines();
    ASSERT_TRUE(all_shown) << lines;

    // The frame: OK left of Cancel at the right edge, both icons in the title.
    const RECT ok = game_dialogs_screenshot_last_rect_of(lines, "ok"),
               cancel = game_dialogs_screenshot_last_rect_of(lines, "cancel");
    // The right edge is x plus width: an OK button at 700 that is 90 wide ends at 790, so Cancel
    // has to start at 791 or later.
    EXPECT_LT(ok.x + ok.width, cancel.x) << lines;
    // The reported rectangle is applied to the picture unchanged, so toolkit positions have to be
    // window positions. The counts are lower bounds, which leaves room for small differences in
    // how the text is drawn.
    EXPECT_GT(dark_pixels_in(pictures[0], ok), 10) << lines;
    EXPECT_GT(dark_pixels_in(pictures[0], cancel), 10) << lines;
    EXPECT_LT(game_dialogs_screenshot_last_rect_of(lines, "help_icon").x,
              game_dialogs_screenshot_last_rect_of(lines, "close_icon").x)
        << lines;
    // The multi-field dialog: text in the fields, the password as stars.
    EXPECT_GT(dark_pixels_in(pictures[1], game_dialogs_screenshot_last_rect_of(lines, "name")), 20) << lines;
    EXPECT_GT(dark_pixels_in(pictures[1], game_dialogs_screenshot_last_rect_of(lines, "password")), 10) << lines;
    // The three date lists, each showing its part of the date.
    for (const char *list : {"days", "months", "years"})
        EXPECT_GT(dark_pixels_in(pictures[2], game_dialogs_screenshot_last_rect_of(lines, list)), 10) << list << lines;
    // The start dialog's paragraphs and buttons.
    for (int i = 0; i < 4; ++i)
        EXPECT_GT(dark_pixels_in(pictures[3], game_dialogs_screenshot_last_rect_of(lines, "paragraph" + std::to_string(i))),
                  50)
            << i;
    EXPECT_GT(dark_pixels_in(pictures[3], game_dialogs_screenshot_last_rect_of(lines, "link0")), 20) << lines;
    EXPECT_GT(dark_pixels_in(pictures[3], game_dialogs_screenshot_last_rect_of(lines, "continue")), 10) << lines;
    // The bookmarks grid holds its buttons' titles.
    EXPECT_GT(dark_pixels_in(pictures[4], game_dialogs_screenshot_last_rect_of(lines, "grid")), 200) << lines;
    // The module's rows with the chosen first team, its games field and both buttons.
    EXPECT_GT(dark_pixels_in(pictures[5], game_dialogs_screenshot_last_rect_of(lines, "module_grid")), 400) << lines;
    EXPECT_GT(dark_pixels_in(pictures[5], game_dialogs_screenshot_last_rect_of(lines, "first_team")), 20) << lines;
    EXPECT_GT(dark_pixels_in(pictures[5], game_dialogs_screenshot_last_rect_of(lines, "games")), 5) << lines;
    // The same rectangle serves two checks, that the button ends before Cancel starts and that
    // something is drawn on it.
    const RECT start_simulation = game_dialogs_screenshot_last_rect_of(lines, "start_simulation");
    EXPECT_LT(start_simulation.x + start_simulation.width,
              game_dialogs_screenshot_last_rect_of(lines, "module_cancel").x)
        << lines;
    EXPECT_GT(dark_pixels_in(pictures[5], start_simulation), 10) << lines;
    // The auto-play dialog's year list and its two buttons.
    EXPECT_GT(dark_pixels_in(pictures[6], game_dialogs_screenshot_last_rect_of(lines, "play_years")), 10) << lines;
    EXPECT_GT(dark_pixels_in(pictures[6], game_dialogs_screenshot_last_rect_of(lines, "play_button")), 10) << lines;
    EXPECT_GT(dark_pixels_in(pictures[6], game_dialogs_screenshot_last_rect_of(lines, "play_cancel")), 10) << lines;
    // WEXITSTATUS has a meaning only after a normal exit, so WIFEXITED comes first. A GoogleTest
    // program returns a non-zero code when a check fails, so failures inside the child process
    // surface here.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}  // namespace
