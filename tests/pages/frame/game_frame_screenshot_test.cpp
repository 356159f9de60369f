// game_frame_screenshot_test.cpp - under Xvfb, the real window at 1280 x 1024
// shows the top bar over the database page, each of its menus open, the
// database page in trace mode with its Tools menu open, the search results
// for a team nickname and for a text matching nothing, the human managers
// with and without commissioner rights, and a box score on the browser page.
// Skipped where Xvfb or the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "browser/browser_navigation.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/frame/game_frame.h"
#include "pages/info/browser_page.h"
#include "pages/info/database_info_page.h"
#include "pages/info/global_find_page.h"
#include "pages/info/info_pages.h"
#include "pages/info/manager_status_page.h"
#include "pages/page_factory.h"
#include "pages/start/credits_page.h"
#include "pages/start/framed_pages.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/image_widget.h"
#include "panels/browser_panel/browser_panel.h"
#include "platform/backend.h"
#include "platform/config_file.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/source_data.h"
#include "support/staged_screenshots.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/game/top_bar_commands.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/text_edit.h"

namespace fs = std::filesystem;

namespace {

// The child opens its window at this size and the parent passes the same numbers to
// STAGED_SCREENSHOTS, so both sides must keep using these constants.
constexpr int FRAME_SHOT_WIDTH = 1280, FRAME_SHOT_HEIGHT = 1024;
// Shared by both processes: the child gives its window this title, and the parent names the window
// to photograph by it. A literal in either place would let the two drift apart.
const char *const FRAME_SHOT_TITLE = "KVRN 13 game frame test";
// The parent expects these stages, and the child's shot() calls name them in the same order. A new
// stage needs an entry here, a shot() in the child at the matching place and a row in the parent's
// expectations. The parent also picks "plain" by its index 7, so an entry put in before it shifts
// that number.
const char *const FRAME_STAGES[] = {"frame",   "game_menu", "league_menu", "tools",        "find",
                                    "nomatch", "managers",  "plain",       "browser",      "credits",
                                    "community", "game_credits", "help", "dev_tools", "mysql"};

// Set by the child from KVRN_FRAME_TEST_REPORT before its first report line. The parent leaves it
// empty, as it reads the report through STAGED_SCREENSHOTS.
std::string frame_shot_report_path;

// The stream is a temporary, opened for appending and closed at the end of the statement. The line
// is therefore in the file when the call returns, and the parent can read it while the child is
// still running. The added newline ends the row, which the parent's searches for complete "item"
// lines rely on.
void frame_shot_report(const std::string &line)
{
    std::ofstream(frame_shot_report_path, std::ios::app) << line << "\n";
}

// One league of four teams, players and two human managers.
struct FRAME_SHOT_WORLD {
    // Fills the database member in place and points app_state.database at it, so the object has to
    // stay where it was built for as long as pages run. The expected texts in the parent test come
    // from the values set here: four teams, three players, two managers, the game name and the
    // date.
    explicit FRAME_SHOT_WORLD(const FOLDER &home) : database("FrameShots.lg")
    {
        database.world = std::make_unique<WORLD>(&database);
        database.set_game_name("Frame Shots");
        // The arguments go month, year, day, each in its own type. The top bar is expected to show
        // this date as "Mon. Jun. 15th, 2026".
        database.world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2026), CALENDAR_DAY(15));
        app_state.database = &database;
        auto league = std::make_unique<LEAGUE>();
        league->league_id = 3;
        league->world = database.world.get();
        league->name.set("Alpha League");
        league->abbr.set("AL");
        league->league_level = 1;
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        sub_league->name.set("American");
        auto division = std::make_unique<DIVISION>();
        division->name.set("East");
        sub_league->divisions.add(std::move(division));
        league->sub_leagues.add(std::move(sub_league));
        // Taken before the move empties the unique_ptr. The loops below reach the league through
        // this pointer, for its id and its division.
        LEAGUE *top = league.get();
        database.world->leagues.add(std::move(league));
        static const char *const CITIES[] = {"Boston", "Toronto", "Tampa", "Chicago"};
        static const char *const NICKNAMES[] = {"Zebras", "Apes", "Rays", "Cubs"};
        // The abbreviation is the first three letters of the city, so Boston gives "Bos" and
        // Toronto "Tor". No id is set here: team_id is read after add_team has run, and the code
        // further down addresses the teams from 1 upwards.
        for (int i = 0; i < 4; ++i) {
            auto team = std::make_unique<TEAM>(CITIES[i], std::string(CITIES[i]).substr(0, 3).c_str(), NICKNAMES[i]);
            team->league_id = top->league_id;
            team->level = 1;
            TEAM *added = team.get();
            database.add_team(std::move(team));
            top->get_division(0, 0)->add_team_id(added->team_id);
        }
        static const char *const NAMES[][2] = {{"Babe", "Ruth"}, {"Lou", "Gehrig"}, {"Cy", "Young"}};
        // The player is added first and named afterwards, since the name setters take the
        // database. With i + 1 as team, Ruth goes to team 1, Gehrig to 2 and Young to 3, which
        // leaves the fourth team without a player.
        for (int i = 0; i < 3; ++i) {
            auto player = std::make_unique<PLAYER>();
            PLAYER *added = player.get();
            database.add_player(std::move(player));
            added->set_first_name(&database, NAMES[i][0]);
            added->set_last_name(&database, NAMES[i][1]);
            // Index 2 (Cy Young) gets position 1, the two before him get 9.
            added->position = static_cast<uint8_t>(i == 2 ? 1 : 9);
            added->role = 11;
            added->set_team(i + 1, i + 1, top->league_id);
        }
        database.settings_file = std::make_unique<CONFIG_FILE>(home, "db.cfg");
        // The two managers differ on purpose of the pages shown later: Ann Boss, aged 40, runs
        // team 1, while Bob Idle, aged 41, has no team and accounts for the "Unemployed" entry
        // expected at the "managers" stage.
        for (int i = 0; i < 2; ++i) {
            auto made = std::make_unique<HUMAN_MANAGER>();
            HUMAN_MANAGER *kept = made.get();
            database.add_human_manager(std::move(made));
            kept->set_first_name(&database, i == 0 ? "Ann" : "Bob");
            kept->set_last_name(&database, i == 0 ? "Boss" : "Idle");
            kept->age = static_cast<int16_t>(40 + i);
            if (i == 0) {
                kept->set_team(1, 1, top->league_id);
                // The tie is stored on both sides. set_team records the team in the manager, and
                // these two fields record the manager in the team, so a change to one side needs
                // the other as well.
                database.get_team(1)->human_team = 1;
                database.get_team(1)->human_id = kept->player_id;
            }
            managers.push_back(kept);
        }
    }
    // The body of a destructor runs before the members are destroyed, so the global pointer is
    // cleared while the database still exists and never points at a dead one.
    ~FRAME_SHOT_WORLD() { app_state.database = nullptr; }
    DATABASE database;
    // Pointers to the managers handed to the database, in the order made: index 0 is Ann with a
    // team, index 1 Bob without one. The child test picks the active manager by these indices.
    std::vector<HUMAN_MANAGER *> managers;
};

