// spring_page_screenshot_test.cpp - under Xvfb, the real window at 1280 x
// 1024 and 1024 x 768 shows the picture league in spring training on the
// spring page's five tabs (the pitching leaders on each players choice),
// and in mid-season the human team's four Stats tabs. Skipped where Xvfb or
// the X tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/stats_choices.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "pages/frame/game_frame.h"
#include "pages/league_stats/spring_page.h"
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

// Runs the real window in a child process and photographs it from the parent. For each size the
// parent starts two children, one for the spring pages and one for the team pages in mid-season.
// The child shows a stage, appends its screen tree and then its name to a report file, and waits;
// the parent sees the name, takes the picture and answers with "seen". After both children have
// ended, the parent checks the pictures against the reported widgets. This title is how the parent
// finds the window, so both sides must use the same one.
const char *const SPRING_SHOT_TITLE = "KVRN 13 spring page test";

std::string spring_report_path;

void spring_report(const std::string &line)
{
    // The stream lives for this statement only, so the line is written out and the file closed at
    // once. The parent reads the file meanwhile and would otherwise wait for text still held in a
    // buffer.
    std::ofstream(spring_report_path, std::ios::app) << line << "\n";
}

// The name does three jobs: it marks the stage as ready in the report, begins the "seen" answer
// and names the stage in the screen tree. team_page decides which of the two children shows the
// stage.
struct SPRING_STAGE {
    const char *name;
    bool team_page;
    int32_t tab;
    int32_t players_choice;
};
// The order matters. Pictures are collected child by child in this order and later matched by
// index with must_show, so the spring stages must stay ahead of the team stages and both tables
// must list the same stages.
const SPRING_STAGE SPRING_STAGES[] = {
    {"standings", false, SPRING_TAB_STANDINGS, 0},   {"batting", false, SPRING_TAB_BATTING, 0},
    {"starters", false, SPRING_TAB_PITCHING, 0},     {"relievers", false, SPRING_TAB_PITCHING, 1},
    {"rookies", false, SPRING_TAB_PITCHING, 2},      {"all_pitchers", false, SPRING_TAB_PITCHING, 3},
    {"sortable", false, SPRING_TAB_SORTABLE, 0},     {"predictions", false, SPRING_TAB_PREDICTIONS, 0},
    {"team_batting", true, 31, 0},                   {"team_pitching", true, 32, 0},
    {"team_fielding", true, 33, 0},                  {"team_totals", true, 34, 0},
};

