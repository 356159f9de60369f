// batted_ball_test.cpp - the draw of a ball in play: the ground-ball share,
// popups turned fly balls, forced zones, infield hits, the pull and spray
// turns; and its landing point behind the wall or in its zone's box.
#include "engine/model/batted_ball.h"

#include <gtest/gtest.h>

#include "engine/model/ball_coordinates.h"
#include "engine/model/hit_zones.h"
#include "model/world/park.h"
#include "utilities/game_random.h"

namespace {

double ground_share(BATTED_BALL ball, int trials)
{
    int ground = 0;
    for (int i = 0; i < trials; ++i) {
        ball.outcome = BALL_OUT_IN_PLAY;
        draw_batted_ball(0, &ball);
        ground += ball.outcome == BALL_GROUND_OUT;
    }
    return static_cast<double>(ground) / trials;
}

} // namespace

TEST(BattedBall, RunnerOnThirdCutsTheGroundBallShareByAFifth)
{
    set_game_random_seed(4711);
    BATTED_BALL ball;
    ball.pitcher_ground_ball_percent = 60;
    EXPECT_NEAR(ground_share(ball, 20000), 0.60, 0.02);
    ball.runner_on_third = true;
    EXPECT_NEAR(ground_share(ball, 20000), 0.48, 0.02);
    ball.runner_on_third = false;
    ball.pitcher_ground_ball_percent = 100;
    EXPECT_EQ(ground_share(ball, 2000), 1.0);
    ball.pitcher_ground_ball_percent = 0;
    EXPECT_EQ(ground_share(ball, 2000), 0.0);
    EXPECT_EQ(ground_ball_chance(45, 1.2, 100), 54);
}

TEST(BattedBall, ForcedZoneSkipsTheDrawsAndDeepPopupsAreFlyBalls)
{
    set_game_random_seed(8);
    const uint32_t before = get_game_random_state();
    BATTED_BALL ball;
    ball.type = BB_POPUP;
    ball.outcome = BALL_SINGLE;
    ball.hitting_tendency = 2;
    draw_batted_ball(hit_zone_of_code("78D"), &ball);
    EXPECT_EQ(get_game_random_state(), before);
    EXPECT_EQ(ball.type, BB_FLYBALL);
    EXPECT_EQ(ball.depth, BD_DEEP);
    EXPECT_EQ(ball.direction, 2);
    EXPECT_EQ(ball.column, 0);
    EXPECT_EQ(ball.row, 2);
    ball.type = BB_POPUP;
    draw_batted_ball(hit_zone_of_code("7S"), &ball);
    EXPECT_EQ(ball.type, BB_POPUP);
}

TEST(BattedBall, GroundBallSinglesAroundThePlateAreInfieldHitsInTheirZone)
{
    BATTED_BALL ball;
    for (int32_t zone = 0; zone <= 11; ++zone) {
        ball.zone = zone;
        EXPECT_TRUE(check_infield_hit(&ball)) << zone;
        EXPECT_EQ(ball.zone, zone);
    }
    ball.zone = hit_zone_of_code("6S");
    push_ball_through_infield(&ball);
    EXPECT_EQ(ball.zone, hit_zone_of_code("6D"));
    EXPECT_EQ(ball.fielder_range, 4);
}

TEST(BattedBall, OnlyPullAndSprayHittersAreTurnedAndAtMostTwentyNinePercent)
{
    const int trials = 20000;
    for (int tendency : {1, 2}) {
        SCOPED_TRACE(tendency);
        int turned = 0;
        for (int i = 0; i < trials; ++i) {
            BATTED_BALL ball;
            ball.outcome = BALL_DOUBLE;
            set_game_random_seed(static_cast<uint32_t>(i));
            draw_batted_ball(0, &ball);
            const int32_t plain = ball.zone;
            ball.outcome = BALL_DOUBLE;
            ball.hitting_tendency = tendency;
            set_game_random_seed(static_cast<uint32_t>(i));
            draw_batted_ball(0, &ball);
            if (ball.zone == plain)
                continue;
            ++turned;
            ASSERT_EQ(ball.zone, mirror_hit_zone(plain));
            if (tendency == 2) {
                ASSERT_TRUE(is_opposite_field_zone(plain, false)) << hit_zone_code(plain);
            } else {
                ASSERT_TRUE(is_pull_side_zone(plain, false)) << hit_zone_code(plain);
            }
        }
        EXPECT_GT(turned, 0);
        EXPECT_LT(turned, trials * 29 / 100);
    }
}

