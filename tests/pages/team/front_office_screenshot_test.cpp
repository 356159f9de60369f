// front_office_screenshot_test.cpp - under Xvfb, the real window at 1280 x
// 1024 and at 1024 x 768 shows the human team's Front Office tabs of the
// picture league: the finances with this season's and last season's
// overview, the four graphs, the advanced info with its attendance chart;
// the same tabs in a league without financials, and the finances of another
// team to a plain manager online. Skipped where Xvfb or the X tools are
// missing.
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
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"

namespace fs = std::filesystem;

namespace {

// The child opens its window under this title, and check_front_office hands the same string to
// STAGED_SCREENSHOTS, so both sides have to take it from this one constant.
const char *const OFFICE_SHOT_TITLE = "KVRN 13 front office test";

std::string office_report_path;

void office_report(const std::string &line)
{
    // The temporary stream is closed at the end of the statement, so a line has left the stream's
    // buffer before the call returns and another process can read it. Append mode keeps what
    // earlier stages wrote.
    std::ofstream(office_report_path, std::ios::app) << line << "\n";
}

// Entry n names row n of the stages table in the child test, so the two lists must keep the same
// order and length. The names also begin the report lines and are the keys of the expected texts,
// so a renamed stage has to be renamed there too.
const char *const OFFICE_STAGES[] = {"finances", "last_year", "graphs", "advanced", "plain_finances",
                                     "plain_advanced", "plain_graphs", "online"};

// Three past seasons, so the graphs and the history show more than one bar.
void add_past_seasons(TEAM *team, int32_t year)
{
    // Counting down adds the oldest season first: for the year 2013 the loop adds 2010, 2011 and
    // 2012. The figures shrink towards the present, with attendance going 2,550,000, 2,400,000,
    // 2,250,000, so neighbouring bars differ in height.
    for (int back = 3; back >= 1; --back) {
        auto season = std::make_unique<TEAM_HISTORY>();
        season->year = year - back;
        season->pct = 0.45 + 0.04 * back;
        // The whole record is copied before single fields are overwritten, so whatever is not set
        // below keeps the team's current number. Moving this line down would wipe out the values
        // that vary by season.
        season->finances = team->finances;
        season->finances.attendance = 2100000 + 150000 * back;
        season->finances.budget = 90000000 + 4000000 * back;
        season->finances.gate_revenue = 60000000 + 2000000 * back;
        season->finances.media_revenue = 40000000;
        season->finances.player_expenses = 80000000 + 3000000 * back;
        team->history.add(std::move(season));
    }
    team->last_finances.attendance = 2200000;
}

// Runs as the child process of TabsAsTheUserSeesThem. For each stage it installs a page, reports
// what the widget tree holds, and then holds the picture until the parent has answered.
TEST(FrontOfficeScreenshot, ChildShowsTheTabs)
{
    const char *path = std::getenv("KVRN_OFFICE_TEST_REPORT");
    // An ordinary run of the test binary sets no report path, so there is nobody to report to and
    // the test skips itself.
    if (!path)
        GTEST_SKIP() << "run by FrontOfficeScreenshot.TabsAsTheUserSeesThem under Xvfb";
    office_report_path = path;
    const SHOT_SIZE &size = shot_size_named("KVRN_OFFICE_TEST_SIZE");
    TEST_HOME home;
    ASSERT_TRUE(open_skinned_window(home, OFFICE_SHOT_TITLE, size.width, size.height));
    const std::string installed = home.path() + "/installed";
    message_wait_ms = 10;
    link_shipped_data(installed);
    report_templates::install_shipped_templates();
    {
        // The league and the page manager live in their own block so that both are gone before
        // free_current_skin runs at the end. The manager is declared later than the league and is
        // therefore destroyed first.
        SCREENSHOT_LEAGUE league;
        ASSERT_TRUE(league.made) << league.error;
        DATABASE &database = *league.database;
        LEAGUE *major = database.get_league(league.team->league_id);
        ASSERT_NE(major, nullptr);
        add_past_seasons(league.team, major->season_year);
        TEAM *other = nullptr;
        PTRARRAY teams;
        major->get_teams(&teams, true);
        // The loop ends at the first team of the league that is not the human one. The assertion
        // after it matters because the last stage dereferences this pointer.
        for (int32_t i = 0; i < teams.count() && !other; ++i)
            if (TEAM *team = teams.get_as<TEAM>(i); team && team != league.team)
                other = team;
        ASSERT_NE(other, nullptr);
        PAGE_MANAGER manager;
        enter_game_frame(&manager);
        // Each round runs one page manager frame and then handles the pending window messages.
        // Nothing else in this test drives the window, so a picture can only change while this
        // lambda is being called.
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        // Tab 24 holds the finances, 25 the graphs and 39 the advanced info. The first four rows
        // run with financials, the next three repeat the tabs without them, and the last one shows
        // the other team in an online league.
        const struct {
            TEAM *team;
            int32_t tab;
            bool last_year, financials, online;
        } stages[] = {{league.team, 24, false, true, false}, {league.team, 24, true, true, false},
                      {league.team, 25, false, true, false}, {league.team, 39, false, true, false},
                      {league.team, 24, false, false, false}, {league.team, 39, false, false, false},
                      {league.team, 25, false, false, false}, {other, 24, false, true, true}};
        for (size_t n = 0; n < std::size(stages); ++n) {
            const auto &stage = stages[n];
            // All stages share one league, so every flag is set again each time instead of only
            // when it changes. The last stage, for example, needs financials back on after three
            // stages without them.
            league.manager->set_rights_code(false);
            major->rules_financials = stage.financials ? 1 : 0;
            database.world->online_league = stage.online ? 1 : 0;
            auto *page = new TEAM_PAGE(&manager, stage.team->team_id, stage.tab, 0);
            // The season is chosen before the page is installed and its frames run, so the
            // reported tree already belongs to the right season.
            page->show_last_season = stage.last_year ? 1 : 0;
            page->install_content_page(1);
            manager.install_area_pages(AREA_CONTENT);
            frames(10);
            const std::string name = OFFICE_STAGES[n];
            office_report(object_rect_line(name + "_content", page->frame ? page->frame->content() : nullptr));
            office_report(screen_tree_lines(name, manager.areas[AREA_CONTENT].root.get()));
            // The bare stage name goes out after the rectangle and the tree, so a reader who sees
            // it finds the stage's details already in the file.
            office_report(name);
            // Frames keep running during the wait, so the window goes on being served while the
            // parent takes its picture.
            wait_for_parent_line(office_report_path, (name + " seen").c_str(), [&] { frames(1); });
        }
        major->rules_financials = 1;
        database.world->online_league = 0;
    }
    // Written only after the last stage. A fatal assertion further up returns from the test and
    // leaves this line out of the report.
    office_report("end");
    free_current_skin();
}

// Checks one window size. The child test is named here as a string, so renaming that TEST or its
// environment variables means changing these arguments as well.
void check_front_office(const XVFB_DISPLAY &server, int size_index)
{
    const SHOT_SIZE &size = SHOT_SIZES[size_index];
    const STAGED_SCREENSHOTS shots(server, OFFICE_SHOT_TITLE, size_index, "KVRN_OFFICE_TEST_SIZE",
                                   "FrontOfficeScreenshot.ChildShowsTheTabs", "KVRN_OFFICE_TEST_REPORT",
                                   {std::begin(OFFICE_STAGES), std::end(OFFICE_STAGES)});
    // A fatal assertion returns from this function only. The text checks below would mean little
    // with pictures missing.
    ASSERT_TRUE(shots.all_taken());
    const std::string &lines = shots.lines();

    // Each stage lists pairs of a skin name and a text, so a caption drawn in the wrong style
    // counts as missing as well.
    shots.expect_shows({
        {"finances",
         {{"GRID_TITLE_LEFT", "FINANCIAL SUMMARY"},
          {"PANEL_PROFILE_TITLE", "OWNER INFORMATION"},
          {"GRID_TITLE_LEFT", "GENERAL INFORMATION"},
          {"PANEL_PROFILE_LABEL", "Ticket Price"},
          {"PANEL_PROFILE_LABEL", "Fan Interest"},
          {"GRID_TITLE_LEFT", "BUDGET INFORMATION"},
          {"GRID_TITLE_LEFT", "AVAILABLE FUNDS CALCULATION"},
          {"GRID_TITLE_LEFT", "EXPENSES LISTING"},
          {"GRID_TITLE_LEFT", "CURRENT FINANCIAL OVERVIEW"},
          {"PANEL_PROFILE_LABEL", "PROJ. FINAL BALANCE"},
          {"PANEL_BUTTON_SMALL", "Show Last Year"}}},
        {"last_year",
         {{"GRID_TITLE_LEFT", "LAST SEASON OVERVIEW"},
          {"PANEL_PROFILE_LABEL", "Player Development Exp."},
          {"GRID_TITLE_LEFT", "BUDGET INFORMATION"},
          {"PANEL_BUTTON_SMALL", "Show Current Year"}}},
        {"graphs",
         {{"VERDANA_BLACK_BIG_BOLD", "Attendance"},
          {"VERDANA_BLACK_BIG_BOLD", "Budget"},
          {"VERDANA_BLACK_BIG_BOLD", "Record"},
          {"VERDANA_BLACK_BIG_BOLD", "Revenue & Expenses"}}},
        {"advanced",
         {{"GRID_TITLE_LEFT", "GENERAL INFORMATION"},
          {"GRID_TITLE_LEFT", "HIGHEST PAID PLAYERS"},
          {"GRID_TITLE_LEFT", "PAYROLL BY ROSTER"},
          {"GRID_TITLE_LEFT", "TEAM COST EFFICIENCY"},
          {"PANEL_PROFILE_LABEL", "Cost per VORP"},
          {"GRID_TITLE_LEFT", "ATTENDANCE INFO"},
          {"GRID_TITLE_LEFT", "ATTENDANCE HISTORY"},
          {"BOX_STATS_TITLE", "Attendance Chart"},
          {"PANEL_BUTTON", "PLAYER SALARY REPORT"}}},
        {"plain_finances", {{"GRID_TITLE_LEFT", "No financials in this league!"}}},
        {"plain_advanced", {{"GRID_TITLE_LEFT", "No financials in this league!"}}},
        {"plain_graphs", {{"VERDANA_BLACK_BIG_BOLD", "Attendance"}, {"VERDANA_BLACK_BIG_BOLD", "Record"}}},
        {"online", {{"GRID_TITLE_LEFT", "You have no control over this team!"}}},
    }, "office_", size.suffix);
    // Without financials the right half of the graphs stays empty.
    const size_t plain_graphs_at = lines.find("\nplain_graphs"), online_at = lines.find("\nonline_content");
    // The search finds the first line that starts with the stage name, which is its content
    // rectangle. substr throws when its start is npos, so this has to be fatal. A missing end is
    // harmless, because the length is then so large that the rest of the report is taken.
    ASSERT_NE(plain_graphs_at, std::string::npos);
    const std::string plain_graphs = lines.substr(plain_graphs_at, online_at - plain_graphs_at);
    EXPECT_EQ(plain_graphs.find("Revenue & Expenses"), std::string::npos);
    // The leading space and the line end restrict the match to a report line that finishes with
    // the word, as the title of the budget graph would.
    EXPECT_EQ(plain_graphs.find(" Budget\n"), std::string::npos);
    EXPECT_TRUE(shots.child_ended_well());
}

TEST(FrontOfficeScreenshot, TabsAsTheUserSeesThem)
{
    // One server serves both window sizes. A null pointer means the tools are not there, which
    // skips the test instead of failing it.
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    at_each_shot_size([&](int size_index) { check_front_office(*shared_server, size_index); });
}

}  // namespace
