// farm_system_screenshot_test.cpp - under Xvfb, the real window at 1280 x
// 1024 shows the human organisation's Scouting tab in the preseason and in
// the season, its Personnel and Player Development tabs, the development
// report with each of its menus open, and the one-line guards. Skipped
// where Xvfb or the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "pages/frame/game_frame.h"
#include "pages/team/team_page.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/input.h"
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
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

// The child gives its window this title and the parent passes the same one to STAGED_SCREENSHOTS,
// so both must use this constant.
const char *const FARM_SHOT_TITLE = "KVRN 13 farm system test";
std::string farm_report_path;

// The temporary stream is closed at the end of the statement, so each line is in the file before
// the child goes on, and the parent can read it while the child still runs.
void farm_report(const std::string &line)
{
    std::ofstream(farm_report_path, std::ios::app) << line << "\n";
}

// Matched by position with the rows of stages in the child test, and handed to the parent as the
// list of pictures to take. A new stage needs its name here and its row there at the same place; a
// row without a name would read past the end.
const char *const FARM_STAGES[] = {"scouting_preseason", "scouting_season", "personnel",  "development",
                                   "report_ratings_menu", "report_time_menu", "no_scouting", "minor_league",
                                   "online",              "no_coaches"};

// The menus of the content area, in the order they were added.
void find_menus(WM_SCREEN_OBJECT *root, std::vector<WM_MENU *> *menus)
{
    // The object itself comes before its children, which gives the order that open_menu counts in.
    // The root must not be null.
    if (auto *menu = dynamic_cast<WM_MENU *>(root))
        menus->push_back(menu);
    for (LLIST_NODE *node = root->child_list().first; node; node = node->next)
        find_menus(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)), menus);
}

