// wizard_screenshot_test.cpp - under Xvfb, the real window at 1024 x 768
// shows the league creation wizard's pages in turn: the first page, the
// standard league list, the structure, minor leagues, rules, schedule,
// pictures and manager pages, and the historical season and options pages. Each picture is
// written beside the test program (wizard_<name>.png) and checked at the
// rectangles the child reports: titles, captions and the buttons' states.
// The face-picture system runs where the machine can draw faces, and the
// pictures page's lists are then changeable.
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
#include <vector>

#include "app/app_state.h"
#include "support/backdrop_page.h"
#include "dialogs/league_setup/wizard/wizard_dialog.h"
#include "faces/face_startup.h"
#include "faces/face_system.h"
#include "platform/backend.h"
#include "platform/folder.h"
#include "platform/folder_roots.h"
#include "platform/font.h"
#include "platform/image.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/main_window.h"
#include "setup/setup_area.h"
#include "setup/world/world_completion.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "utilities/game_random.h"

namespace fs = std::filesystem;

namespace {

// The child opens its window at this size and the parent crops its shots to it, so both processes
// must use the same two numbers.
constexpr int WIZARD_SCREENSHOT_WINDOW_WIDTH = 1024, WIZARD_SCREENSHOT_WINDOW_HEIGHT = 768;
// The parent finds the window on the X server by this title, so the child must give its window
// exactly this text.
const char *const WIZARD_SCREENSHOT_WINDOW_TITLE = "KVRN 13 wizard test";
// The position in this list is the page index used by show_page, by the control table in
// report_rectangles and by the parent's loop. The name goes into the "shown" and "seen" lines and
// into the picture's file name. The parent picks out "pictures" and "manager" by name while the
// child uses the indexes 6 and 7, so a reordering has to change both.
const char *const WIZARD_SCREENSHOT_NAMES[] = {"first",    "standard", "structure", "minor",      "rules",
                             "schedule", "pictures", "manager",   "historical", "historical_options"};
// The name list takes its length from its entries, so this count must be kept equal to it by hand.
// It also sizes the control table and the parent's vector of pictures.
constexpr int PAGE_COUNT = 10;

// Set by the child test from its environment before the first report line is written.
std::string wizard_screenshot_report_path;

// Appends one line and closes the file again at the end of the statement, so the line is out of
// this process's buffers when the function returns. The parent reads the report while the child is
// still running and waits for certain lines.
void wizard_screenshot_report(const std::string &line)
{
    std::ofstream(wizard_screenshot_report_path, std::ios::app) << line << "\n";
}

// Writes four numbers, x, y, width and height, which the parent reads back with rect_of. A control
// at 10, 20 that is 300 wide and 40 high becomes "10 20 300 40".
std::string wizard_screenshot_rect(const WM_SCREEN_OBJECT *object)
{
    std::ostringstream text;
    text << object->x << " " << object->y << " " << object->width << " " << object->height;
    return text.str();
}

// Jumps to a page by setting the wizard's kind and step instead of pressing its buttons through
// every page. The calls must come in index order, because several cases set just the step and rely
// on the kind an earlier case left behind. Index 0 takes the default case and shows the wizard as
// it was constructed.
void show_page(WIZARD_DIALOG *wizard, int index)
{
    switch (index) {
    case 1:
        wizard->kind = WIZARD_STANDARD;
        wizard->step = 1;
        break;
    case 2:
        // The standard list page left its own kind and step behind, so the wizard goes back to the
        // first page before the fictional choice is sent through the callback, as a press on that
        // button would be.
        wizard->kind = WIZARD_FIRST_PAGE;
        wizard->step = 0;
        WIZARD_DIALOG::handle_callback(wizard, reinterpret_cast<intptr_t>(wizard), WIZARD_CHOOSE_FICTIONAL);
        break;
    case 3:
    case 4:
    case 5:
    case 6:
    // For indexes 3 to 7 the step equals the page index, and the kind is the one left by the
    // fictional choice in case 2.
    case 7: wizard->step = index; break;
    case 8:
        wizard->kind = WIZARD_HISTORICAL;
        wizard->step = 1;
        // The season is set before setup() runs below, so that the page is built for it. The
        // parent later looks for this season's recap on page 8.
        wizard->database->historical_season = 1901;
        break;
    // The kind is still WIZARD_HISTORICAL from case 8, so this is step 4 of the historical path,
    // not the minor leagues' neighbour that index 4 stands for.
    case 9: wizard->step = 4; break;
    default: break;
    }
    wizard->setup();
}

// Writes the lines that the parent looks up by key and page index. Each key here has to appear
// once per page, apart from the picture list count: a page that left one out would shift that
// key's lines for the pages after it.
void report_rectangles(int index, WIZARD_DIALOG *wizard)
{
    wizard_screenshot_report("title " + wizard_screenshot_rect(wizard->title_label()));
    wizard_screenshot_report("cancel " + wizard_screenshot_rect(wizard->cancel_button()));
    wizard_screenshot_report("next " + wizard_screenshot_rect(wizard->next_button()));
    // A yes or no value is padded with three zeros to look like a rectangle, so the parent can
    // read it with rect_of and find the 0 or 1 in x.
    wizard_screenshot_report(std::string("next_enabled ") + (wizard->next_button()->is_enabled() ? "1" : "0") +
                             " 0 0 0");
    // One row for each page index and three callback values in each row, by which find_control
    // looks up the controls. The column becomes the number in "control0" to "control2", and the
    // parent's layout checks depend on it: on page 0, for example, columns 0 and 1 must be
    // neighbours from left to right.
    const intptr_t values[PAGE_COUNT][3] = {
        {WIZARD_CHOOSE_STANDARD, WIZARD_CHOOSE_FICTIONAL, WIZARD_CHOOSE_HISTORICAL},
        {6020, 6021, 6028},
        {WIZARD_STRUCTURE_LIST, WIZARD_SUB_LEAGUE_COUNT, WIZARD_TEAMS_2 + 1},
        {WIZARD_MINOR_LEVEL + 2, WIZARD_MINOR_LEVEL + 4, WIZARD_MINOR_LEVEL + 6},
        {WIZARD_STANDARD_SEASON, WIZARD_INAUGURAL_DRAFT, WIZARD_AMATEUR_DRAFT},
        {WIZARD_GAMES_PER_TEAM, WIZARD_DISABLE_PLAYOFFS, WIZARD_ROUND_NAME + 1},
        {WIZARD_PLAYER_PICTURES, WIZARD_CREATE_PICTURES, WIZARD_PICTURE_COLOUR},
        {WIZARD_FIRST_NAME, WIZARD_MANAGER_TEAM, WIZARD_GAME_NAME},
        {WIZARD_ERA, WIZARD_SEASON, WIZARD_OPTIMIZE_RATINGS},
        {WIZARD_DEVELOPMENT, WIZARD_AUTO_EXPAND, WIZARD_FINANCIAL_IMPORT}};
    // The widget tree lets the parent check the page's texts as well as its pixels. The count runs
    // over five lists, and the parent expects 5 when the face system is on and 0 when it is off.
    if (index == 6) {
        wizard_screenshot_report(screen_tree_lines("pictures", wizard));
        int enabled = 0;
        // A value whose control is missing or is not a list box adds nothing, so such a list shows
        // up in the parent as a count below 5.
        for (intptr_t value : {WIZARD_PLAYER_PICTURES, WIZARD_COACH_PICTURES, WIZARD_CREATE_PICTURES,
                               WIZARD_UPDATE_PICTURES, WIZARD_PICTURE_COLOUR})
            if (const auto *list = dynamic_cast<const WM_LIST_BOX *>(wizard->find_control(value)))
                enabled += list->is_enabled() ? 1 : 0;
        wizard_screenshot_report("picture_lists_enabled " + std::to_string(enabled) + " 0 0 0");
    }
    // A page without a recap still writes its line, with an empty rectangle, so that the parent's
    // lookup of the ninth line finds page 8.
    wizard_screenshot_report("recap " + (wizard->recap_text() ? wizard_screenshot_rect(wizard->recap_text()) : std::string("0 0 0 0")));
    // Every page reports each control, so that the n-th report is page n's.
    for (int i = 0; i < 3; ++i) {
        // A control that is not found is reported as "0 0 0 0" instead of ending the child. The
        // parent counts no ink in an empty rectangle, so its check of more than 20 pixels fails
        // there and names the page and the control.
        const WM_SCREEN_OBJECT *control = wizard->find_control(values[index][i]);
        wizard_screenshot_report("control" + std::to_string(i) + " " +
                                 (control ? wizard_screenshot_rect(control) : std::string("0 0 0 0")));
    }
}

// The manager page with a team chosen: its button names the team.
void choose_first_team(WIZARD_DIALOG *wizard)
{
    std::vector<TEAM *> teams;
    wizard->database->get_online_teams(&teams, true);
    // Without a team no caption line is written, and the parent's search for "team_caption " then
    // fails with the whole report as its message.
    if (teams.empty())
        return;
    const TEAM &team = *teams.front();
    // The callback value carries the choice: the base value plus the team's id.
    WIZARD_DIALOG::handle_callback(wizard, reinterpret_cast<intptr_t>(wizard), WIZARD_MANAGER_TEAM + team.team_id);
    // The page is set up again after the choice, so that the button is built with the new caption.
    wizard->setup();
    // Name and nickname are joined by one space, since the parent looks for exactly this text on
    // the button.
    wizard_screenshot_report(std::string("team_caption ") + team.name.c_str() + " " + team.nickname.c_str());
}

// Shows the pages in lock-step with the parent. For each page it draws, reports the rectangles,
// writes "shown" and then waits for the parent's "seen", and the parent takes its shot between
// those two lines. The report must therefore be complete before "shown" is written.
void run_wizard()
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
    frames(10);
    auto *wizard = new WIZARD_DIALOG(get_new_game_database(), false);
    page->open_dialog(wizard, false);
    wizard->show(true);
    for (int index = 0; index < PAGE_COUNT; ++index) {
        show_page(wizard, index);
        // The team is chosen before the frames below, so the shot and the reported tree both show
        // the new caption.
        if (index == 7)
            choose_first_team(wizard);
        // The page is drawn several times before its rectangles are read, so that they describe
        // what stands on the screen.
        frames(15);
        if (index == 7)
            wizard_screenshot_report(screen_tree_lines("manager", wizard));
        report_rectangles(index, wizard);
        const std::string name = WIZARD_SCREENSHOT_NAMES[index];
        wizard_screenshot_report("shown " + name);
        // Frames go on while waiting, which keeps the window painted and its messages handled
        // until the parent has its shot. Moving on without the answer could put the next page into
        // this page's picture.
        wait_for_parent_line(wizard_screenshot_report_path, "seen " + name, [&] { frames(1); });
    }
    remove_dialog_from_screen(page->area_root(), wizard, true);
    frames(3);
    wizard_screenshot_report("end");
}

