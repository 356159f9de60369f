// league_stats_screenshot_test.cpp - under Xvfb, the real window at 1280 x
// 1024 and 1024 x 768 shows the league statistics page of the fixture league
// mid-season: the batting leaders (also of a league with one sub-league and
// projected), the pitching leaders on relievers, on every pitcher and
// projected, the fielding leaders on all positions, catchers and pitchers,
// the sortable statistics and a historical league's tab row. Skipped where
// Xvfb or the X tools are missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "support/league_shot_world.h"
#include "app/stats_choices.h"
#include "model/leagues/league.h"
#include "model/people/fielding_lines.h"
#include "model/teams/team.h"
#include "pages/league_stats/league_stats_page.h"
#include "platform/ptr_array.h"
#include "platform/main_window.h"
#include "support/roster_player.h"
#include "support/screen_tree_report.h"
#include "support/skinned_window.h"
#include "support/test_home.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/page_manager.h"

namespace {

// Passed to open_skinned_window by the child and to check_league_pages by both parent tests, so
// all of them have to use this one string.
const char *const STATS_SHOT_TITLE = "KVRN 13 league stats page test";

// Empty until the child copies the report path from the environment; stats_shot_line must not be
// called before that.
std::string stats_shot_path;

// Reopens the file in append mode for each line. The temporary stream closes at the end of the
// statement, so the text has left this process's buffer before the child starts to wait for an
// answer.
void stats_shot_line(const std::string &line)
{
    std::ofstream(stats_shot_path, std::ios::app) << line << "\n";
}

// A fielding line of this season at the player's listed position for every
// player of the fixture, so the fielding boxes fill.
void add_stats_fielding(LEAGUE_SHOT_WORLD &world)
{
    // Goes over the players present at the time of the call; in the test that is before the farm
    // hitters are added. The index drives the numbers below, so each run gives the same leaders.
    for (size_t n = 0; n < world.players.size(); ++n) {
        PLAYER &player = *world.players[n];
        const int k = static_cast<int>(n);
        auto line = season_line<BASIC_FIELDING_STATS>(player.team_id, 3, 2031);
        // Every third hitter catches.
        const auto position = static_cast<int16_t>(player.position != 1 && n % 3 == 0 ? 2 : player.position);
        // The override to 2 applies to non-pitchers only, so position == 1 and player.position ==
        // 1 pick the same players in the lines below.
        line->position = position;
        line->g = static_cast<int16_t>(position == 1 ? 6 : 28 + k % 3);
        // Pitchers get 34 + k and the others stay within 240 to 259: for k = 5, 35 % 20 = 15 gives
        // 255.
        line->ip = static_cast<int16_t>(player.position == 1 ? 34 + k : 240 + (k * 7) % 20);
        line->ipf = static_cast<int16_t>(k % 3);
        line->po = static_cast<int16_t>(player.position == 1 ? 3 + k % 4 : 40 + (k * 11) % 50);
        line->a = static_cast<int16_t>(player.position == 1 ? 5 + k % 3 : 20 + (k * 7) % 40);
        line->e = static_cast<int16_t>(k % 5);
        // Has to follow po, a and e, which it adds up. For a non-pitcher with k = 7 they are 67,
        // 29 and 2, so tc is 98.
        line->tc = static_cast<int16_t>(line->po + line->a + line->e);
        line->dp = static_cast<int16_t>((k * 3) % 12);
        // Only catchers get these three values. rto runs from 5 to 10 and sba from 20 to 26, so
        // rto cannot exceed sba.
        if (position == 2) {
            line->sba = static_cast<int16_t>(20 + k % 7);
            line->rto = static_cast<int16_t>(5 + k % 6);
            line->pb = static_cast<int16_t>(k % 4);
        }
        player.fielding_lines.add(std::move(line));
    }
}

// Two hitters on each farm club, so the one-sub-league league lists some.
void add_stats_farm_hitters(LEAGUE_SHOT_WORLD &world)
{
    // The year has to agree with the 2031 given to the farm hitters' batting lines below.
    world.minor->season_year = 2031;
    world.minor->league_state = LEAGUE_STATE_REGULAR_SEASON;
    PTRARRAY clubs;
    world.minor->get_teams(&clubs, true);
    static const char *const FARM_NAMES[] = {"Quade", "Rios", "Soto", "Trent", "Underhill", "Vega", "Ward", "York"};
    for (int32_t c = 0; c < clubs.count(); ++c) {
        TEAM *club = clubs.get_as<TEAM>(c);
        // Equal to the hitters' own g. With pa starting at 115 that is more than 3.8 for each team
        // game, for a stage that lists Qualified Players.
        club->g = 30;
        for (int k = 0; k < 2; ++k) {
            // Numbers the hitters across the clubs: club 0 has 0 and 1, club 1 has 2 and 3. The
            // eight names therefore repeat from the fifth club on.
            const int n = 2 * c + k;
            // 3 + n % 6 gives positions 3 to 8, so none of these players is a pitcher (1) or a
            // catcher (2).
            PLAYER *player = world.add_player(club, "Al", FARM_NAMES[n % 8], static_cast<uint8_t>(3 + n % 6), 0);
            auto line = season_line<BASIC_BATTING_STATS>(club->team_id, 4, 2031);
            line->g = 30;
            line->pa = static_cast<int16_t>(115 + n);
            // Stays 11 below pa, and bb below is at most 11, so ab and bb together never exceed
            // pa.
            line->ab = static_cast<int16_t>(104 + n);
            // At least 26, while d is at most 6 and hr at most 7, so the hits cover the extra-base
            // hits.
            line->h = static_cast<int16_t>(26 + (n * 5) % 13);
            line->d = static_cast<uint8_t>(3 + n % 4);
            line->hr = static_cast<uint8_t>(1 + (n * 3) % 7);
            line->rbi = static_cast<int16_t>(9 + (n * 7) % 15);
            line->r = static_cast<int16_t>(11 + (n * 5) % 12);
            line->bb = static_cast<int16_t>(7 + n % 5);
            player->batting_lines.add(std::move(line));
        }
    }
}

// The half that opens the window. The parent tests name it to check_league_pages, and the two
// sides keep in step through lines in the report file.
TEST(LeagueStatsScreenshot, ChildShowsTheStatsPage)
{
    const char *path = std::getenv("KVRN_LEAGUE_PAGE_TEST_REPORT");
    const char *size = std::getenv("KVRN_LEAGUE_PAGE_TEST_SIZE");
    // Both variables are needed. An ordinary run of the whole suite sets neither and skips here,
    // before any window is opened.
    if (!path || !size)
        GTEST_SKIP() << "run by LeagueStatsScreenshot.PagesAsTheUserSeesThem under Xvfb";
    stats_shot_path = path;
    TEST_HOME home;
    const int width = std::atoi(size);
    // Only the width is handed over; the height follows from it, 1024 for 1280 and 768 for any
    // other value.
    ASSERT_TRUE(open_skinned_window(home, STATS_SHOT_TITLE, width, width == 1280 ? 1024 : 768));
    message_wait_ms = 10;
    {
        // Declared before the page manager, so the manager and its pages are destroyed first,
        // while the leagues and players still exist.
        LEAGUE_SHOT_WORLD world;
        world.add_home_tab_content();
        add_stats_fielding(world);
        add_stats_farm_hitters(world);
        world.top->league_state = LEAGUE_STATE_REGULAR_SEASON;
        reset_stats_choices();
        PAGE_MANAGER manager;
        // Each step draws one frame and then handles the waiting window messages.
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        // The order matters: the tree lines are written before the bare stage name, so a reader
        // that finds the name finds the tree too. Frames go on running during the wait for "<name>
        // seen", which keeps the window alive while it is looked at.
        auto report = [&](const std::string &name) {
            stats_shot_line(screen_tree_lines(name, manager.areas[AREA_CONTENT].root.get()));
            stats_shot_line(name);
            wait_for_parent_line(stats_shot_path, (name + " seen").c_str(), [&] { frames(1); });
        };
        // What group means depends on the tab: 0 shows as Qualified Players on batting, 1 as
        // Qualified Relievers and 3 as All Pitchers on pitching. For position, 0 is Combined, 1 is
        // P and 2 is C. League 4 is the farm league, matching the 4 in its hitters' lines.
        const struct {
            const char *stage;
            int32_t tab;
            int32_t league;
            int32_t group;
            int32_t position;
            bool historical;
        } stages[] = {{"batting", LEAGUE_STATS_TAB_BATTING, 3, 0, 0, false},
                      {"one_sub_league", LEAGUE_STATS_TAB_BATTING, 4, 0, 0, false},
                      {"projected_batting", LEAGUE_STATS_TAB_PROJECTED_BATTING, 3, 2, 0, false},
                      {"relievers", LEAGUE_STATS_TAB_PITCHING, 3, 1, 0, false},
                      {"all_pitchers", LEAGUE_STATS_TAB_PITCHING, 3, 3, 0, false},
                      {"projected_pitching", LEAGUE_STATS_TAB_PROJECTED_PITCHING, 3, 3, 0, false},
                      {"fielding", LEAGUE_STATS_TAB_FIELDING, 3, 0, 0, false},
                      {"fielding_c", LEAGUE_STATS_TAB_FIELDING, 3, 0, 2, false},
                      {"fielding_p", LEAGUE_STATS_TAB_FIELDING, 3, 0, 1, false},
                      {"sortable", LEAGUE_STATS_TAB_SORTABLE, 3, 0, 0, false},
                      {"historical", LEAGUE_STATS_TAB_TEAM_BATTING, 3, 0, 0, true}};
        bool first = true;
        for (const auto &stage : stages) {
            // The league and the choices are set before the page is constructed, and on every
            // pass, so no stage inherits a value from the one before.
            app_state.current_league_id = stage.league;
            // -1 is the choice that the menu shows as "League Scope: Combined".
            stats_choices.stats_league_scope_choice = -1;
            stats_choices.stats_players_choice = stage.group;
            stats_choices.stats_position_choice = stage.position;
            world.top->historical_league = stage.historical ? 1 : 0;
            // Nothing here deletes the page after it has been handed over; the code below asks the
            // manager for the page on show instead of using this pointer.
            auto *page = new LEAGUE_STATS_PAGE(&manager, stage.tab);
            page->install_content_page(1);
            if (!first)
                manager.install_area_pages(AREA_CONTENT);
            first = false;
            frames(10);
            // Reads the page that is really in the content area. If another kind of page is there
            // the cast gives null, no count is written, and the parent does not find the line it
            // expects.
            if (auto *shown = dynamic_cast<LEAGUE_STATS_PAGE *>(area_page(&manager, AREA_CONTENT)))
                stats_shot_line(std::string(stage.stage) + " boxes filled " + std::to_string(shown->boxes_filled));
            report(stage.stage);
        }
    }
    // Written after the inner block has closed, so the pages and the world are already gone; the
    // skin is freed last because the pages were drawn with it.
    stats_shot_line("end");
    free_current_skin();
}

// The names must be spelled as in the child's table, since they are what the child reports and
// waits on.
const std::vector<const char *> STATS_SHOT_STAGES = {
    "batting",  "one_sub_league", "projected_batting", "relievers",  "all_pitchers", "projected_pitching",
    "fielding", "fielding_c",     "fielding_p",        "sortable",   "historical"};

TEST(LeagueStatsScreenshot, PagesAsTheUserSeesThem)
{
    // Each pair is a style and a text looked for in that stage's tree. The last list holds whole
    // report lines as the child composes them, such as "batting boxes filled 18"; the projected,
    // sortable and historical stages have no count there.
    check_league_pages(STATS_SHOT_TITLE, "LeagueStatsScreenshot.ChildShowsTheStatsPage", 1280, 1024, STATS_SHOT_STAGES,
                       {{"batting",
                         {{"PANEL_FRAME_TAB_SELECTED", "Batting Leaders"},
                          {"PANEL_BUTTON_MENU", "League Scope: Combined"},
                          {"PANEL_BUTTON_MENU", "Players: Qualified Players"},
                          {"PANEL_BUTTON_MENU", "Position: Combined"},
                          {"BOX_STATS_ALT_TITLE", "Batting Average"},
                          {"BOX_STATS_ALT_TITLE", "Total Bases"}}},
                        {"one_sub_league", {{"PANEL_BUTTON_MENU", "Players: Qualified Players"}}},
                        {"projected_batting", {{"PANEL_BUTTON_MENU", "Players: All Players"}}},
                        {"relievers",
                         {{"PANEL_BUTTON_MENU", "Players: Qualified Relievers"},
                          {"BOX_STATS_ALT_TITLE", "Games Pitched"}}},
                        {"all_pitchers",
                         {{"PANEL_BUTTON_MENU", "Players: All Pitchers"}, {"BOX_STATS_ALT_TITLE", "Games Started"},
                          {"BOX_STATS_ALT_TITLE", "Earned Run Average"}}},
                        {"projected_pitching", {{"BOX_STATS_ALT_TITLE", "Wins Above Replacement"}}},
                        {"fielding",
                         {{"PANEL_BUTTON_MENU", "Position: Combined"}, {"BOX_STATS_ALT_TITLE", "Passed Balls"}}},
                        {"fielding_c", {{"PANEL_BUTTON_MENU", "Position: C"}}},
                        {"fielding_p", {{"PANEL_BUTTON_MENU", "Position: P"}}},
                        {"sortable", {{"PANEL_FRAME_TAB_SELECTED", "Sortable Stats"}}},
                        {"historical", {{"PANEL_FRAME_TAB_SELECTED", "Team Statistics"}}}},
                       {"batting boxes filled 18", "relievers boxes filled 18", "all_pitchers boxes filled 18",
                        "fielding boxes filled 12", "fielding_c boxes filled 12", "fielding_p boxes filled 10",
                        "one_sub_league boxes filled 18"});
}

TEST(LeagueStatsScreenshot, TheSmallWindowShowsTheSameViews)
{
    // A stage with an empty list is still gone through, but no text is asked of it. The empty last
    // argument leaves out the box counts as well.
    check_league_pages(STATS_SHOT_TITLE, "LeagueStatsScreenshot.ChildShowsTheStatsPage", 1024, 768, STATS_SHOT_STAGES,
                       {{"batting", {{"BOX_STATS_ALT_TITLE", "Batting Average"}}},
                        {"one_sub_league", {}},
                        {"projected_batting", {}},
                        {"relievers", {{"BOX_STATS_ALT_TITLE", "Games Pitched"}}},
                        {"all_pitchers", {}},
                        {"projected_pitching", {}},
                        {"fielding", {{"BOX_STATS_ALT_TITLE", "Fielding Percentage"}}},
                        {"fielding_c", {}},
                        {"fielding_p", {}},
                        {"sortable", {}},
                        {"historical", {}}},
                       {});
}

}  // namespace