TEST(FarmSystemScreenshot, ChildShowsTheTabs)
{
    // The parent has this variable set for the run it starts; in an ordinary run of the test
    // program it is missing and the child skips itself.
    const char *path = std::getenv("KVRN_FARM_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by FarmSystemScreenshot.TabsAsTheUserSeesThem under Xvfb";
    farm_report_path = path;
    TEST_HOME home;
    ASSERT_TRUE(open_skinned_window(home, FARM_SHOT_TITLE, 1280, 1024));
    const std::string installed = home.path() + "/installed";
    message_wait_ms = 10;
    link_shipped_data(installed);
    report_templates::install_shipped_templates();
    {
        SCREENSHOT_LEAGUE league;
        ASSERT_TRUE(league.made) << league.error;
        DATABASE &database = *league.database;
        WORLD &world = *database.world;
        LEAGUE *major = database.get_league(league.team->league_id);
        ASSERT_NE(major, nullptr);
        world.use_international_scouting = 1;
        TEAM *affiliate = nullptr;
        // Ids of 0 are passed over, and the first id that yields a team wins.
        for (int32_t id : league.team->affiliate_team_ids)
            if (!affiliate && id > 0)
                affiliate = database.get_team(id);
        ASSERT_NE(affiliate, nullptr);
        TEAM *other = nullptr;
        PTRARRAY teams;
        major->get_teams(&teams, true);
        // The first major league team other than the user's own will do: the online stage needs
        // one that the user does not control.
        for (int32_t i = 0; i < teams.count() && !other; ++i)
            if (TEAM *team = teams.get_as<TEAM>(i); team && team != league.team)
                other = team;
        ASSERT_NE(other, nullptr);
        // Two nations abroad: the free one and one that costs.
        // (Afforded with a larger budget for the moment; the projected balance
        // is below 0 again for the pictures.)
        PTRARRAY candidates;
        league.team->get_candidate_nations(&candidates, 0, false);
        const int32_t budget = league.team->finances.budget;
        league.team->finances.budget = budget + 100000000;
        // The size of the team's list ends the loop, not the number of tries, so a nation that is
        // not added does not use up one of the two places.
        for (int32_t i = 0; i < candidates.count() && league.team->scouted_nations.size() < 2; ++i)
            league.team->add_scouted_nation(candidates.get_as<NATION>(i)->id);
        league.team->finances.budget = budget;
        PAGE_MANAGER manager;
        enter_game_frame(&manager);
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        // Kept because the first stage overwrites it; the later stages and the clean-up need the
        // league's own state.
        const uint8_t season_state = major->league_state;
        const struct {
            TEAM *team;
            // 28 opens the Scouting tab, 29 Personnel, 40 Player Development and 36 the report
            // page.
            int32_t tab;
            uint8_t state, scouts, coaches, online;
            int open_menu;   // the content's menu opened, -1 none
        } stages[] = {{league.team, 28, LEAGUE_STATE_PRESEASON, 1, 1, 0, -1}, {league.team, 28, season_state, 1, 1, 0, -1},
                      {league.team, 29, season_state, 1, 1, 0, -1},           {league.team, 40, season_state, 1, 1, 0, -1},
                      {league.team, 36, season_state, 1, 1, 0, 0},            {league.team, 36, season_state, 1, 1, 0, 1},
                      {league.team, 28, season_state, 0, 1, 0, -1},           {affiliate, 40, season_state, 1, 1, 0, -1},
                      {other, 40, season_state, 1, 1, 1, -1},                 {league.team, 29, season_state, 1, 0, 0, -1}};
        for (size_t n = 0; n < std::size(stages); ++n) {
            const auto &stage = stages[n];
            // The world is changed before the page is built, since the tab chooses between its
            // content and a one-line notice by these values.
            major->league_state = stage.state;
            world.use_scouts = stage.scouts;
            world.use_coaches = stage.coaches;
            world.online_league = stage.online;
            // Chooses which report tab 36 shows.
            team_page_settings.team_report_id = TP_DEVELOPMENT_REPORT;
            auto *page = new TEAM_PAGE(&manager, stage.team->team_id, stage.tab, 0);
            page->install_content_page(1);
            manager.install_area_pages(AREA_CONTENT);
            frames(10);
            WM_MENU *opened = nullptr;
            if (stage.open_menu >= 0 && page->frame) {
                std::vector<WM_MENU *> menus;
                find_menus(page->frame->content(), &menus);
                // With fewer menus than expected, opened stays null: the stage is still pictured,
                // but the popup's items are missing from the report and the parent's check on them
                // fails. Index 0 is the ratings menu, 1 the time frame menu.
                if (static_cast<int>(menus.size()) > stage.open_menu) {
                    opened = menus[stage.open_menu];
                    WM_MENU::open_callback(nullptr, reinterpret_cast<intptr_t>(opened), 0);
                    frames(4);
                }
            }
            const std::string name = FARM_STAGES[n];
            farm_report(object_rect_line(name + "_content", page->frame ? page->frame->content() : nullptr));
            farm_report(screen_tree_lines(name, manager.areas[AREA_CONTENT].root.get()));
            // An open popup is listed apart from the content area's tree but under the same stage
            // name, so the parent can look for both together.
            if (opened && opened->get_popup())
                farm_report(screen_tree_lines(name, opened->get_popup()));
            // The bare name comes after the lines that describe the stage, so whoever waits for it
            // finds them complete. The child then holds the stage until the report has the answer,
            // for example "personnel seen", and runs frames meanwhile so that the window goes on
            // handling its messages.
            farm_report(name);
            wait_for_parent_line(farm_report_path, (name + " seen").c_str(), [&] { frames(1); });
            if (opened)
                opened->close_popup(true);
        }
        major->league_state = season_state;
        world.use_scouts = world.use_coaches = 1;
        world.online_league = 0;
    }
    farm_report("end");
    // Comes after the inner block has ended, so that the league and the page manager are gone
    // before the skin is freed.
    free_current_skin();
}

TEST(FarmSystemScreenshot, TabsAsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    // The test name and the variable must match the child test above letter for letter: the child
    // is started by that name and finds the report's path in that variable.
    const STAGED_SCREENSHOTS shots(server, {FARM_SHOT_TITLE, 1280, 1024}, "FarmSystemScreenshot.ChildShowsTheTabs",
                                   "KVRN_FARM_TEST_REPORT", {std::begin(FARM_STAGES), std::end(FARM_STAGES)});
    ASSERT_TRUE(shots.all_taken());

    // Each pair is a skin name and a text, compared with what the child listed for that stage. The
    // first two stages differ only in league_state, which is what brings up the notice that the
    // scouting budget is closed.
    shots.expect_shows({
        {"scouting_preseason",
         {{"GRID_TITLE_LEFT", "SCOUTING BUDGET SETTINGS"},
          {"PANEL_PROFILE_LABEL", "National Scouting Budget:"},
          {"DIALOG_TEXT_EDIT", ""},
          {"PANEL_PROFILE_LABEL", "Major League Scouting"},
          {"PANEL_PROFILE_LABEL", "Remaining Budget"},
          {"GRID_TITLE_LEFT", "INTERNATIONAL SCOUTING"},
          {"DIALOG_LIST_BOX_ITEM_WITH_ICON", ""},
          {"PANEL_BUTTON", "Visit Scout Task-List"}}},
        {"scouting_season",
         {{"GRID_TITLE_LEFT", "IMPORTANT: You can only edit the scouting budget during preseason!"},
          {"GRID_TITLE_LEFT", "NATIONAL SCOUTING BUDGET DISTRIBUTION"}}},
        {"personnel", {{"PANEL_PROFILE_LABEL", "Contract"}, {"PANEL_ACTION_BUTTON", ""}}},
        {"development",
         {{"GRID_TITLE_LEFT", "PLAYER DEVELOPMENT BUDGET SETTINGS"},
          {"GRID_TITLE_LEFT", "MINOR LEAGUE AFFILIATES"},
          {"GRID_TITLE_LEFT", "TOP PROSPECTS"},
          {"BOX_STATS_TITLE", "Organizational Depth Chart"},
          {"PANEL_BUTTON_MENU", "Show: Prospects Only"},
          {"VERDANA_WHITE_BOLD", "Catcher"},
          {"VERDANA_WHITE_BOLD", "Starting Rotation"},
          {"VERDANA_WHITE_BOLD", "Bullpen"},
          {"PANEL_BUTTON", "OPEN PLAYER DEVELOPMENT REPORT"}}},
        {"report_ratings_menu", {{"PANEL_BUTTON_MENU", "Displayed Ratings: Current"}, {"", "Potential Ratings"}}},
        {"report_time_menu", {{"PANEL_BUTTON_MENU", "Time Frame: Previous Report"}, {"", "At least 3 years"}}},
        {"no_scouting", {{"GRID_TITLE_LEFT", "No scouting in this game!"}}},
        {"minor_league", {{"GRID_TITLE_LEFT", "This screen is not available for minor league teams."}}},
        {"online", {{"GRID_TITLE_LEFT", "This screen has confidential info. You do not control this team."}}},
        {"no_coaches", {{"GRID_TITLE_LEFT", "No coaches in this game!"}}},
    }, "farm_");
    // Counts the child's own failures too, which the pictures alone would not show.
    EXPECT_TRUE(shots.child_ended_well());
}

}  // namespace