// This is the child half and does nothing by itself. The other test starts this test by name in a
// process of its own and passes the report path in the environment; in an ordinary run the
// variable is unset and the test is skipped.
TEST(WizardScreenshot, ChildShowsThePages)
{
    const char *path = std::getenv("KVRN_WIZARD_REPORT");
    if (!path)
        GTEST_SKIP() << "run by WizardScreenshot.PagesAsTheUserSeesThem under Xvfb";
    wizard_screenshot_report_path = path;
    TEST_HOME home;
    const std::string installed = home.path() + "/installed";
    // The skins folder is a real folder with a copy in it, while the other entries of the source
    // data are linked below. The loop has to pass over "skins", because making a link with a name
    // that already exists would throw.
    fs::create_directories(installed + "/skins");
    copy_skin_sources(installed + "/skins/default");
    for (const auto &entry : fs::directory_iterator(source_data_folder()))
        if (entry.path().filename() != "skins")
            fs::create_directory_symlink(entry.path(), installed + "/" + entry.path().filename().string());
    FOLDER installed_folder;
    ASSERT_TRUE(installed_folder.set_from_existing_path(installed.c_str()));
    set_custom_folder_root("$MYAPPDATA", installed_folder);
    // The season recaps where the program reads them.
    FOLDER misc;
    // The folder has to exist before the copy, since copy_file does not create missing parent
    // folders.
    ASSERT_TRUE(misc.set_path("$MYCUSTDATA/misc", true));
    fs::copy_file(source_data_folder() + "/misc/historical_recaps.txt",
                  std::string(misc.path()) + "/historical_recaps.txt");
    // The face data is in place before start_face_system runs below.
    fs::copy(source_data_folder() + "/faces", FOLDER::FOLDER_from_path("$MYCUSTDATA", true).native_path("") + "/faces",
             fs::copy_options::recursive);
    const char *arguments[] = {"kvrn13"};
    start_face_system(1, const_cast<char **>(arguments));
    // The parent reads this line to decide whether the picture lists should be changeable, so the
    // test holds on machines with and without a working face system.
    wizard_screenshot_report(face_system ? "faces on" : "faces off");
    // A fixed seed, set before the game is created, makes the random choices repeat from one run
    // to the next.
    set_game_random_seed(5);
    install_setup_area();
    create_new_saved_game();

    // The backend is chosen before the window is created, and the window exists before the fonts
    // and the skin are loaded.
    set_platform_backend(make_backend(BACKEND_KIND::SDL));
    SCREEN_MODE mode;
    mode.title = WIZARD_SCREENSHOT_WINDOW_TITLE;
    mode.width = WIZARD_SCREENSHOT_WINDOW_WIDTH;
    mode.height = WIZARD_SCREENSHOT_WINDOW_HEIGHT;
    ASSERT_TRUE(create_main_window(mode));
    reset_toolkit_state();
    start_font_system();
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    message_wait_ms = 10;
    run_wizard();
    // The wizard was built on the new game database and reads it while it is shown, so the
    // database is cleared only after run_wizard has returned. The skin goes last, after the
    // screens drawn with it.
    set_new_game_database(nullptr);
    stop_face_system();
    free_current_skin();
}

