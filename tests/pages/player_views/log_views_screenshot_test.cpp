// log_views_screenshot_test.cpp - under Xvfb, the real window at 1024 x 768
// shows the profiles opened from a running game of the engine league: the
// game logs of a batter, a starter and a closer; the batting splits, against
// a team and with the double split "Home", each menu open once; the pitching
// splits in each kind and the opponents' batting in both; "Batting vs.
// Pitchers" and both streak views. Each picture is checked by the texts its
// screen tree reports. Skipped where Xvfb or the X tools are missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/at_bat_lines.h"
#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/people/small_player_records.h"
#include "pages/live_game/content_panels.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/player_views.h"
#include "pages/player_views/install_player_views.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/main_window.h"
#include "support/engine_league.h"
#include "support/live_game_area.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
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

// Runs in two processes that talk through a report file. The parent test starts the child test
// under the X server and passes it the file's path in an environment variable. The child fills the
// league with made-up games, opens one profile after another, and for each stage writes its screen
// tree and then the stage name, waiting for a "seen" line before it moves on. The parent takes the
// pictures, and after the child has ended compares the reported texts and skins with a table of
// expected ones.
constexpr int LOG_SHOTS_WIDTH = 1024, LOG_SHOTS_HEIGHT = 768;
constexpr int32_t LOG_SHOTS_SEASON = 2026;   // the engine league's season
const char *const LOG_SHOTS_TITLE = "KVRN 13 game log views test";
// The position in this list is the stage number used in the table of expected texts, and run()
// shows the stages in this same order. A new stage must be added in both places, and later numbers
// shift.
const char *const LOG_STAGES[] = {"batting_log",     "starter_log",      "closer_log",        "splits",
                                  "splits_team",     "splits_home",      "splits_view_menu",  "splits_team_menu",
                                  "pitching_basic",  "pitching_opponents", "pitching_expanded", "pitching_expanded_2",
                                  "opponents_basic", "opponents_expanded", "vs_pitchers",     "batting_streaks",
                                  "pitching_streaks"};
constexpr int LOG_STAGE_COUNT = static_cast<int>(std::size(LOG_STAGES));

// Set by the child test before run(); every report line goes to this file.
std::string log_shots_report_path;

void log_shots_report(const std::string &line)
{
    // Opened and closed for each line, so the text has left this process when the call returns and
    // the parent can read it while the child is still running.
    std::ofstream(log_shots_report_path, std::ios::app) << line << "\n";
}

// The child's side of the test: prepare() writes the league's data, run() walks through the stages
// and show() handles one of them.
class LogViewsWindow : public EngineLeagueFixture {
protected:
    // Four teams, as the batter's opponents come from teams 3 and 4 besides AWAY_TEAM.
    LogViewsWindow() : EngineLeagueFixture(4) {}
    void run();
    void prepare();
    void show(int32_t view, int32_t player, const char *stage, int open_menu = -1);
    SCHEDULED_GAME &game_on(int day, int32_t home, int32_t away, int runs_home, int runs_away);
    BASIC_PITCHING_STATS &pitched(PLAYER &pitcher, const SCHEDULED_GAME &game);
    void batted(PLAYER &batter, const SCHEDULED_GAME &game, int ab, int h, int hr);
    void faced(PLAYER &batter, PLAYER &pitcher, const SCHEDULED_GAME &game, uint8_t result);
    void named(PLAYER &player, const char *first, const char *last);
    void streak(PLAYER &player, uint8_t kind, uint8_t length, bool ended, int start_day);

    PAGE_MANAGER *manager = nullptr;
    // Set by prepare(); the players belong to the database.
    PLAYER *batter = nullptr, *starter = nullptr, *closer = nullptr;
};

SCHEDULED_GAME &LogViewsWindow::game_on(int day, int32_t home, int32_t away, int runs_home, int runs_away)
{
    // All games are in May, so day is the day of that month and must be different for each game to
    // keep the log's dates apart.
    SCHEDULED_GAME &made = add_game(GT_REGULAR, 5, day);
    made.home_team = home;
    made.away_team = away;
    made.runs1 = static_cast<uint8_t>(runs_home);
    made.runs0 = static_cast<uint8_t>(runs_away);
    made.played = 1;
    return made;
}

