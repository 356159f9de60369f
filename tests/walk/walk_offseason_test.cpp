// walk_offseason_test.cpp - the offseason, played on screen by a general
// manager: the standard league with its minors, a human general manager of
// Arizona, played headless through a short season and its playoffs; then
// the program in its window under Xvfb: the season's bracket and awards,
// and the offseason to the next opening day by clicks (walk_offseason_steps.h).
// Beside it, the expansion draft: a league whose expansion is announced on
// its first day, its protection list and draft played on screen.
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
#include "model/leagues/season_events.h"
#include "model/links/ai.h"
#include "model/people/human_manager.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "pages/headless/play_year.h"
#include "pages/program_links.h"
#include "platform/folder.h"
#include "platform/folder_roots.h"
#include "support/source_data.h"
#include "support/xvfb_display.h"
#include "walk_driver.h"
#include "walk_offseason_steps.h"
#include "walk_run.h"
#include "walk_season_steps.h"

namespace fs = std::filesystem;

namespace {

constexpr const char *OFFSEASON_LEAGUE_NAME = "Offseason Walk";

HUMAN_MANAGER *walked_manager()
{
    return app_state.database ? app_state.database->active_human_manager : nullptr;
}

// The season is the computer's for the human's team, as a fan who plays it
// through leaves it; the offseason is the manager's own, but for his
// affiliates' promotions, lineups and signings, which he leaves to the
// computer as most general managers do: with them off, a short-season
// affiliate that opens in June with two players stops every day until he
// stocks it by hand.
void set_decisions_to_computer(bool on)
{
    HUMAN_MANAGER *human = walked_manager();
    if (!human)
        return;
    for (int kind = 0; kind < MANAGER_CONTROL_COUNT; ++kind) {
        const auto control = static_cast<CONTROL_KIND>(kind);
        const bool affiliates = control == CONTROL_KIND::MINOR_LEAGUE_SIGNINGS
                                || control == CONTROL_KIND::MINOR_LEAGUE_LINEUPS
                                || control == CONTROL_KIND::MINOR_LEAGUE_PROMOTIONS;
        human->team_controls[kind] = on || affiliates ? 1 : 0;
    }
}

// The league's calendar from the day it was saved, for whoever reads the
// walk's home.
void write_calendar(FILE *out)
{
    const LEAGUE *league = app_state.database ? first_top_league(*app_state.database) : nullptr;
    if (!league || !out)
        return;
    const WORLD *world = app_state.database->world.get();
    std::fprintf(out, "saved on %d-%02d-%02d\n", world->current_date.year, world->current_date.month,
                 world->current_date.day);
    for (int32_t i = 0; i < world->league_events.count(); ++i) {
        const LEAGUE_EVENT *event = world->league_events.get(i);
        if (event && !event->deleted && event->league_id == league->league_id && !event->event_over)
            std::fprintf(out, "event %d-%02d-%02d type %d%s: %s\n", event->start_date.year, event->start_date.month,
                         event->start_date.day, event->type, event->needs_human_action ? " (the manager's)" : "",
                         event->name.c_str());
    }
}

FILE *calendar_file = nullptr;

TEST(OffseasonWalk, ChildMakesTheLeague)
{
    const std::string home = walk_environment("KVRN_WALK_MAKE_LEAGUE");
    if (home.empty())
        GTEST_SKIP() << "run by OffseasonWalk.AGeneralManagerPlaysTheOffseason";
    std::string failure;
    ASSERT_TRUE(prepare_headless_league_home(home, &failure)) << failure;
    PLAY_YEAR_OPTIONS options;
    options.league = OFFSEASON_LEAGUE_NAME;
    options.manager_team = "ARI";
    options.games = 40;
    options.website = false;
    // The league holds still at the season's end: a chance expansion (one
    // in some twenty seasons, drawn once on screen from the clock) would
    // send the offseason down the expansion draft's path, which the
    // expansion walk below walks on its own.
    options.year_started = [] {
        set_decisions_to_computer(true);
        if (LEAGUE *league = app_state.database ? first_top_league(*app_state.database) : nullptr)
            league->evolution_enabled = 0;
    };
    // Saved the morning of the first-year draft, which waits for the
    // manager (in June, as the playoffs start): from there on his
    // decisions are his own.
    options.stop_requested = [] {
        const LEAGUE *league = app_state.database ? first_top_league(*app_state.database) : nullptr;
        const WORLD *world = league ? app_state.database->world.get() : nullptr;
        const LEAGUE_EVENT *draft = world ? world->find_league_event(league->league_id, LE_FIRST_YEAR_DRAFT) : nullptr;
        const bool draft_day = draft && !draft->event_over && draft->start_date.same_day(world->current_date);
        if (draft_day) {
            set_decisions_to_computer(false);
            write_calendar(calendar_file);
        }
        return draft_day;
    };
    FILE *out = std::fopen((home + "/play_year.txt").c_str(), "w");
    ASSERT_NE(out, nullptr);
    calendar_file = out;
    const int code = play_year(options, out, out);
    std::fclose(out);
    EXPECT_EQ(code, PLAY_YEAR_INTERRUPTED) << "see " << home << "/play_year.txt";
}

TEST(OffseasonWalk, ChildPlaysTheOffseason)
{
    if (walk_environment("KVRN_WALK_REPORT").empty())
        GTEST_SKIP() << "run by OffseasonWalk.AGeneralManagerPlaysTheOffseason";
    run_walk_child([](WALK_DRIVER *walk) {
        load_league_from_start_screen(walk, OFFSEASON_LEAGUE_NAME) && play_offseason(walk)
            && quit_from_game_menu(walk);
    });
}

TEST(OffseasonWalk, AGeneralManagerPlaysTheOffseason)
{
    XVFB_DISPLAY own_display;
    const XVFB_DISPLAY *display = walk_display(&own_display);
    if (!display)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    // KVRN_WALK_OFFSEASON_HOME: the kept home of an earlier run, played on
    // from where it was saved.
    std::string home = walk_environment("KVRN_WALK_OFFSEASON_HOME");
    const bool made_here = home.empty();
    char home_template[] = "/tmp/kvrn_offseason_walk_XXXXXX";
    if (made_here) {
        ASSERT_NE(mkdtemp(home_template), nullptr);
        home = home_template;
    }
    const auto started = std::chrono::steady_clock::now();
    if (made_here) {
        ASSERT_TRUE(run_headless_walk_child("OffseasonWalk.ChildMakesTheLeague", "KVRN_WALK_MAKE_LEAGUE", home))
            << "the league was not made to its offseason: " << home << "/play_year.txt";
    }
    const auto made = std::chrono::steady_clock::now();
    std::vector<std::string> shots;
    walk_one_start(*display, "OffseasonWalk.ChildPlaysTheOffseason", home, "offseason", &shots);
    const auto seconds = [](auto from, auto to) {
        return std::chrono::duration_cast<std::chrono::seconds>(to - from).count();
    };
    std::cout << "[ walk     ] league made in " << seconds(started, made) << " s, walked in "
              << seconds(made, std::chrono::steady_clock::now()) << " s; auto-play stops met: "
              << walk_report_value("offseason", "stops") << "; pictures:\n";
    for (const std::string &shot : shots)
        std::cout << "[ walk     ]   " << shot << "\n";
    if (made_here && walk_environment("KVRN_WALK_KEEP_HOME").empty())
        fs::remove_all(home);
    else
        std::cout << "[ walk     ] the walk's home is kept in " << home << "\n";
}

// The expansion draft, which a league holds once in some twenty seasons of
// its own evolution: the standard league made headless to its first day, its
// expansion by two teams announced then (as the evolution does at the
// preseason's start), the general manager of Arizona deciding from there
// on; then on screen the days to the protection lists' deadline, his list
// handed in, and the draft completed from its board.
constexpr const char *EXPANSION_LEAGUE_NAME = "Expansion Walk";

TEST(ExpansionWalk, ChildMakesTheLeague)
{
    const std::string home = walk_environment("KVRN_WALK_MAKE_LEAGUE");
    if (home.empty())
        GTEST_SKIP() << "run by ExpansionWalk.AGeneralManagerMeetsTheExpansionDraft";
    std::string failure;
    ASSERT_TRUE(prepare_headless_league_home(home, &failure)) << failure;
    PLAY_YEAR_OPTIONS options;
    options.league = EXPANSION_LEAGUE_NAME;
    options.manager_team = "ARI";
    options.website = false;
    options.year_started = [] { set_decisions_to_computer(true); };
    bool expanded = false;
    options.stop_requested = [&] {
        LEAGUE *league = app_state.database ? first_top_league(*app_state.database) : nullptr;
        if (!league)
            return true;
        // His own list: the computer makes those of the teams it runs as
        // the expansion is announced.
        set_decisions_to_computer(false);
        expanded = league->expand_by_two_teams();
        write_calendar(calendar_file);
        return true;
    };
    FILE *out = std::fopen((home + "/play_year.txt").c_str(), "w");
    ASSERT_NE(out, nullptr);
    calendar_file = out;
    const int code = play_year(options, out, out);
    std::fclose(out);
    EXPECT_TRUE(expanded);
    EXPECT_EQ(code, PLAY_YEAR_INTERRUPTED) << "see " << home << "/play_year.txt";
}

TEST(ExpansionWalk, ChildPlaysTheDraft)
{
    if (walk_environment("KVRN_WALK_REPORT").empty())
        GTEST_SKIP() << "run by ExpansionWalk.AGeneralManagerMeetsTheExpansionDraft";
    run_walk_child([](WALK_DRIVER *walk) {
        load_league_from_start_screen(walk, EXPANSION_LEAGUE_NAME) && play_expansion_draft(walk)
            && quit_from_game_menu(walk);
    });
}

TEST(ExpansionWalk, AGeneralManagerMeetsTheExpansionDraft)
{
    XVFB_DISPLAY own_display;
    const XVFB_DISPLAY *display = walk_display(&own_display);
    if (!display)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    char home_template[] = "/tmp/kvrn_expansion_walk_XXXXXX";
    ASSERT_NE(mkdtemp(home_template), nullptr);
    const std::string home = home_template;
    ASSERT_TRUE(run_headless_walk_child("ExpansionWalk.ChildMakesTheLeague", "KVRN_WALK_MAKE_LEAGUE", home))
        << "the league was not made with its expansion: " << home << "/play_year.txt";
    std::vector<std::string> shots;
    walk_one_start(*display, "ExpansionWalk.ChildPlaysTheDraft", home, "expansion", &shots);
    for (const std::string &shot : shots)
        std::cout << "[ walk     ]   " << shot << "\n";
    if (walk_environment("KVRN_WALK_KEEP_HOME").empty())
        fs::remove_all(home);
    else
        std::cout << "[ walk     ] the walk's home is kept in " << home << "\n";
}

} // namespace
