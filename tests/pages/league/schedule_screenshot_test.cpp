// schedule_screenshot_test.cpp - under Xvfb, the real window at 1280 x 1024
// and 1024 x 768 shows the schedule page of the league in mid-season: the
// day's scores with the performances and both Auto-Play menus open, a day
// without games, the upcoming week, the live day, and the simulation page
// in the middle of a day. Skipped where Xvfb or the X tools are missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/game/sim_dialog.h"
#include "support/league_shot_world.h"
#include "model/people/player.h"
#include "model/world/game_engine_link.h"
#include "model/world/league_event.h"
#include "pages/league/league_schedule_page.h"
#include "pages/league/sim_page.h"
#include "platform/main_window.h"
#include "support/screen_tree_report.h"
#include "support/skinned_window.h"
#include "support/test_home.h"
#include "ui/game/panel_frame.h"
#include "ui/game/schedule_flags.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"

namespace {

// Runs the schedule and simulation pages in a child test that reports through a file, while two
// parent tests start it at different window sizes and check what it reported. The child builds a
// league world, brings up one stage after another, writes the screen tree and the stage name, and
// waits until the parent has answered that stage. The stage names, the texts expected in each and
// the single report lines are held in tables shared by both parents, so a change in the child's
// order or wording must be made there too.
const char *const SCHEDULE_SHOT_TITLE = "KVRN 13 schedule page test";
// Set by the child from its environment before the first line is reported.
std::string schedule_shot_report_path;

void schedule_shot_report(const std::string &line)
{
    // The stream is a temporary, closed at the end of the statement, so the line is in the file
    // before the child starts waiting for an answer to it.
    std::ofstream(schedule_shot_report_path, std::ios::app) << line << "\n";
}

void shot_sim_a_game(SCHEDULED_GAME *game)
{
    // Leaves runs and statistics alone; being played is all the simulation page needs here to move
    // on to the next game.
    game->played = 1;
}

bool shot_day_step(WORLD *world, bool)
{
    // Moves the date without playing games that are left, and returns true for a day that was
    // accepted.
    world->current_date.add_days(1);
    return true;
}

// Two of today's games are over, with a batter and two pitchers who shone.
void add_days_performers(LEAGUE_SHOT_WORLD &shots)
{
    WORLD &world = *shots.database.world;
    shots.top->abbr.set("ALP");
    // One row per performer; team is an index into shots.teams, not a team id. Rows with pitcher
    // set fill a pitching line, the other a batting line, which reads hits, ab and rbi.
    const struct {
        int32_t game_id, team;
        bool pitcher;
        int ip, hits, walks, strikeouts, ab, rbi;
    } lines[] = {{5, 8, true, 7, 2, 1, 9, 0, 0}, {6, 10, false, 0, 3, 1, 0, 4, 3}, {5, 9, true, 6, 0, 2, 6, 0, 0}};
    for (int32_t id : {5, 6}) {
        // Ids count from 1 and the list from 0, so game 5 is at index 4. This relies on the games
        // standing in id order.
        SCHEDULED_GAME *game = world.schedule.get(id - 1);
        game->played = 1;
        // A 2 to 6 result in both games gives the "6-2 win" and "6-2 loss" texts expected in the
        // scores stage, one for each side's pitcher.
        game->runs0 = 2;
        game->runs1 = 6;
    }
    for (const auto &line : lines) {
        auto made = std::make_unique<PLAYER>();
        made->position = line.pitcher ? 1 : 7;
        made->throws = 1;
        // The plain pointer is taken before the move, which leaves the unique_ptr empty. The names
        // are set afterwards through the database that now holds the player.
        PLAYER *player = made.get();
        shots.database.add_player(std::move(made));
        player->set_first_name(&shots.database, line.pitcher ? "Sam" : "Joe");
        // The surname follows the team index, so a text such as "Sam Okafor, Oak" can be traced to
        // the row with team 9.
        player->set_last_name(&shots.database, line.team == 8 ? "Rivera" : line.team == 9 ? "Okafor" : "Lindqvist");
        if (line.pitcher) {
            auto pitching = std::make_unique<BASIC_PITCHING_STATS>();
            pitching->game_id = line.game_id;
            pitching->league_id = 3;
            pitching->team_id = shots.teams[line.team]->team_id;
            pitching->g = 1;
            pitching->ip = static_cast<int16_t>(line.ip);
            pitching->ha = static_cast<int16_t>(line.hits);
            pitching->bb = static_cast<int16_t>(line.walks);
            pitching->k = static_cast<int16_t>(line.strikeouts);
            player->game_pitching_lines.add(std::move(pitching));
        } else {
            auto batting = std::make_unique<BASIC_BATTING_STATS>();
            batting->game_id = line.game_id;
            batting->league_id = 3;
            batting->team_id = shots.teams[line.team]->team_id;
            batting->g = 1;
            batting->ab = static_cast<int16_t>(line.ab);
            batting->h = static_cast<int16_t>(line.hits);
            batting->hr = 1;
            batting->rbi = static_cast<int16_t>(line.rbi);
            player->game_batting_lines.add(std::move(batting));
        }
    }
    CALENDAR_DATE day = world.current_date;
    // The same date is moved twice, so the steps add up: from May 10th the deadline falls on May
    // 14th and the All-Star Game 44 days out, on June 23rd.
    day.add_days(4);
    world.add_league_event(day, 7, 3, "Trade deadline");
    day.add_days(40);
    world.add_league_event(day, 12, 3, "All-Star Game");
}

// Two days before: two playoff finals of the semifinals, one decided in
// the 12th inning that wins its series 4 to 1, one that ties its series.
void add_playoff_day(LEAGUE_SHOT_WORLD &shots)
{
    WORLD &world = *shots.database.world;
    // Slot 1 goes with the round of 1 given to each series below; the playoffs stage expects this
    // name in its game titles.
    shots.top->round_names[1].set("Semifinal");
    // The results are games won in the series so far, and the two run lists hold one entry per
    // inning. Both lists of a row need the same length, because the loop below indexes them
    // together.
    const struct {
        int away, home;
        int result0, result1;
        std::vector<int> away_runs, home_runs;
    } games[] = {{2, 3, 4, 1, {0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, {0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
                 {4, 5, 2, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 3, 0, 0, 0, 0, 0, 0}}};
    for (const auto &made : games) {
        auto series = std::make_unique<PLAYOFF_FIXTURE>();
        series->team_id0 = shots.teams[made.away]->team_id;
        series->team_id1 = shots.teams[made.home]->team_id;
        series->best_of = 7;
        series->round = 1;
        series->result0 = static_cast<uint8_t>(made.result0);
        series->result1 = static_cast<uint8_t>(made.result1);
        shots.top->playoff_fixtures.add(std::move(series));
        // A count of 2 puts the game two days back, the day the child later shows with an offset
        // of -2. The runs start at 0 because the loop adds them up.
        SCHEDULED_GAME *game = add_league_day_game(world, 2, shots.teams[made.away]->team_id,
                                                   shots.teams[made.home]->team_id, 0, 0, true, 1905);
        game->game_type = GT_PLAYOFF;
        // The length of the away list sets the innings: 12 for the first game, 9 for the second.
        game->innings = static_cast<uint8_t>(made.away_runs.size());
        for (size_t i = 0; i < made.away_runs.size(); ++i) {
            game->inning_runs[0][i] = static_cast<uint8_t>(made.away_runs[i]);
            game->inning_runs[1][i] = static_cast<uint8_t>(made.home_runs[i]);
            // Keeping the total as the sum of the innings means line score and result can't
            // disagree: 3 to 2 in the first game, 0 to 3 in the second.
            game->runs0 = static_cast<uint8_t>(game->runs0 + made.away_runs[i]);
            game->runs1 = static_cast<uint8_t>(game->runs1 + made.home_runs[i]);
        }
        game->hits0 = 9;
        game->hits1 = 7;
    }
}

TEST(ScheduleScreenshot, ChildShowsTheSchedulePages)
{
    const char *path = std::getenv("KVRN_LEAGUE_PAGE_TEST_REPORT");
    const char *size = std::getenv("KVRN_LEAGUE_PAGE_TEST_SIZE");
    // In an ordinary test run these variables are not set, and the child skips itself instead of
    // opening a window.
    if (!path || !size)
        GTEST_SKIP() << "run by ScheduleScreenshot.PagesAsTheUserSeesThem under Xvfb";
    schedule_shot_report_path = path;
    TEST_HOME home;
    const int width = std::atoi(size);
    // Only the width is read from the environment; the height follows from it, 1024 for a width of
    // 1280 and 768 for any other.
    ASSERT_TRUE(open_skinned_window(home, SCHEDULE_SHOT_TITLE, width, width == 1280 ? 1024 : 768));
    message_wait_ms = 10;
    {
        // The block ends the pages and the world before the skin is freed below. Within it the
        // manager is declared after the world, so it is destroyed first.
        LEAGUE_SHOT_WORLD shots;
        add_days_performers(shots);
        add_playoff_day(shots);
        WORLD &world = *shots.database.world;
        const GAME_ENGINE_LINK saved_engine = game_engine_link;
        // Both hooks are set before the simulation starts and put back at the end of the block.
        game_engine_link.sim_a_game = shot_sim_a_game;
        set_auto_play_day_step(shot_day_step);
        PAGE_MANAGER manager;
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        bool is_first = true;
        // Builds a new page for each stage, so that flags such as hide_scores are read afresh.
        // Pointers to the page shown before must not be used after this call.
        const auto show = [&](int32_t tab, int selected_offset) {
            auto *page = new LEAGUE_SCHEDULE_PAGE(&manager, tab);
            page->selected_date.add_days(selected_offset);
            page->install_content_page(1);
            // The first page comes with the first frame, which shows the area.
            if (!is_first)
                manager.install_area_pages(AREA_CONTENT);
            is_first = false;
            frames(10);
            return dynamic_cast<LEAGUE_SCHEDULE_PAGE *>(area_page(&manager, AREA_CONTENT));
        };
        // The stage name is written after the trees, so a parent that finds it also finds the full
        // tree above it. While waiting, run_frames keeps the pages alive with frames; without it
        // only window messages are handled, and a simulation stands still.
        const auto report_stage = [&](const std::string &stage, bool run_frames) {
            schedule_shot_report(screen_tree_lines(stage, manager.areas[AREA_CONTENT].root.get()));
            for (WM_SCREEN_OBJECT *dialog : wm_toolkit.dialog_stack)
                schedule_shot_report(screen_tree_lines(stage, dialog));
            schedule_shot_report(stage);
            wait_for_parent_line(schedule_shot_report_path, (stage + " seen").c_str(), [&] {
                if (run_frames)
                    frames(1);
                else
                    pump_messages();
            });
        };
        app_state.current_league_id = 3;
        LEAGUE_SCHEDULE_PAGE *page = show(SCHEDULE_TAB_SCORES, 0);
        // The sizes are checked against "scores_left 1 right 4 boxes 3": five games today in two
        // columns, and three performances from the rows above.
        schedule_shot_report("scores_left " + std::to_string(page->left_games.size()) + " right "
                             + std::to_string(page->right_games.size()) + " boxes "
                             + std::to_string(page->performances.size()));
        report_stage("scores", true);
        for (WM_MENU *menu : {page->auto_play_menu, page->event_menu}) {
            // Opens the menu through its own callback, passing the menu's address as the
            // callback's object, instead of moving the mouse.
            WM_MENU::open_callback(menu, reinterpret_cast<intptr_t>(menu), 0);
            frames(10);
            schedule_shot_report(std::string("menu_open ") + (menu->is_popup_open() ? "1" : "0"));
            report_stage(menu == page->auto_play_menu ? "automenu" : "eventmenu", true);
            // Closed before the next turn, so that the second menu's stage does not also show the
            // first popup.
            menu->close_popup(true);
            frames(5);
        }
        hide_scores = true;
        show(SCHEDULE_TAB_SCORES, 0);
        report_stage("hidden", true);
        // Put back before the next page is built, or the later stages would hide their scores too.
        hide_scores = false;
        show(SCHEDULE_TAB_SCORES, 3);
        report_stage("nogames", true);
        show(SCHEDULE_TAB_SCORES, -2);
        report_stage("playoffs", true);
        show(SCHEDULE_TAB_UPCOMING, 0);
        report_stage("upcoming", true);
        world.real_time_running = 1;
        world.real_time_speed = 20;
        // Seconds since midnight: 19 * 3600 + 35 * 60 = 70500, which is 7:35 in the evening.
        world.real_time_clock = 19 * 3600 + 35 * 60;
        world.online_league = 1;
        shots.database.active_human_manager->set_rights_code(true);
        page = show(SCHEDULE_TAB_LIVE, 0);
        schedule_shot_report("live_clock " + std::string(page->clock_label ? "1" : "0"));
        report_stage("live", true);
        // The live clock and the online league belong to the live stage alone and are switched off
        // before the simulation starts.
        world.real_time_running = 0;
        world.online_league = 0;
        // The return code asks the caller to install the pages, which the next line does by hand
        // because no callback loop is there to do it.
        ASSERT_EQ(start_simulation(SIM_TARGET{SIM_TARGET_NEXT_WEEK, 0, world.current_date}), PMC_INSTALL_PAGES);
        manager.install_area_pages(AREA_CONTENT);
        auto *sim = dynamic_cast<SIM_PAGE *>(area_page(&manager, AREA_CONTENT));
        ASSERT_NE(sim, nullptr);
        // The scripted games take no time: one a frame, as slow games play.
        sim->frame_budget_ms = 0;
        // Two of the five games were marked played at the start, so three are left and two played
        // ones make the 66.7% expected in the title.
        frames(3);   // the day's list, then two games
        schedule_shot_report(std::string("sim_title ") + sim->frame->get_title());
        // No frames while the parent looks: another one would play the last game and move the day
        // on.
        report_stage("sim", false);
        // The day's last game in a frame's time: the day over, the panel
        // built for the next, the title naming the day just left.
        sim->frame_budget_ms = SIM_PAGE_FRAME_BUDGET_MS;
        frames(1);
        schedule_shot_report(std::string("simday_title ") + sim->frame->get_title());
        report_stage("simday", false);
        // Restores the engine link for whatever test runs next in this process.
        game_engine_link = saved_engine;
        set_auto_play_day_step(nullptr);
    }
    schedule_shot_report("end");
    free_current_skin();
}

// In the order in which the child reports them.
const std::vector<const char *> STAGES = {"scores",   "automenu", "eventmenu", "hidden", "nogames",
                                          "playoffs", "upcoming", "live",      "sim",      "simday"};

// For each stage, pairs of a style name and a text that the reported tree must hold. The
// performance texts come from add_days_performers: 7 innings, 2 hits, 1 walk and 9 strikeouts read
// "7.0 IP, 2 H, 0 ER, 1 BB, 9 K".
const std::vector<SHOWS> MUST_SHOW = {
    {"scores",
     {{"BOX_STATS_ALT_TITLE", "#1 Performance of the Day"},
      {"BOX_STATS_ALT_TITLE", "#3 Performance of the Day"},
      {"VERDANA_BLUE_BOLD_SMALL_BUTTON", "Sam Okafor, Oak"},
      {"VERDANA_BLACK", "7.0 IP, 2 H, 0 ER, 1 BB, 9 K"},
      {"VERDANA_BLUE_SMALL_BUTTON", "6-2 win versus Seattle"},
      {"VERDANA_BLUE_SMALL_BUTTON", "6-2 loss versus Oakland"},
      {"BOX_STATS_TITLE", "FINAL"},
      {"LEAGUE_SCHEDULE_HEADLINE_BOLD", "R"},
      {"LEAGUE_SCHEDULE_BUTTON_BOLD", "Write Recap "},
      {"LEAGUE_SCHEDULE_BUTTON_BOLD", "Box "},
      {"LEAGUE_SCHEDULE_BUTTON_BOLD", "Log "},
      {"LEAGUE_SCHEDULE_BUTTON_BOLD", "Quick-Play"},
      {"LEAGUE_SCHEDULE_BUTTON_BOLD", "Watch Game"},
      {"PANEL_BUTTON", "Jump to current Date"},
      {"PANEL_ACTION_BUTTON", "AUTO-PLAY..."},
      {"PANEL_ACTION_BUTTON", "AUTO-PLAY UNTIL EVENT..."}}},
    {"automenu", {{"PANEL_MENU_ITEM_ALTERNATE", "... until next Year"}, {"PANEL_MENU_ITEM", "Today"}}},
    {"eventmenu", {{"PANEL_MENU_ITEM", "End of Playoffs"}}},
    {"hidden", {{"BOX_STATS_TITLE", "FINAL"}, {"LEAGUE_SCHEDULE_BUTTON_BOLD", "Box "}}},
    {"nogames", {{"GRID_TITLE", "There are no games scheduled on the selected date!"}}},
    {"playoffs",
     {{"BOX_STATS_TITLE", "Semifinal Game"},
      {"LEAGUE_SCHEDULE_HEADLINE", "4"},
      {"LEAGUE_SCHEDULE_HEADLINE", "12"},
      {"LEAGUE_SCHEDULE_TEXT_BOLD", "3"},
      {"LEAGUE_SCHEDULE_TEXT", "X"}}},
    {"upcoming",
     {{"GRID_TITLE_LEFT", "TODAY"}, {"GRID_TITLE_LEFT", "TOMORROW"}, {"GRID_ENTRY_BUTTON_BOLD_RED", "Toronto Club (1-0)"}}},
    {"live",
     {{"PANEL_BUTTON_SMALL", "Pause"}, {"PANEL_BUTTON_SMALL", "Finish Sim"},
      {"PANEL_BUTTON_SMALL", "Setup Online Broadcast"}}},
    // Toronto half a game behind in the first sub-league: its games behind
    // fresh in the panel's first build (the fonts' one-byte half).
    {"sim", {{"PANEL_BUTTON", "Stop Auto-Play (ESC)"}, {"GRID_ENTRY_SMALL_RIGHT", "\xbd"}}},
    {"simday", {{"PANEL_BUTTON", "Stop Auto-Play (ESC)"}, {"GRID_TITLE_LEFT", "Latest News"}}},
};

// Lines the child writes outside the trees. The line break right after the year in the last entry
// makes sure that no share or game name follows the day.
const std::vector<const char *> LINES_EXPECTED = {"scores_left 1 right 4 boxes 3\n", "menu_open 1\n", "live_clock 1\n",
                                                  "sim_title SIMULATING... SATURDAY, MAY 10TH, 2031 (66.7%) - ALP: DENVER CLUB @ DALLAS CLUB...",
                                                  "simday_title SIMULATING... SATURDAY, MAY 10TH, 2031\n"};

TEST(ScheduleScreenshot, PagesAsTheUserSeesThem)
{
    // The child is named by a string, so renaming that test means changing it here and in the test
    // below.
    check_league_pages(SCHEDULE_SHOT_TITLE, "ScheduleScreenshot.ChildShowsTheSchedulePages", 1280, 1024, STAGES,
                       MUST_SHOW, LINES_EXPECTED);
}

TEST(ScheduleScreenshot, TheSmallWindowShowsTheSamePages)
{
    // The child takes its height of 768 from the width of 1024; the stages and expected texts are
    // the same, so nothing may drop out in the smaller window.
    check_league_pages(SCHEDULE_SHOT_TITLE, "ScheduleScreenshot.ChildShowsTheSchedulePages", 1024, 768, STAGES,
                       MUST_SHOW, LINES_EXPECTED);
}

}  // namespace