BASIC_PITCHING_STATS &LogViewsWindow::pitched(PLAYER &pitcher, const SCHEDULED_GAME &game)
{
    auto line = std::make_unique<BASIC_PITCHING_STATS>();
    line->game_id = game.game_id;
    line->year = SEASON;
    line->team_id = pitcher.team_id;
    line->league_id = LEAGUE_ID;
    line->level_id = 1;
    line->g = 1;
    // Taken before the move empties line; the caller adds innings, runs and decision through it.
    BASIC_PITCHING_STATS &kept = *line;
    pitcher.game_pitching_lines.add(std::move(line));
    return kept;
}

void LogViewsWindow::batted(PLAYER &by, const SCHEDULED_GAME &game, int ab, int h, int hr)
{
    auto line = std::make_unique<BASIC_BATTING_STATS>();
    line->game_id = game.game_id;
    line->year = SEASON;
    line->team_id = by.team_id;
    line->league_id = LEAGUE_ID;
    line->level_id = 1;
    line->g = 1;
    line->ab = static_cast<int16_t>(ab);
    // The extra plate appearance is the one walk set below, so PA = AB + BB holds.
    line->pa = static_cast<int16_t>(ab + 1);
    line->h = static_cast<int16_t>(h);
    line->hr = static_cast<uint8_t>(hr);
    line->bb = 1;
    line->r = static_cast<int16_t>(hr);
    // Integer halves: 2 hits with 1 home run give 1 + 1 = 2 runs batted in.
    line->rbi = static_cast<int16_t>(hr + h / 2);
    by.game_batting_lines.add(std::move(line));
}

void LogViewsWindow::faced(PLAYER &by, PLAYER &pitcher, const SCHEDULED_GAME &game, uint8_t result)
{
    auto line = std::make_unique<SHORT_BATTING_STATS>();
    line->game_id = game.game_id;
    line->opponent_player_id = pitcher.player_id;
    line->team_id = static_cast<uint16_t>(by.team_id);
    line->result = result;
    // The situation is derived from the number of at-bats the player already has, so the split
    // rows get varied data without random numbers. With 10 lines present, the next gets inning 2,
    // 1 out, 2 balls, 1 strike and base1 0. The remainders keep innings in 1 to 9, outs and
    // strikes in 0 to 2 and balls in 0 to 3.
    line->inning = static_cast<uint8_t>(1 + by.at_bat_lines.count() % 9);
    line->outs = static_cast<uint8_t>(by.at_bat_lines.count() % 3);
    line->spot = 3;
    line->balls = static_cast<uint8_t>(by.at_bat_lines.count() % 4);
    line->strikes = static_cast<uint8_t>(by.at_bat_lines.count() % 3);
    line->base1 = static_cast<uint8_t>(by.at_bat_lines.count() % 2);
    by.at_bat_lines.add(std::move(line));
}

void LogViewsWindow::named(PLAYER &player, const char *first, const char *last)
{
    // The names are set through the database, which both calls take along.
    player.set_first_name(&database, first);
    player.set_last_name(&database, last);
}

void LogViewsWindow::streak(PLAYER &player, uint8_t kind, uint8_t length, bool ended, int start_day)
{
    auto made = std::make_unique<PLAYER_STREAK>();
    made->league_id = LEAGUE_ID;
    made->streak_id = kind;
    made->value = length;
    made->has_ended = ended ? 1 : 0;
    // A streak starts in April and, if it has ended, ends on the same day of May; start_day can
    // thus be at most 30.
    made->started.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(SEASON), CALENDAR_DAY(start_day));
    // An active streak keeps its ended date untouched.
    if (ended)
        made->ended.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(SEASON), CALENDAR_DAY(start_day));
    player.streaks.add(std::move(made));
}

