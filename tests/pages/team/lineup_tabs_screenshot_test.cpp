// lineup_tabs_screenshot_test.cpp - under Xvfb, the real window at 1280 x 1024
// and at 1024 x 768 shows the human team of the picture league on its lineup
// tabs, their overview, a depth chart tab opened from a link and the
// pitching tab, each with its menu open, and a lineup tab of a team the
// manager does not control. Skipped where Xvfb or the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/frame/game_frame.h"
#include "pages/page_factory.h"
#include "pages/team/team_page.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/main_window.h"
#include "support/report_templates.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_league.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/staged_screenshots.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

// Used for the child's window and for the parent's STAGED_SCREENSHOTS alike, so the title cannot
// drift apart between the two.
const char *const LINEUP_SHOT_TITLE = "KVRN 13 lineup tabs test";

std::string lineup_shot_report_path;

void lineup_shot_report(const std::string &line)
{
    // Opening and closing the file for each call means a line can be read by the parent as soon as
    // this returns, even while the child is still in the middle of a stage.
    std::ofstream(lineup_shot_report_path, std::ios::app) << line << "\n";
}

// The pictures, in order: tab 12 with "Action" open, with "Clear" open, tab
// 15, the overview, tab 18 from a link, the pitching tab, and tab 12 of a
// team the manager does not control.
const char *const LINEUP_SHOT_STAGES[] = {"lineup", "clear", "dh", "overview", "depth", "pitching", "watcher"};

