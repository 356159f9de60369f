// live_coverage_screenshot_test.cpp - under Xvfb, the real window at 1280 x
// 1024 and 1024 x 768 shows the schedule page's "Live Coverage!" of the
// engine's league of two sub-leagues playing its day in real time: before
// the first pitch, in play (one game mid-inning after a scoring play, the
// other between the halves), after the last game with its updates left,
// and once none remain. Skipped where Xvfb or the X tools are missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/links/global_commands.h"
#include "engine/commentary/install_commentary.h"
#include "engine/engine_link.h"
#include "engine/game.h"
#include "support/league_shot_world.h"
#include "model/links/league_pages.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/world/game_engine_link.h"
#include "model/world/game_in_progress.h"
#include "pages/league/league_home_page.h"
#include "pages/league/league_schedule_page.h"
#include "pages/page_factory.h"
#include "platform/main_window.h"
#include "support/engine_league.h"
#include "support/screen_tree_report.h"
#include "support/skinned_window.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/page_manager.h"

namespace {

// Shared by the child's window and both parent checks.
const char *const COVERAGE_SHOT_TITLE = "KVRN 13 live coverage test";
std::string coverage_shot_report_path;

// Closes the file again after every call, so a line is complete for another reader as soon as this
// returns.
void coverage_shot_report(const std::string &line)
{
    std::ofstream(coverage_shot_report_path, std::ios::app) << line << "\n";
}

// True in the pause before a half-inning's first batter. The elapsed time rules out a game that
// has not begun, which could otherwise look the same: start of a half, nobody out.
bool coverage_between_halves(const GAME &game)
{
    return game.elapsed_seconds > 0 && game.half_inning_start && game.outs == 0 && !game.pa_over;
}

// Plays the game on by itself until the state holds (or it is over).
template <typename STATE> void play_until(GAME *game, STATE state)
{
    // The state is tested before each step, so a game already in it is not moved. The loop also
    // ends at game over or after 20000 steps, so a return does not prove that the state was
    // reached; the child reports the states for that reason.
    for (int steps = 0; steps < 20000 && !game->game_over && !state(*game); ++steps)
        game_engine_link.step_game(game, 0);
}

class LiveCoverageWindow : public EngineLeagueFixture {
protected:
    // Four clubs, addressed below as team(1) to team(4).
    LiveCoverageWindow() : EngineLeagueFixture(4) {}
};

// Sets up an evening with two games to be played live and two already finished, then reports four
// stages: before, during and after play, and with the updates cleared.
TEST_F(LiveCoverageWindow, ChildShowsTheCoverage)
{
    const char *path = std::getenv("KVRN_LEAGUE_PAGE_TEST_REPORT");
    const char *size = std::getenv("KVRN_LEAGUE_PAGE_TEST_SIZE");
    if (!path || !size)
        GTEST_SKIP() << "run by LiveCoverageScreenshot.CoverageAsTheUserSeesIt under Xvfb";
    coverage_shot_report_path = path;
    const int width = std::atoi(size);
    ASSERT_TRUE(open_skinned_window(home, COVERAGE_SHOT_TITLE, width, width == 1280 ? 1024 : 768));
    message_wait_ms = 10;
    // Needed before play_until, which steps games through the engine link. The links installed
    // here are global and are taken down again at the end of the test.
    install_game_engine();
    install_commentary();   // the plays' summaries and the scoring updates
    install_league_pages();
    ASSERT_TRUE(database.set_up_league_folders());

    // Two sub-leagues; the manager's club plays in the second.
    league->get_sub_league(0)->name.set("American League");
    auto second = std::make_unique<SUB_LEAGUE>();
    second->name.set("National League");
    auto division = std::make_unique<DIVISION>();
    // Clubs 3 and 4 form the only division of the new sub-league. Their sub_league_id is set to 1
    // below, the index it gets by being added after the existing one at 0.
    division->add_team_id(3);
    division->add_team_id(4);
    second->divisions.add(std::move(division));
    league->sub_leagues.add(std::move(second));
    team(3).sub_league_id = team(4).sub_league_id = 1;
    const char *const names[] = {"Boston", "Toronto", "Atlanta", "Miami"};
    for (int t = 1; t <= 4; ++t)
        team(t).name.set(names[t - 1]);
    const char *const first_names[] = {"Sam", "Joe", "Ray", "Luis", "Ken", "Ted", "Abe"};
    const char *const last_names[] = {"Rivera", "Okafor", "Lindqvist", "Moreau", "Tanaka", "Baker", "Silva",
                                      "Novak", "Haddad", "Petrov", "Quinn"};
    // Slots without a player are skipped. As 7 and 11 have no common factor, a full name comes
    // back only after 77 ids.
    for (int32_t i = 0; i < database.players_by_id.count(); ++i)
        if (PLAYER *player = database.players_by_id.get(i)) {
            player->set_first_name(&database, first_names[i % 7]);
            player->set_last_name(&database, last_names[i % 11]);
        }
    auto human = std::make_unique<HUMAN_MANAGER>();
    human->team_id = 3;
    // The plain pointer is taken before the move, because human is empty afterwards. It serves as
    // the active manager and is cleared at the end of the test.
    HUMAN_MANAGER *kept = human.get();
    database.add_human_manager(std::move(human));
    database.active_human_manager = kept;
    app_state.current_league_id = LEAGUE_ID;

    // Times are hour * 100 + minute: 1905 is shown as "7:05 pm", and 1910 below as "7:10 pm".
    game->time = 1905;
    // The reference is kept while more games are added, and its address later identifies the
    // manager's own game, so games must not move in memory when add_game is called again.
    SCHEDULED_GAME &other = add_game(GT_REGULAR, 6, 15);
    other.away_team = 4;
    other.home_team = 3;
    other.time = 1910;
    // The day's first games, over before the evening: eleven innings in one
    // sub-league, a home win without its last at-bat in the other.
    const struct {
        int away, home;
        // Both lists of a game must have the same length, since the loop below runs over the away
        // side and indexes both. The first game is 2-2 after nine innings and ends 3-2 in the
        // eleventh; the second ends 3-1 for the home club.
        std::vector<int> away_runs, home_runs;
    } finals[] = {{2, 1, {0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1}, {0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0}},
                  {3, 4, {1, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 2, 0, 0, 0, 1, 0, 0}}};
    for (const auto &made : finals) {
        SCHEDULED_GAME &final_game = add_game(GT_REGULAR, 6, 15);
        final_game.away_team = made.away;
        final_game.home_team = made.home;
        final_game.time = 1305;
        // Marks the game as over, so it stays out of the live ones: of four games that day,
        // "live_games 2" is expected.
        final_game.played = 1;
        // Taken from the number of entries: eleven give the headline "FINAL (11)", nine a plain
        // "FINAL".
        final_game.innings = static_cast<uint8_t>(made.away_runs.size());
        for (size_t i = 0; i < made.away_runs.size(); ++i) {
            final_game.inning_runs[0][i] = static_cast<uint8_t>(made.away_runs[i]);
            final_game.inning_runs[1][i] = static_cast<uint8_t>(made.home_runs[i]);
            // Adds inning by inning onto the new game's total, so the score always agrees with the
            // line score.
            final_game.runs0 = static_cast<uint8_t>(final_game.runs0 + made.away_runs[i]);
            final_game.runs1 = static_cast<uint8_t>(final_game.runs1 + made.home_runs[i]);
        }
        final_game.hits0 = 8;
        final_game.hits1 = 6;
    }
    {
        // Has a block of its own so that the pages are gone before the links and the skin are
        // released below.
        PAGE_MANAGER manager;
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        const auto report_stage = [&](const std::string &stage) {
            coverage_shot_report(screen_tree_lines(stage, manager.areas[AREA_CONTENT].root.get()));
            coverage_shot_report(stage);
            wait_for_parent_line(coverage_shot_report_path, (stage + " seen").c_str(), [&] { frames(1); });
        };
        // Starts the day by the global command instead of building the page directly. The returned
        // code asks for pages to be installed, and the frames that follow bring up the schedule
        // page.
        ASSERT_EQ(APP_FRAMEWORK::global_handle_callback(nullptr, COMMAND_START_REAL_TIME_DAY, 0), PMC_INSTALL_PAGES);
        frames(10);
        auto *page = dynamic_cast<LEAGUE_SCHEDULE_PAGE *>(area_page(&manager, AREA_CONTENT));
        ASSERT_NE(page, nullptr);
        coverage_shot_report("live_games " + std::to_string(world().games_in_progress.count()));
        report_stage("pregame");

        GAME *own = nullptr, *elsewhere = nullptr;
        // Sorts the running games by their scheduled game: the one added above is the manager's
        // own, any other goes to elsewhere. The assertion after the loop makes sure that both were
        // found.
        for (int32_t i = 0; i < world().games_in_progress.count(); ++i) {
            GAME *running = world().games_in_progress.get(i)->game;
            (running->scheduled_game == &other ? own : elsewhere) = running;
        }
        ASSERT_TRUE(own && elsewhere);
        // Stops after the top of the fifth, with the home side due to bat and nobody out, which
        // the page shows as "Mid 5th".
        play_until(elsewhere, [](const GAME &g) {
            return g.scheduled_game->innings == 5 && g.batting_side == 1 && coverage_between_halves(g);
        });
        // Looks for a moment inside an inning, from the third on, just after a scoring play. Fewer
        // than three outs and an unfinished plate appearance keep it from stopping where the half
        // is about to end.
        play_until(own, [](const GAME &g) {
            return g.scheduled_game->innings >= 3 && g.last_play_scored && !coverage_between_halves(g) && g.outs < 3
                   && !g.pa_over;
        });
        // The own game's numbers may vary and are there for reading. The parent checks only the
        // end of the line, "elsewhere_state 5 1".
        coverage_shot_report("own_state " + std::to_string(own->scheduled_game->innings) + " "
                             + std::to_string(own->last_play_scored) + " elsewhere_state "
                             + std::to_string(elsewhere->scheduled_game->innings) + " "
                             + std::to_string(coverage_between_halves(*elsewhere)));
        world().real_time_speed = 0;   // the shot shows the state just played
        // The games were stepped without the page, so its scoreboard is built again from their
        // present state.
        page->create_live_scoreboard();
        frames(5);
        report_stage("inplay");

        world().finish_real_time_games();
        // The pages are built anew here, so the page pointer fetched earlier must not be used from
        // now on.
        manager.mark_all_pages_for_recreation();
        frames(10);
        // The comparison is written as 1 or 0, so the expected "updates_left 1" does not depend on
        // how many updates there are.
        coverage_shot_report("updates_left " + std::to_string(world().score_updates.count() > 0));
        report_stage("finals");

        world().clear_score_updates();
        // Fetched again because the earlier page was replaced when the pages were recreated.
        page = dynamic_cast<LEAGUE_SCHEDULE_PAGE *>(area_page(&manager, AREA_CONTENT));
        ASSERT_NE(page, nullptr);
        // With no games running and no updates left, the rebuilt scoreboard gives way to "Live
        // Simulation is not active!".
        page->create_live_scoreboard();
        frames(5);
        report_stage("inactive");
    }
    coverage_shot_report("end");
    // The links and page constructors are global to the process. They are taken back here so that
    // a test running afterwards does not meet this one's setup.
    install_game_engine_link(nullptr);
    install_live_scoreboard_link(nullptr);
    reset_global_command_link();
    register_page_constructor(LEAGUE_HOME_PAGE_ID, nullptr);
    register_page_constructor(LEAGUE_SCHEDULE_PAGE_ID, nullptr);
    database.active_human_manager = nullptr;
    free_current_skin();
}

const std::vector<const char *> COVERAGE_STAGES = {"pregame", "inplay", "finals", "inactive"};

// Shared by both window sizes. The "X" in the first stage comes from the finished game in which
// the home club did not bat in the ninth, and "Mid 5th" in the second from the game stopped
// between its halves.
const std::vector<SHOWS> COVERAGE_MUST_SHOW = {
    {"pregame",
     {{"VERDANA_WHITE_BIG_BOLD", "NATIONAL LEAGUE GAMES"},
      {"VERDANA_WHITE_BIG_BOLD", "AMERICAN LEAGUE GAMES"},
      {"LIVE_SCRIPT_HEADLINE", "7:10 pm"},
      {"LIVE_SCRIPT_HEADLINE", "7:05 pm"},
      {"LIVE_SCRIPT_HEADLINE", "FINAL (11)"},
      {"LIVE_SCRIPT_SCORE", "X"},
      {"VERDANA_WHITE_BIG_BOLD", "SCORING UPDATES"},
      {"VERDANA_WHITE_BIG_BOLD", "TOP PERFORMERS"},
      {"PANEL_BUTTON_SMALL", "Finish Sim"}}},
    {"inplay",
     {{"LIVE_SCRIPT_HEADLINE", "Mid 5th"},
      {"LIVE_SCRIPT_BUTTON", "Play Game"},
      {"LIVE_SCRIPT_BUTTON", "Watch Game"},
      {"LIVE_SCRIPT_BUTTON", "Box Score"},
      {"LIVE_SCRIPT_HEADLINE", "B"},
      {"LIVE_SCRIPT_BUTTON", "Box "},
      {"LIVE_SCRIPT_BUTTON", "Log "}}},
    {"finals",
     {{"PANEL_FRAME_TAB_SELECTED", "Live Coverage!"},
      {"LIVE_SCRIPT_HEADLINE", "FINAL (11)"},
      {"LIVE_SCRIPT_HEADLINE", "FINAL"},
      {"VERDANA_WHITE_BIG_BOLD", "SCORING UPDATES"}}},
    {"inactive", {{"GRID_TITLE", "Live Simulation is not active!"}}},
};

// The closing newline is part of each text, so "live_games 2" cannot match a longer number such as
// 20.
const std::vector<const char *> COVERAGE_LINES_EXPECTED = {"live_games 2\n", "elsewhere_state 5 1\n", "updates_left 1\n"};

TEST(LiveCoverageScreenshot, CoverageAsTheUserSeesIt)
{
    check_league_pages(COVERAGE_SHOT_TITLE, "LiveCoverageWindow.ChildShowsTheCoverage", 1280, 1024, COVERAGE_STAGES,
                       COVERAGE_MUST_SHOW, COVERAGE_LINES_EXPECTED);
}

TEST(LiveCoverageScreenshot, TheSmallWindowShowsTheSameCoverage)
{
    // Asks the same texts and report lines of the small window as of the large one.
    check_league_pages(COVERAGE_SHOT_TITLE, "LiveCoverageWindow.ChildShowsTheCoverage", 1024, 768, COVERAGE_STAGES,
                       COVERAGE_MUST_SHOW, COVERAGE_LINES_EXPECTED);
}

}  // namespace
