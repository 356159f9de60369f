// new_game_page_screenshot_test.cpp - under Xvfb, the real window at 1280 x
// 1024 and at 1024 x 768 shows the new-game page as the start screen opens
// it: the empty world, the Major American League ticked, a minor league, a
// historical league from a scripted import, the "Game Options" view and
// the add-manager dialog over the page. Skipped where Xvfb or the X tools
// are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/new_game/new_game_page.h"
#include "pages/page_factory.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/main_window.h"
#include "setup/links/historical_import.h"
#include "setup/setup_area.h"
#include "setup/world/new_world_builders.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/dialog_base.h"
#include "ui/game/page_base.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

// The child gives its window this title and the parent looks the window up by it to learn where
// the picture starts on the screen. Both sides must use the same text, or no origin is found and
// no shot is taken.
const char *const NEW_GAME_SHOT_TITLE = "KVRN 13 new-game page test";
// The order is a contract between the two tests. The child must call show() with these names in
// this order, because it stops at each one until the parent has answered, and the parent takes
// checks[0] to checks[14] by position. A name put in after "major" moves "financials" from index 2
// to 3.
const char *const NEW_GAME_SHOTS[] = {"empty",          "major",      "financials",     "strategy",
                                      "major_rules",    "fictional",  "minor",          "historical",
                                      "league_options", "historical_settings", "options", "options_end",
                                      "manager",        "action_menu", "minor_menu"};

// Set in the child process once the environment variable has been read; every report line and
// every wait for the parent goes through this path.
std::string new_game_shot_report_path;

// Opens, appends and closes for each line. The temporary stream is destroyed at the end of the
// statement, so the line is written out before the child goes on and the parent can read it while
// the child still runs.
void new_game_shot_report(const std::string &line)
{
    std::ofstream(new_game_shot_report_path, std::ios::app) << line << "\n";
}

// Stands in for the real importer: builds a league of one sub league with two divisions of four
// teams, eight teams in all, and returns true for success. The page then goes on as after a real
// import.
bool shot_import(HISTORICAL_IMPORT_RUN *run)
{
    LEAGUE_STRUCTURE_COUNTS counts;
    counts.sub_league_count = 1;
    counts.division_count[0] = 2;
    counts.team_count[0][0] = counts.team_count[0][1] = 4;
    // The id goes into the run because that is how the caller learns which league was made; the
    // page selects this league afterwards.
    run->league_id = create_fictional_league(run->database, counts, 0, 1, 0, nullptr);
    LEAGUE *league = run->database->world->get_league(run->league_id);
    // This flag makes the page treat the league as historical. Without it the "Historical
    // Settings" tab, which a later shot opens, would not be offered.
    league->historical_league = 1;
    league->name.set("Historical Major League 1977");
    historical_import_settings.import_year = 1977;
    return true;
}