void LogViewsWindow::prepare()
{
    world().use_scouts = 0;
    // The three subjects are on the same team, so one schedule of 16 games feeds all their views.
    batter = database.get_player(team(HOME_TEAM).roster[14]);
    named(*batter, "Tomas", "Quill");
    starter = database.get_player(team(HOME_TEAM).roster[0]);
    named(*starter, "Ansel", "Vorhees");
    closer = database.get_player(team(HOME_TEAM).roster[12]);
    named(*closer, "Rollo", "Kane");
    // The order matches the others array in the loop below: the entry picked by day % 3 is a
    // pitcher of the team picked by day % 3.
    PLAYER *opponents[] = {database.get_player(team(AWAY_TEAM).roster[1]),
                           database.get_player(team(3).roster[2]), database.get_player(team(4).roster[3])};
    named(*opponents[0], "Otto", "Brand");
    named(*opponents[1], "Axel", "Brand");
    named(*opponents[2], "Milo", "Hart");
    opponents[2]->throws = 2;
    PLAYER *gone = database.get_player(team(3).roster[4]);
    named(*gone, "Ezra", "Vale");
    // Retired but still with his team id, in contrast to the released pitcher, whose team id
    // becomes 0; the two lead to different cells in the "Current Team" column.
    gone->retired = 1;
    PLAYER *released = database.get_player(team(4).roster[5]);
    named(*released, "Finn", "Young");
    released->team_id = 0;
    // One letter for each of the starter's eight starts, read as day - 1.
    const char *const decisions = "WWLWLWLW";   // the last start: W (5-3)
    for (int day = 1; day <= 16; ++day) {
        const int32_t others[] = {AWAY_TEAM, 3, 4};
        // Day 1 is at team 3, day 2 at home to team 4, day 3 at AWAY_TEAM, and so on: the opponent
        // changes daily and the venue every other day.
        const int32_t other = others[day % 3];
        const bool at_home = day % 2 == 0;
        // Either score is a win for HOME_TEAM, 5-3 at home or 4-2 on the road. From day 9 on it
        // stays as set here; the "Win, 4-2" looked for in the batter's log comes from those road
        // games.
        SCHEDULED_GAME &game = at_home ? game_on(day, HOME_TEAM, other, 5, 3) : game_on(day, other, HOME_TEAM, 2, 4);
        batted(*batter, game, 4, day % 3, day % 5 == 0 ? 1 : 0);
        PLAYER &against = *opponents[day % 3];
        // Four at-bats to go with the 4 in the batting line; on every fourth day the last one has
        // another result.
        for (uint8_t result : {uint8_t(6), uint8_t(3), uint8_t(1), uint8_t(day % 4 == 0 ? 9 : 2)})
            faced(*batter, against, game, result);
        // Slots 14 to 21 in turn. These at-bats against the starter are recorded on all 16 days,
        // also after his last pitching line, and supply the opponents' batting.
        PLAYER *visitor = database.get_player(team(other).roster[14 + day % 8]);
        for (uint8_t result : {uint8_t(3), uint8_t(7), uint8_t(1)})
            faced(*visitor, *starter, game, result);
        // Eight starts, as many as the decisions string has letters.
        if (day <= 8) {
            // A reference to the field of the side he pitches for, so the next line writes the
            // right one of the two.
            int32_t &starter_id = at_home ? game.starter1 : game.starter0;
            starter_id = starter->player_id;
            BASIC_PITCHING_STATS &start = pitched(*starter, game);
            start.gs = 1;
            // Whole innings and extra outs are kept apart: day 8 gives 5 + 2 = 7 and 2 outs, that
            // is 7 2/3 innings.
            start.ip = static_cast<int16_t>(5 + day % 3);
            start.ipf = static_cast<uint8_t>(day % 3);
            start.ha = static_cast<int16_t>(4 + day % 4);
            start.r = static_cast<int16_t>(2 + day % 2);
            // Always one less than the runs, so each start has one unearned run.
            start.er = static_cast<int16_t>(1 + day % 2);
            start.bb = 2;
            start.k = static_cast<int16_t>(5 + day % 4);
            start.bf = 25;
            start.pi = 95;
            // The score agrees with his decision.
            const bool won = decisions[day - 1] == 'W';
            (at_home ? game.runs1 : game.runs0) = static_cast<uint8_t>(won ? 5 : 2);
            (at_home ? game.runs0 : game.runs1) = static_cast<uint8_t>(won ? 3 : 4);
            // The decision is stored twice, as a count on the line and as the player's id on the
            // game; the log takes its letter from the game and its numbers from the running
            // counts.
            if (won) {
                start.w = 1;
                game.winning_pitcher = starter->player_id;
            } else {
                start.l = 1;
                game.losing_pitcher = starter->player_id;
            }
        }
        // Relief on days 3 to 16 is 14 games: 12 saves, the blown one on day 9 and the last
        // without a decision. That is where "SV (12)" and "BS (1)" come from.
        if (day >= 3) {
            BASIC_PITCHING_STATS &relief = pitched(*closer, game);
            relief.ip = 1;
            relief.k = 1;
            relief.bf = 4;
            relief.pi = 15;
            if (day == 9) {
                relief.bs = 1;
                relief.r = relief.er = 1;
            } else if (day < 16) {
                relief.s = 1;
                game.save_pitcher = closer->player_id;
            } else {
                // Two outs and no full inning, the "0.2" expected in the closer's log.
                relief.ipf = 2;
                relief.ip = 0;
            }
        }
    }
    for (PLAYER *pitcher : {opponents[0], opponents[1], opponents[2], gone, released}) {
        auto line = std::make_unique<INDIVIDUAL_BATTING_STATS>();
        line->opponent_id = pitcher->player_id;
        // The retired pitcher's line has no at-bats, which covers averages with nothing to divide
        // by. For the others the id spreads them over 3 to 11: id 14 gives 3 + 5 = 8 at-bats, 8 /
        // 3 = 2 hits and 1 home run.
        line->ab = static_cast<uint8_t>(pitcher == gone ? 0 : 3 + pitcher->player_id % 9);
        line->h = static_cast<uint8_t>(line->ab / 3);
        line->hr = static_cast<uint8_t>(line->h / 2);
        batter->batter_vs_pitcher_lines.add(std::move(line));
    }
    // Batter and closer both get active and ended streaks, so both headings have rows, and each
    // has an active one of length 1. The lengths 12, 7 and 3 are looked up later with their units.
    streak(*batter, 0, 12, false, 9);
    streak(*batter, 1, 1, false, 30);
    streak(*batter, 0, 17, true, 2);
    streak(*batter, 3, 4, true, 12);
    streak(*closer, 4, 7, false, 20);
    streak(*closer, 5, 3, true, 5);
    streak(*closer, 7, 1, false, 28);
}

