// league_options_screenshot_test.cpp - under Xvfb, the real window at 1280 x
// 1024 shows the league options page of a running game: the functions view
// of its major league in the preseason and in the regular season, of a
// minor league, the league list, the Selected League menu and each holder
// menu open, a historical league's tabs, the page during the real-time
// simulation and the empty page of an unverified commissioner. Skipped
// where Xvfb or the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "faces/face_startup.h"
#include "faces/face_system.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/options/league_options_page.h"
#include "pages/page_factory.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/main_window.h"
#include "setup/setup_area.h"
#include "setup/world/new_world_builders.h"
#include "setup/world/world_completion.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/shipped_face_kit.h"
#include "support/source_data.h"
#include "support/staged_screenshots.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"
#include "utilities/calendar_date.h"
#include "utilities/game_random.h"

namespace fs = std::filesystem;

namespace {

// Shared by both tests: the child gives its window this title and the parent hands the same title
// to the screenshot helper, so the two must stay equal.
const char *const SETUP_SHOT_TITLE = "KVRN 13 league options page test";
// Empty until the child test fills it from the environment, which has to happen before its first
// report line.
std::string setup_shot_report_path;

// The rules tab's "Secondary (40-Man) Roster Size" list.
constexpr int32_t SECONDARY_ROSTER_SIZE_LIST = 1004;

// The list of the shown tab's grids whose command is id.
WM_LIST_BOX *option_list(const GAME_SETUP_PAGE &page, int32_t id)
{
    // Searches the left grid first and returns the first match. A null grid is passed over by the
    // loop condition, and cells of another widget type fail the cast. Null means the shown tab has
    // no such list, which the caller must check.
    for (const WM_GRID *grid : {page.option_grid, page.right_option_grid})
        for (int row = 0; grid && row < grid->get_row_count(); ++row)
            for (int column = 0; column < grid->get_row_cell_count(row); ++column)
                if (auto *list = dynamic_cast<WM_LIST_BOX *>(grid->get_cell_object(row, column));
                    list && list->list_extra == id)
                    return list;
    return nullptr;
}

void setup_shot_report(const std::string &line)
{
    // The stream is a temporary, opened in append mode and closed at the end of the statement.
    // Each line is therefore on disk at once, where the parent process can read it, and the
    // earlier lines are kept.
    std::ofstream(setup_shot_report_path, std::ios::app) << line << "\n";
}

// Puts the given number of teams in the first division of the first sub league and 2 in each
// division from the second on, in both sub leagues. A call with 6 thus sets the first row to 6, 2,
// 2 and so on. Returns the new league's id; parent 0 makes a league without a parent.
int32_t shot_league(DATABASE *database, int32_t parent, uint8_t level, int teams)
{
    LEAGUE_STRUCTURE_COUNTS counts;
    counts.team_count[0][0] = teams;
    for (int d = 1; d < LEAGUE_STRUCTURE_MAX_DIVISIONS; ++d)
        counts.team_count[0][d] = counts.team_count[1][d] = 2;
    return create_fictional_league(database, counts, parent, level, 0, nullptr);
}

// The greyed buttons of the functions view, by command.
std::string greyed_buttons(const GAME_SETUP_PAGE &page)
{
    // Collects captions column by column, from top to bottom, looking at the first cell of each
    // row only. Each caption gets a space in front, so the result can be glued straight to a label
    // such as functions_minor_greyed. The expected lines in the parent test depend on this order.
    // Columns that were not made are passed over, and nothing greyed gives the word none.
    std::string greyed;
    for (const WM_GRID *grid : page.function_columns)
        for (int row = 0; grid && row < grid->get_row_count(); ++row)
            if (const WM_BUTTON *button = grid->get_cell_button(row, 0); button && !button->is_enabled())
                greyed += std::string(" ") + button->get_caption();
    return greyed.empty() ? " none" : greyed;
}

// The greyed buttons of an option grid's first column, by command.
std::string greyed_right_buttons(const WM_GRID *grid)
{
    // Uses the command numbers in user_data rather than captions. Menus are skipped by type, since
    // the cell may hold one where a button is asked for. A null grid reads the same as a grid with
    // nothing greyed: none.
    std::string greyed;
    for (int row = 0; grid && row < grid->get_row_count(); ++row)
        if (const WM_BUTTON *button = grid->get_cell_button(row, 0);
            button && !dynamic_cast<const WM_MENU *>(button) && !button->is_enabled())
            greyed += " " + std::to_string(button->user_data);
    return greyed.empty() ? " none" : greyed;
}

TEST(LeagueOptionsScreenshot, ChildShowsThePages)
{
    // The variable is both the switch and the report path. In an ordinary run of all tests it is
    // not set and this test skips itself; the parent test starts it again by name with the
    // variable in place.
    const char *path = std::getenv("KVRN_SETUP_PAGE_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by LeagueOptionsScreenshot.PagesAsTheUserSeesThem under Xvfb";
    setup_shot_report_path = path;
    TEST_HOME home;
    // A folder under the test's own home takes the place of the installed game: the skin sources
    // are copied in, the data folders linked. From the moment the custom root points here,
    // whatever is looked up under it is found in this folder, so this comes before the skin is
    // loaded.
    const std::string installed = home.path() + "/installed";
    fs::create_directories(installed + "/skins");
    copy_skin_sources(installed + "/skins/default");
    link_source_data_folders(installed);
    FOLDER installed_folder;
    ASSERT_TRUE(installed_folder.set_from_existing_path(installed.c_str()));
    set_custom_folder_root("$MYAPPDATA", installed_folder);
    // The SDL backend is needed because the parent takes pictures of a real window. It has to be
    // in place before the main window is created.
    set_platform_backend(make_backend(BACKEND_KIND::SDL));
    SCREEN_MODE mode;
    mode.title = SETUP_SHOT_TITLE;
    mode.width = 1280;
    mode.height = 1024;
    ASSERT_TRUE(create_main_window(mode));
    reset_toolkit_state();
    start_font_system();
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    message_wait_ms = 10;
    // A fixed seed, set before any league is built, keeps the fictional leagues the same from run
    // to run, so that the expected texts can be fixed too.
    set_game_random_seed(5);
    install_setup_area();
    register_page_constructors();
    create_new_saved_game();
    // The database is released from its owner here, so from now on this test owns the raw pointer
    // and deletes it at the end. Clearing is_new_game_database makes the pages treat it as a
    // running game.
    DATABASE *database = release_new_game_database().release();
    database->is_new_game_database = 0;
    app_state.database = database;
    WORLD &world = *database->world;
    const int32_t major_id = shot_league(database, 0, 1, 6);
    LEAGUE *major = world.get_league(major_id);
    major->name.set("Alpha League");
    major->abbr.set("ALP");
    major->rules_financials = 1;
    major->avg_rating_overall = 60;
    const int32_t minor_id = shot_league(database, major_id, 3, 6);
    // Built with the major league as its parent, just like the minor league, and then moved over
    // to the feeding link below.
    const int32_t feeder_id = shot_league(database, major_id, 9, 6);
    // A feeder league names the league it feeds, not a parent.
    world.get_league(feeder_id)->parent_league_id = 0;
    world.get_league(feeder_id)->fed_league_id = static_cast<int16_t>(major_id);
    // The only league here with financials turned off; the financials_off stage needs that, and
    // historical_1950 uses the same league.
    const int32_t beta_id = shot_league(database, 0, 1, 4);
    world.get_league(beta_id)->name.set("Beta League");
    world.get_league(beta_id)->avg_rating_overall = 50;
    world.get_league(beta_id)->rules_financials = 0;
    // A league whose inaugural draft is still to come.
    const int32_t gamma_id = shot_league(database, 0, 1, 4);
    world.get_league(gamma_id)->name.set("Gamma League");
    // A copy of the current date moved on by one day, so the draft is still ahead when the
    // financials_inaugural stage opens this league and expects to be told to finish the draft
    // first.
    CALENDAR_DATE draft_day = world.current_date;
    draft_day.add_days(1);
    world.add_league_event(draft_day, 1, gamma_id, "Inaugural Draft");
    // A league of two sub leagues, for the overview's preview side by side.
    LEAGUE_STRUCTURE_COUNTS two;
    // One division of 4 teams in each of the two sub leagues, which gives the overview_two stage
    // its SUB LEAGUE 1 and SUB LEAGUE 2 titles.
    two.sub_league_count = 2;
    two.division_count[0] = two.division_count[1] = 1;
    two.team_count[0][0] = two.team_count[1][0] = 4;
    const int32_t delta_id = create_fictional_league(database, two, 0, 1, 0, nullptr);
    world.get_league(delta_id)->name.set("Delta League");
    {
        // The manager lives in a block of its own, so it is destroyed before the database that its
        // pages show is cleared and deleted.
        PAGE_MANAGER manager;
        wm_toolkit.page_manager = &manager;
        // Runs the given number of frames and handles the window's messages after each one.
        // Changes to a page only show up after some of these, so every step below that alters the
        // screen is followed by a call.
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        // One row for each picture. The rows are filled by position and the members with defaults
        // come last, so a plain row can stop after locked. The beards row adds true, true for
        // scrolled and faces; the last row has to spell out false, false and 2012 to reach
        // secondary_off_and_on.
        struct STAGE {
            const char *name;
            int32_t league_id;
            int32_t tab;
            uint8_t state;
            int menu;   // -1 none, 0 Selected League, 1.. the holder menus
            bool historical, real_time, locked;
            bool scrolled = false;   // the (right) option grid shown at its end
            bool faces = false;
            int16_t historical_year = 2012;
            // The 40-man roster turned off and on again on the page itself,
            // from a stored one-day DFA period.
            bool secondary_off_and_on = false;
        };
        // The stages share one world and run in this order. Once faces are started they stay on
        // until the end, so pictures_off has to come before pictures_on and beards. The names must
        // be those of the parent's list.
        const STAGE stages[] = {
            {"functions_pre", major_id, 6, LEAGUE_STATE_PRESEASON, -1, false, false, false},
            {"functions_season", major_id, 6, LEAGUE_STATE_REGULAR_SEASON, -1, false, false, false},
            {"functions_minor", minor_id, 6, LEAGUE_STATE_PRESEASON, -1, false, false, false},
            {"league_list", major_id, 7, LEAGUE_STATE_PRESEASON, -1, false, false, false},
            {"selected_menu", major_id, 6, LEAGUE_STATE_PRESEASON, 0, false, false, false},
            {"menu_import", major_id, 6, LEAGUE_STATE_PRESEASON, 1, false, false, false},
            {"menu_colors", major_id, 6, LEAGUE_STATE_PRESEASON, 2, false, false, false},
            {"menu_functions", major_id, 6, LEAGUE_STATE_REGULAR_SEASON, 3, false, false, false},
            {"menu_minor", major_id, 6, LEAGUE_STATE_PRESEASON, 4, false, false, false},
            {"historical", major_id, 2, LEAGUE_STATE_PRESEASON, -1, true, false, false},
            {"realtime", major_id, 6, LEAGUE_STATE_PRESEASON, -1, false, true, false},
            {"locked", major_id, 6, LEAGUE_STATE_PRESEASON, -1, false, false, true},
            {"financials_pre", major_id, 14, LEAGUE_STATE_PRESEASON, -1, false, false, false},
            {"financials_summary", major_id, 14, LEAGUE_STATE_PRESEASON, -1, false, false, false, true},
            {"financials_season", major_id, 14, LEAGUE_STATE_REGULAR_SEASON, -1, false, false, false},
            {"financials_minor", minor_id, 14, LEAGUE_STATE_PRESEASON, -1, false, false, false},
            {"financials_off", beta_id, 14, LEAGUE_STATE_PRESEASON, -1, false, false, false},
            {"financials_inaugural", gamma_id, 14, LEAGUE_STATE_PRESEASON, -1, false, false, false, true},
            {"strategy_pre", major_id, 5, LEAGUE_STATE_PRESEASON, -1, false, false, false},
            {"strategy_totals", major_id, 5, LEAGUE_STATE_PRESEASON, -1, false, false, false, true},
            {"strategy_minor", minor_id, 5, LEAGUE_STATE_PRESEASON, -1, false, false, false},
            {"global", major_id, 8, LEAGUE_STATE_PRESEASON, -1, false, false, false},
            {"pictures_off", major_id, 9, LEAGUE_STATE_PRESEASON, -1, false, false, false},
            {"pictures_on", major_id, 9, LEAGUE_STATE_PRESEASON, -1, false, false, false, false, true},
            {"beards", major_id, 9, LEAGUE_STATE_PRESEASON, -1, false, false, false, true, true},
            {"ai", major_id, 10, LEAGUE_STATE_PRESEASON, -1, false, false, false},
            {"options_pre", major_id, 4, LEAGUE_STATE_PRESEASON, -1, false, false, false},
            {"options_season", major_id, 4, LEAGUE_STATE_REGULAR_SEASON, -1, false, false, false},
            {"options_minor", minor_id, 4, LEAGUE_STATE_PRESEASON, -1, false, false, false},
            {"historical_1950", beta_id, 13, LEAGUE_STATE_PRESEASON, -1, true, false, false, false, false, 1950},
            {"overview", major_id, 1, LEAGUE_STATE_PRESEASON, -1, false, false, false},
            {"overview_two", delta_id, 1, LEAGUE_STATE_PRESEASON, -1, false, false, false},
            {"names_major", major_id, 2, LEAGUE_STATE_PRESEASON, -1, false, false, false},
            {"names_minor", minor_id, 2, LEAGUE_STATE_PRESEASON, -1, false, false, false},
            {"rules_major", major_id, 3, LEAGUE_STATE_PRESEASON, -1, false, false, false},
            {"rules_minor", minor_id, 3, LEAGUE_STATE_PRESEASON, -1, false, false, false},
            {"rules_40_man_off_and_on", major_id, 3, LEAGUE_STATE_PRESEASON, -1, false, false, false, false, false,
             2012, true},
        };
        // The current league stays the major one for the whole run, whichever league a stage
        // opens. Evolution is switched on here once, and the options_pre stage later expects the
        // prompt to select what should evolve.
        app_state.current_league_id = major_id;
        major->evolution_enabled = 1;
        major->enable_all_evolution();
        for (const STAGE &stage : stages) {
            // State, history flag and year are written again for every stage, because the previous
            // one may have changed them: functions_season leaves the major league in the regular
            // season, and a later stage has to put it back to the preseason.
            world.get_league(stage.league_id)->league_state = stage.state;
            LEAGUE *staged = world.get_league(stage.league_id);
            staged->historical_league = stage.historical ? 1 : 0;
            staged->historical_year = stage.historical_year;
            world.real_time_running = stage.real_time ? 1 : 0;
            // The next stage's values undo the locked one: online_league goes back to 0 and
            // pass_accepted to true. For the locked stage pass_accepted is cleared after the
            // password is set, so that it ends up false whatever setting the password does to it.
            world.online_league = stage.locked ? 1 : 0;
            if (stage.locked) {
                world.set_password("Secret1");
                world.pass_accepted = false;
            } else {
                world.pass_accepted = true;
            }
            // More than one stage asks for faces, so the system is started only if it is not
            // running yet.
            if (stage.faces && !face_system)
                start_shipped_face_system();
            // The loop does not delete the page; install_content_page places it in the manager's
            // content area, where it is shown.
            auto *page = new GAME_SETUP_PAGE(&manager, stage.league_id, stage.tab);
            page->install_content_page(1);
            // The first frame shows the area with its first page; later
            // pages go in as a code 10 would put them.
            if (&stage != &stages[0])
                manager.install_area_pages(AREA_CONTENT);
            // The page gets its frames before anything on it is scrolled or opened, since grids
            // and menus are to be used in the state the user would find them in.
            frames(10);
            // The right grid is scrolled when there is one, otherwise the left grid goes to its
            // last row, which is the row count less one. Texts such as Average Profit are expected
            // only from a scrolled stage.
            if (stage.scrolled && page->right_option_grid) {
                page->right_option_grid->scroll_to_bottom();
                frames(5);
            } else if (stage.scrolled && page->option_grid) {
                page->option_grid->scroll_to_row(page->option_grid->get_row_count() - 1);
                frames(10);
            }
            if (stage.secondary_off_and_on) {
                // Starts from a period of 1 day and then chooses size 0 and size 40 on the page.
                // The expected report line says 10, so the value has to be replaced along the way.
                // If the page, the list or the item is not found, the loop ends early and the
                // report shows what was stored up to then.
                staged->rules_dfa_period_length = 1;
                for (const int32_t size : {0, 40}) {
                    // The shown page and its list are looked up again on every pass, since the
                    // rebuild asked for by the first choice can replace both.
                    auto *shown = dynamic_cast<GAME_SETUP_PAGE *>(area_page(&manager, AREA_CONTENT));
                    WM_LIST_BOX *sizes = shown ? option_list(*shown, SECONDARY_ROSTER_SIZE_LIST) : nullptr;
                    if (!sizes || !sizes->select_item_by_value(size, true))
                        break;
                    // The callback is called by hand, so its answer has to be carried out by hand
                    // too: a request to rebuild marks the content area as changed, and the frames
                    // that follow do the rebuilding.
                    const int code = GAME_SETUP_PAGE::handle_callback(sizes, reinterpret_cast<intptr_t>(shown),
                                                                      SECONDARY_ROSTER_SIZE_LIST);
                    if (code == PMC_REBUILD_PAGE)
                        manager.mark_area_changed(AREA_CONTENT);
                    frames(10);
                }
                setup_shot_report(std::string(stage.name) + "_dfa " + std::to_string(staged->rules_dfa_period_length));
            }
            const std::string name = stage.name;
            // Stage number 0 is the Selected League menu and number n is holder_menus[n - 1], so 4
            // picks the fourth holder menu. A number beyond the menus the page has leaves this
            // null, and then no open line is written.
            WM_MENU *menu = nullptr;
            if (stage.menu == 0)
                menu = page->selected_league_menu;
            else if (stage.menu > 0 && static_cast<size_t>(stage.menu) <= page->holder_menus.size())
                menu = page->holder_menus[static_cast<size_t>(stage.menu - 1)];
            if (menu) {
                // Opens the menu through its own callback, with the menu as both the widget and
                // the user value, in place of a mouse click. The popup needs some frames before
                // its state is reported.
                WM_MENU::open_callback(menu, reinterpret_cast<intptr_t>(menu), 0);
                frames(10);
                setup_shot_report(name + "_open " + (menu->is_popup_open() ? "1" : "0"));
                if (menu->get_popup())
                    setup_shot_report(screen_tree_lines(stage.name, menu->get_popup()));
            }
            // From here on each stage writes the same set of lines, each beginning with the
            // stage's name. The greyed helpers bring their own leading space, so no space follows
            // the label there.
            setup_shot_report(name + "_title " + page->page_title);
            setup_shot_report(name + "_greyed" + greyed_buttons(*page));
            // The locked stage has to give 0 here, while a page during the real-time simulation
            // still has its frame.
            setup_shot_report(name + "_frame " + (page->frame ? "1" : "0"));
            setup_shot_report(name + "_greyed_right" + greyed_right_buttons(page->right_option_grid));
            setup_shot_report(name + "_grids " + std::to_string((page->option_grid ? 1 : 0) +
                                                                (page->right_option_grid ? 1 : 0)));
            // Dumps the whole content area rather than one page object, so what is reported is
            // what the manager is showing.
            setup_shot_report(screen_tree_lines(stage.name, manager.areas[AREA_CONTENT].root.get()));
            // The bare name says that the stage is ready for its picture, so it comes after all
            // its other lines. The child then waits for the parent's line, drawing one frame at a
            // time so that the window stays alive and up to date while the picture is taken.
            setup_shot_report(name);
            wait_for_parent_line(setup_shot_report_path, (name + " seen").c_str(), [&] { frames(1); });
            // The popup is closed before the next stage replaces the page that its menu belongs
            // to.
            if (menu)
                menu->close_popup(true);
        }
        // The toolkit's global pointer is cleared before the closing brace destroys the manager,
        // so it does not point at a dead object during the rest of the clean-up.
        wm_toolkit.page_manager = nullptr;
    }
    // The contents are cleared first, then the object is deleted, and the global pointer is reset
    // last. The skin is freed at the very end, when no page can draw with it any more.
    database->clear_database();
    delete database;
    app_state.database = nullptr;
    stop_face_system();
    setup_shot_report("end");
    free_current_skin();
}

TEST(LeagueOptionsScreenshot, PagesAsTheUserSeesThem)
{
    // Null means the tools or the server are not there, which skips the test instead of failing
    // it.
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    // The same names in the same order as the child's table, because the two processes meet stage
    // by stage through these names. A new stage has to be added in both places.
    const std::vector<const char *> stages = {"functions_pre", "functions_season", "functions_minor", "league_list",
                                              "selected_menu", "menu_import",      "menu_colors",     "menu_functions",
                                              "menu_minor",    "historical",       "realtime",        "locked",
                                              "financials_pre", "financials_summary", "financials_season",
                                              "financials_minor", "financials_off", "financials_inaugural",
                                              "strategy_pre", "strategy_totals", "strategy_minor",
                                              "global",        "pictures_off",     "pictures_on",     "beards",
                                              "ai",
                                              "options_pre",   "options_season",   "options_minor",   "historical_1950",
                                              "overview",      "overview_two", "names_major",      "names_minor",     "rules_major",
                                              "rules_minor", "rules_40_man_off_and_on"};
    // Starts the child test by its full name, with the report path in the variable that the child
    // looks for. The title and size must match the window the child creates.
    const STAGED_SCREENSHOTS shots(server, {SETUP_SHOT_TITLE, 1280, 1024}, "LeagueOptionsScreenshot.ChildShowsThePages",
                                   "KVRN_SETUP_PAGE_TEST_REPORT", {stages.begin(), stages.end()});
    // Fatal, since all the checks below need the pictures and the report lines of every stage.
    ASSERT_TRUE(shots.all_taken());
    const std::string &lines = shots.lines();
    // Each entry names a shot and pairs of a skin element and the text expected in that look. A
    // text drawn with another element, for example a tab that is not the selected one, does not
    // meet its pair.
    const std::vector<SHOWS> must_show = {
        {"functions_pre",
         {{"GRID_TITLE_LEFT", "POPULAR FUNCTIONS"},
          {"PANEL_BUTTON", "Expand League & Expansion Draft"},
          {"PANEL_BUTTON", "Edit League Structure"},
          {"GRID_TITLE_LEFT", "FINANCIAL FUNCTIONS"},
          {"PANEL_FRAME_TAB_SELECTED", "Functions"}}},
        {"functions_season", {{"PANEL_BUTTON", "Schedule Fantasy Draft"}}},
        {"functions_minor", {{"PANEL_BUTTON", "Delete this League"}}},
        {"league_list", {{"GRID_TITLE_LEFT", "SELECT LEAGUE:"}, {"PANEL_BUTTON_SMALL", "Beta League"}}},
        {"selected_menu", {{"PANEL_MENU_ITEM_ALTERNATE", "    ALP Double A (AA)"}}},
        {"historical", {{"PANEL_FRAME_TAB", "Historical"}}},
        {"financials_pre",
         {{"GRID_TITLE_LEFT", "IMPORT FINANCIAL SETTINGS"},
          {"GRID_ENTRY_LEFT", "Changes can only be made in the preseason."},
          {"PANEL_FRAME_TAB_SELECTED", "Financials"},
          {"GRID_TITLE_LEFT", "TEAM EXPENSES & SALARY SETTINGS"}}},
        {"financials_summary",
         {{"GRID_ENTRY_LEFT", "Average Profit"},
          {"PANEL_BUTTON_SMALL", "Refresh"},
          {"PANEL_BUTTON_SMALL", "Assign fictional contracts to personnel"}}},
        {"financials_minor", {{"GRID_ENTRY_LEFT", "Minor Leagues do not support financials"}}},
        {"financials_off", {{"GRID_ENTRY_LEFT", "Average Attendance per Game"}}},
        {"financials_inaugural", {{"GRID_ENTRY_LEFT", "Please finish inaugural draft first!"}}},
        {"strategy_pre",
         {{"GRID_TITLE_LEFT", "LEAGUE STRATEGY, AI AND MODIFIERS"},
          {"GRID_ENTRY_LEFT", "Use of Relievers"},
          {"GRID_TITLE_LEFT", "LEAGUE TOTALS"},
          {"PANEL_BUTTON_SMALL", "Auto-Calc Modifiers"}}},
        {"strategy_totals",
         {{"PANEL_BUTTON_SMALL", "Restore Defaults"},
          {"GRID_ENTRY_LEFT", "Right Field"}}},
        {"strategy_minor", {{"GRID_TITLE_LEFT", "SABERMETRIC PLAYER CREATION MODIFIERS"}}},
        {"global",
         {{"GRID_TITLE_LEFT", "GAME OPTIONS"},
          {"GRID_TITLE_LEFT", "RATING SCALES"},
          {"GRID_TITLE_LEFT", "REPORT OPTIONS"},
          {"GRID_TITLE_LEFT", "GLOBAL DATABASE FUNCTIONS"}}},
        {"pictures_off",
         {{"GRID_TITLE_LEFT", "PLAYER OPTIONS"},
          {"GRID_TITLE_LEFT", "FICTIONAL PICTURE OPTIONS DISABLED - FACEGEN NOT INITIALIZED"},
          {"GRID_TITLE_LEFT", "PLAYER PICTURE FUNCTIONS DISABLED - FACEGEN NOT INITIALIZED"}}},
        {"pictures_on", {{"GRID_TITLE_LEFT", "FICTIONAL PICTURE OPTIONS"}, {"GRID_TITLE_LEFT", "PLAYER PICTURE FUNCTIONS"}}},
        {"beards",
         {{"GRID_TITLE_LEFT", "TEAM PICTURE FUNCTIONS"},
          {"PANEL_BUTTON_SMALL", "Update Baseball Cards"},
          {"GRID_TITLE_LEFT", "BEARD 'FREQUENCY' - PRESS ENTER AFTER EDITING"},
          {"GRID_ENTRY_LEFT", "No beard"}}},
        {"ai",
         {{"GRID_TITLE_LEFT", "AI PLAYER EVALUATION OPTIONS"},
          {"PANEL_BUTTON_SMALL", "Apply Changes Now"},
          {"GRID_TITLE_LEFT", "TRADING OPTIONS"}}},
        {"options_pre",
         {{"GRID_TITLE_LEFT", "DYNAMICALLY EVOLVING LEAGUE OPTIONS"},
          {"GRID_ENTRY_LEFT", "Select the things you want to change/happen from time to time:"},
          {"GRID_TITLE_LEFT", "PROGRESSING OPTIONS"},
          {"GRID_TITLE_LEFT", "SPRING TRAINING OPTIONS "},
          {"GRID_TITLE_LEFT", "SCHEDULE OPTIONS"}}},
        {"options_season",
         {{"GRID_ENTRY_LEFT", "The Spring Training Settings can only be changed in the Offseason or Preseason!"},
          {"GRID_ENTRY_LEFT", "The Schedule can only be changed in the Offseason or Preseason!"},
          {"GRID_TITLE_LEFT", "PLAYOFF OPTIONS"}}},
        {"options_minor", {{"GRID_TITLE_LEFT", "PLAYER OPTIONS"}, {"GRID_TITLE_LEFT", "SCHEDULE OPTIONS"}}},
        {"historical_1950",
         {{"GRID_TITLE_LEFT", "HISTORICAL TRANSACTIONS / LINEUPS"},
          {"GRID_TITLE_LEFT", "HISTORICAL PROGRESSING OPTIONS"},
          {"GRID_TITLE_LEFT", "PLAYER RATINGS"},
          {"GRID_TITLE_LEFT", "STATISTICAL ACCURACY"}}},
        {"overview",
         {{"GRID_TITLE_LEFT", "LEAGUE OVERVIEW"}, {"GRID_ENTRY_LEFT", "League Level"},
          {"GRID_TITLE_LEFT", "LEAGUE STRUCTURE SETUP"}, {"GRID_ENTRY_LEFT", "Number of Teams in Division 1"}}},
        {"overview_two", {{"GRID_TITLE_LEFT", "SUB LEAGUE 1"}, {"GRID_TITLE_LEFT", "SUB LEAGUE 2"}}},
        {"names_major",
         {{"GRID_TITLE_LEFT", "BASIC LEAGUE SETTINGS"},
          {"GRID_TITLE_LEFT", "LEAGUE NAME SETUP"},
          {"GRID_TITLE_LEFT", "AWARD NAMES SETUP"}}},
        {"names_minor", {{"GRID_TITLE_LEFT", "Affiliation"}}},
        {"rules_major",
         {{"GRID_TITLE_LEFT", "LEAGUE RULES"},
          {"GRID_ENTRY_LEFT", "Active Roster Size"},
          {"GRID_TITLE_LEFT", "TRADE RULES"},
          {"GRID_TITLE_LEFT", "AMATEUR DRAFT RULES"}}},
        // Off and on again, the 40-man roster's DFA period is one its list
        // holds, not the one day stored before.
        {"rules_40_man_off_and_on",
         {{"GRID_ENTRY_LEFT", "Secondary (40-Man) Roster Size"}, {"GRID_ENTRY_LEFT", "DFA Period Length"}}},
        {"rules_minor",
         {{"GRID_TITLE_LEFT", "DESIGNATED HITTER RULE"},
          {"GRID_ENTRY_LEFT", "Other Roster Rules from Parent League apply!"}}},
    };
    shots.expect_shows(must_show);
    // The stages without a check are saved for a person to look at.
    for (const char *stage : stages) {
        // The names are compared as strings, because both sides are char pointers and == on those
        // would compare addresses. The stages that end up here are menu_import, menu_colors,
        // menu_functions, menu_minor, realtime, locked and financials_season; an empty result from
        // save counts as a failure.
        if (std::none_of(must_show.begin(), must_show.end(),
                         [&](const SHOWS &page) { return std::string(page.shot) == stage; })) {
            EXPECT_FALSE(shots.check(stage).save(stage).empty()) << stage;
        }
    }
    // Each text is searched for anywhere in the child's report. One that ends in a line break also
    // fixes the end of the line, so none must be the whole list in pictures_on_greyed_right; one
    // without it, such as functions_minor_greyed Set all, fixes only the beginning and leaves the
    // rest of the captions open. The command numbers have to follow the rows of the right grid
    // from top to bottom.
    for (const char *expected : {
             // No commissioner at the controls; the schedule editor opens.
             "functions_pre_greyed Set all teams to controlled by  Set all teams to AI-control, "
             "fire all human managers\n",
             "functions_season_greyed Expand League & Expansion Draft Schedule Fantasy Draft Edit League Structure "
             "Set all",
             "functions_minor_greyed Set all",
             "selected_menu_open 1\n",
             "menu_functions_open 1\n",
             "realtime_title Game Setup Unavailable during real time sim\n",
             "functions_pre_title Game Setup\n",
             "locked_frame 0\n",
             // Faces off: every picture button but the cards' is greyed.
             "pictures_off_greyed_right 5063 5072 5062 5058 5065 5054 5079 5086 5078 5076 5088 5074 5077 5090 5075 "
             "5059 5060 5055 5096 5097 5098 5099 5100\n",
             "pictures_on_greyed_right none\n",
             // Two grids side by side; a minor league's rules and a league
             // without financials in the left half alone.
             "names_major_grids 2\n", "rules_major_grids 2\n", "rules_minor_grids 1\n",
             "rules_40_man_off_and_on_dfa 10\n",
             "financials_pre_grids 2\n", "financials_off_grids 1\n", "strategy_pre_grids 2\n",
         })
        EXPECT_NE(lines.find(expected), std::string::npos) << expected << "\n" << lines;
    // Checked last and without stopping the test, so a child that fails during its clean-up is
    // reported along with any wrong pictures or lines.
    EXPECT_TRUE(shots.child_ended_well());
}

}  // namespace
