// hit_commentary_test.cpp - base hits told with the shipped texts: the
// inside-the-park home run's fixed run of lines, the tape-measure shot, the
// pop-up nobody takes, the ground-rule double, the double whose landing was
// told and the batter's arrival at second.
#include "engine/commentary/hit_commentary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/model/hit_zones.h"
#include "engine/play_framework.h"
#include "radio_fixture.h"

namespace {

// Sets up one batted ball by hand, makes a single commentary call and compares the lines it tells,
// mostly by their "#" text numbers. Each pass runs fresh(seed), then ball(), then changes to
// single fields, then the call under test, and last reads told() or after_swing(). The order
// matters, because ball() rewrites the runners, the throw's target and the home run distance.
// Tests loop over seeds because the wording is drawn by chance, and they gather the variants in
// sets to show that each one turns up.
class HitCalls : public RadioFixture {
protected:
    // A fair ball with the bases empty at 0-0 and nobody out.
    void ball(int32_t type, int32_t fielder, int32_t sector, int32_t depth)
    {
        made->batted_ball_type = type;
        made->fielder = fielder;
        made->ball_direction = sector;
        made->ball_depth = depth;
        made->hit_zone = 63;
        made->ball_column = 5;
        made->ball_speed = 1;
        made->fielder_range = 1;
        made->converging_fielder = 0;
        made->throw_target = 0;
        made->is_foul = 0;
        made->balls = made->strikes = made->outs = 0;
        made->runner[0] = made->runner[1] = made->runner[2] = nullptr;
        // comment_double() can set this flag and the test of the batter's arrival branches on it,
        // so each new ball starts with it cleared.
        made->ball_landing_said = 0;
        // Only a starting value: the home run tests replace it after ball() returns, with -1 for
        // the inside-the-park run and 460 for the long shot.
        made->home_run_distance = 400;
        made->wind_changed_outcome = 0;
    }
    // The lines after the swing.
    std::vector<std::string> after_swing() const
    {
        // Held in a local so that the iterators below all belong to the same vector.
        const std::vector<std::string> lines = told();
        const auto swing = std::find(lines.begin(), lines.end(), "#189");
        // Without a swing line the result is empty, which the callers' size checks turn into a
        // failed test.
        return swing == lines.end() ? std::vector<std::string>{} : std::vector<std::string>(swing + 1, lines.end());
    }
    std::string batter_name() const { return made->batter->get_last_name(); }
};

TEST_F(HitCalls, AnInsideTheParkHomeRunRunsTheBasesInItsFixedOrder)
{
    std::set<std::string> endings;
    for (uint32_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        fresh(seed);
        ball(BB_FLYBALL, 8, 3, 4);
        made->home_run_distance = -1;
        comment_home_run(made.get(), play_event(1));
        const std::vector<std::string> lines = after_swing();
        const auto start = std::find(lines.begin(), lines.end(), "#216");
        ASSERT_NE(start, lines.end());
        std::vector<std::string> run(start, lines.end());
        const std::vector<std::string> bases = {"#216", "#217", "#255", "#271", "#268", "#275", "#265", "#266"};
        // Eight base lines and at least two more must be there before run[8] and the last two
        // entries are read.
        ASSERT_GE(run.size(), bases.size() + 2);
        EXPECT_EQ(std::vector<std::string>(run.begin(), run.begin() + bases.size()), bases);
        // The tag line is optional and shifts the rest. With it the run has 11 lines, "#267" at
        // index 8 and "#198" at 9; without it there are 10 lines and "#197" stands at index 8. The
        // ending is last in both.
        const bool tagged = run[bases.size()] == "#267";
        EXPECT_EQ(run.size(), bases.size() + (tagged ? 3 : 2));
        EXPECT_EQ(run[run.size() - 2], tagged ? "#198" : "#197");
        endings.insert(run.back());
    }
    // The sets must be equal, so an unknown ending fails the test and so does one that never came
    // up in the 24 seeds.
    EXPECT_EQ(endings, (std::set<std::string>{batter_name() + " has an INSIDE-THE-PARK HOME RUN!",
                                              batter_name() + " is in there with an inside-the-park home run! Great hustle!"}));
}

TEST_F(HitCalls, ATapeMeasureShotIsTheSwingAndOneLine)
{
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        fresh(seed);
        ball(BB_FLYBALL, 8, 3, 4);
        made->home_run_distance = 460;
        comment_home_run(made.get(), play_event(0));
        // Compares everything told, not just the part after the swing, so an extra line before or
        // after these three fails.
        EXPECT_EQ(told(), (std::vector<std::string>{"#188", "#189", "#278"}));
    }
}

TEST_F(HitCalls, APopUpSingleThatNobodyTakesIsTwoLinesOfMiscommunication)
{
    const std::set<std::string> phrases = {"there's miscommunication out there...", "nobody calls for it...",
                                           "they're looking at each other..."};
    std::set<std::string> seen;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        fresh(seed);
        ball(BB_POPUP, 8, 3, 1);
        comment_single(made.get(), play_event(0));
        const std::vector<std::string> lines = after_swing();
        // The checks below count back from the end, as other lines may come between the swing and
        // the last three.
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines.back(), "#253");
        EXPECT_EQ(lines[lines.size() - 2], "and...");
        EXPECT_TRUE(phrases.count(lines[lines.size() - 3])) << lines[lines.size() - 3];
        seen.insert(lines[lines.size() - 3]);
    }
    EXPECT_EQ(seen, phrases);
}