// The page of the view and player over the running game, reported under
// the stage's name with the menu of that slot open, then the parent's look
// awaited.
void LogViewsWindow::show(int32_t view, int32_t player, const char *stage, int open_menu)
{
    GAME_PAGE *page = current_game_page(manager);
    // The running game stays; the page is rebuilt for another view and player, so the stages share
    // one game.
    page->rebuild_with_view(view, player);
    manager->install_area_pages(AREA_LIVE_GAME);
    for (int i = 0; i < 10; ++i) {
        manager->frame();
        pump_messages();
    }
    // Fetched again, as the pointer from before the rebuild need not be the page now on screen.
    page = current_game_page(manager);
    // A slot without a menu is skipped and the stage is then reported without a popup.
    if (open_menu >= 0 && page->view_menus[open_menu]) {
        WM_MENU *menu = page->view_menus[open_menu];
        // Opened through the menu's own callback, so no mouse has to be placed and no hover state
        // gets into the picture.
        WM_MENU::open_callback(menu, reinterpret_cast<intptr_t>(menu), 0);
        for (int i = 0; i < 60; ++i) {   // the popup's opening animation runs out
            manager->frame();
            pump_messages();
        }
    }
    const std::string name = stage;
    log_shots_report(screen_tree_lines(name, manager->areas[AREA_LIVE_GAME].root.get()));
    if (open_menu >= 0 && page->view_menus[open_menu])   // the popup is a dialog of its own
        log_shots_report(screen_tree_lines(name, page->view_menus[open_menu]->get_popup()));
    // The bare name comes after the tree lines, so whoever reacts to it finds the stage's texts
    // complete.
    log_shots_report(name);
    // Frames and messages keep running during the wait, so the window goes on being drawn while
    // its picture is taken.
    wait_for_parent_line(log_shots_report_path, name + " seen", [&] {
        manager->frame();
        pump_messages();
    });
    // An open popup would otherwise cover the next stage.
    if (open_menu >= 0 && page->view_menus[open_menu] && page->view_menus[open_menu]->is_popup_open())
        page->view_menus[open_menu]->close_popup(true);
}

