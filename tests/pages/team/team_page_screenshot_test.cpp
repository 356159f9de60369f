// team_page_screenshot_test.cpp - under Xvfb, the real window at 1280 x 1024
// and at 1024 x 768 shows the team pages of the picture league: the human
// organisation's top team on its home tab, its affiliate, an all-star team,
// the top team on a depth chart opened from a link, its options tab for a
// commissioner and for a plain manager online, and its farm overview.
// Skipped where Xvfb or the X tools are missing.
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
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "model/world/database.h"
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
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

const char *const TEAM_SHOT_TITLE = "KVRN 13 team page test";

std::string team_shot_report_path;

void team_shot_report(const std::string &line)
{
    std::ofstream(team_shot_report_path, std::ios::app) << line << "\n";
}

// The pages shown, in order: the human organisation's top team on its home
// tab, its first affiliate (no affiliates of its own), an all-star team,
// the top team on a depth chart opened from a link, its options tab for a
// commissioner and for a plain manager in online mode, and its farm overview.
const char *const TEAM_SHOT_STAGES[] = {"top", "affiliate", "allstars", "depth", "editor", "online", "farm"};

TEST(TeamPageScreenshot, ChildShowsTheTeamPages)
{
    const char *path = std::getenv("KVRN_TEAM_PAGE_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by TeamPageScreenshot.PagesAsTheUserSeesThem under Xvfb";
    team_shot_report_path = path;
    const SHOT_SIZE &size = shot_size_named("KVRN_TEAM_PAGE_TEST_SIZE");
    TEST_HOME home;
    ASSERT_TRUE(open_skinned_window(home, TEAM_SHOT_TITLE, size.width, size.height));
    const std::string installed = home.path() + "/installed";
    message_wait_ms = 10;
    link_shipped_data(installed);
    report_templates::install_shipped_templates();
    {
        SCREENSHOT_LEAGUE league;
        ASSERT_TRUE(league.made) << league.error;
        DATABASE &database = *league.database;
        PTRARRAY farm_teams;
        ai_team_link.get_affiliates_by_level(league.team, &farm_teams);
        ASSERT_GT(farm_teams.count(), 0);
        TEAM *allstars = nullptr;
        for (int32_t i = 0; i < database.teams.count() && !allstars; ++i)
            if (TEAM *team = database.teams.get(i); team && team->allstar_team)
                allstars = team;
        ASSERT_NE(allstars, nullptr);
        // Logos for the club and its first farm team, so the strip has
        // pictures to place.
        for (TEAM *club : {league.team, farm_teams.get_as<TEAM>(0)}) {
            auto logo = std::make_unique<IMAGE>(150, 150);
            logo->fill(club == league.team ? 0xFFC02030 : 0xFF2040A0, true);
            club->logo_images.add(std::move(logo));
        }
        PAGE_MANAGER manager;
        // The game's bars around the page: the top bar's strip carries the title.
        enter_game_frame(&manager);
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        const struct {
            TEAM *team;
            int32_t tab;
            bool commissioner, online;
        } stages[] = {{league.team, 1, false, false},
                      {farm_teams.get_as<TEAM>(0), 1, false, false},
                      {allstars, 4, false, false},
                      {league.team, 18, false, false},
                      {league.team, 3, true, false},
                      {league.team, 3, false, true},
                      {league.team, 42, false, false}};
        for (size_t n = 0; n < std::size(stages); ++n) {
            const auto &stage = stages[n];
            league.manager->set_rights_code(stage.commissioner);
            database.world->online_league = stage.online ? 1 : 0;
            auto *page = new TEAM_PAGE(&manager, stage.team->team_id, stage.tab, 0);
            page->install_content_page(1);
            manager.install_area_pages(AREA_CONTENT);
            frames(10);
            const std::string name = TEAM_SHOT_STAGES[n];
            team_shot_report(name + "_tabs " + std::to_string(page->shown_tab_count));
            team_shot_report(name + "_title " + page->main_title);
            team_shot_report(name + "_standings " + page->sub_title);
            team_shot_report(name + "_wide " + std::to_string(page->home_layout.wide ? 1 : 0));
            team_shot_report(object_rect_line(name + "_content", page->frame ? page->frame->content() : nullptr));
            team_shot_report(object_rect_line(name + "_area", manager.areas[AREA_CONTENT].root.get()));
            team_shot_report(object_rect_line(name + "_frame", page->frame));
            int logos = 0;
            if (const auto *bar = dynamic_cast<const UPPER_AREA_PAGE *>(area_page(&manager, AREA_TOP_BAR))) {
                logos = (bar->title_pictures[0] ? 1 : 0) + (bar->title_pictures[2] ? 1 : 0);
                team_shot_report(object_rect_line(name + "_sub_title", bar->sub_title_text));
                team_shot_report(object_rect_line(name + "_right_logo", bar->title_pictures[2]));
            }
            team_shot_report(name + "_logos " + std::to_string(logos));
            team_shot_report(screen_tree_lines(name, manager.areas[AREA_TOP_BAR].root.get()));
            team_shot_report(screen_tree_lines(name, manager.areas[AREA_CONTENT].root.get()));
            team_shot_report(name);
            wait_for_parent_line(team_shot_report_path, (name + " seen").c_str(), [&] { frames(1); });
        }
    }
    team_shot_report("end");
    free_current_skin();
}

// One window size: the child's four pages, looked at and checked.
void check_team_pages(const XVFB_DISPLAY &server, int size_index)
{
    const SHOT_SIZE &size = SHOT_SIZES[size_index];
    const STAGED_SCREENSHOTS shots(server, TEAM_SHOT_TITLE, size_index, "KVRN_TEAM_PAGE_TEST_SIZE",
                                   "TeamPageScreenshot.ChildShowsTheTeamPages", "KVRN_TEAM_PAGE_TEST_REPORT",
                                   {std::begin(TEAM_SHOT_STAGES), std::end(TEAM_SHOT_STAGES)});
    ASSERT_TRUE(shots.all_taken());
    const std::string &lines = shots.lines();

    const bool wide = size.width == 1280;
    shots.expect_shows({
        {"top",
         {{"PANEL_FRAME_TAB_SELECTED", "Home"},
          {"PANEL_FRAME_TAB_SELECTED", "Home Page"},
          {"PANEL_FRAME_TAB", "Options & Ballpark"},
          {"PANEL_FRAME_TAB", "History & News"},
          {"GRID_TITLE_LEFT", "SCHEDULE"},
          {"GRID_TITLE_BEIGE_LEFT", "BATTING LEADERS"},
          {"GRID_TITLE_BEIGE_LEFT", "PITCHING LEADERS"},
          {"GRID_TITLE_BEIGE_LEFT", "CURRENT INJURIES"},
          {"GRID_TITLE_LEFT", "PRIMARY LINEUP"},
          {"GRID_TITLE_LEFT", "STARTING ROTATION"},
          {"GRID_TITLE_LEFT", "BULLPEN"},
          {"GRID_TITLE_RIGHT", "PCT"},
          {"VERDANA_BLACK_BIG", "Runs scored"},
          {"VERDANA_BLACK_BIG", "Batting AVG"},
          // "Earned Run Average" is wider than the leader panel at
          // either size: its short label.
          {"VERDANA_BLACK_BIG", "ERA"}}},
        {"affiliate", {{"PANEL_FRAME_TAB_SELECTED", "Home"}, {"PANEL_FRAME_TAB", "Transactions"},
                       {"GRID_TITLE_LEFT", "SCHEDULE"}}},
        {"allstars", {{"PANEL_FRAME_TAB_SELECTED", "Roster"}}},
        {"depth", {{"PANEL_FRAME_TAB", "Lineups"}}},
        {"editor",
         {{"PANEL_FRAME_TAB_SELECTED", "Options & Ballpark"},
          {"GRID_TITLE_LEFT", "TEAM EDITOR (IMPORTANT: Hit ENTER after editing!)"},
          {"PANEL_PROFILE_LABEL", "City / Name"},
          {"PANEL_PROFILE_LABEL", "Internal Team ID"},
          {"GRID_TITLE_LEFT", "BALLPARK INFO"},
          {"GRID_TITLE_LEFT", "BALLPARK FACTORS"},
          {"PANEL_BUTTON", "EDIT BALLPARK"},
          {"PANEL_BUTTON", "MANAGE TEAM COLORS, LOGOS AND TEXTURES"}}},
        {"online",
         {{"GRID_TITLE_LEFT", "BALLPARK INFO"}, {"PANEL_BUTTON", "MANAGE TEAM COLORS, LOGOS AND TEXTURES"}}},
        {"farm",
         {{"PANEL_FRAME_TAB_SELECTED", "Minor League Overview"},
          {"GRID_TITLE_LEFT", "MINOR LEAGUE SYSTEM"},
          {"GRID_TITLE_LEFT", "TOP PROSPECTS"},
          {"GRID_TITLE_LEFT", "ALL PLAYERS IN THE MINOR LEAGUE SYSTEM"}}},
    }, "", size.suffix);
    for (const char *expected : {"top_tabs 44\n", "affiliate_tabs 34\n", "allstars_tabs 1\n", "depth_tabs 44\n",
                                 "top_title Boston ", "affiliate_wide 0\n", "editor_tabs 44\n", "farm_tabs 44\n"})
        EXPECT_NE(lines.find(expected), std::string::npos) << expected << "\n" << lines;
    // The wide layout's fifth column at 1280 x 1024 only.
    EXPECT_NE(lines.find(wide ? "top_wide 1\n" : "top_wide 0\n"), std::string::npos) << lines;
    const size_t top_at = lines.find("top_tabs"), affiliate_at = lines.find("\naffiliate_tabs");
    ASSERT_NE(affiliate_at, std::string::npos);
    const std::string top_lines = lines.substr(top_at, affiliate_at - top_at);
    EXPECT_EQ(top_lines.find(" MINOR LEAGUE SYSTEM\n") != std::string::npos, wide);
    EXPECT_EQ(top_lines.find(" TOP PROSPECTS\n") != std::string::npos, wide);
    // A plain manager in online mode sees no editor.
    const size_t online_at = lines.find("\nonline_tabs"), farm_at = lines.find("\nfarm_tabs");
    ASSERT_NE(online_at, std::string::npos);
    EXPECT_EQ(lines.substr(online_at, farm_at - online_at).find("TEAM EDITOR"), std::string::npos);
    EXPECT_EQ(lines.substr(online_at, farm_at - online_at).find("EDIT BALLPARK"), std::string::npos);
    // Tab 18 is in no tree: no tab is drawn selected.
    const size_t depth_at = lines.find("\ndepth_tabs"), editor_at = lines.find("\neditor_tabs");
    ASSERT_NE(depth_at, std::string::npos);
    EXPECT_EQ(lines.substr(depth_at, editor_at - depth_at).find("PANEL_FRAME_TAB_SELECTED"), std::string::npos);
    // A club that is its own organisation shows its logo once; a farm team
    // its own and its parent's.
    EXPECT_NE(lines.find("top_logos 1\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("affiliate_logos 2\n"), std::string::npos) << lines;
    // The texts end before the right logo rather than running under it.
    const RECT sub_title = rect_of(lines, "affiliate_sub_title"), right_logo = rect_of(lines, "affiliate_right_logo");
    EXPECT_LT(sub_title.x + sub_title.width - 1, right_logo.x) << lines;
    // The frame covers its area to the last row and column, so nothing the
    // screen held before shows through under the holder row.
    const RECT area = rect_of(lines, "top_area"), frame = rect_of(lines, "top_frame");
    EXPECT_EQ(frame.width, area.width) << lines;
    EXPECT_EQ(frame.height, area.height) << lines;
    const SCREENSHOT_CHECK top = shots.check("top");
    for (const int x : {0, size.width / 2, size.width - 1})
        EXPECT_NE(top.at(x, area.y + area.height - 1), 0xFF000000u) << x;
    EXPECT_NE(top.at(size.width - 1, area.y + area.height / 2), 0xFF000000u);
    EXPECT_TRUE(shots.child_ended_well());
}

TEST(TeamPageScreenshot, PagesAsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    at_each_shot_size([&](int size_index) { check_team_pages(*shared_server, size_index); });
}

}  // namespace