// The half that owns the window. It does nothing without the environment variable, so a plain run
// of the test program skips it. When the parent starts it, it builds a small installation and
// world, then goes through the stages in one process, writing what the screen holds and pausing at
// each until the parent has its picture. State carries over from stage to stage, so their order
// matters.
TEST(GameFrameScreenshot, ChildShowsTheFrame)
{
    const char *path = std::getenv("KVRN_FRAME_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by GameFrameScreenshot.FrameAsTheUserSeesIt under Xvfb";
    frame_shot_report_path = path;
    TEST_HOME home;
    // A small installation inside the temporary home: the skin sources are copied, fonts and misc
    // are links into the source data. The tree must exist before the folder is set from it, and
    // that folder then becomes the $MYAPPDATA root, ahead of the font and skin loading below.
    const std::string installed = home.path() + "/installed";
    fs::create_directories(installed + "/skins");
    copy_skin_sources(installed + "/skins/default");
    fs::create_directory_symlink(source_data_folder() + "/fonts", installed + "/fonts");
    fs::create_directory_symlink(source_data_folder() + "/misc", installed + "/misc");   // the credits' logo
    FOLDER installed_folder;
    ASSERT_TRUE(installed_folder.set_from_existing_path(installed.c_str()));
    set_custom_folder_root("$MYAPPDATA", installed_folder);
    set_platform_backend(make_backend(BACKEND_KIND::SDL));
    SCREEN_MODE mode;
    mode.title = FRAME_SHOT_TITLE;
    mode.width = FRAME_SHOT_WIDTH;
    mode.height = FRAME_SHOT_HEIGHT;
    ASSERT_TRUE(create_main_window(mode));
    reset_toolkit_state();
    start_font_system();
    // Loaded after the window, the toolkit state and the font system are up. free_current_skin at
    // the end of the test is its counterpart, called once the pages are gone.
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    message_wait_ms = 10;
    FOLDER home_folder;
    ASSERT_TRUE(home_folder.set_from_existing_path(home.path().c_str()));
    {
        // The inner scope sets the order of the teardown. The page manager is declared after the
        // world and so is destroyed before it, and both are gone before "end" is reported and the
        // skin is freed.
        FRAME_SHOT_WORLD world(home_folder);
        // The box score lies in the league's box score folder, its style sheet the shipped one above it.
        ASSERT_TRUE(world.database.set_up_league_folders());
        // Bound after set_up_league_folders has succeeded, since the folder pointer is
        // dereferenced here. The page written below links to "../styles.css", which is why the
        // style sheet is copied into html_folder under that name.
        const FOLDER &box_scores = *world.database.box_scores_folder;
        FOLDER shipped;
        ASSERT_TRUE(shipped.set_from_existing_path((source_data_folder() + "/templates").c_str()));
        ASSERT_TRUE(shipped.copy_file("styles_Default.css", *world.database.html_folder, "styles.css"));
        // The temporary stream is closed at the end of the statement, so the page is complete on
        // disk long before the "browser" stage opens it. Its title and two sentences are what the
        // parent looks for there.
        std::ofstream(box_scores.native_path("box_score_1.html"))
            << "<html><head><title>Zebras at Apes, Box Score</title><link rel=\"stylesheet\" href=\"../styles.css\">"
               "</head><body><h1>Zebras 5, Apes 3</h1><p>Final, nine innings.</p></body></html>\n";
        install_browser_panel_links();
        reset_browser_navigation();
        // The league folder overrides the injuries file only.
        FOLDER league_folder;
        ASSERT_TRUE(league_folder.set("$SAVEDGAMES", FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS));
        ASSERT_TRUE(league_folder.enter_subfolder(world.database.folder_name.c_str(), true));
        // The presence of this file brings up the "will be used instead of the global file" row
        // that the parent expects at the "frame" stage.
        std::ofstream(league_folder.native_path("injuries.txt")) << "injuries\n";
        PAGE_MANAGER manager;
        install_info_pages();
        install_frame_commands();
        // Drives the program by hand, as no main loop runs here: one step of the page manager,
        // then the waiting messages, repeated count times. Opening pages and menus takes effect
        // through these steps, so a stage reads the screen after some of them have run.
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        // Looks the page up at each use instead of keeping a pointer, so a bar that has been
        // rebuilt in the meantime is found too.
        auto top_bar = [&] { return dynamic_cast<UPPER_AREA_PAGE *>(area_page(&manager, AREA_TOP_BAR)); };
        // One stage. After 12 frames it writes the widget trees of the top bar, the content area
        // and, if a dialog is open, the topmost dialog. The bare stage name comes last, so when
        // the parent reads that line the tree lines before it are already in the report.
        auto shot = [&](const char *stage) {
            frames(12);
            frame_shot_report(screen_tree_lines(stage, manager.areas[AREA_TOP_BAR].root.get()));
            frame_shot_report(screen_tree_lines(stage, manager.areas[AREA_CONTENT].root.get()));
            if (!wm_toolkit.dialog_stack.empty())
                frame_shot_report(screen_tree_lines(stage, wm_toolkit.dialog_stack.back()));
            frame_shot_report(stage);
            // Holds the screen until "<stage> seen" turns up in the report, for example "frame
            // seen". A frame is run on each poll, which keeps the window alive and drawn while the
            // parent takes its picture.
            wait_for_parent_line(frame_shot_report_path, (std::string(stage) + " seen").c_str(), [&] { frames(1); });
        };
        // Calls the menu's own callback with the menu's address as the integer argument, so no
        // mouse position is involved. The same call is made again after the shot to toggle the
        // popup shut, as an open one would cover the next stage.
        auto open_menu = [&](WM_MENU *menu, const char *stage) {
            WM_MENU::open_callback(nullptr, reinterpret_cast<intptr_t>(menu), 0);
            frames(15);
            if (WM_FLOATING_MENU *popup = menu->get_popup())
                for (int i = 0; i < popup->get_row_count(); ++i) {
                    // A row without a button is a separator and is written as "-", other rows as
                    // "on " or "off " and the caption. This gives lines such as "item game_menu on
                    // New Game" or "item dev_tools -", which the parent compares literally.
                    const WM_BUTTON *item = popup->get_item(i);
                    frame_shot_report(std::string("item ") + stage + " "
                                      + (!item ? "-" : std::string(item->is_enabled() ? "on " : "off ")
                                                           + item->get_caption()));
                }
            shot(stage);
            WM_MENU::open_callback(nullptr, reinterpret_cast<intptr_t>(menu), 0);
            frames(15);
        };
        // install(1) announces the page and install_area_pages then puts it into the content area,
        // so both calls are needed. The test keeps no ownership of the page it passes in.
        auto content = [&](WM_PAGE_BASE *page) {
            page->install(1);
            manager.install_area_pages(AREA_CONTENT);
        };
        enter_game_frame(&manager);
        content(new DATABASE_INFO_PAGE(&manager));
        frames(10);
        // The text is typed into the field but not submitted, so the content stays on Database
        // Info while the picture shows a filled search field.
        top_bar()->search_field->set_text("Zebras");
        shot("frame");
        open_menu(top_bar()->game_menu, "game_menu");
        open_menu(top_bar()->league_menu, "league_menu");

        // The switch is on while the page is made and during its first ten frames, which is when
        // the page gets its trace rows and Tools menu. It can go off again before the shot because
        // the page already built is kept. Its "without FaceGen data: 3" row counts the three
        // players of the world.
        app_state.config.set_for_run("trace_mode", 1);
        auto *tools_page = new DATABASE_INFO_PAGE(&manager);
        content(tools_page);
        frames(10);
        app_state.config.set_for_run("trace_mode", 0);
        open_menu(tools_page->tools_menu, "tools");

        // "Zebras" is the nickname of the Boston team and part of no player's name, so the team is
        // listed and the player and coach sections report nothing. "qqq" leaves the three sections
        // empty.
        content(new GLOBAL_FIND_PAGE(&manager, "Zebras"));
        shot("find");
        content(new GLOBAL_FIND_PAGE(&manager, "qqq"));
        shot("nomatch");

        // The rights code and the active manager are set before the page is made. Ann with rights
        // must bring up a "Resign" button, and Bob without them must not, so the two stages check
        // the same page from both sides.
        world.managers[0]->set_rights_code(true);
        world.database.active_human_manager = world.managers[0];
        content(new GAME_GENERAL_MANAGER_STATUS_PAGE(&manager));
        shot("managers");
        world.managers[1]->set_rights_code(false);
        world.database.active_human_manager = world.managers[1];
        content(new GAME_GENERAL_MANAGER_STATUS_PAGE(&manager));
        shot("plain");

        // The link creates and announces the browser page itself, so only the second half of
        // content() remains to be done here.
        global_command_link.open_browser_page(box_scores, "box_score_1.html");
        manager.install_area_pages(AREA_CONTENT);
        shot("browser");

        install_start_pages();
        // The pointer is kept because the page's panel frame and logo are measured after four
        // frames, when the layout has settled.
        auto *credits = new CREDITS_PAGE(&manager);
        content(credits);
        frames(4);
        const WM_SCREEN_OBJECT *credits_content = credits->panel_frame->content();
        // Written as name, x, y, width and height. The parent reads the line back with rect_of
        // under the same name, so name and order must match on both sides.
        frame_shot_report("credits_content " + std::to_string(credits_content->x) + " " +
                          std::to_string(credits_content->y) + " " + std::to_string(credits_content->width) + " " +
                          std::to_string(credits_content->height));
        if (credits->logo)
            frame_shot_report("credits_logo " + std::to_string(credits->logo->x) + " " +
                              std::to_string(credits->logo->y) + " " + std::to_string(credits->logo->width) + " " +
                              std::to_string(credits->logo->height));
        shot("credits");
        // These pages are made from a link, as a followed hyperlink would make them, instead of by
        // their constructors. Only the first element spells out std::pair: its type is deduced for
        // the list, and the braces after it convert to that type.
        for (const auto &[page_id, stage] : {std::pair{GAME_COMMUNITY_PAGE_ID, "community"},
                                             {GAME_CREDITS_PAGE_ID, "game_credits"}, {GAME_HELP_PAGE_ID, "help"}}) {
            PAGE_LINK link;
            link.page_id = page_id;
            link.put_int32(0);
            // put_int32 has moved the link's position past the number, so it goes back to the
            // start before the page factory reads the link.
            link.rewind();
            content(create_page_from_link(&manager, link));
            shot(stage);
        }
        // The developer tools' menu, and the direct export's settings.
        app_state.config.set_for_run("enable_developer_tools", 1);
        // Made after the setting is switched on, as the page before it has no developer entries in
        // its menu. The setting stays on until the export dialog is closed.
        auto *developer_page = new DATABASE_INFO_PAGE(&manager);
        content(developer_page);
        frames(10);
        open_menu(developer_page->tools_menu, "dev_tools");
        // Sends the menu entry's command straight to the page instead of clicking it. This opens
        // the MySQL settings dialog, whose tree shot() adds to the report as the topmost of the
        // dialog stack.
        developer_page->handle_page(nullptr, DI_MYSQL_EXPORT, 0);
        shot("mysql");
        // Takes dialogs off from the top down until the stack is empty. The stack belongs to the
        // toolkit and not to this scope, so it has to be emptied while the page manager still
        // exists.
        while (!wm_toolkit.dialog_stack.empty())
            remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
        app_state.config.set_for_run("enable_developer_tools", 0);
        // The commands and links are global too and would outlive the manager and the world they
        // work on, so they are reset before the scope ends.
        clear_top_bar_commands();
        install_top_bar_link(TOP_BAR_LINK());
        reset_global_command_link();
    }
    frame_shot_report("end");
    free_current_skin();
}

// The half that judges. It opens no window itself: STAGED_SCREENSHOTS runs the child test on the
// shared X server and gathers its report, and the checks below compare that report with the world
// built above.
TEST(GameFrameScreenshot, FrameAsTheUserSeesIt)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    // The test name and the environment variable are plain strings here and have to match the TEST
    // and the getenv call of the child. If they differ, the child skips and no stage is reached.
    const STAGED_SCREENSHOTS shots(server, {FRAME_SHOT_TITLE, FRAME_SHOT_WIDTH, FRAME_SHOT_HEIGHT},
                                   "GameFrameScreenshot.ChildShowsTheFrame", "KVRN_FRAME_TEST_REPORT",
                                   {std::begin(FRAME_STAGES), std::end(FRAME_STAGES)});
    // Fatal, since the checks below read the lines and pictures of stages that would not be there.
    ASSERT_TRUE(shots.all_taken());
    const std::string &lines = shots.lines();
    // One row per stage with pairs of widget kind and text. Many texts follow from the world's
    // values, for example "Number of Teams: 4" from the loop over four cities, so a change there
    // has to be carried over here.
    shots.expect_shows({
        {"frame",
         {{"PANEL_BUTTON_MENU", "Game"},
          {"PANEL_BUTTON_MENU", "League"},
          {"PANEL_BUTTON", "<"},
          {"PANEL_BUTTON", ">"},
          {"title", "Database Info"},
          {"DIALOG_TEXT_EDIT", "Zebras"},
          {"label", "Mon. Jun. 15th, 2026"},
          {"GRID_ENTRY_LEFT", "Database Status: LOADED"},
          {"GRID_ENTRY_LEFT", "Number of Teams: 4"},
          {"GRID_ENTRY_LEFT", "Database name: Frame Shots"},
          {"GRID_ENTRY_LEFT", "The database folder contains a file injuries.txt which will be used instead of the "
                              "global file in /database."}}},
        {"game_menu", {{"PANEL_BUTTON_MENU", "Game"}}},
        {"league_menu", {{"PANEL_BUTTON_MENU", "League"}}},
        {"tools", {{"GRID_ENTRY_LEFT", "Player records without FaceGen data: 3"}, {"PANEL_BUTTON_MENU", "TOOLS"}}},
        {"find",
         {{"title", "Search"},
          {"label", "Matches for Zebras"},
          {"hyperlink", "Boston Zebras"},
          {"GRID_ENTRY_LEFT", "No Players found matching Zebras"},
          {"GRID_ENTRY_LEFT", "No Coaches found matching Zebras"}}},
        {"nomatch",
         {{"GRID_ENTRY_LEFT", "No Players found matching qqq"},
          {"GRID_ENTRY_LEFT", "No Coaches found matching qqq"},
          {"GRID_ENTRY_LEFT", "No Teams found matching qqq"}}},
        {"managers", {{"title", "Human Managers"}, {"PANEL_BUTTON_SMALL", "Resign"}, {"GRID_ENTRY_LEFT", "Unemployed"}}},
        {"plain", {{"GRID_ENTRY_LEFT", "Ann Boss"}}},
        {"browser", {{"title", "RUV - Zebras at Apes, Box Score"}, {"", "Zebras 5, Apes 3"}, {"", "Final, nine innings."}}},
        {"credits",
         {{"title", "Credits"},
          {"PANEL_FRAME_TITLE", "KVRN 13 CREDITS"},
          {"GRID_TITLE_LEFT", "KVRN Team"},
          {"GRID_TITLE", "Lead Developers"},
          {"GRID_ENTRY_LEFT", "Platform abstraction uses:"},
          {"GRID_ENTRY_LEFT", "libpng Png image engine (Freeware)"},
          {"GRID_TITLE_LEFT", "Services Beyond the Call of Duty"},
          {"GRID_TITLE_LEFT", "Beta Testing, Text Team & Tech Support"},
          {"GRID_ENTRY_LEFT", "...and many more!"}}},
        {"community", {{"title", "Game Community"}, {"PANEL_FRAME_TITLE", " COMMUNITY"}}},
        {"game_credits", {{"title", "Game Credits"}, {"PANEL_FRAME_TITLE", " CREDITS"}}},
        {"help", {{"title", "Help"}, {"PANEL_FRAME_TITLE", "HELP"}}},
        {"dev_tools", {{"PANEL_BUTTON_MENU", "TOOLS"}}},
        {"mysql", {{"DIALOG_TITLE", "Enter MySQL database info"}, {"", "3306"}}},
    });
    // Index 7 is "plain", where Bob without rights is active. The "managers" row above demands
    // this same button, so the absence here shows the effect of the rights code.
    EXPECT_FALSE(shots.check(FRAME_STAGES[7], "plain").shows("PANEL_BUTTON_SMALL", "Resign"));
    // The logo's top-left corner at (W / 2 - 200, H - 84) of the panel's content area.
    const RECT credits_content = rect_of(lines, "credits_content"), logo = rect_of(lines, "credits_logo");
    // With a content area at x 100 and 800 wide, the logo starts at 100 + 400 - 200 = 300. Being
    // 200 wide it ends at the centre line, 500. Vertically, 84 up from the bottom less its height
    // of 80 leaves 4 pixels below it.
    EXPECT_EQ(logo.x, credits_content.x + credits_content.width / 2 - 200) << lines;
    EXPECT_EQ(logo.y, credits_content.y + credits_content.height - 84);
    EXPECT_EQ(logo.width, 200);
    EXPECT_EQ(logo.height, 80);
    // The newline at the end of each text makes the whole rest of the row count, so a longer
    // caption starting with the same words does not match. "on" in the text also requires the
    // entry to be enabled.
    for (const char *expected : {"item game_menu on New Game\n", "item league_menu on Credits\n", "item game_menu on Load Game\n",
                                 "item game_menu on Start Screen\n", "item league_menu on Database Info\n",
                                 "item league_menu on Human Managers\n", "item league_menu on Game Setup\n",
                                 "item tools on Purge deleted records from database\n"})
        EXPECT_NE(lines.find(expected), std::string::npos) << expected << "\n" << lines;
    // Every entry and separator of the developer tools' menu, in order.
    std::string developer_rows;
    // "item dev_tools " is 15 characters long, so the row's own text starts at at + 15 and runs up
    // to the newline. "item dev_tools on Replace names" adds "on Replace names|" and a separator
    // adds "-|". The next search starts at at + 1 so that the same row is not found again.
    for (size_t at = lines.find("item dev_tools "); at != std::string::npos; at = lines.find("item dev_tools ", at + 1))
        developer_rows += lines.substr(at + 15, lines.find('\n', at) - at - 15) + "|";
    // One comparison covers captions, order, separators and the enabled state, so an entry that is
    // added, moved or greyed out has to be changed here as well.
    EXPECT_EQ(developer_rows,
              "on Configure SQL dump for MS Access|on Configure SQL dump for MySQL|"
              "on Configure data export to CSV files|-|on Create SQL dump for MS Access|on Create SQL dump for MySQL|"
              "on Export data to CSV files|-|on Export data directly into a MySQL database|-|"
              "on Open import/export folder|-|on Create historical_database.odb|-|"
              "on Create iKVRN historical_database.odb|on Create historical_lineups.odb|"
              "on Create historical_transactions.odb|on Create default modifiers|-|on Export DB for roster editor|"
              "on Import DB from roster editor|-|on Import 2011 projections|on Import 2011 minor league stats|-|"
              "on Export DB for iKVRN|-|on Export SQL code to create model league data|"
              "on Export SQL code to create model of all historical league data|-|on Storyline engine: start|"
              "on Storyline engine: proceed|on Storyline engine: complete|on Storyline engine: list ongoing|"
              "on Storyline engine: open list|-|on Import storylines from XML file|"
              "on Purge deleted records from database|on Reorganize image files|"
              "on Reload world database from XML file|on Replace names|");
    EXPECT_TRUE(shots.child_ended_well());
}

}  // namespace
