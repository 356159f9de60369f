// league_stats_views_screenshot_test.cpp - under Xvfb, the real window at
// 1280 x 1024 and 1024 x 768 shows the league statistics page's streaks,
// hot and cold players, team batting, pitching (each split) and fielding
// tables, team finances (also an online league's notice) and the accuracy
// against an era file of the league made historical, for the shared
// screenshot league as its games have left it. Skipped where Xvfb or the X
// tools are missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/stats_choices.h"
#include "support/league_shot_world.h"
#include "model/leagues/league.h"
#include "model/leagues/league_history.h"
#include "pages/league_stats/league_stats_page.h"
#include "platform/folder.h"
#include "platform/main_window.h"
#include "support/file_contents.h"
#include "support/report_templates.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_league.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/page_manager.h"

namespace {

// The child's window and the parents' check must use the same title.
const char *const VIEWS_SHOT_TITLE = "KVRN 13 league stats views test";

std::string views_shot_path;

// Takes views_shot_path as it stands, so the child has to set it first. Append mode keeps the
// earlier stages' lines in the report.
void views_shot_line(const std::string &line)
{
    std::ofstream(views_shot_path, std::ios::app) << line << "\n";
}

// Three archived seasons before this one and the era file of all four.
void add_shot_accuracy(LEAGUE &top)
{
    // For a season of 2030 the archive gets 2027, 2028 and 2029, and the era file adds a fourth
    // row for 2030 itself, whose totals come from the league and not from here.
    const int32_t first = top.season_year - 3;
    for (int y = 0; y < 3; ++y) {
        auto history = std::make_unique<LEAGUE_HISTORY>();
        history->year = first + y;
        // Both sub-league entries are filled. Any sum over the league is therefore the two
        // together: for y = 2 the at-bats are 43600 + 43700 = 87300.
        for (int s = 0; s < 2; ++s) {
            BATTING_STATS &line = history->batting_stats[s];
            line.g = 1296;
            line.ab = 43000 + 300 * y + 100 * s;
            // Needs ab to be set already, and the cast drops the fraction: y = 1 and s = 0 give
            // 43300 * 0.259 = 11214.7, stored as 11214.
            line.h = static_cast<int32_t>(line.ab * (0.255 + 0.004 * y));
            line.d = 2150 + 40 * y;
            // The third season produces the large deviation the accuracy stage looks for. Two
            // entries of 180 make 360 in 87300 at-bats, against 300 in 87500 in the era file; the
            // first rate is 20.3% higher, shown as "+20.3%". Changing t, ab or that row changes
            // the expected text.
            line.t = 230 - 25 * y;
            line.hr = 1200 + 70 * y;
            line.bb = 3900 + 50 * s;
            line.hp = 420;
            line.k = 9100 + 200 * y;
            line.sb = 690 - 20 * y;
            line.cs = 260;
            line.r = 5600 + 80 * y;
            FIELDING_STATS &fielding = history->fielding_stats[s];
            fielding.po = 34900;
            fielding.a = 14100;
            fielding.e = 790 - 30 * y;
            // Follows the three values it adds: for y = 0 they are 34900, 14100 and 790, so tc is
            // 49790.
            fielding.tc = fielding.po + fielding.a + fielding.e;
        }
        top.histories.add(std::move(history));
    }
    FOLDER folder("$MYCUSTDATA/database", true);
    // The real league's totals: 2B, 3B and HR per at-bat a little apart
    // from the simulated ones, one year's triples far off.
    const char *const lines[4] = {
        ",86200,22100,4290,455,2390,7860,840,18150,1380,520,0,0,0,0,0.079,0,4.36,0.984",
        ",86900,22500,4400,420,2530,7900,845,18700,1350,520,0,0,0,0,0.077,0,4.40,0.984",
        ",87500,22900,4510,300,2680,7950,850,19100,1310,515,0,0,0,0,0.076,0,4.52,0.985",
        ",87000,22700,4400,380,2300,8000,860,19300,1290,510,0,0,0,0,0.076,0,4.50,0.985"};
    // The rows above begin with a comma because the year is put in front of them here, giving for
    // instance "2027,86200,22100".
    std::string text;
    for (int y = 0; y < 4; ++y)
        text += std::to_string(first + y) + lines[y] + "\n";
    // Has to be on disk before the accuracy page is built, which is why the caller prepares all of
    // this ahead of the stages.
    write_file_text(folder.native_path("era_stats.txt"), text);
}

// Plays the child's part: it walks through the views one by one and holds each until the parent
// has answered. Run without the two environment variables it skips.
TEST(LeagueStatsViewsScreenshot, ChildShowsTheViews)
{
    const char *path = std::getenv("KVRN_LEAGUE_PAGE_TEST_REPORT");
    const char *size = std::getenv("KVRN_LEAGUE_PAGE_TEST_SIZE");
    if (!path || !size)
        GTEST_SKIP() << "run by LeagueStatsViewsScreenshot under Xvfb";
    // Set ahead of everything that may write a report line.
    views_shot_path = path;
    TEST_HOME home;
    const int width = std::atoi(size);
    ASSERT_TRUE(open_skinned_window(home, VIEWS_SHOT_TITLE, width, width == 1280 ? 1024 : 768));
    message_wait_ms = 10;
    // The shipped data is linked into the test home before the templates are installed and the
    // league is made.
    link_shipped_data(home.path() + "/installed");
    report_templates::install_shipped_templates();
    {
        // Outlives the page manager declared further down, so pages are destroyed before the
        // league they show. The assertion prints the league's own error text if it could not be
        // made.
        SCREENSHOT_LEAGUE league;
        ASSERT_TRUE(league.made) << league.error;
        // The league is reached through the team's id. The null check has to come before
        // add_shot_accuracy, which takes a reference.
        LEAGUE *major = league.database->get_league(league.team->league_id);
        ASSERT_NE(major, nullptr);
        add_shot_accuracy(*major);
        reset_stats_choices();
        PAGE_MANAGER manager;
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        // scope -1 goes with the menu text "Select Sub-League"; 0 and 1 pick one entry. split
        // counts only on the pitching tab: 0 is Pitching Total, 1 Starting Pitching and 2 Bullpen.
        // online and historical are true for one stage each.
        const struct {
            const char *stage;
            int32_t tab;
            int32_t scope;
            int32_t split;
            bool online;
            bool historical;
        } stages[] = {{"streaks", LEAGUE_STATS_TAB_STREAKS, 0, 0, false, false},
                      {"hot_cold", LEAGUE_STATS_TAB_HOT_COLD, 0, 0, false, false},
                      {"team_batting", LEAGUE_STATS_TAB_TEAM_BATTING, -1, 0, false, false},
                      {"team_pitching", LEAGUE_STATS_TAB_TEAM_PITCHING, 1, 0, false, false},
                      {"team_starting", LEAGUE_STATS_TAB_TEAM_PITCHING, 1, 1, false, false},
                      {"team_bullpen", LEAGUE_STATS_TAB_TEAM_PITCHING, 1, 2, false, false},
                      {"team_fielding", LEAGUE_STATS_TAB_TEAM_FIELDING, 0, 0, false, false},
                      {"team_finances", LEAGUE_STATS_TAB_TEAM_FINANCES, 0, 0, false, false},
                      {"finances_online", LEAGUE_STATS_TAB_TEAM_FINANCES, 0, 0, true, false},
                      {"accuracy", LEAGUE_STATS_TAB_ACCURACY, 0, 0, false, true}};
        bool first = true;
        for (const auto &stage : stages) {
            app_state.current_league_id = major->league_id;
            stats_choices.stats_league_scope_choice = stage.scope;
            stats_choices.stats_pitching_split_choice = stage.split;
            // Finances appear twice with the same tab and scope, so the online flag set next is
            // what makes the difference between the table and the notice.
            league.manager->set_rights_code(false);
            // Both flags are written on every pass, not only when true: accuracy follows
            // finances_online and must find the league offline again.
            league.database->world->online_league = stage.online ? 1 : 0;
            major->historical_league = stage.historical ? 1 : 0;
            // Built after the choices and flags are in place. The first page needs only
            // install_content_page; each later one also goes through install_area_pages to take
            // the area over from its predecessor.
            auto *page = new LEAGUE_STATS_PAGE(&manager, stage.tab);
            page->install_content_page(1);
            if (!first)
                manager.install_area_pages(AREA_CONTENT);
            first = false;
            // Gives the manager ten frames to put the page up before its counters and its tree are
            // read.
            frames(10);
            // The line goes on after the box count with "listed" and a number, so the parent's
            // "streaks boxes filled 12" matches just its beginning.
            if (auto *shown = dynamic_cast<LEAGUE_STATS_PAGE *>(area_page(&manager, AREA_CONTENT)))
                views_shot_line(std::string(stage.stage) + " boxes filled " + std::to_string(shown->boxes_filled)
                                + " listed " + std::to_string(shown->stats_list.count()));
            // Tree first, stage name second, then the wait: the name tells the reader that the
            // tree above it is complete.
            views_shot_line(screen_tree_lines(stage.stage, manager.areas[AREA_CONTENT].root.get()));
            views_shot_line(stage.stage);
            wait_for_parent_line(views_shot_path, (std::string(stage.stage) + " seen").c_str(), [&] { frames(1); });
        }
        // Put back while the league still exists, since the block's end destroys it along with the
        // manager.
        league.database->world->online_league = 0;
        major->historical_league = 0;
    }
    // Tells the parent that no stage follows; the league and its pages are destroyed by now.
    views_shot_line("end");
    free_current_skin();
}

// Lists the child's stages by the same names and in the same order, online finances straight after
// the ordinary ones.
const std::vector<const char *> VIEWS_SHOT_STAGES = {"streaks",       "hot_cold",      "team_batting", "team_pitching",
                                                     "team_starting", "team_bullpen",  "team_fielding",
                                                     "team_finances", "finances_online", "accuracy"};

TEST(LeagueStatsViewsScreenshot, ViewsAsTheUserSeesThem)
{
    // The texts are chosen to tell neighbouring stages apart: the three pitching stages differ in
    // the "Split:" menu, and the online finances in the notice that replaces the table. The
    // accuracy stage needs one red and one green entry, so both outcomes of the comparison have to
    // be on the page.
    check_league_pages(
        VIEWS_SHOT_TITLE, "LeagueStatsViewsScreenshot.ChildShowsTheViews", 1280, 1024, VIEWS_SHOT_STAGES,
        {{"streaks",
          {{"PANEL_FRAME_TAB_SELECTED", "Streaks"},
           {"BOX_STATS_ALT_TITLE", "Hitting Streak"},
           {"BOX_STATS_ALT_TITLE", "Saves Streak"},
           {"BOX_STATS_ALT_TITLE", "All-Time Saves Streak"}}},
         {"hot_cold",
          {{"GRID_TITLE_BEIGE_LEFT", "HOT Hitters"},
           {"GRID_TITLE_LEFT", "COLD Hitters"},
           {"GRID_TITLE_BEIGE_LEFT", "HOT Pitchers"},
           {"GRID_TITLE_LEFT", "COLD Pitchers"},
           {"GRID_TITLE_BEIGE_LEFT", "Since"}}},
         {"team_batting",
          {{"PANEL_BUTTON_MENU", "Select Sub-League"},
           {"GRID_TITLE_SMALL_RIGHT", "OPS"},
           {"GRID_ENTRY", "TOTAL"}}},
         {"team_pitching",
          {{"PANEL_BUTTON_MENU", "Split: Pitching Total"},
           {"GRID_TITLE_SMALL_RIGHT", "BABIP"}}},
         {"team_starting", {{"PANEL_BUTTON_MENU", "Split: Starting Pitching"}}},
         {"team_bullpen", {{"PANEL_BUTTON_MENU", "Split: Bullpen"}, {"GRID_ENTRY", "TOTAL"}}},
         {"team_fielding", {{"GRID_TITLE_SMALL_RIGHT", "DEF"}, {"GRID_TITLE_SMALL_RIGHT", "ZR"}}},
         {"team_finances",
          {{"GRID_TITLE_SMALL_RIGHT", "Proj. Room"}, {"GRID_TITLE_SMALL_RIGHT", "Fan Interest"}}},
         {"finances_online",
          {{"GRID_TITLE_LEFT", "This screen has confidential info and is not available in online leagues."}}},
         {"accuracy",
          {{"PANEL_FRAME_TAB_SELECTED", "Historical Simulation Accuracy"},
           {"GRID_TITLE_LEFT", "Simulation results compared to real life league totals"},
           {"GRID_TITLE_SMALL", "BABIP"},
           {"GRID_ENTRY_RED_RIGHT", "+20.3%"},
           {"GRID_ENTRY_GREEN_RIGHT", "0.0%"}}}},
        {"streaks boxes filled 12"});
}

TEST(LeagueStatsViewsScreenshot, TheSmallWindowShowsTheSameViews)
{
    // Width 1024 makes the child open a window 768 high. Fewer texts are required than in the
    // large window and no box count, but every stage must still be reached.
    check_league_pages(VIEWS_SHOT_TITLE, "LeagueStatsViewsScreenshot.ChildShowsTheViews", 1024, 768,
                       VIEWS_SHOT_STAGES,
                       {{"streaks", {{"BOX_STATS_ALT_TITLE", "Hitting Streak"}}},
                        {"hot_cold", {{"GRID_TITLE_BEIGE_LEFT", "HOT Hitters"}}},
                        {"team_batting", {{"GRID_ENTRY", "TOTAL"}}},
                        {"team_pitching", {}},
                        {"team_starting", {}},
                        {"team_bullpen", {}},
                        {"team_fielding", {{"GRID_TITLE_SMALL_RIGHT", "DEF"}}},
                        {"team_finances", {{"GRID_TITLE_SMALL_RIGHT", "Proj. Room"}}},
                        {"finances_online", {}},
                        {"accuracy", {{"GRID_TITLE_SMALL", "BABIP"}}}},
                       {});
}

}  // namespace