TEST_F(HitCalls, AGroundRuleDoubleEndsWithItsCall)
{
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        fresh(seed);
        ball(BB_FLYBALL, 7, 2, 4);
        comment_double(made.get(), play_event(2));
        const std::vector<std::string> lines = after_swing();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "#257");
        // A ball that ended with the ground-rule call must not also tell any of these lines
        // earlier on.
        for (const char *later : {"#222", "#255", "#256"})
            EXPECT_EQ(std::count(lines.begin(), lines.end(), later), 0) << later;
    }
}

// Told into the corner, the batter's arrival takes the fast form; the
// liner the third baseman cannot reach always is.
TEST_F(HitCalls, ADoubleToldDownTheLineBringsTheBatterInFast)
{
    struct CASE {
        const char *what;
        int32_t type, fielder;
    };
    const CASE cases[] = {{"a liner past third", BB_LINE_DRIVE, 5}, {"a fly down the left-field line", BB_FLYBALL, 7}};
    for (const CASE &c : cases) {
        int landings = 0;
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
            fresh(seed);
            ball(c.type, c.fielder, 0, 1);
            comment_double(made.get(), play_event(0));
            // Fielder 5 must have the landing told on every seed. For fielder 7 it is left to
            // chance, and seeds without it are skipped below.
            if (c.fielder == 5) {
                EXPECT_TRUE(made->ball_landing_said);
            }
            if (!made->ball_landing_said)
                continue;
            ++landings;
            const std::vector<std::string> lines = told();
            EXPECT_NE(std::find(lines.begin(), lines.end(), "#256"), lines.end());
            // runner[1] is second base. The batter is put there by hand, and fresh() is not called
            // again, so that the arrival still sees the landing flag left by comment_double().
            made->runner[1] = made->batter;
            // Drops the lines of the double itself, so that told() then holds the arrival alone.
            clear_lines();
            comment_double_arrival(made.get(), play_event(0));
            const std::vector<std::string> arrival = told();
            EXPECT_TRUE(arrival == std::vector<std::string>{"#269"} || arrival == std::vector<std::string>{"#272"});
        }
        // Keeps the skipped seeds from emptying the test: the liner counts all 30, and the fly
        // must have its landing told on at least 21.
        EXPECT_GT(landings, 20);
    }
}

TEST_F(HitCalls, TheArrivalAtSecondIsToldOnlyOfTheBatterStandingThere)
{
    for (int32_t runner_on_third = 0; runner_on_third <= 1; ++runner_on_third) {
        fresh(3);
        ball(BB_FLYBALL, 8, 3, 3);
        // Somebody other than the batter stands on second, and after that nobody does. Both calls
        // must stay silent, and the one check below covers the two because lines add up until they
        // are cleared.
        made->runner[1] = hitter(4);
        comment_double_arrival(made.get(), play_event(runner_on_third));
        made->runner[1] = nullptr;
        comment_double_arrival(made.get(), play_event(runner_on_third));
        EXPECT_EQ(told(), std::vector<std::string>{});
    }
    // Same ball and same event value as the last pass of the loop. Only the man on second differs,
    // so the line now told depends on him.
    made->runner[1] = made->batter;
    comment_double_arrival(made.get(), play_event(1));
    EXPECT_EQ(told(), std::vector<std::string>{batter_name() + " has a double..."});
}

TEST_F(HitCalls, AGroundBallThatHitsARunnerAndAThrowToNobody)
{
    // The event's value picks the ending: 2 closes with "#666" and 3 with "#668".
    for (const int32_t variant : {2, 3}) {
        fresh(5);
        ball(BB_GROUNDBALL, 6, 2, 0);
        comment_single(made.get(), play_event(variant));
        ASSERT_FALSE(told().empty());
        EXPECT_EQ(told().back(), variant == 2 ? "#666" : "#668");
    }
    // Thrown out stretching, with the throw's target beyond the field: the
    // tag line is written and names nobody.
    fresh(6);
    ball(BB_GROUNDBALL, 8, 3, 2);
    made->throw_target = 12;
    comment_single(made.get(), play_event(1));
    const std::vector<std::string> lines = told();
    const auto tag = std::find(lines.begin(), lines.end(), "#267");
    ASSERT_NE(tag, lines.end());
    // pbp_lines() runs parallel to told(), so the tag's position in one finds its written text in
    // the other. The players' surnames here begin with "Last", and their absence shows that no
    // fielder was named.
    EXPECT_EQ(pbp_lines()[tag - lines.begin()].find("Last"), std::string::npos);
    EXPECT_TRUE(lines.back() == "#196" || lines.back() == "#162");
}

}   // namespace