// The parent half. It starts the child, collects one shot per page and judges the pictures after
// the child has ended, so a failed picture check does not leave the child waiting for an answer.
TEST(WizardScreenshot, PagesAsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    // Inside this test the name means this local object, which hides the child's reporting
    // function of the same name.
    SCREENSHOT_REPORT wizard_screenshot_report("/tmp/kvrn_wizard_test_XXXXXX");
    ASSERT_TRUE(wizard_screenshot_report.made());
    const pid_t child = start_window_child(server.name(), "WizardScreenshot.ChildShowsThePages",
                                           {{"KVRN_WIZARD_REPORT", wizard_screenshot_report.path()}});
    ASSERT_GE(child, 0);
    wizard_screenshot_report.watch(child);
    std::vector<IMAGE> pictures(PAGE_COUNT);
    bool all_shown = true;
    // For two pages the uncropped shot is kept together with the window's position, because
    // SCREENSHOT_CHECK is given the whole screen and the window's place in it.
    std::vector<uint32_t> pictures_shot;
    int pictures_left = 0, pictures_top = 0;
    std::vector<uint32_t> manager_shot;
    int manager_left = 0, manager_top = 0;
    for (int index = 0; index < PAGE_COUNT; ++index) {
        const std::string name = WIZARD_SCREENSHOT_NAMES[index];
        int left = -1, top = -1;
        // The window is looked up after the child has reported the page; if that line never comes,
        // the lookup is not tried.
        const bool shown = wizard_screenshot_report.wait_for("shown " + name) &&
                           server.window_origin(WIZARD_SCREENSHOT_WINDOW_TITLE, &left, &top);
        const std::vector<uint32_t> shot = wizard_screenshot_report.shot_when(shown, server);
        // The answer is sent even when the shot failed, so that the child is not left waiting. The
        // loop stops just below in that case.
        wizard_screenshot_report.tell("seen " + name);
        all_shown = all_shown && shown && !shot.empty();
        if (!shown || shot.empty())
            break;
        if (name == "pictures") {
            pictures_shot = shot;
            pictures_left = left;
            pictures_top = top;
        }
        if (name == "manager") {
            manager_shot = shot;
            manager_left = left;
            manager_top = top;
        }
        // After cropping, pixel 0, 0 is the window's corner, the same origin the child's
        // rectangles are measured from.
        crop_window(shot, server.width(), left, top, WIZARD_SCREENSHOT_WINDOW_WIDTH, WIZARD_SCREENSHOT_WINDOW_HEIGHT,
                    &pictures[index]);
        EXPECT_TRUE(pictures[index].save_png_file(FOLDER(KVRN_TEST_BINARY_DIR), ("wizard_" + name + ".png").c_str()));
    }
    // The exit status is kept for the last check. The report is read once the child has ended, so
    // it holds everything the child wrote.
    const int status = wizard_screenshot_report.end_child();
    const std::string lines = wizard_screenshot_report.lines();
    ASSERT_TRUE(all_shown) << lines;

    // Pixels of another colour than the rectangle's first: its caption or
    // drawing.
    auto ink_in = [](IMAGE &picture, const RECT &r) {
        // The empty rectangle of a missing control counts as no ink, and no pixel is read for it.
        if (r.width <= 0 || r.height <= 0)
            return 0;
        // The ground colour is taken one pixel inside the corner, which avoids a one-pixel border.
        // The mask drops the top byte, so that only the three colour channels are compared.
        const uint32_t ground = *picture.pixel_address(r.x + 1, r.y + 1) & 0xFFFFFF;
        int found = 0;
        for (int py = r.y; py < r.y + r.height; ++py)
            for (int px = r.x; px < r.x + r.width; ++px)
                found += (*picture.pixel_address(px, py) & 0xFFFFFF) != ground;
        return found;
    };
    // The page index also selects the line: the n-th "title" line belongs to page n.
    for (int index = 0; index < PAGE_COUNT; ++index) {
        SCOPED_TRACE(WIZARD_SCREENSHOT_NAMES[index]);
        IMAGE &picture = pictures[index];
        EXPECT_GT(ink_in(picture, rect_of(lines, "title", index)), 100) << lines;
        EXPECT_GT(ink_in(picture, rect_of(lines, "cancel", index)), 30) << lines;
        for (int i = 0; i < 3; ++i)
            EXPECT_GT(ink_in(picture, rect_of(lines, "control" + std::to_string(i), index)), 20) << i << lines;
        // "Next Step" is off on the first page and the standard list only.
        EXPECT_EQ(index >= 2 ? 1 : 0, rect_of(lines, "next_enabled", index).x) << lines;
    }
    // The historical season page shows the recap of its season under its rows.
    const RECT recap = rect_of(lines, "recap", 8);
    // The recap must begin lower than the page's third control, WIZARD_OPTIMIZE_RATINGS.
    EXPECT_GT(recap.y, rect_of(lines, "control2", 8).y) << lines;
    EXPECT_GT(ink_in(pictures[8], recap), 100) << lines;
    // The three choices stand side by side, the setups one under another.
    EXPECT_LT(rect_of(lines, "control0", 0).x, rect_of(lines, "control1", 0).x);
    // On page 1 the first two setups are compared by y, where the choices on page 0 were compared
    // by x.
    EXPECT_LT(rect_of(lines, "control0", 1).y, rect_of(lines, "control1", 1).y);
    // The pictures page: its five rows with their lists, changeable while
    // the face-picture system runs.
    const SCREENSHOT_CHECK pictures_page(pictures_shot, server.width(), pictures_left, pictures_top,
                                         WIZARD_SCREENSHOT_WINDOW_WIDTH, WIZARD_SCREENSHOT_WINDOW_HEIGHT, lines,
                                         "pictures");
    EXPECT_FALSE(pictures_page.save("pictures").empty());
    for (const char *text : {"Player Pictures", "Coach Pictures", "Create Player Pictures", "Update Player Pictures",
                             "Picture Color Mode", "All Players", "All Coaches/Scouts/Managers", "On Demand",
                             "Always if needed", "Normal"})
        EXPECT_TRUE(pictures_page.shows("", text)) << text;
    // The manager page's team button reads as the team, not its city alone.
    const size_t caption_at = lines.find("team_caption ");
    ASSERT_NE(caption_at, std::string::npos) << lines;
    // The key with its space is 13 characters long. In "team_caption A B" at position 0 the line
    // ends at 16, so the length is 16 - 0 - 13 = 3 and the caption is "A B".
    const std::string caption = lines.substr(caption_at + 13, lines.find('\n', caption_at) - caption_at - 13);
    const SCREENSHOT_CHECK manager_page(manager_shot, server.width(), manager_left, manager_top,
                                        WIZARD_SCREENSHOT_WINDOW_WIDTH, WIZARD_SCREENSHOT_WINDOW_HEIGHT, lines,
                                        "manager");
    EXPECT_FALSE(manager_page.save("manager").empty());
    EXPECT_TRUE(manager_page.shows("DIALOG_MENU_BUTTON", caption)) << caption;
    // The wizard's own buttons stand out from the panel they sit on: their
    // face (left of the caption) is another colour than the panel just
    // above them.
    auto channel_gap = [](uint32_t a, uint32_t b) {
        // Adds up the differences of the three colour channels. For 0x102030 and 0x182838 that is
        // 8 + 8 + 8 = 24, which passes the limit of 20 used below.
        int gap = 0;
        for (const int shift : {0, 8, 16})
            gap += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
        return gap;
    };
    int faces = 0;
    for (const SHOWN_WIDGET &widget : manager_page.tree()) {
        const bool row_button = widget.text == "Advanced Mode" || widget.text == "Cancel"
                                || widget.text == "Previous Step" || widget.text == "START GAME";
        if (!row_button && widget.text != caption)
            continue;
        const RECT &r = widget.rect;
        // The panel is sampled two pixels above the button, so the button must not touch the top
        // of the window.
        ASSERT_GT(r.y, 2) << widget.text;
        // The face is read 4 pixels from the left edge at half height, and the panel above the
        // middle of the button.
        const uint32_t face = manager_page.at(r.x + 4, r.y + r.height / 2);
        const uint32_t panel = manager_page.at(r.x + r.width / 2, r.y - 2);
        EXPECT_GE(channel_gap(face, panel), 20) << widget.text << std::hex << " face " << face << " panel " << panel;
        ++faces;
    }
    // The four named buttons and the team button make five. Without this count a button missing
    // from the tree would go unnoticed, since the loop skips whatever it does not recognise.
    EXPECT_EQ(faces, 5) << lines;
    // The number of changeable lists was written in the place of x.
    EXPECT_EQ(rect_of(lines, "picture_lists_enabled").x, lines.find("faces on") != std::string::npos ? 5 : 0) << lines;
    // A child whose own assertions failed exits with a status other than 0, so its failures are
    // caught here too.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}  // namespace
