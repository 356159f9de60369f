// fielding_conversion_test.cpp - the defence's conversions of balls in play.
#include "engine/model/fielding_conversion.h"

#include <gtest/gtest.h>

#include "engine/model/hit_zones.h"
#include "utilities/game_random.h"

namespace {

// Passes hand-built plays to convert_fielding_play, which returns whether it converted the play
// and writes the new outcome and range into it. Because the play is changed in place, each try
// starts from a fresh copy. Conversions that depend on a draw are measured as a share of many
// tries, while certain ones must happen on every repeat. The outcome numbers below are local
// copies and must stay equal to the engine's.
constexpr int32_t GROUND_OUT = 4;
constexpr int32_t FLY_OUT = 5;
constexpr int32_t SINGLE = 6;
constexpr int32_t DOUBLE = 7;
constexpr int32_t HOME_RUN = 9;

FIELDING_PLAY ground_out_to(int32_t fielder, int32_t column)
{
    FIELDING_PLAY play;
    play.outcome = GROUND_OUT;
    play.type = BB_GROUNDBALL;
    play.fielder = fielder;
    play.column = column;
    // The singles test uses the same quality for its excellent fielder, so a ball dropped here is
    // due to the situation and not to a poor glove.
    play.quality = 199;
    return play;
}

// The share of a thousand tries in which the outcome changed.
double changed_share(const FIELDING_PLAY &play, int tries = 20000)
{
    int changed = 0;
    for (int i = 0; i < tries; ++i) {
        FIELDING_PLAY copy = play;
        changed += convert_fielding_play(&copy) ? 1 : 0;
    }
    return static_cast<double>(changed) / tries;
}

TEST(FieldingConversion, SituationsThatAlwaysDropTheBall)
{
    struct CASE {
        const char *name;
        FIELDING_PLAY play;
        int32_t outcome;
        int32_t range;
    };
    FIELDING_PLAY covering = ground_out_to(4, 7);
    covering.first_runner_going = true;
    FIELDING_PLAY hard_in_six = ground_out_to(4, 6);
    hard_in_six.first_runner_going = true;
    hard_in_six.ball_speed = 2;
    FIELDING_PLAY guarding = ground_out_to(3, 7);
    guarding.infield_alignment = 6;
    FIELDING_PLAY deep_over_drawn_in = ground_out_to(4, 0);
    deep_over_drawn_in.outcome = FLY_OUT;
    deep_over_drawn_in.type = BB_FLYBALL;
    deep_over_drawn_in.depth = BD_DEEP;
    deep_over_drawn_in.infield_alignment = 2;
    // Copied from the case above, so the infield alignment of 2 stays set; only the fielder, the
    // depth and the outfield alignment differ.
    FIELDING_PLAY shallow_before_deep_outfield = deep_over_drawn_in;
    shallow_before_deep_outfield.fielder = 8;
    shallow_before_deep_outfield.depth = BD_SHALLOW;
    shallow_before_deep_outfield.outfield_alignment = 3;
    const CASE cases[] = {
        {"second baseman covering, column 7", covering, SINGLE, 0},
        {"second baseman covering, hard in column 6", hard_in_six, SINGLE, 0},
        {"first baseman guarding the line", guarding, SINGLE, 4},
        {"deep fly over a drawn-in infielder", deep_over_drawn_in, DOUBLE, 4},
        {"shallow fly before a deep outfield", shallow_before_deep_outfield, SINGLE, 4},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // No seed is set: the conversion has to happen whatever the random state is.
        for (int i = 0; i < 50; ++i) {
            FIELDING_PLAY play = c.play;
            EXPECT_TRUE(convert_fielding_play(&play));
            EXPECT_EQ(play.outcome, c.outcome);
            EXPECT_EQ(play.fielder_range, c.range);
        }
    }
}

TEST(FieldingConversion, AnExcellentFielderAtTheBallTurnsSinglesIntoOuts)
{
    set_game_random_seed(116);
    FIELDING_PLAY play;
    play.outcome = SINGLE;
    play.type = BB_LINE_DRIVE;
    play.fielder = 6;
    play.quality = 199;
    play.fielder_range = 0;
    // At 20000 tries the sampling spread around 0.995 is about 0.0005, so the margin of 0.003
    // leaves room for chance.
    EXPECT_NEAR(changed_share(play), 0.995, 0.003);
    FIELDING_PLAY converted = play;
    // Goes back to the untouched play after each failed try and ends at the first conversion,
    // usually at once.
    while (!convert_fielding_play(&converted))
        converted = play;
    EXPECT_EQ(converted.outcome, FLY_OUT);
    EXPECT_EQ(converted.count_chance, 1);
}

TEST(FieldingConversion, AHighWallNeverGivesBackAHomeRun)
{
    set_game_random_seed(9);
    FIELDING_PLAY play;
    play.outcome = HOME_RUN;
    play.type = BB_FLYBALL;
    play.fielder = 8;
    play.quality = 199;
    play.draw_range = 1;   // every draw low enough
    play.wall_height = 9;
    // With every draw low enough, the wall alone decides, so the shares are exactly 0 at height 9
    // and 1 at height 8.
    EXPECT_EQ(changed_share(play, 2000), 0.0);
    play.wall_height = 8;
    EXPECT_EQ(changed_share(play, 2000), 1.0);
}

TEST(FieldingConversion, TheWindCarriesAndKnocksDown)
{
    set_game_random_seed(10);
    FIELDING_PLAY fly;
    fly.outcome = FLY_OUT;
    fly.type = BB_FLYBALL;
    fly.fielder = 8;
    fly.depth = BD_DEEP;
    fly.quality = 199;
    fly.batter_power = 131;   // g starts at 70
    fly.wind_speed = 40;
    fly.wind_blows_out = true;
    FIELDING_PLAY carried = fly;
    int home_runs = 0;
    // The loop header restores the play after every try, and only changes that end in a home run
    // are counted.
    for (int i = 0; i < 2000; ++i, carried = fly)
        if (convert_fielding_play(&carried) && carried.outcome == HOME_RUN) {
            ++home_runs;
            EXPECT_EQ(carried.wind_changed, 1);
        }
    EXPECT_NEAR(home_runs / 2000.0, 37.0 / 80, 0.05);   // d(80) <= 37
    FIELDING_PLAY home_run = fly;
    home_run.outcome = HOME_RUN;
    home_run.wind_blows_out = false;
    home_run.wind_blows_in = true;
    // This wall is well above the 9 at which the test before sees no home run taken back, which
    // leaves the wind to explain the share of 37 / 50, or 0.74.
    home_run.wall_height = 20;
    EXPECT_NEAR(changed_share(home_run, 2000), 37.0 / 50, 0.05);
}

TEST(FieldingConversion, NoFielderNoChange)
{
    // 0 and 10 lie just outside the positions 1 to 9. The same play is a certain single for
    // fielder 4 in the first test, so only the fielder number can stop it here.
    for (int32_t fielder : {0, 10}) {
        FIELDING_PLAY play = ground_out_to(fielder, 7);
        play.first_runner_going = true;
        EXPECT_FALSE(convert_fielding_play(&play));
        EXPECT_EQ(play.outcome, GROUND_OUT);
    }
}

}   // namespace