namespace {

// A park whose wall points all stand at x 300: home plate (300, 400), the
// wall at y 100, but "W L" at y 120 and "W LL" at y 90.
void make_wall_park(PARK &park)
{
    for (PARK_COORDINATES *set : {&park.day, &park.night}) {
        set->ball_x[HOME_PLATE_ZONE] = 300;
        set->ball_y[HOME_PLATE_ZONE] = 400;
        for (int32_t wall = FIRST_WALL_ZONE; wall < FIRST_WALL_ZONE + 7; ++wall) {
            set->ball_x[wall] = 300;
            set->ball_y[wall] = 100;
        }
        set->ball_y[FIRST_WALL_ZONE] = 90;
        set->ball_y[FIRST_WALL_ZONE + 1] = 120;
    }
    park.night.ball_x[HOME_PLATE_ZONE] = 310;
    for (int d = 0; d < 7; ++d)
        park.distances[d] = 400;
}

BALL_FLIGHT home_run(const PARK &park, int32_t direction, int32_t distance)
{
    BALL_LANDING landing;
    landing.is_home_run = true;
    landing.direction = direction;
    landing.home_run_distance = distance;
    BALL_FLIGHT flight;
    compute_ball_coordinates(park, landing, &flight);
    return flight;
}

} // namespace

TEST(BallCoordinates, HomeRunsLandBehindTheWallByTheirLength)
{
    PARK park;
    make_wall_park(park);
    EXPECT_EQ(home_run(park, 3, 400).ball_y, 98);    // at the fence: 2 behind
    EXPECT_EQ(home_run(park, 3, 440).ball_y, 88);    // 40 feet longer: 12 behind
    EXPECT_EQ(home_run(park, 3, 392).ball_y, 100);   // 8 feet shorter: on the wall's line
    EXPECT_EQ(home_run(park, 0, 400).ball_y, 118);   // the left-field line takes "W L"'s y
    const BALL_FLIGHT flight = home_run(park, 3, 400);
    EXPECT_EQ(flight.ball_x, 300);
    EXPECT_EQ(flight.ball_start_x, 294);
    EXPECT_EQ(flight.ball_start_y, 394);
}

TEST(BallCoordinates, NightGamesUseTheNightSetAndAParkWithoutPointsStaysOnThePlate)
{
    PARK park;
    make_wall_park(park);
    BALL_LANDING landing;
    landing.night_game = true;
    landing.zone = HOME_PLATE_ZONE;
    BALL_FLIGHT flight;
    compute_ball_coordinates(park, landing, &flight);
    EXPECT_EQ(flight.home_plate_x, 310);
    EXPECT_EQ(flight.ball_x, 0);   // zones without a box land at (0, 0)

    // Home plate at the top and the wall two pixels below it: the carry's
    // divisor is 0, and the ball keeps its x.
    PARK flat;
    make_wall_park(flat);
    flat.day.ball_x[HOME_PLATE_ZONE] = 0;
    flat.day.ball_y[HOME_PLATE_ZONE] = 0;
    for (int32_t wall = FIRST_WALL_ZONE; wall < FIRST_WALL_ZONE + 7; ++wall) {
        flat.day.ball_x[wall] = 50;
        flat.day.ball_y[wall] = 2;
    }
    const BALL_FLIGHT carried = home_run(flat, 3, 400);
    EXPECT_EQ(carried.ball_x, 50);
    EXPECT_EQ(carried.ball_y, 0);
}

TEST(BallCoordinates, ZonesLandInsideTheirBoxes)
{
    PARK park;
    make_wall_park(park);
    for (int32_t zone = 0; zone < HIT_ZONE_COUNT; ++zone) {
        park.day.ball_x[zone] = static_cast<int16_t>(100 + zone * 3);
        park.day.ball_y[zone] = static_cast<int16_t>(300 - zone * 2);
    }
    set_game_random_seed(12);
    BALL_LANDING landing;
    landing.zone = hit_zone_of_code("56");
    for (int i = 0; i < 200; ++i) {
        BALL_FLIGHT flight;
        compute_ball_coordinates(park, landing, &flight);
        // x between halfway to "5" and halfway to "6"; y between halfway to "56D" and to "56S".
        EXPECT_GT(flight.ball_x, 100 + 29 * 3 + (28 * 3 - 29 * 3) / 2);
        EXPECT_LE(flight.ball_x, 100 + 29 * 3 + (38 * 3 - 29 * 3) / 2);
        EXPECT_GE(flight.ball_y, 300 - 29 * 2 + (300 - 30 * 2 - (300 - 29 * 2)) / 2);
        EXPECT_LE(flight.ball_y, 300 - 29 * 2 + (300 - 31 * 2 - (300 - 29 * 2)) / 2 + 1);
    }
}
