// online_tabs_screenshot_test.cpp - under Xvfb, the real window at 1280 x
// 1024 shows the league options page's "Almanac Options" tab of a running
// game (the almanac's switch and selections, the six dump rows, two of them
// on) and its "Online Options" tab for a registered commissioner, an
// unregistered one, a general manager and with online league mode off.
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
#include "model/people/human_manager.h"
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
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"
#include "utilities/game_random.h"

namespace fs = std::filesystem;

namespace {

// Two tests work as a pair of processes: the second starts the first as a child under Xvfb, and
// the child opens a real SDL window on a newly made league. They talk through one report file, to
// which the child appends a grid rectangle, the screen tree and then the stage's name, and the
// parent answers with the name and "seen". Both walk TAB_STAGES in the same order, so a shot's
// index is its stage's index. The parent finds the window by this title, and it judges the shots
// after the child has ended.
const char *const ALMANAC_SHOT_TITLE = "KVRN 13 almanac and online options test";

// A stage: its tab and, for the online tab, the league's state.
struct TAB_STAGE {
    const char *name;
    int32_t tab;
    bool is_online, is_registered, is_commissioner;
};
// The order counts. The child treats the first entry differently when it installs pages, and the
// parent picks its shots by position, so check(3) means the general manager's stage. A stage added
// in the middle shifts the later numbers.
const TAB_STAGE TAB_STAGES[] = {
    {"almanac", SETUP_TAB_ALMANAC, false, false, true},
    {"online_registered", SETUP_TAB_ONLINE, true, true, true},
    {"online_unregistered", SETUP_TAB_ONLINE, true, false, true},
    {"online_general_manager", SETUP_TAB_ONLINE, true, true, false},
    {"online_off", SETUP_TAB_ONLINE, false, false, true},
};
std::string almanac_shot_report_path;

// The stream is a temporary, so the line is written and the file closed before the function
// returns, and the other process can read it at once. Append mode keeps the lines the parent adds
// to the same file.
void almanac_shot_report(const std::string &line)
{
    std::ofstream(almanac_shot_report_path, std::ios::app) << line << "\n";
}

TEST(OnlineTabsScreenshot, ChildShowsTheTabs)
{
    const char *path = std::getenv("KVRN_ALMANAC_SHOT_REPORT");
    // Without the variable there is no parent to answer, so a plain run of the whole suite skips
    // here before a window is opened.
    if (!path)
        GTEST_SKIP() << "run by OnlineTabsScreenshot.TabsAsTheUserSeesThem under Xvfb";
    almanac_shot_report_path = path;
    TEST_HOME home;
    const std::string installed = home.path() + "/installed";
    fs::create_directories(installed + "/skins");
    copy_skin_sources(installed + "/skins/default");
    link_source_data_folders(installed);
    FOLDER installed_folder;
    ASSERT_TRUE(installed_folder.set_from_existing_path(installed.c_str()));
    set_custom_folder_root("$MYAPPDATA", installed_folder);
    set_platform_backend(make_backend(BACKEND_KIND::SDL));
    SCREEN_MODE mode;
    mode.title = ALMANAC_SHOT_TITLE;
    mode.width = 1280;
    mode.height = 1024;
    ASSERT_TRUE(create_main_window(mode));
    reset_toolkit_state();
    start_font_system();
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    message_wait_ms = 10;
    // Seeded before the league is made, so its random draws start from the same state in each run.
    set_game_random_seed(5);
    install_setup_area();
    register_page_constructors();
    create_new_saved_game();
    // release() gives up the smart pointer's ownership; the database is deleted by hand at the end
    // of the test.
    DATABASE *database = release_new_game_database().release();
    database->is_new_game_database = 0;
    app_state.database = database;
    WORLD &world = *database->world;
    LEAGUE_STRUCTURE_COUNTS counts;
    counts.team_count[0][0] = 4;
    const int32_t major_id = create_fictional_league(database, counts, 0, 1, 0, nullptr);
    world.archive_html_reports = 1;
    world.db_monthly_dump_csv = 1;
    world.db_yearly_dump_mysql = 1;
    // The league's folders hold the commissioner's key the rights need.
    database->folder_name.set("Harbor.lg");
    ASSERT_TRUE(database->set_up_league_folders());
    auto made = std::make_unique<HUMAN_MANAGER>();
    HUMAN_MANAGER *me = made.get();
    database->add_human_manager(std::move(made));
    database->active_human_manager = me;
    world.online_league_name.set("Harbor League");
    world.online_league_website_url.set("http://www.example.org/harbor/index.html");
    world.online_league_description.set("Twelve teams, two sims a week");
    {
        // The inner scope ends the manager before the database is deleted and the skin freed. The
        // toolkit's pointer to it is cleared just before the closing brace, as it would dangle
        // otherwise.
        PAGE_MANAGER manager;
        wm_toolkit.page_manager = &manager;
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        for (const TAB_STAGE &stage : TAB_STAGES) {
            // Flags and rights are set before the page is constructed, because each stage gets a
            // new page instead of a change to the one on show.
            world.online_league = stage.is_online ? 1 : 0;
            world.online_world_registered = stage.is_registered ? 1 : 0;
            me->set_rights_code(stage.is_commissioner);
            auto *page = new GAME_SETUP_PAGE(&manager, major_id, stage.tab);
            page->install_content_page(1);
            // The first stage is told by its address, which works because the loop variable is a
            // reference into the array; a copy would match no element.
            if (&stage != &TAB_STAGES[0])
                manager.install_area_pages(AREA_CONTENT);
            frames(10);
            const std::string name = stage.name;
            // A page without an option grid writes no rectangle. The parent's test of the grid's
            // width needs the line "almanac_grid x y width height".
            if (const WM_SCREEN_OBJECT *grid = page->option_grid)
                almanac_shot_report(name + "_grid " + std::to_string(grid->x) + " " + std::to_string(grid->y) +
                                    " " + std::to_string(grid->width) + " " + std::to_string(grid->height));
            almanac_shot_report(screen_tree_lines(stage.name, manager.areas[AREA_CONTENT].root.get()));
            // This bare name is what the parent waits for, so it comes last: the rectangle and the
            // tree are already in the file when the parent goes on.
            almanac_shot_report(name);
            // Frames keep running while the child waits, so the window still draws and handles
            // messages while its picture is taken.
            wait_for_parent_line(almanac_shot_report_path, name + " seen", [&] { frames(1); });
        }
        wm_toolkit.page_manager = nullptr;
    }
    database->clear_database();
    delete database;
    app_state.database = nullptr;
    almanac_shot_report("end");
    free_current_skin();
}

TEST(OnlineTabsScreenshot, TabsAsTheUserSeesThem)
{
    const XVFB_DISPLAY *server = shared_x_server();
    if (!server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    SCREENSHOT_REPORT report("/tmp/kvrn_almanac_options_test_XXXXXX");
    ASSERT_TRUE(report.made());
    report.watch(start_window_child(server->name(), "OnlineTabsScreenshot.ChildShowsTheTabs",
                                    {{"KVRN_ALMANAC_SHOT_REPORT", report.path()}}));
    // A negative left means the window has not been located yet. Once it is found, the later
    // stages reuse the same origin and do not ask again.
    int left = -1, top = -1;
    std::vector<std::vector<uint32_t>> shots;
    bool ready = true;
    for (const TAB_STAGE &stage : TAB_STAGES) {
        // Once false, ready stays false and short-circuits the later waits, so a child that fails
        // at one stage is not waited for at the next. A shot is still pushed for each stage, which
        // keeps the indexes in step with TAB_STAGES.
        ready = ready && report.wait_for(stage.name) &&
                (left >= 0 || server->window_origin(ALMANAC_SHOT_TITLE, &left, &top));
        shots.push_back(SCREENSHOT_REPORT::shot_when(ready, *server));
        // Told even when the stage failed, so that a child still waiting for this line can move
        // on.
        report.tell(std::string(stage.name) + " seen");
    }
    // The child is ended before the report is read and before the first ASSERT, so the lines are
    // complete and a failed check leaves no child running.
    const int status = report.end_child();
    const std::string lines = report.lines();
    ASSERT_TRUE(ready) << lines;
    // Cuts the 1280 x 1024 window at its origin out of the whole screen's shot and pairs it with
    // the tree reported under the stage's name. The picture is saved before any text is looked
    // for, so it exists for a failing stage too.
    auto check = [&](size_t index) {
        SCREENSHOT_CHECK shot(shots[index], server->width(), left, top, 1280, 1024, lines, TAB_STAGES[index].name);
        EXPECT_FALSE(shot.save(TAB_STAGES[index].name).empty());
        return shot;
    };

    const SCREENSHOT_CHECK shot = check(0);
    for (const char *text : {"ALMANAC OPTIONS", "AUTOMATIC DATA DUMP OPTIONS",
                             "The almanac will be generated on December 31st.",
                             "Standard profile 'complete almanac'", "Standard profile 'box scores & game logs only'"})
        EXPECT_TRUE(shot.shows("", text)) << text;
    for (const char *text : {"Archive HTML reports annually", "Monthly data dump to CSV file",
                             "Monthly data dump to Access file", "Monthly data dump to MySQL file",
                             "Yearly data dump to CSV file", "Yearly data dump to Access file",
                             "Yearly data dump to MySQL file"})
        EXPECT_TRUE(shot.shows("", text)) << text;
    EXPECT_TRUE(shot.shows("PANEL_BUTTON_SMALL", "Load Profile"));
    EXPECT_TRUE(shot.shows("PANEL_BUTTON_SMALL", "Edit Profile"));
    // One grid on the left half of the page.
    EXPECT_LT(rect_of(lines, "almanac_grid").x + rect_of(lines, "almanac_grid").width, 1280 / 2 + 10) << lines;

    const SCREENSHOT_CHECK registered = check(1);
    for (const char *row : {"Create/upload reports", "Update league data on server", "Import all teams from server",
                            "Upload league files", "Closed for GM requests - switch to 'Open'",
                            "Make a GM co-commish", "Release a co-commish", "Nominate a new owner for this league",
                            "Deactivate this league in ZEFT", "Clear league file version cache"})
        EXPECT_TRUE(registered.shows("PANEL_BUTTON_SMALL", row)) << row;
    EXPECT_TRUE(registered.shows("", "ONLINE LEAGUE OPTIONS"));
    EXPECT_TRUE(registered.shows("", "Harbor League")) << "a registered league's name is shown, not edited";
    EXPECT_TRUE(registered.shows("", "http://www.example.org/harbor/index.html"));
    const SCREENSHOT_CHECK unregistered = check(2);
    // Unregistered, the import reads the local folder, where the registered league's row names the
    // server.
    for (const char *row : {"Import all teams from \\import_export folder", "Upload league files"})
        EXPECT_TRUE(unregistered.shows("PANEL_BUTTON_SMALL", row)) << row;
    EXPECT_TRUE(unregistered.shows("", "Harbor League"));
    const SCREENSHOT_CHECK general_manager = check(3);
    EXPECT_TRUE(general_manager.shows("PANEL_BUTTON_SMALL", "Clear league file version cache"));
    // A general manager keeps the cache row but gets neither the upload row nor the league's name.
    EXPECT_FALSE(general_manager.shows("PANEL_BUTTON_SMALL", "Upload league files"));
    EXPECT_FALSE(general_manager.shows("", "Harbor League"));
    const SCREENSHOT_CHECK off = check(4);
    EXPECT_TRUE(off.shows("PANEL_BUTTON_SMALL", "Create/upload reports"));
    EXPECT_TRUE(off.shows("PANEL_BUTTON_SMALL", "Set Commish Password"));
    EXPECT_FALSE(off.shows("PANEL_BUTTON_SMALL", "Online League Settings"));
    // WEXITSTATUS means something only after a normal exit, so WIFEXITED is asked first; a child
    // killed by a signal fails here as well.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}   // namespace
