// almanac_options_screenshot_test.cpp - under Xvfb, the real window at 1280
// x 800 shows the league options page's "Almanac Options" tab of a running
// game: the almanac's switch and selections and the six dump rows, two of
// them switched on. Skipped where Xvfb or the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_state.h"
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

// Two tests work as a pair of processes that talk through a report file. The parent starts this
// program again as a child on the X server; the child builds a small league, opens the page in a
// real window and writes down where its parts lie. At the line "almanac" the parent takes the
// picture and answers "almanac seen", upon which the child tears down and ends. The parent then
// checks the pixels against the reported places. The window title is shared, since the parent
// finds the window by it.
const char *const ALMANAC_SHOT_TITLE = "KVRN 13 almanac options test";
std::string almanac_shot_report_path;

// The file is opened for appending and closed again on each call, so a line is on disk for the
// other process as soon as this returns and earlier lines stay.
void almanac_shot_report(const std::string &line)
{
    std::ofstream(almanac_shot_report_path, std::ios::app) << line << "\n";
}

TEST(AlmanacOptionsScreenshot, ChildShowsTheTab)
{
    // The variable is set only by the parent test, so an ordinary run of the whole suite skips
    // this half.
    const char *path = std::getenv("KVRN_ALMANAC_SHOT_REPORT");
    if (!path)
        GTEST_SKIP() << "run by AlmanacOptionsScreenshot.TabAsTheUserSeesIt under Xvfb";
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
    mode.height = 800;
    ASSERT_TRUE(create_main_window(mode));
    reset_toolkit_state();
    start_font_system();
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    message_wait_ms = 10;
    // A fixed seed gives the same league, and so the same picture, on every run.
    set_game_random_seed(5);
    install_setup_area();
    register_page_constructors();
    create_new_saved_game();
    // Releasing the smart pointer leaves this test as the owner, hence the explicit clear and
    // delete at the end.
    DATABASE *database = release_new_game_database().release();
    database->is_new_game_database = 0;
    app_state.database = database;
    WORLD &world = *database->world;
    LEAGUE_STRUCTURE_COUNTS counts;
    counts.team_count[0][0] = 4;
    const int32_t major_id = create_fictional_league(database, counts, 0, 1, 0, nullptr);
    // The flags are set before the page is built, so that its boxes come up already checked.
    world.archive_html_reports = 1;
    world.db_monthly_dump_csv = 1;
    world.db_yearly_dump_mysql = 1;
    {
        // The manager lives in this block so that it is gone before the database is cleared; the
        // toolkit's pointer to it is reset first, or it would dangle.
        PAGE_MANAGER manager;
        wm_toolkit.page_manager = &manager;
        auto *page = new GAME_SETUP_PAGE(&manager, major_id, SETUP_TAB_ALMANAC);
        page->install_content_page(1);
        // Several frames let the page be laid out and drawn before its measurements are reported.
        for (int i = 0; i < 10; ++i) {
            manager.frame();
            pump_messages();
        }
        if (const WM_SCREEN_OBJECT *grid = page->option_grid)
            almanac_shot_report("grid " + std::to_string(grid->x) + " " + std::to_string(grid->y) + " " +
                                std::to_string(grid->width) + " " + std::to_string(grid->height));
        almanac_shot_report(screen_tree_lines("almanac", manager.areas[AREA_CONTENT].root.get()));
        // This marker has to follow the measurements, because the parent takes its picture as soon
        // as it appears.
        almanac_shot_report("almanac");
        // The window goes on drawing and handling messages while it waits, as the picture is taken
        // during this time.
        wait_for_parent_line(almanac_shot_report_path, "almanac seen", [&] {
            manager.frame();
            pump_messages();
        });
        wm_toolkit.page_manager = nullptr;
    }
    database->clear_database();
    delete database;
    app_state.database = nullptr;
    almanac_shot_report("end");
    free_current_skin();
}

TEST(AlmanacOptionsScreenshot, TabAsTheUserSeesIt)
{
    const XVFB_DISPLAY *server = shared_x_server();
    if (!server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    SCREENSHOT_REPORT report("/tmp/kvrn_almanac_options_test_XXXXXX");
    ASSERT_TRUE(report.made());
    report.watch(start_window_child(server->name(), "AlmanacOptionsScreenshot.ChildShowsTheTab",
                                    {{"KVRN_ALMANAC_SHOT_REPORT", report.path()}}));
    int left = -1, top = -1;
    // The window is looked for only once the child has reported; otherwise left and top stay at
    // -1.
    const bool ready = report.wait_for("almanac") && server->window_origin(ALMANAC_SHOT_TITLE, &left, &top);
    const std::vector<uint32_t> pixels = SCREENSHOT_REPORT::shot_when(ready, *server);
    // The answer is sent and the child ended even when it never became ready, and the first
    // assertion comes after that, so a failure does not leave a child running.
    report.tell("almanac seen");
    const int status = report.end_child();
    const std::string lines = report.lines();
    ASSERT_TRUE(ready) << lines;
    // The reported places are relative to the window, so its origin is needed to find them in a
    // picture of the whole screen.
    const SCREENSHOT_CHECK shot(pixels, server->width(), left, top, 1280, 800, lines, "almanac");
    EXPECT_FALSE(shot.save("almanac").empty());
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
    EXPECT_LT(rect_of(lines, "grid").x + rect_of(lines, "grid").width, 1280 / 2 + 10) << lines;
    // The exit status means something only after a normal exit, so a child killed by a signal
    // fails here, as does one whose own expectations failed.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

}   // namespace