void LogViewsWindow::run()
{
    // The manager lives as long as this call, so pages and pointers to it must not be used after
    // run() returns.
    PAGE_MANAGER pages;
    manager = &pages;
    install_player_views();
    // The data comes before the game and the first page, so both are built from the finished
    // league.
    prepare();
    OWNED_GAME running(create_interactive_game(game));
    ASSERT_NE(running, nullptr);
    start_game(running.get());
    auto *page = new GAME_PAGE(manager, GAME_VIEW_BROADCAST, 0);
    // The page takes over the game; running is empty from here on.
    page->game = std::move(running);
    show_in_live_game_area(*manager, page);
    for (int i = 0; i < 5; ++i) {
        manager->frame();
        pump_messages();
    }
    // A reference to the shared settings: a change takes effect with the next show(), which
    // rebuilds the page.
    PLAYER_VIEW_SETTINGS &settings = player_view_settings();
    show(7, batter->player_id, "batting_log");
    show(13, starter->player_id, "starter_log");
    show(13, closer->player_id, "closer_log");
    // The last argument is a menu slot: 1 lists the levels, 2 the teams, 3 the double splits and 0
    // the kinds of statistics.
    show(6, batter->player_id, "splits", 1);
    settings.versus_team = AWAY_TEAM;
    show(6, batter->player_id, "splits_team", 2);
    // Each filter goes back to neutral, 0 for the team and 1 for the double split, before the next
    // stage; otherwise filters would add up and the expected titles would not match.
    settings.versus_team = 0;
    settings.double_split = 25;
    show(6, batter->player_id, "splits_home", 3);
    settings.double_split = 1;
    show(6, batter->player_id, "splits_view_menu", 0);
    show(11, starter->player_id, "splits_team_menu", 2);
    const char *const pitching_kinds[] = {"pitching_basic", "pitching_opponents", "pitching_expanded",
                                          "pitching_expanded_2"};
    // The kind is also the index of its stage name, so both orders have to agree. The loop leaves
    // 3 in the setting, hence the reset after it.
    for (int kind = 0; kind < 4; ++kind) {
        settings.stats_view = kind;
        show(11, starter->player_id, pitching_kinds[kind]);
    }
    settings.stats_view = 0;
    show(12, starter->player_id, "opponents_basic");
    // The opponents' view reads the same setting as the pitching splits, here with 0 for basic and
    // 1 for expanded.
    settings.stats_view = 1;
    show(12, starter->player_id, "opponents_expanded");
    settings.stats_view = 0;
    show(8, batter->player_id, "vs_pitchers");
    show(9, batter->player_id, "batting_streaks");
    show(14, closer->player_id, "pitching_streaks");
    log_shots_report("end");
    // The links are emptied, not restored, at the end of the child's work.
    set_game_page_player_views(GAME_PAGE_PLAYER_VIEWS());
    set_game_page_content_panels(GAME_PAGE_CONTENT_PANELS());
}

}   // namespace

TEST_F(LogViewsWindow, ChildRunsTheLogViews)
{
    const char *path = std::getenv("KVRN_LOG_VIEWS_TEST_REPORT");
    // In an ordinary run of all tests the variable is not set and this half skips itself.
    if (!path)
        GTEST_SKIP() << "run by LogViewsScreenshot.AsTheUserSeesThem under Xvfb";
    // Must be set before run(), whose first report line would otherwise have no file to go to.
    log_shots_report_path = path;
    ASSERT_TRUE(open_skinned_window(home, LOG_SHOTS_TITLE, LOG_SHOTS_WIDTH, LOG_SHOTS_HEIGHT));
    message_wait_ms = 10;
    run();
    free_current_skin();
}

