// standings_screenshot_test.cpp - under Xvfb, the real window at 1280 x 1024
// and at 1024 x 768 shows the standings page of a league in mid-season:
// its division tables with the wild card, the same with the leaders boxes,
// the expanded standings, the playoff bracket, and the simulation page's
// panel. Skipped where Xvfb or the X tools are missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "support/league_shot_world.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "pages/league/sim_page.h"
#include "pages/league/standings_page.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/main_window.h"
#include "support/screen_tree_report.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/page_manager.h"

namespace fs = std::filesystem;

namespace {

// The child opens its window under this title and the parent tests pass the same one to
// check_league_pages, so both sides must use this constant.
const char *const STANDINGS_SHOT_TITLE = "KVRN 13 standings page test";

std::string standings_shot_path;

// Opens the report for appending and closes it again at the end of the statement, so a finished
// line is in the file at once for the process that reads it.
void standings_shot_line(const std::string &line)
{
    std::ofstream(standings_shot_path, std::ios::app) << line << "\n";
}

// The half that draws. Without both environment variables it skips itself, so an ordinary test run
// passes over it; the parent tests below name it and look at what it reports.
TEST(StandingsScreenshot, ChildShowsTheStandings)
{
    const char *path = std::getenv("KVRN_LEAGUE_PAGE_TEST_REPORT");
    const char *size = std::getenv("KVRN_LEAGUE_PAGE_TEST_SIZE");
    if (!path || !size)
        GTEST_SKIP() << "run by StandingsScreenshot.PagesAsTheUserSeesThem under Xvfb";
    standings_shot_path = path;
    TEST_HOME home;
    const int width = std::atoi(size);
    // The width alone decides the height: 1280 goes with 1024 and any other width with 768.
    ASSERT_TRUE(open_skinned_window(home, STANDINGS_SHOT_TITLE, width, width == 1280 ? 1024 : 768));
    message_wait_ms = 10;
    {
        LEAGUE_SHOT_WORLD world;
        LEAGUE &league = *world.top;
        league.league_state = LEAGUE_STATE_REGULAR_SEASON;
        // The percentages are worked out here from the records; a team without games gets 0
        // instead of a division by zero.
        for (TEAM *team : world.teams)
            team->pct = team->g ? static_cast<double>(team->w) / team->g : 0;
        app_state.current_league_id = 3;
        // Declared after the world, so it is destroyed before it, and its pages are gone before
        // the teams and leagues they show.
        PAGE_MANAGER manager;
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        // Writes the screen tree first and the stage's name after it, so whoever finds the name
        // has the complete tree. It then waits for the line with the name and "seen", running
        // frames meanwhile so that the window stays alive and painted.
        auto report = [&](const std::string &name) {
            standings_shot_line(screen_tree_lines(name, manager.areas[AREA_CONTENT].root.get()));
            standings_shot_line(name);
            wait_for_parent_line(standings_shot_path, (name + " seen").c_str(), [&] { frames(1); });
        };
        // These stages run at both window sizes. Their names and order must match the lists given
        // to check_league_pages below.
        const struct {
            const char *stage;
            int32_t tab;
            bool leaders;
        } stages[] = {{"standings", STANDINGS_TAB_STANDINGS, false},
                      {"leaders", STANDINGS_TAB_STANDINGS, true},
                      {"expanded", STANDINGS_TAB_EXPANDED, false}};
        bool first = true;
        for (const auto &stage : stages) {
            show_leaderboards = stage.leaders;
            auto *page = new LEAGUE_STANDINGS_PAGE(&manager, stage.tab);
            page->install_content_page(1);
            // The first page comes up through the frames alone; later ones replace a page already
            // shown and are installed explicitly.
            if (!first)
                manager.install_area_pages(AREA_CONTENT);
            first = false;
            frames(10);
            report(stage.stage);
        }
        show_leaderboards = false;
        // The small window stops after the three stages above, which is why its parent test lists
        // no others.
        if (width == 1280) {
            for (const auto &[name, tab] : {std::pair{"bysub", STANDINGS_TAB_BY_SUB_LEAGUE},
                                            std::pair{"wildcards", STANDINGS_TAB_WILD_CARDS}}) {
                auto *page = new LEAGUE_STANDINGS_PAGE(&manager, tab);
                page->install_content_page(1);
                manager.install_area_pages(AREA_CONTENT);
                frames(10);
                report(name);
            }
            // Ten days back: seven columns, no check box.
            auto *past = new LEAGUE_STANDINGS_PAGE(&manager, STANDINGS_TAB_STANDINGS);
            // The flag and the date are set before the page is installed, in place of a user
            // working the date selector, so the first build already shows the past day.
            past->date_is_today = false;
            past->standings_date.subtract_days(10);
            past->install_content_page(1);
            manager.install_area_pages(AREA_CONTENT);
            frames(10);
            report("past");
            // Spring training is a state of its own here: the division tables must still appear
            // before the season has started.
            league.league_state = LEAGUE_STATE_SPRING_TRAINING;
            auto *spring = new LEAGUE_STANDINGS_PAGE(&manager, STANDINGS_TAB_STANDINGS);
            spring->install_content_page(1);
            manager.install_area_pages(AREA_CONTENT);
            frames(10);
            report("spring");
            league.league_state = LEAGUE_STATE_REGULAR_SEASON;
            // The playoffs: three rounds, a bye in the first.
            league.league_state = LEAGUE_STATE_PLAYOFFS;
            league.max_round = 3;
            const char *const rounds[] = {"Division Series", "Championship Series", "World Series"};
            for (int r = 0; r < 3; ++r)
                league.round_names[r].set(rounds[r]);
            // Adds one series to the bracket. A null team is stored as id 0, which makes the
            // series a bye.
            auto series = [&](int round, TEAM *a, TEAM *b, int wa, int wb) {
                auto fixture = std::make_unique<PLAYOFF_FIXTURE>();
                fixture->round = static_cast<uint8_t>(round);
                fixture->team_id0 = a ? a->team_id : 0;
                fixture->team_id1 = b ? b->team_id : 0;
                fixture->result0 = static_cast<uint8_t>(wa);
                fixture->result1 = static_cast<uint8_t>(wb);
                league.playoff_fixtures.add(std::move(fixture));
            };
            // Four series fill the first round of a three-round bracket, with teams[8] on a bye.
            // The second round has one series standing at 1-0 and the final none, so full, partly
            // filled and empty columns are all drawn.
            series(0, world.teams[0], world.teams[4], 3, 1);
            series(0, world.teams[8], nullptr, 0, 0);
            series(0, world.teams[12], world.teams[9], 2, 3);
            series(0, world.teams[1], world.teams[5], 3, 2);
            series(1, world.teams[0], world.teams[8], 1, 0);
            // Tab 0 lets the page choose, and in the playoffs its choice is the bracket.
            auto *page = new LEAGUE_STANDINGS_PAGE(&manager, 0);
            page->install_content_page(1);
            manager.install_area_pages(AREA_CONTENT);
            frames(10);
            report("playoffs");
            // The simulation panel in the season.
            league.league_state = LEAGUE_STATE_REGULAR_SEASON;
            auto *sim = new SIM_PAGE(&manager, 0, 0, world.database.world->current_date);
            sim->install_content_page(0);
            manager.install_area_pages(AREA_CONTENT);
            frames(2);
            if (auto *shown = dynamic_cast<SIM_PAGE *>(area_page(&manager, AREA_CONTENT))) {
                // The state is set once more because the simulation page's frames can move the
                // league on; the panel is then rebuilt for the state wanted.
                league.league_state = LEAGUE_STATE_REGULAR_SEASON;
                shown->build_panel();
                frames(2);
            }
            report("panel");
            if (auto *shown = dynamic_cast<SIM_PAGE *>(area_page(&manager, AREA_CONTENT))) {
                // The same page is rebuilt with the playoffs on, and its panel should now show the
                // bracket in place of the division tables.
                league.league_state = LEAGUE_STATE_PLAYOFFS;
                shown->build_panel();
                frames(2);
            }
            report("panel_playoffs");
        }
    }
    // Written after the block has closed, so the pages and the world are already gone when the
    // last line appears. The skin is freed after them, as the pages draw with it.
    standings_shot_line("end");
    free_current_skin();
}

// Pairs of a skin name and the text shown with it, checked at both window sizes. The texts must
// match to the letter, including the two spaces in the wild card title.
const std::vector<std::pair<const char *, const char *>> STANDINGS_TABLE = {
    {"GRID_TITLE_LEFT", "AL East Division"},
    {"GRID_TITLE_RIGHT", "Magic#"},
    {"GRID_ENTRY_BUTTON_BOLD_RED", "Toronto Club"},
    {"GRID_TITLE_LEFT", "AL  Wild Card"},
    {"PANEL_FRAME_TAB_SELECTED", "Standings"},
    {"-", "Show Leaderboards"},
    {"GRID_ENTRY_LEFT", " | Date of Standings:"},
};

// The half that checks. It names the child test to run at 1280 x 1024, the stages in the order the
// child reports them, and for each stage some skin and text pairs to be found. A stage added to
// the child needs its name here at the same place.
TEST(StandingsScreenshot, PagesAsTheUserSeesThem)
{
    check_league_pages(STANDINGS_SHOT_TITLE, "StandingsScreenshot.ChildShowsTheStandings", 1280, 1024,
                       {"standings", "leaders", "expanded", "bysub", "wildcards", "past", "spring", "playoffs",
                        "panel", "panel_playoffs"},
                       {{"standings", STANDINGS_TABLE},
                        {"leaders", {{"GRID_TITLE_BEIGE_LEFT", "AL LEADERS"}, {"GRID_TITLE_BEIGE_LEFT", "NL LEADERS"},
                                     {"VERDANA_BLACK_BOLD_SMALL", "HOME RUNS"}}},
                        {"expanded", {{"GRID_TITLE_RIGHT", "Pyt"}, {"GRID_TITLE_RIGHT", "vs. LHP"}}},
                        {"bysub", {{"GRID_TITLE_LEFT", "American League"}, {"GRID_TITLE_RIGHT", "Last 10"}}},
                        {"wildcards", {{"GRID_TITLE_LEFT", "AL  Wild Card"}, {"GRID_ENTRY", "-"}}},
                        {"past", {{"GRID_TITLE_LEFT", "AL East Division"}, {"GRID_TITLE_RIGHT", "GB"}}},
                        {"spring", {{"GRID_TITLE_LEFT", "AL East Division"}}},
                        {"playoffs", {{"GRID_TITLE_LEFT", "Division Series"}, {"GRID_TITLE_LEFT", "World Series"},
                                      {"GRID_ENTRY_CYAN", "Bye"}, {"GRID_ENTRY_BUTTON_BLUE", "Boston Club"}}},
                        {"panel", {{"GRID_TITLE_BEIGE_LEFT", "AL LEADERS"}, {"GRID_TITLE_LEFT", "Latest News"},
                                   {"GRID_ENTRY_LEFT", "Boston wins its fifth in a row"},
                                   {"GRID_TITLE_LEFT", "AL East Division"}}},
                        {"panel_playoffs", {{"GRID_TITLE_LEFT", "Division Series"}, {"GRID_ENTRY_CYAN", "Bye"}}}},
                       {});
}

// The same child at 1024 x 768, where it reports three stages. The expanded stage is listed so
// that the two sides keep in step, but no texts are given for it.
TEST(StandingsScreenshot, TheSmallWindowShowsCompactColumnsWithTheLeaders)
{
    check_league_pages(STANDINGS_SHOT_TITLE, "StandingsScreenshot.ChildShowsTheStandings", 1024, 768,
                       {"standings", "leaders", "expanded"},
                       {{"standings", STANDINGS_TABLE}, {"leaders", {{"GRID_TITLE_BEIGE_LEFT", "AL LEADERS"}}}}, {});
}

}  // namespace
