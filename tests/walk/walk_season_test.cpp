// walk_season_test.cpp - the season's end, played on screen: a league made
// as the wizard makes it (the standard league with its minors, a human
// general manager of Arizona who keeps his team's decisions) and played
// headless to its opening day; then the program in its window under Xvfb:
// Load Game, the manager's opening day and regular season by his own clicks
// (walk_season_gm_steps.h), the playoffs, the champion on the league home
// page, the website written from the League menu's report run and checked by
// scripts/check_site.
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/game_data_install.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/world/database.h"
#include "pages/headless/play_year.h"
#include "pages/program_links.h"
#include "platform/folder.h"
#include "platform/folder_roots.h"
#include "support/source_data.h"
#include "support/xvfb_display.h"
#include "walk_driver.h"
#include "walk_run.h"
#include "walk_season_gm_steps.h"
#include "walk_season_steps.h"

namespace fs = std::filesystem;

namespace {

constexpr const char *SEASON_LEAGUE = "Season Walk";

TEST(SeasonEndWalk, ChildMakesTheLeague)
{
    const std::string home = walk_environment("KVRN_WALK_MAKE_LEAGUE");
    if (home.empty())
        GTEST_SKIP() << "run by SeasonEndWalk.AFanPlaysToTheChampion";
    std::string failure;
    ASSERT_TRUE(prepare_headless_league_home(home, &failure)) << failure;
    PLAY_YEAR_OPTIONS options;
    options.league = SEASON_LEAGUE;
    options.manager_team = "ARI";
    // A season of 40 games a team (6 weeks, the playoffs in June): the
    // standard league whole, its days a fifth of the preset's, so the walk
    // plays its season's end in minutes.
    options.games = 40;
    options.website = false;
    // Saved on opening day.
    options.stop_requested = [] {
        const LEAGUE *league = app_state.database ? first_top_league(*app_state.database) : nullptr;
        return league && league->league_state == LEAGUE_STATE_REGULAR_SEASON;
    };
    FILE *out = std::fopen((home + "/play_year.txt").c_str(), "w");
    ASSERT_NE(out, nullptr);
    const int code = play_year(options, out, out);
    std::fclose(out);
    EXPECT_EQ(code, PLAY_YEAR_INTERRUPTED) << "see " << home << "/play_year.txt";
}

TEST(SeasonEndWalk, ChildPlaysTheSeasonEnd)
{
    if (walk_environment("KVRN_WALK_REPORT").empty())
        GTEST_SKIP() << "run by SeasonEndWalk.AFanPlaysToTheChampion";
    run_walk_child([](WALK_DRIVER *walk) {
        // The general manager's own season: each stop is counted as it is handled.
        const auto stops_reported = [walk] {
            report_auto_play_stops(walk);
            return true;
        };
        load_league_from_start_screen(walk, SEASON_LEAGUE) && general_manager_opening_day(walk)
            && season_walk::regular_season(walk) && stops_reported() && play_season_end(walk) && stops_reported()
            && quit_from_game_menu(walk);
    });
}

// The league made in a child of its own: the program's state stays out of
// this process.
bool make_league(const std::string &home)
{
    return run_headless_walk_child("SeasonEndWalk.ChildMakesTheLeague", "KVRN_WALK_MAKE_LEAGUE", home);
}

TEST(SeasonEndWalk, AFanPlaysToTheChampion)
{
    XVFB_DISPLAY own_display;
    const XVFB_DISPLAY *display = walk_display(&own_display);
    if (!display)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    // KVRN_WALK_SEASON_HOME: the kept home of an earlier run, its league
    // played on from where it was saved (a day's end saves it).
    std::string home = walk_environment("KVRN_WALK_SEASON_HOME");
    const bool made_here = home.empty();
    char home_template[] = "/tmp/kvrn_season_walk_XXXXXX";
    if (made_here) {
        ASSERT_NE(mkdtemp(home_template), nullptr);
        home = home_template;
    }
    // linkchecker, run by root, reads the site as nobody.
    fs::permissions(home, fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read
                              | fs::perms::others_exec, fs::perm_options::add);
    const auto started = std::chrono::steady_clock::now();
    if (made_here) {
        ASSERT_TRUE(make_league(home)) << "the league was not made to its opening day: " << home << "/play_year.txt";
    }
    const auto made = std::chrono::steady_clock::now();
    std::vector<std::string> shots;
    const bool played = walk_one_start(*display, "SeasonEndWalk.ChildPlaysTheSeasonEnd", home, "season_end", &shots);
    const auto walked = std::chrono::steady_clock::now();
    const std::string site = walk_report_value("season_end", "site");
    if (played) {
        EXPECT_FALSE(site.empty()) << "the walk named no website";
        const std::string site_shots = walk_environment("KVRN_WALK_SHOTS").empty()
                                           ? std::string(KVRN_TEST_BINARY_DIR) + "/walk/season_site_shots"
                                           : walk_environment("KVRN_WALK_SHOTS") + "/site";
        // The site the run wrote is the files it listed: the folders also
        // keep the box scores the game saved of the leagues it left out.
        const std::string files = walk_report_value("season_end", "site_files");
        EXPECT_FALSE(files.empty()) << "the walk named no file list of the report run";
        EXPECT_TRUE(!site.empty() && check_walk_site(site, site_shots, true, files))
            << "scripts/check_site failed on " << site;
    }
    const auto seconds = [](auto from, auto to) {
        return std::chrono::duration_cast<std::chrono::seconds>(to - from).count();
    };
    std::cout << "[ walk     ] league made in " << seconds(started, made) << " s, walked in " << seconds(made, walked)
              << " s, site checked in " << seconds(walked, std::chrono::steady_clock::now()) << " s; pictures:\n";
    for (const std::string &shot : shots)
        std::cout << "[ walk     ]   " << shot << "\n";
    std::cout << "[ walk     ] auto-play stops met and handled: " << walk_report_value("season_end", "stops") << "\n";
    if (made_here && walk_environment("KVRN_WALK_KEEP_HOME").empty())
        fs::remove_all(home);
    else
        std::cout << "[ walk     ] the walk's home is kept in " << home << "\n";
}

} // namespace
