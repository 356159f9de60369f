// walk_test.cpp - a fan's first season, played on screen: the whole program
// in its window under Xvfb, driven through its input queue from a fresh
// home to the league's champion. Each step's picture is saved by what must
// be visible on it and checked against the screen tree; a step that fails
// names itself and keeps its picture. The program runs three times, as a
// person saves, quits and starts it again: on the new league's first day
// and on opening day. scripts/walk runs the same walk on a display of the
// person's own (KVRN_WALK_DISPLAY) with the pictures also copied into a
// folder (KVRN_WALK_SHOTS).
#include <stdlib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/xvfb_display.h"
#include "walk_driver.h"
#include "walk_run.h"
#include "walk_steps.h"

namespace fs = std::filesystem;

namespace {

TEST(FirstSeasonWalk, ChildRunsTheWalk)
{
    if (walk_environment("KVRN_WALK_REPORT").empty())
        GTEST_SKIP() << "run by FirstSeasonWalk.AFanPlaysTheFirstSeason";
    run_walk_child([](WALK_DRIVER *walk) { run_walk_part(walk, walk_environment("KVRN_WALK_PART")); });
}

TEST(FirstSeasonWalk, AFanPlaysTheFirstSeason)
{
    XVFB_DISPLAY own_display;
    const XVFB_DISPLAY *display = walk_display(&own_display);
    if (!display)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    char home_template[] = "/tmp/kvrn_walk_home_XXXXXX";
    ASSERT_NE(mkdtemp(home_template), nullptr);
    const std::string home = home_template;
    // A walk kept from an earlier run (KVRN_WALK_KEEP_HOME) can be played
    // on from one of its starts: KVRN_WALK_FROM_HOME names the kept home,
    // KVRN_WALK_PARTS the starts to make ("third").
    if (const std::string kept = walk_environment("KVRN_WALK_FROM_HOME"); !kept.empty()) {
        std::error_code copy_error;
        fs::copy(kept, home, fs::copy_options::recursive | fs::copy_options::overwrite_existing, copy_error);
        ASSERT_FALSE(copy_error) << "the kept home " << kept << " cannot be copied: " << copy_error.message();
    }
    std::vector<std::string> parts = {"first", "second", "third", "clicks", "roster"};
    if (const std::string chosen = walk_environment("KVRN_WALK_PARTS"); !chosen.empty()) {
        parts.clear();
        std::istringstream words(chosen);
        for (std::string word; words >> word;)
            parts.push_back(word);
    }
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::string> shots;
    bool passed = true;
    for (const std::string &part : parts) {
        if (!passed)
            break;
        passed = walk_one_start(*display, "FirstSeasonWalk.ChildRunsTheWalk", home, part, &shots);
        // A kept walk keeps the home as each start left it, to play on from.
        if (!walk_environment("KVRN_WALK_KEEP_HOME").empty()) {
            std::error_code copy_error;
            fs::copy(home, home + "_after_" + part, fs::copy_options::recursive | fs::copy_options::overwrite_existing,
                     copy_error);
        }
    }
    // Hook: once the walk plays on to the champion (play_season_end of
    // walk_season_steps.h at the third start's end), its website is checked
    // here: check_walk_site(walk_report_value("second", "site"), SHOTS).
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);
    std::cout << "[ walk     ] " << seconds.count() << " s, pictures:\n";
    for (const std::string &shot : shots)
        std::cout << "[ walk     ]   " << shot << "\n";
    if (walk_environment("KVRN_WALK_KEEP_HOME").empty())
        fs::remove_all(home);
    else
        std::cout << "[ walk     ] the walk's home is kept in " << home << " (as each start left it: " << home
                  << "_after_<start>)\n";
}

} // namespace