TEST(SpringPageScreenshot, ChildShowsThePages)
{
    // The variable is set by the parent. In an ordinary run of all tests it is missing, and the
    // child's part is skipped.
    const char *path = std::getenv("KVRN_SPRING_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by SpringPageScreenshot.PagesAsTheUserSeesThem under Xvfb";
    spring_report_path = path;
    const SHOT_SIZE &size = shot_size_named("KVRN_SPRING_TEST_SIZE");
    TEST_HOME home;
    ASSERT_TRUE(open_skinned_window(home, SPRING_SHOT_TITLE, size.width, size.height));
    const std::string installed = home.path() + "/installed";
    message_wait_ms = 10;
    link_shipped_data(installed);
    report_templates::install_shipped_templates();
    // One league a child: the picture league is made once a process.
    const char *part_text = std::getenv("KVRN_SPRING_TEST_PART");
    // Without the variable, or with any text but "1", the spring part is shown.
    const bool mid_season = part_text && std::string(part_text) == "1";
    {
        SCREENSHOT_LEAGUE league(mid_season ? 0 : 6);
        ASSERT_TRUE(league.made) << league.error;
        app_state.current_league_id = league.team->league_id;
        // One spring game of the human team taken back, so the standings
        // show half games.
        for (int32_t k = league.database->world->schedule.count() - 1; k >= 0 && !mid_season; --k) {
            // The search runs from the end of the schedule, so the last played spring game of the
            // team is the one taken back, and the break stops after one. With mid_season set the
            // loop does not start at all.
            SCHEDULED_GAME *game = league.database->world->schedule.get(k);
            if (game && game->played && game->game_type == GT_SPRING
                && (game->home_team == league.team->team_id || game->away_team == league.team->team_id)) {
                // One game less gives the two sides uneven totals. A leader at 10-5 and a team at
                // 9-5 are ((10 - 9) + (5 - 5)) / 2 = 0.5 games apart, the half the check at the
                // end looks for.
                game->played = 0;
                break;
            }
        }
        // Declared after the league and so destroyed before it: the pages are gone while the teams
        // and players they point to still exist.
        PAGE_MANAGER manager;
        enter_game_frame(&manager);
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        for (const SPRING_STAGE &stage : SPRING_STAGES) {
            if (stage.team_page != mid_season)
                continue;
            // Each stage starts from the default choices, so nothing the previous page stored
            // carries over; the players choice is set before the page is built, because the page
            // reads it then.
            reset_stats_choices();
            stats_choices.stats_players_choice = stage.players_choice;
            WM_PAGE_BASE *page = nullptr;
            if (stage.team_page)
                page = new TEAM_PAGE(&manager, league.team->team_id, stage.tab, 0);
            else
                page = new SPRING_PAGE(&manager, stage.tab);
            static_cast<PAGE_BASE *>(page)->install_content_page(1);
            manager.install_area_pages(AREA_CONTENT);
            // Several frames let the page build and draw itself before its tree is reported and
            // its picture taken.
            frames(10);
            const std::string name = stage.name;
            if (auto *spring = dynamic_cast<SPRING_PAGE *>(area_page(&manager, AREA_CONTENT)))
                spring_report(name + " boxes filled " + std::to_string(spring->boxes_filled) + " grids "
                              + std::to_string(spring->standings_grids.size()));
            if (auto *team = dynamic_cast<TEAM_PAGE *>(area_page(&manager, AREA_CONTENT)))
                spring_report(name + " boxes filled " + std::to_string(team->leaders_boxes_filled));
            spring_report(screen_tree_lines(name, manager.areas[AREA_CONTENT].root.get()));
            // The name must come after the tree. The parent takes it as the sign that the stage is
            // ready, and the half game check takes all text before the first such line as the
            // standings tree.
            spring_report(name);
            // A frame runs on each round of waiting, so the window goes on handling its messages
            // and painting while the parent takes the picture.
            wait_for_parent_line(spring_report_path, (name + " seen").c_str(), [&] { frames(1); });
        }
    }
    spring_report("end");
    // The manager and the league went with the block above, so no page is left that could still
    // use the skin.
    free_current_skin();
}

// Returns void because the ASSERT macros leave the function with a plain return; the caller goes
// on after a failure here.
void check_spring_pages(const XVFB_DISPLAY &server, int size_index)
{
    const SHOT_SIZE &size = SHOT_SIZES[size_index];
    std::vector<std::vector<uint32_t>> shots;
    std::string lines;
    int left = -1, top = -1;
    for (int part = 0; part < 2; ++part) {
        // Each child writes a report of its own, so a stage name can only come from the child
        // being watched.
        SCREENSHOT_REPORT report("/tmp/kvrn_spring_page_test_XXXXXX");
        ASSERT_TRUE(report.made());
        const pid_t child = start_window_child(server.name(), "SpringPageScreenshot.ChildShowsThePages",
                                               {{"KVRN_SPRING_TEST_REPORT", report.path()},
                                                {"KVRN_SPRING_TEST_SIZE", std::to_string(size_index)},
                                                {"KVRN_SPRING_TEST_PART", std::to_string(part)}});
        ASSERT_GE(child, 0);
        report.watch(child);
        const char *first = part == 0 ? "standings" : "team_batting";
        // The window is looked up only after the first stage has been reported, when it surely
        // exists. If either step fails, no picture is taken for this child.
        const bool is_ready = report.wait_for(first) && server.window_origin(SPRING_SHOT_TITLE, &left, &top);
        for (const SPRING_STAGE &stage : SPRING_STAGES) {
            if (stage.team_page != (part == 1))
                continue;
            if (is_ready && report.wait_for(stage.name))
                shots.push_back(report.shot_when(true, server));
            // Sent even when no picture was taken; without it the child would go on waiting for
            // its answer.
            report.tell(std::string(stage.name) + " seen");
        }
        const int status = report.end_child();
        lines += report.lines();
        // Checked only after the child has ended and its lines were collected, so that a failure
        // leaves no child running and shows the full report.
        ASSERT_TRUE(is_ready) << lines;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
    }
    // Later lines use shots[n] for every stage, so a missing picture has to stop the test here; it
    // would also shift the later ones to the wrong names.
    ASSERT_EQ(shots.size(), std::size(SPRING_STAGES)) << lines;
    if (std::getenv("KVRN_SPRING_SHOT_LINES"))
        std::fprintf(stderr, "%s", lines.c_str());

    // Each pair is a skin name and the text expected in that skin. A tab caption in
    // PANEL_FRAME_TAB_SELECTED thus proves that the right tab is open, not just present.
    struct SHOWS {
        const char *shot;
        std::vector<std::pair<const char *, const char *>> widgets;
    };
    // Entry n belongs to picture n, so a stage added to SPRING_STAGES needs its entry at the same
    // place here.
    const SHOWS must_show[] = {
        {"standings",
         {{"PANEL_FRAME_TAB_SELECTED", "Spring Standings"},
          {"GRID_TITLE_SMALL_RIGHT", "GB"},
          {"GRID_TITLE_SMALL_RIGHT", "PCT"}}},
        {"batting",
         {{"PANEL_FRAME_TAB_SELECTED", "Spring Batting Leaders"},
          {"PANEL_BUTTON_MENU", "Players: Qualified Players"},
          {"PANEL_BUTTON_MENU", "Position: Combined"},
          {"BOX_STATS_ALT_TITLE", "Batting Average"},
          {"BOX_STATS_ALT_TITLE", "Runs Created / 27 Outs"},
          {"BOX_STATS_ALT_TITLE", "Total Bases"}}},
        {"starters",
         {{"PANEL_BUTTON_MENU", "Players: Qualified Starting Pitchers"},
          {"BOX_STATS_ALT_TITLE", "Earned Run Average"},
          {"BOX_STATS_ALT_TITLE", "Baserunners per 9 IP"}}},
        {"relievers",
         {{"PANEL_BUTTON_MENU", "Players: Qualified Relievers"}, {"BOX_STATS_ALT_TITLE", "Games Pitched"}}},
        {"rookies", {{"PANEL_BUTTON_MENU", "Players: Qualified Rookies"}}},
        {"all_pitchers", {{"PANEL_BUTTON_MENU", "Players: All Players"}, {"BOX_STATS_ALT_TITLE", "Games Started"}}},
        {"sortable", {{"PANEL_FRAME_TAB_SELECTED", "Sortable Spring Stats"}}},
        {"predictions", {{"PANEL_FRAME_TAB_SELECTED", "Preseason Predictions"}}},
        {"team_batting",
         {{"PANEL_FRAME_TAB_SELECTED", "Batting Leaders"},
          {"BOX_STATS_ALT_TITLE", "Weighted OBA"},
          {"BOX_STATS_ALT_TITLE", "VORP"}}},
        {"team_pitching",
         {{"PANEL_BUTTON_MENU", "Players: Qualified Starting Pitchers"},
          {"BOX_STATS_ALT_TITLE", "Fielding Indep. Pitching"}}},
        {"team_fielding",
         {{"PANEL_BUTTON_MENU", "Position: Combined"},
          {"BOX_STATS_ALT_TITLE", "Zone Rating"},
          {"BOX_STATS_ALT_TITLE", "Passed Balls"}}},
        {"team_totals",
         {{"PANEL_FRAME_TAB_SELECTED", "Team Total Rankings"},
          {"PANEL_PROFILE_LABEL", "Team Record"},
          {"VERDANA_BLACK_BOLD", "Overall record"},
          {"PANEL_PROFILE_LABEL", "Team Batting Stats & Rankings"},
          {"PANEL_PROFILE_LABEL", "Batting Average"},
          {"PANEL_PROFILE_LABEL", "Team Pitching and Defense Stats & Rankings"}}},
    };
    for (size_t n = 0; n < std::size(must_show); ++n) {
        const SHOWS &page = must_show[n];
        SCOPED_TRACE(page.shot);
        // The check brings together the picture, the window's place on the screen and the reported
        // widgets of this stage, found by its name.
        const SCREENSHOT_CHECK check(shots[n], server.width(), left, top, size.width, size.height, lines,
                                     page.shot);
        EXPECT_FALSE(check.save(std::string("spring_") + page.shot + size.suffix).empty());
        for (const auto &[skin_name, text] : page.widgets)
            EXPECT_TRUE(check.shows(skin_name, text)) << text;
    }
    // A half game behind somewhere (the games behind are the last cell but
    // one of a row).
    const size_t standings_end = lines.find("\nstandings\n");
    ASSERT_NE(standings_end, std::string::npos);
    // A text that ends in .5 must be followed directly by one more right-aligned cell of the grid;
    // a .5 in the last cell of a row would not be proof.
    EXPECT_NE(lines.substr(0, standings_end).find(".5\nwidget standings GRID_ENTRY_SMALL_RIGHT"), std::string::npos);
    // Two standings grids, every spring board filled, every team board too.
    for (const char *line : {"standings boxes filled 0 grids 2", "batting boxes filled 18",
                             "starters boxes filled 18", "all_pitchers boxes filled 18", "team_batting boxes filled 18",
                             "team_pitching boxes filled 18", "team_fielding boxes filled 12"})
        EXPECT_NE(lines.find(line), std::string::npos) << line;
}

TEST(SpringPageScreenshot, PagesAsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    // The whole run, with both children, is repeated for every size; the index reaches the child
    // through its environment.
    at_each_shot_size([&](int size_index) { check_spring_pages(*shared_server, size_index); });
}

}  // namespace