// The child half: it builds a data folder, opens a real window and walks through the page,
// stopping at each shot until the parent has taken its picture. It goes through callbacks and
// commands instead of mouse input, so the result does not depend on where the pointer is.
TEST(NewGamePageScreenshot, ChildShowsTheNewGamePage)
{
    // Only the parent sets this variable, so an ordinary run of the whole test program skips here.
    // The parent passes width and height together with it, and the code below reads those two
    // without a check of its own.
    const char *path = std::getenv("KVRN_NEW_GAME_SHOT_REPORT");
    if (!path)
        GTEST_SKIP() << "run by NewGamePageScreenshot.PageAsThePlayerSeesIt under Xvfb";
    new_game_shot_report_path = path;
    TEST_HOME home;
    const std::string installed = home.path() + "/installed";
    fs::create_directories(installed + "/skins");
    copy_skin_sources(installed + "/skins/default");
    // Links the source data into the test's folder, name by name. A name that already exists is
    // passed over, which keeps the "skins" folder filled just above from being replaced by a link.
    for (const auto &entry : fs::directory_iterator(source_data_folder()))
        if (!fs::exists(installed + "/" + entry.path().filename().string()))
            fs::create_directory_symlink(entry.path(), installed + "/" + entry.path().filename().string());
    FOLDER installed_folder;
    ASSERT_TRUE(installed_folder.set_from_existing_path(installed.c_str()));
    // Comes before the font and skin steps, so that paths starting with $MYAPPDATA lead into the
    // folder just built.
    set_custom_folder_root("$MYAPPDATA", installed_folder);

    // The backend has to be chosen before create_main_window(), which opens the window through it.
    set_platform_backend(make_backend(BACKEND_KIND::SDL));
    SCREEN_MODE mode;
    mode.title = NEW_GAME_SHOT_TITLE;
    mode.width = std::atoi(std::getenv("KVRN_NEW_GAME_SHOT_WIDTH"));
    mode.height = std::atoi(std::getenv("KVRN_NEW_GAME_SHOT_HEIGHT"));
    ASSERT_TRUE(create_main_window(mode));
    reset_toolkit_state();
    start_font_system();
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    message_wait_ms = 10;
    install_setup_area();
    register_page_constructors();
    app_state.local_user.always_open_wizard = 0;
    // Braces clear the link's other members; just the import function is filled in. The
    // "historical" shot reaches shot_import through this link.
    SETUP_HISTORICAL_IMPORT_LINK link{};
    link.import_historical_league = shot_import;
    install_setup_historical_import_link(&link);
    {
        // The block bounds the manager's life: it is gone, with its pages, before the database is
        // dropped and the skin freed below.
        PAGE_MANAGER manager;
        wm_toolkit.page_manager = &manager;
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        // Looks the page up again at every use. A tab change or a callback can install a new page
        // object, and a pointer kept from before would then refer to a destroyed one.
        auto page = [&] { return static_cast<NEW_GAME_PAGE *>(area_page(&manager, AREA_CONTENT)); };
        // Calls the page's static callback the way a widget does, with the page passed as an
        // integer. Three frames follow so that a rebuild the callback asked for has happened
        // before the next step.
        auto fire = [&](WM_SCREEN_OBJECT *source, int32_t id) {
            NEW_GAME_PAGE::handle_callback(source, reinterpret_cast<intptr_t>(page()), id);
            frames(3);
        };
        // handle() only asks for a new page through its result, so the lambda does the installing
        // itself. Without that step a tab command would leave the old page on the screen.
        auto command = [&](int32_t id, intptr_t extra) {
            if (page()->handle(nullptr, id, extra) == PMC_INSTALL_PAGES)
                manager.install_area_pages(AREA_CONTENT);
            frames(3);
        };
        // The order matters. Frames run first so the picture settles, then the tree lines are
        // written, and the bare shot name comes last, because the parent takes its picture on that
        // line. The child then keeps drawing until it reads, for example, "empty seen", so the
        // window stays unchanged meanwhile.
        auto show = [&](const char *shot) {
            frames(6);
            new_game_shot_report(screen_tree_lines(shot, manager.areas[AREA_CONTENT].root.get()));
            // Dialogs stand in a stack of their own, outside the content area's tree. Their lines
            // go out under the same shot name, which is how the "manager" shot can be checked for
            // the dialog's texts.
            for (const WM_SCREEN_OBJECT *dialog : wm_toolkit.dialog_stack)
                new_game_shot_report(screen_tree_lines(shot, dialog));
            new_game_shot_report(shot);
            wait_for_parent_line(new_game_shot_report_path, std::string(shot) + " seen", [&] { frames(1); });
        };
        open_new_game_page(false);
        frames(3);
        new_game_shot_report("left " + std::to_string(page()->left_panel->x) + " " +
                             std::to_string(page()->left_panel->width) + " right " +
                             std::to_string(page()->right_panel->x) + " " + std::to_string(page()->right_panel->width));
        show("empty");
        // Ticking the box and calling the callback are two steps here, since no click arrives that
        // would do both.
        page()->standard_league_boxes[0]->set_checked(true);
        fire(page()->standard_league_boxes[0], NGW_STANDARD_BOX);
        show("major");
        // The number is the tab's id and not its place in the strip: 14 opens the financials, 5
        // the strategy, 3 the rules, 1 the structure and 4 the options.
        command(NGP_RIGHT_TAB, 14);
        show("financials");
        command(NGP_RIGHT_TAB, 5);
        show("strategy");
        command(NGP_RIGHT_TAB, 3);
        show("major_rules");
        // A league the player made: its structure is edited, two sub leagues side by side.
        LEAGUE_STRUCTURE_COUNTS shape;
        shape.sub_league_count = 2;
        shape.division_count[0] = shape.division_count[1] = 2;
        // Fills every division slot, used or not. With two divisions in each of two sub leagues,
        // the slots in use hold four teams each, so the league has 2 x 2 x 4 = 16 teams.
        for (int d = 0; d < LEAGUE_STRUCTURE_MAX_DIVISIONS; ++d)
            shape.team_count[0][d] = shape.team_count[1][d] = d < 2 ? 4 : 2;
        const int32_t fictional_id = create_fictional_league(get_new_game_database(), shape, 0, 1, 0, nullptr);
        // The command carries the league in its number: the base plus the id. The league was made
        // directly in the database, so this call is what makes the page show it.
        fire(page()->left_panel, NEW_GAME_SELECT_LEAGUE_COMMAND + fictional_id);
        command(NGP_RIGHT_TAB, 1);
        show("fictional");
        // League 20 is a minor league that came into the world with the Major American League
        // ticked above.
        fire(page()->left_panel, NEW_GAME_SELECT_LEAGUE_COMMAND + 20);
        command(NGP_RIGHT_TAB, 3);
        show("minor");
        // Goes straight to the import without the file chooser and the import dialog; the page
        // test covers those.
        fire(page()->left_panel, NGW_IMPORT_LEAGUE);
        show("historical");
        command(NGP_RIGHT_TAB, 4);
        show("league_options");
        command(NGP_RIGHT_TAB, NEW_GAME_HISTORICAL_TAB);
        show("historical_settings");
        command(NGP_LEFT_TAB, NEW_GAME_OPTIONS_TAB);
        show("options");
        // The options are longer than the view, so the last groups can be photographed only after
        // scrolling.
        page()->game_options_grid->scroll_to_bottom();
        show("options_end");
        command(NGP_LEFT_TAB, NEW_GAME_CREATE_TAB);
        command(NEW_GAME_START_GAME_COMMAND, 0);
        show("manager");
        // Empties the stack from the top down. A dialog left here would cover the menus and would
        // be written into their reports as well.
        while (!wm_toolkit.dialog_stack.empty())
            remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
        // The standard league's holder menus, each open in turn.
        fire(page()->left_panel, NEW_GAME_SELECT_LEAGUE_COMMAND + 1);
        for (const char *shot : {"action_menu", "minor_menu"}) {
            WM_MENU *menu = std::string(shot) == "action_menu" ? page()->action_menu : page()->minor_league_menu;
            WM_MENU::open_callback(menu, reinterpret_cast<intptr_t>(menu), 0);
            frames(6);
            new_game_shot_report(std::string(shot) + "_open " + (menu->is_popup_open() ? "1" : "0"));
            // show() writes the content tree and the dialogs, and an open popup is in neither, so
            // its lines are added here. They must come before show(), whose last line tells the
            // parent to take the picture.
            if (menu->get_popup())
                new_game_shot_report(screen_tree_lines(shot, menu->get_popup()));
            show(shot);
            // Closed before the next pass, so the second picture holds one open menu and not two.
            menu->close_popup(true);
        }
        // Cleared while the manager still exists, so the global pointer never refers to a
        // destroyed object.
        wm_toolkit.page_manager = nullptr;
    }
    install_setup_historical_import_link(nullptr);
    set_new_game_database(nullptr);
    free_current_skin();
    // A failed ASSERT above returns early, so this line is in the report only after a run through
    // every shot.
    new_game_shot_report("end");
}