TEST(LogViewsScreenshot, AsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    // A missing display or tool is a skip and not a failure, so the suite can run on machines
    // without X.
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    SCREENSHOT_REPORT report("/tmp/kvrn_log_views_test_XXXXXX");
    ASSERT_TRUE(report.made());
    // The environment variable is the one the child test looks for, and its value is the file this
    // report reads.
    report.watch(start_window_child(server.name(), "LogViewsWindow.ChildRunsTheLogViews",
                                    {{"KVRN_LOG_VIEWS_TEST_REPORT", report.path()}}));
    const SCREENSHOT_REPORT::STAGE_SHOTS taken = report.shoot_stages(server, LOG_SHOTS_TITLE, LOG_STAGES);
    // The child is ended before the first assertion that could leave the test, and before the
    // lines are read, so the report is complete.
    const int status = report.end_child();
    const std::string lines = report.lines();
    ASSERT_TRUE(taken.ready) << lines;
    // Ties one stage's picture, with the window's place in it, to the report lines of that stage's
    // name.
    auto check = [&](int stage) {
        return SCREENSHOT_CHECK(taken.shots[static_cast<size_t>(stage)], server.width(), taken.left, taken.top,
                                LOG_SHOTS_WIDTH, LOG_SHOTS_HEIGHT, lines, LOG_STAGES[stage]);
    };
    // All pictures are saved before the texts are checked, so they are there to look at when a
    // check fails.
    for (int stage = 0; stage < LOG_STAGE_COUNT; ++stage)
        EXPECT_FALSE(check(stage).save(LOG_STAGES[stage]).empty()) << LOG_STAGES[stage];

    // A text is looked for together with the skin it is drawn in; the popup entries of stages 6
    // and 7 give an empty skin name.
    struct SHOWS {
        int stage;
        const char *skin_name;
        std::string text;
    };
    // Same year as the dates of the games, for the tab's title "2026 Game Log".
    const std::string season = std::to_string(LOG_SHOTS_SEASON);
    const SHOWS expected[] = {
        {0, "PANEL_FRAME_TAB_SELECTED", season + " Game Log"},
        {0, "GRID_TITLE_BEIGE", "Date"},
        {0, "GRID_TITLE_BEIGE_SMALL_RIGHT", "OPS"},
        {0, "GRID_ENTRY_SMALL", "5/1/2026"},
        {0, "GRID_ENTRY_BUTTON", "@AWY"},
        {0, "GRID_ENTRY_BUTTON", "Win, 4-2"},
        {1, "GRID_TITLE_BEIGE_SMALL_RIGHT", "GSC"},
        {1, "GRID_ENTRY_SMALL_RIGHT", "W (5-3)"},
        {2, "GRID_ENTRY_SMALL_RIGHT", "SV (12)"},
        {2, "GRID_ENTRY_SMALL_RIGHT", "BS (1)"},
        {2, "GRID_ENTRY_SMALL_RIGHT", "0.2"},
        {3, "GRID_TITLE_BEIGE", "Selected View : Batting at All Levels"},
        {3, "PANEL_MENU_ITEM", "Triple-A Level"},
        {3, "GRID_TITLE_BEIGE_SMALL_RIGHT", "AVG"},
        {3, "GRID_ENTRY_SMALL", "Versus Right"},
        {3, "GRID_ENTRY_SMALL", "Versus Left"},
        {4, "GRID_TITLE_BEIGE", "Selected View : Batting against AWY"},
        {5, "GRID_TITLE_BEIGE", "Selected View : Batting at All Levels - Double Split: Home"},
        {5, "PANEL_MENU_ITEM", "Bases Loaded"},
        {6, "", "Expanded Batting Stats"},
        {7, "", "All Teams Combined"},
        {8, "GRID_TITLE_BEIGE", "Selected View : Pitching at All Levels"},
        {8, "GRID_TITLE_BEIGE_SMALL_RIGHT", "ERA+"},
        {9, "GRID_TITLE_BEIGE_SMALL_RIGHT", "OBP"},
        {10, "GRID_TITLE_BEIGE_SMALL_RIGHT", "QSP"},
        {11, "GRID_TITLE_BEIGE_SMALL_RIGHT", "FIP"},
        {12, "GRID_TITLE_BEIGE", "Selected View : Batting at All Levels"},
        {12, "GRID_TITLE_BEIGE_SMALL_RIGHT", "OPS+"},
        {13, "GRID_TITLE_BEIGE_SMALL_RIGHT", "wOBA"},
        {14, "GRID_TITLE_BEIGE_LEFT", "Current Team"},
        {14, "GRID_ENTRY_BUTTON", "Axel Brand"},
        {14, "GRID_ENTRY_BUTTON", "Retired"},   // his team id stays: a link
        {14, "GRID_ENTRY_LEFT", "Free Agent"},
        {15, "GRID_TITLE_BEIGE", "ACTIVE STREAKS"},
        {15, "GRID_ENTRY_LEFT", "12 Games"},
        {15, "GRID_TITLE_BEIGE", "ENDED STREAKS"},
        {16, "GRID_ENTRY_LEFT", "7 Opportunities"},
        {16, "GRID_ENTRY_LEFT", "3 Decisions"},
    };
    // EXPECT lets the loop go on, so one run lists all missing texts with their stages.
    for (const SHOWS &s : expected)
        EXPECT_TRUE(check(s.stage).shows(s.skin_name, s.text)) << LOG_STAGES[s.stage] << ": " << s.text;
    // WEXITSTATUS has a meaning only after a normal exit, so WIFEXITED is tested first; a child
    // ended by a signal fails here, as does one whose own assertions failed.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines;
}
