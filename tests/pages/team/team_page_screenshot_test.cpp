// team_page_screenshot_test.cpp - under Xvfb, the real window at 1280 x 800
// and at 1024 x 768 shows the team page of a top team on its home tab, of its affiliate, of an
// all-star team and of the top team on a depth chart opened from a link.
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
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

struct TEAM_SHOT_SIZE {
    int width, height;
    const char *suffix;   // of the pictures' names
};
const TEAM_SHOT_SIZE TEAM_SHOT_SIZES[] = {{1280, 800, ""}, {1024, 768, ".1024"}};
const char *const TEAM_SHOT_TITLE = "KVRN 13 team page test";

std::string team_shot_report_path;

void team_shot_report(const std::string &line)
{
    std::ofstream(team_shot_report_path, std::ios::app) << line << "\n";
}

// A top league of one sub league and division with four teams, the first
// with an affiliate in a lower league, and an all-star team.
struct TEAM_SHOT_WORLD {
    TEAM_SHOT_WORLD() : database("TeamShots.lg")
    {
        database.world = std::make_unique<WORLD>(&database);
        app_state.database = &database;
        top_league = add_league(3, "Alpha League", 1);
        LEAGUE *minors = add_league(4, "Beta League", 2);
        static const char *const CITIES[] = {"Boston", "Toronto", "Tampa", "Chicago"};
        for (int i = 0; i < 4; ++i) {
            TEAM *team = add_team(top_league, CITIES[i], "Club");
            team->g = 10;
            team->w = static_cast<int16_t>(7 - i);
            team->l = static_cast<int16_t>(3 + i);
            teams.push_back(team);
        }
        affiliate = add_team(minors, "Pawtucket", "Sox");
        affiliate->level = 2;
        affiliate->parent_team_id = teams[0]->team_id;
        teams[0]->affiliate_team_ids[0] = affiliate->team_id;
        allstars = add_team(top_league, "All-Stars", "Stars");
        allstars->allstar_team = 1;
    }
    ~TEAM_SHOT_WORLD() { app_state.database = nullptr; }
    LEAGUE *add_league(int32_t id, const char *name, int32_t level)
    {
        auto league = std::make_unique<LEAGUE>();
        league->league_id = id;
        league->world = database.world.get();
        league->name.set(name);
        league->league_level = level;
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        sub_league->name.set("American");
        auto division = std::make_unique<DIVISION>();
        division->name.set("East");
        sub_league->divisions.add(std::move(division));
        league->sub_leagues.add(std::move(sub_league));
        LEAGUE *added = league.get();
        database.world->leagues.add(std::move(league));
        return added;
    }
    TEAM *add_team(LEAGUE *league, const char *city, const char *nickname)
    {
        auto team = std::make_unique<TEAM>(city, std::string(city).substr(0, 3).c_str(), nickname);
        team->league_id = league->league_id;
        TEAM *added = team.get();
        database.add_team(std::move(team));
        league->get_division(0, 0)->add_team_id(added->team_id);
        return added;
    }
    DATABASE database;
    LEAGUE *top_league = nullptr;
    std::vector<TEAM *> teams;
    TEAM *affiliate = nullptr, *allstars = nullptr;
};