// The child half of the test: it builds each page, opens its menu if there is one, reports the
// popup, the grids and the content, and waits for the parent before going on. Without a report
// path in the environment it skips itself.
TEST(LineupTabsScreenshot, ChildShowsTheLineupTabs)
{
    const char *path = std::getenv("KVRN_LINEUP_TABS_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by LineupTabsScreenshot.TabsAsTheUserSeesThem under Xvfb";
    lineup_shot_report_path = path;
    const SHOT_SIZE &size = shot_size_named("KVRN_LINEUP_TABS_TEST_SIZE");
    TEST_HOME home;
    ASSERT_TRUE(open_skinned_window(home, LINEUP_SHOT_TITLE, size.width, size.height));
    const std::string installed = home.path() + "/installed";
    message_wait_ms = 10;
    link_shipped_data(installed);
    report_templates::install_shipped_templates();
    {
        SCREENSHOT_LEAGUE league;
        ASSERT_TRUE(league.made) << league.error;
        DATABASE &database = *league.database;
        TEAM *rival = nullptr;
        // The rival has to come from the same league as the human team. The search stops at the
        // first match, and the assertion below protects the last stage, which builds a page from
        // this pointer.
        for (int32_t i = 0; i < database.teams.count() && !rival; ++i)
            if (TEAM *team = database.teams.get(i); team && team != league.team && team->league_id == league.team->league_id)
                rival = team;
        ASSERT_NE(rival, nullptr);
        // The staff shows a spot starter with his share of starts.
        PITCHING_STAFF &staff = league.team->pitching_staff;
        // Whichever reliever the season left the team, so the stage does not
        // rest on one season's roster.
        if (staff.spot_starters[0].player_id == 0) {
            // The inner test makes the first filled role win. With both mop-up spots at 0 and
            // middle relievers 41 and 52, the spot starter becomes 41 and 52 is passed over. The
            // pitcher keeps his relief role too, since only his ID is copied.
            for (const int32_t reliever : {staff.mopup_relievers[0], staff.mopup_relievers[1], staff.middle_relievers[0],
                                           staff.middle_relievers[1], staff.setup_relievers[0]})
                if (staff.spot_starters[0].player_id == 0)
                    staff.spot_starters[0].player_id = reliever;
            staff.spot_starters[0].start_percentage = 25;
        }
        PAGE_MANAGER manager;
        enter_game_frame(&manager);
        // One round is a page manager frame followed by the waiting window messages, and every
        // change to the picture in this test needs such rounds to appear.
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        // Row n belongs to name n of LINEUP_SHOT_STAGES. The first two rows show the same tab and
        // differ only in which menu is opened, and tab 18 is the one that goes through a page
        // link.
        const struct {
            TEAM *team;
            int32_t tab;
            bool from_link, clear_menu;
        } stages[] = {{league.team, 12, false, false}, {league.team, 12, false, true}, {league.team, 15, false, false},
                      {league.team, 16, false, false}, {league.team, 18, true, false}, {league.team, 11, false, false},
                      {rival, 12, false, false}};
        for (size_t n = 0; n < std::size(stages); ++n) {
            const auto &stage = stages[n];
            TEAM_PAGE *page = new TEAM_PAGE(&manager, stage.team->team_id, stage.tab, 0);
            // The page writes itself into a link and is deleted, and the factory builds a new one
            // from that link, so the picture shows what survives the round trip. The delete comes
            // before installation, while the page is not yet part of the content area.
            if (stage.from_link) {
                PAGE_LINK link;
                link.page_id = TEAM_PAGE_ID;
                page->write_to_page_link(&link);
                delete page;
                // The cast gives null if the factory returns nothing or another kind of page, and
                // the assertion then stops the child before the pointer is used.
                page = dynamic_cast<TEAM_PAGE *>(create_page_from_link(&manager, link));
                ASSERT_NE(page, nullptr);
            }
            page->install_content_page(1);
            manager.install_area_pages(AREA_CONTENT);
            frames(10);
            const std::string name = LINEUP_SHOT_STAGES[n];
            // The page of an uncontrolled team has neither menu, so the pointer is null for the
            // last stage and no menu_open line is written for it.
            WM_MENU *menu = stage.clear_menu ? page->clear_menu : page->action_menu;
            if (menu) {
                // The callback is called directly with the menu's own address as its argument, so
                // opening does not depend on the mouse position in a real window.
                WM_MENU::open_callback(menu, reinterpret_cast<intptr_t>(menu), 0);
                frames(10);
                lineup_shot_report(name + "_menu_open " + (menu->is_popup_open() ? "1" : "0"));
                // The popup's tree is reported on its own, under the same stage name as the
                // content below. The menu captions expected by the parent are looked up under that
                // name.
                lineup_shot_report(screen_tree_lines(name, menu->get_popup()));
            }
            // Two digits, the action menu first and the clear menu second: 11 on a lineup tab, 10
            // on the overview, 00 without control of the team.
            lineup_shot_report(name + "_menus " + (page->action_menu ? "1" : "0") + (page->clear_menu ? "1" : "0"));
            lineup_shot_report(object_rect_line(name + "_content", page->frame ? page->frame->content() : nullptr));
            // All four kinds are reported on every tab, whether or not the tab shows them, so each
            // stage writes the same set of lines.
            for (int kind = 0; kind < 4; ++kind) {
                lineup_shot_report(object_rect_line(name + "_lineup" + std::to_string(kind), page->lineup_grids[kind]));
                lineup_shot_report(
                    object_rect_line(name + "_chart" + std::to_string(kind), page->depth_chart_grids[kind]));
            }
            lineup_shot_report(screen_tree_lines(name, manager.areas[AREA_CONTENT].root.get()));
            // The name alone comes last, when everything the parent checks for this stage is
            // already written.
            lineup_shot_report(name);
            wait_for_parent_line(lineup_shot_report_path, (name + " seen").c_str(), [&] { frames(1); });
            // The menu belongs to this stage's page, so its popup is closed before the next stage
            // installs another page. The closing call is the same callback that opened it, hence
            // the check that it is still open.
            if (menu && menu->is_popup_open())
                WM_MENU::open_callback(menu, reinterpret_cast<intptr_t>(menu), 0);
        }
    }
    // Reached only if no fatal assertion left the test earlier. By now the league and the page
    // manager have been destroyed with their block, so the skin can be freed after them.
    lineup_shot_report("end");
    free_current_skin();
}

// Runs the child at one window size and compares its report. The test name and both variable names
// are plain strings that must match the child test above.
void check_lineup_tabs(const XVFB_DISPLAY &server, int size_index)
{
    const SHOT_SIZE &size = SHOT_SIZES[size_index];
    const STAGED_SCREENSHOTS shots(server, LINEUP_SHOT_TITLE, size_index, "KVRN_LINEUP_TABS_TEST_SIZE",
                                   "LineupTabsScreenshot.ChildShowsTheLineupTabs", "KVRN_LINEUP_TABS_TEST_REPORT",
                                   {std::begin(LINEUP_SHOT_STAGES), std::end(LINEUP_SHOT_STAGES)});
    ASSERT_TRUE(shots.all_taken());
    const std::string &lines = shots.lines();

    // Every entry names a stage and the pairs of skin name and text its report has to contain. The
    // texts under "clear" come from the opened popup, the grid titles from the page content.
    shots.expect_shows({
        {"lineup",
         {{"", "Lineup versus RHP"},
          {"", "Depth Starter"},
          {"", "Defensive Sub."},
          {"GRID_ENTRY_CYAN", "RF"},
          {"DIALOG_LIST_BOX_READOUT", ""},
          {"GRID_ENTRY_BUTTON_BLUE", ""},
          {"", "Copy lineup"},
          {"", "Ask bench coach for all lineups"}}},
        {"clear", {{"", "Clear all Lineups"}, {"", "Clear Depth Chart versus RHP"}}},
        {"dh", {{"", "Lineup vs. LHP+DH"}, {"GRID_ENTRY_CYAN", "DH"},
                {"", "Generate depth chart versus LHP + DH based on this lineup"}}},
        {"overview",
         {{"GRID_TITLE_SMALL", "Lineup versus RHP"},
          {"GRID_TITLE_SMALL", "Lineup versus LHP + DH"},
          {"GRID_ENTRY_BUTTON", ""},
          {"", "Generate Depth Charts based on these Lineups"}}},
        {"depth",
         {{"GRID_TITLE_LEFT", "Position"},
          {"GRID_TITLE", "Substitute 3"},
          {"PANEL_PROFILE_LABEL", "Catcher "},
          {"PANEL_PROFILE_LABEL", "Right Field "},
          {"", "Ask Bench Coach for Depth Chart versus RHP"}}},
        {"pitching",
         {{"GRID_TITLE_LEFT", "STARTING ROTATION"},
          {"GRID_TITLE_LEFT", "ROTATION SETTINGS"},
          {"GRID_TITLE_LEFT", "SPOT STARTERS"},
          {"GRID_TITLE_LEFT", "MIDDLE RELIEVER"},
          {"GRID_TITLE_LEFT", "MOP-UP RELIEVER"},
          {"GRID_TITLE_LEFT", "SETUP RELIEVER"},
          {"GRID_TITLE_LEFT", "CLOSER"},
          {"PANEL_PROFILE_LABEL", "Rotation Size"},
          {"GRID_TITLE", "PCT"},
          {"DIALOG_TEXT_EDIT", ""},
          {"", "Clear Pitching Staff"}}},
        {"watcher", {{"", "Lineup versus RHP"}, {"", "Depth Starter"}}},
    }, "", size.suffix);
    // These lines say which menus exist and whether they opened. Each string includes the line
    // end, so the digits have to match in full. The failure message adds the whole report, because
    // a missing line alone would not tell how far the child came.
    for (const char *expected : {"lineup_menu_open 1\n", "clear_menu_open 1\n", "overview_menu_open 1\n",
                                 "depth_menu_open 1\n", "pitching_menu_open 1\n", "lineup_menus 11\n",
                                 "overview_menus 10\n", "watcher_menus 00\n"})
        EXPECT_NE(lines.find(expected), std::string::npos) << expected << "\n" << lines;
    // The grids stand in the strip along the content's bottom edge.
    EXPECT_EQ(lines.find("\nwatcher_lineup0 0 0 0 0"), std::string::npos) << lines;
    // Comes last and is not fatal, so wrong texts are still reported when the child also ended
    // badly.
    EXPECT_TRUE(shots.child_ended_well());
}

TEST(LineupTabsScreenshot, TabsAsTheUserSeesThem)
{
    // Both sizes use the same server, and without one the test is skipped.
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    at_each_shot_size([&](int size_index) { check_lineup_tabs(*shared_server, size_index); });
}

}  // namespace