// The parent half: for each window size it starts a child, answers its shots one by one and ends
// it. The checks on the pictures come after the child is gone, so a failed one cannot leave a
// child waiting for an answer.
TEST(NewGamePageScreenshot, PageAsThePlayerSeesIt)
{
    const XVFB_DISPLAY *server = shared_x_server();
    if (!server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    for (const auto &[W, H] : {std::pair{1280, 1024}, std::pair{1024, 768}}) {
        const std::string size = std::to_string(W) + "x" + std::to_string(H);
        SCOPED_TRACE(size);
        SCREENSHOT_REPORT report("/tmp/kvrn_new_game_page_test_XXXXXX");
        ASSERT_TRUE(report.made());
        report.watch(start_window_child(server->name(), "NewGamePageScreenshot.ChildShowsTheNewGamePage",
                                        {{"KVRN_NEW_GAME_SHOT_REPORT", report.path()},
                                         {"KVRN_NEW_GAME_SHOT_WIDTH", std::to_string(W)},
                                         {"KVRN_NEW_GAME_SHOT_HEIGHT", std::to_string(H)}}));
        // Minus one means the window has not been found yet. Once the lookup succeeds, the test
        // left >= 0 keeps it from being repeated for later shots.
        int left = -1, top = -1;
        std::vector<std::vector<uint32_t>> shots;
        bool ready = true;
        for (const char *shot : NEW_GAME_SHOTS) {
            // Once ready is false, the && skips all further waits, so one missing shot does not
            // cost a wait for each one after it. The loop still adds an entry per name, which
            // keeps shots[i] in step with NEW_GAME_SHOTS[i].
            ready = ready && report.wait_for(shot) && (left >= 0 || server->window_origin(NEW_GAME_SHOT_TITLE, &left, &top));
            shots.push_back(SCREENSHOT_REPORT::shot_when(ready, *server));
            // Releases the child, which stands in show() until this line arrives. It must come
            // after the picture, as the child changes the page next.
            report.tell(std::string(shot) + " seen");
        }
        const int status = report.end_child();
        const std::string lines = report.lines();
        ASSERT_TRUE(ready) << lines;
        // A skipped child also exits with 0, but it writes no shot names, so the ASSERT on ready
        // has already caught that case.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;

        // The left panel runs to a third of the page plus 60, the right one on to the edge.
        const std::string split = "left 0 " + std::to_string(W / 3 + 60) + " right " + std::to_string(W / 3 + 60) +
                                  " " + std::to_string(W - W / 3 - 60) + "\n";
        // At 1280 wide the line reads "left 0 486 right 486 794", since 1280 / 3 is 426 in whole
        // numbers. At 1024 it reads "left 0 401 right 401 623". The two widths add up to the
        // window's width.
        EXPECT_NE(lines.find(split), std::string::npos) << lines;

        std::vector<SCREENSHOT_CHECK> checks;
        for (size_t i = 0; i < shots.size(); ++i) {
            checks.emplace_back(shots[i], server->width(), left, top, W, H, lines, NEW_GAME_SHOTS[i]);
            EXPECT_FALSE(checks.back().save(std::string(NEW_GAME_SHOTS[i]) + "_" + size).empty());
        }
        // The references are taken after the loop because emplace_back may move the vector's
        // elements while it grows. The indexes follow the order of NEW_GAME_SHOTS.
        const SCREENSHOT_CHECK &empty = checks[0], &major = checks[1], &financials = checks[2], &strategy = checks[3],
                               &major_rules = checks[4], &fictional = checks[5], &minor = checks[6],
                               &historical = checks[7], &league_options = checks[8], &historical_settings = checks[9],
                               &options = checks[10], &options_end = checks[11], &manager = checks[12],
                               &action_menu = checks[13], &minor_menu = checks[14];
        EXPECT_TRUE(major.shows("", "LEAGUE STRUCTURE (cannot be edited because this is a standard or historical league)"));
        EXPECT_TRUE(major_rules.shows("", "LEAGUE RULES"));
        EXPECT_TRUE(major_rules.shows("", "Active Roster Size"));
        EXPECT_TRUE(fictional.shows("", "LEAGUE STRUCTURE (editing will reset team names and affiliations)"));
        EXPECT_TRUE(fictional.shows("", "SUB LEAGUE 2"));
        EXPECT_TRUE(empty.shows("", "NO LEAGUE SELECTED"));
        EXPECT_TRUE(empty.shows("", "ALL INCLUDED LEAGUE (click to edit)"));
        EXPECT_TRUE(empty.shows("", "ENTER GAME NAME:"));
        EXPECT_TRUE(empty.shows("", "ADD LEAGUE VIA WIZARD"));
        EXPECT_TRUE(empty.shows("", "Major American League"));
        for (const char *tab : {"Structure", "Names & Affiliations", "Rules", "Financials", "Options", "Strategy & More"})
            EXPECT_TRUE(empty.shows("", tab)) << tab;
        // The action menu exists only while a league is selected, so the empty world must not show
        // it.
        EXPECT_FALSE(empty.shows("", "Action"));
        EXPECT_TRUE(major.shows("", "SELECTED LEAGUE: MAJOR AMERICAN LEAGUE"));
        EXPECT_TRUE(major.shows("", "International League (AAA)"));
        EXPECT_TRUE(major.shows("", "Action"));
        EXPECT_TRUE(major.shows("", "Add Minor League"));
        EXPECT_TRUE(major.shows("", "LEAGUE OVERVIEW"));
        EXPECT_TRUE(financials.shows("", "FINANCIAL OPTIONS & RULES"));
        EXPECT_TRUE(financials.shows("", "IMPORT SETTINGS"));
        EXPECT_TRUE(financials.shows("", "Average Attendance per Game"));
        EXPECT_FALSE(financials.shows("", "Changes can only be made in the preseason."));
        EXPECT_TRUE(strategy.shows("", "LEAGUE STRATEGY, AI AND MODIFIER SETTINGS"));
        EXPECT_TRUE(strategy.shows("", "Use of Relievers"));
        EXPECT_TRUE(minor.shows("", "Action"));
        // The page offers this menu for a top league and leaves it out for a minor one.
        EXPECT_FALSE(minor.shows("", "Add Minor League"));
        EXPECT_TRUE(minor.shows("", "DESIGNATED HITTER RULE"));
        EXPECT_TRUE(historical.shows("", "Historical Settings"));
        EXPECT_TRUE(historical.shows("", "Strategy"));
        EXPECT_TRUE(historical.shows("", "SELECTED LEAGUE: HISTORICAL MAJOR LEAGUE 1977"));
        EXPECT_TRUE(league_options.shows("", "TEAM ROSTERS / DRAFT"));
        EXPECT_TRUE(league_options.shows("", "PLAYER OPTIONS"));
        EXPECT_TRUE(historical_settings.shows("", "HISTORICAL TRANSACTIONS / LINEUPS"));
        EXPECT_TRUE(historical_settings.shows("", "Use real historical transactions"));
        EXPECT_TRUE(options.shows("", "FICTIONAL PICTURE OPTIONS"));
        EXPECT_TRUE(options.shows("", "RETIRING PLAYERS OPTIONS"));
        // The rest of the view, scrolled to its end.
        EXPECT_TRUE(options_end.shows("", "Prev. Year Stats Weight"));
        EXPECT_TRUE(options_end.shows("", "AUTO-SAVE & LOG OPTIONS"));
        EXPECT_FALSE(options_end.shows("", "Apply Changes Now"));
        EXPECT_TRUE(manager.shows("", "Add Human Manager to Game"));
        // The child writes 1 or 0 from is_popup_open(); the line break in the text makes the match
        // end right after the digit.
        for (const char *open : {"action_menu_open 1\n", "minor_menu_open 1\n"})
            EXPECT_NE(lines.find(open), std::string::npos) << open;
        EXPECT_TRUE(action_menu.shows("", "Delete this League"));
        EXPECT_TRUE(action_menu.shows("", "Random Team Nicknames"));
        EXPECT_TRUE(minor_menu.shows("", "All Levels"));
        EXPECT_TRUE(minor_menu.shows("", "High School Feeder League"));
    }
}

}   // namespace