TEST(TeamPageScreenshot, ChildShowsTheTeamPages)
{
    const char *path = std::getenv("KVRN_TEAM_PAGE_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by TeamPageScreenshot.PagesAsTheUserSeesThem under Xvfb";
    team_shot_report_path = path;
    const char *size_text = std::getenv("KVRN_TEAM_PAGE_TEST_SIZE");
    const TEAM_SHOT_SIZE &size = TEAM_SHOT_SIZES[size_text && std::string(size_text) == "1" ? 1 : 0];
    TEST_HOME home;
    const std::string installed = home.path() + "/installed";
    fs::create_directories(installed + "/skins");
    copy_skin_sources(installed + "/skins/default");
    fs::create_directory_symlink(source_data_folder() + "/fonts", installed + "/fonts");
    FOLDER installed_folder;
    ASSERT_TRUE(installed_folder.set_from_existing_path(installed.c_str()));
    set_custom_folder_root("$MYAPPDATA", installed_folder);
    set_platform_backend(make_backend(BACKEND_KIND::SDL));
    SCREEN_MODE mode;
    mode.title = TEAM_SHOT_TITLE;
    mode.width = size.width;
    mode.height = size.height;
    ASSERT_TRUE(create_main_window(mode));
    reset_toolkit_state();
    start_font_system();
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    message_wait_ms = 10;
    {
        TEAM_SHOT_WORLD world;
        PAGE_MANAGER manager;
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        const struct {
            const char *stage;
            TEAM *team;
            int32_t tab;
        } stages[] = {{"top", world.teams[0], 1},
                      {"affiliate", world.affiliate, 1},
                      {"allstars", world.allstars, 4},
                      {"depth", world.teams[0], 18}};
        for (const auto &stage : stages) {
            auto *page = new TEAM_PAGE(&manager, stage.team->team_id, stage.tab, 0);
            page->install_content_page(1);
            // The first frame shows the area with its first page; later
            // pages go in as a code 10 would put them.
            if (&stage != &stages[0])
                manager.install_area_pages(AREA_CONTENT);
            frames(10);
            const std::string name = stage.stage;
            team_shot_report(name + "_tabs " + std::to_string(page->shown_tab_count));
            team_shot_report(name + "_title " + page->main_title);
            team_shot_report(name + "_standings " + page->sub_title);
            team_shot_report(screen_tree_lines(stage.stage, manager.areas[AREA_CONTENT].root.get()));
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
    const TEAM_SHOT_SIZE &size = TEAM_SHOT_SIZES[size_index];
    SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
    SCREENSHOT_REPORT report("/tmp/kvrn_team_page_test_XXXXXX");
    ASSERT_TRUE(report.made());
    const pid_t child = start_window_child(server.name(), "TeamPageScreenshot.ChildShowsTheTeamPages",
                                           {{"KVRN_TEAM_PAGE_TEST_REPORT", report.path()},
                                            {"KVRN_TEAM_PAGE_TEST_SIZE", std::to_string(size_index)}});
    ASSERT_GE(child, 0);
    report.watch(child);
    int left = -1, top = -1;
    std::vector<std::vector<uint32_t>> shots;
    const bool is_ready = report.wait_for("top") && server.window_origin(TEAM_SHOT_TITLE, &left, &top);
    for (const char *stage : {"top", "affiliate", "allstars", "depth"}) {
        if (is_ready && report.wait_for(stage))
            shots.push_back(report.shot_when(true, server));
        report.tell(std::string(stage) + " seen");
    }
    const int status = report.end_child();
    const std::string lines = report.lines();
    ASSERT_TRUE(is_ready) << lines;
    ASSERT_EQ(shots.size(), 4u) << lines;
    if (std::getenv("KVRN_TEAM_PAGE_SHOT_LINES"))
        std::fprintf(stderr, "%s", lines.c_str());

    struct SHOWS {
        const char *shot;
        std::vector<std::pair<const char *, const char *>> widgets;
    };
    const SHOWS must_show[] = {
        {"top",
         {{"PANEL_FRAME_TITLE", "BOSTON CLUB - 7-3, .700, - GB - 1ST IN THE EAST"},
          {"PANEL_FRAME_TAB_SELECTED", "Home"},
          {"PANEL_FRAME_TAB_SELECTED", "Home Page"},
          {"PANEL_FRAME_TAB", "Options & Ballpark"},
          {"PANEL_FRAME_TAB", "Front Office"},
          {"PANEL_FRAME_TAB", "History & News"},
          {"PANEL_BUTTON_MENU", "Boston Club"}}},
        {"affiliate",
         {{"PANEL_FRAME_TAB_SELECTED", "Home"}, {"PANEL_FRAME_TAB", "Transactions"},
          {"PANEL_BUTTON_MENU", "Pawtucket Sox"}}},
        {"allstars", {{"PANEL_FRAME_TAB_SELECTED", "Roster"}}},
        {"depth", {{"PANEL_FRAME_TAB", "Lineups"}}},
    };
    for (size_t n = 0; n < std::size(must_show); ++n) {
        const SHOWS &page = must_show[n];
        SCOPED_TRACE(page.shot);
        const SCREENSHOT_CHECK check(shots[n], server.width(), left, top, size.width, size.height, lines,
                                     page.shot);
        EXPECT_FALSE(check.save(page.shot + std::string(size.suffix)).empty());
        for (const auto &[skin_name, text] : page.widgets)
            EXPECT_TRUE(check.shows(skin_name, text)) << text;
    }
    for (const char *expected : {"top_tabs 44\n", "affiliate_tabs 34\n", "allstars_tabs 1\n", "depth_tabs 44\n",
                                 "affiliate_title Pawtucket Sox (", "top_standings 7-3, .700, - GB - 1st in the "})
        EXPECT_NE(lines.find(expected), std::string::npos) << expected << "\n" << lines;
    // Tab 18 is in no tree: no tab is drawn selected.
    const size_t depth_at = lines.find("\ndepth_tabs");
    ASSERT_NE(depth_at, std::string::npos);
    EXPECT_EQ(lines.find("PANEL_FRAME_TAB_SELECTED", depth_at), std::string::npos) << lines.substr(depth_at);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

TEST(TeamPageScreenshot, PagesAsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    for (int size_index = 0; size_index < 2; ++size_index)
        check_team_pages(*shared_server, size_index);
}

}  // namespace
