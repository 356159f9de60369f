// game_batted_ball_test.cpp - the batted ball drawn over a game's values.
#include "engine/game_batted_ball.h"

#include <gtest/gtest.h>

#include "engine/game_step.h"
#include "engine/model/hit_zones.h"
#include "model/world/park.h"
#include "support/started_game.h"
#include "utilities/game_random.h"

namespace {

// Checks how a ball in play gets its zone, fielder and coordinates, by setting fields of a started
// game and calling the engine functions on it directly. The fixture gives each of the 100 zones a
// place that identifies it, x = 100 + zone and y = 300 - zone. The night set is a copy of the day
// set except for home plate's x of 7, so that one value tells which set was read.
class GameBattedBall : public StartedGameFixture {
protected:
    GameBattedBall()
    {
        start();
        PARK_COORDINATES &set = made->park->day;
        for (int zone = 0; zone < 100; ++zone) {
            set.ball_x[zone] = static_cast<int16_t>(100 + zone);
            set.ball_y[zone] = static_cast<int16_t>(300 - zone);
        }
        made->park->night = set;
        made->park->night.ball_x[HOME_PLATE_ZONE] = 7;
    }
};

TEST_F(GameBattedBall, EveryBallInPlayGetsItsFielderAndPlace)
{
    set_game_random_seed(120);
    for (int i = 0; i < 500; ++i) {
        // Odd passes ask for an out still to be settled; on even ones i % 4 is 0 or 2, giving
        // PA_SINGLE and PA_SINGLE + 2. The outcome is set on every pass because resolving replaces
        // PA_OUT_IN_PLAY.
        made->pa_outcome = i % 2 ? PA_OUT_IN_PLAY : PA_SINGLE + i % 4;
        resolve_batted_ball(made.get());
        SCOPED_TRACE(hit_zone_code(made->hit_zone));
        EXPECT_GE(made->hit_zone, 0);
        EXPECT_LE(made->hit_zone, LAST_OUTFIELD_ZONE);
        EXPECT_GE(made->fielder, 1);
        EXPECT_LE(made->fielder, 9);
        EXPECT_GE(made->ball_depth, BD_INFIELD);
        EXPECT_NE(made->pa_outcome, PA_OUT_IN_PLAY);
        EXPECT_GE(made->fielder_range, 0);
        EXPECT_LE(made->fielder_range, 4);
    }
}

TEST_F(GameBattedBall, OnlyARecordedGameComputesItsCoordinates)
{
    made->automatic = 1;
    made->detailed = 0;
    // Zone 38 has x 138 in the fixture, so the zeros below show that nothing was looked up.
    made->hit_zone = 38;
    compute_ball_coordinates(made.get(), false, 0);
    EXPECT_EQ(made->ball_flight.home_plate_x, 0);
    EXPECT_EQ(made->ball_flight.ball_x, 0);
    made->detailed = 1;
    made->night_game = 0;
    compute_ball_coordinates(made.get(), false, 0);
    EXPECT_EQ(made->ball_flight.home_plate_x, 100 + HOME_PLATE_ZONE);
    made->night_game = 1;
    compute_ball_coordinates(made.get(), false, 0);
    EXPECT_EQ(made->ball_flight.home_plate_x, 7);
}

TEST_F(GameBattedBall, TheConversionKeepsThePreviousOutcome)
{
    made->pa_outcome = PA_GROUND_OUT;
    made->batted_ball_type = BB_GROUNDBALL;
    made->fielder = 4;
    made->ball_column = 7;
    made->runner[0] = hitter(1);
    made->runner_going[0] = 1;
    EXPECT_TRUE(convert_fielding_play(made.get()));
    EXPECT_EQ(made->previous_outcome, PA_GROUND_OUT);
    EXPECT_EQ(made->pa_outcome, PA_SINGLE);
    EXPECT_EQ(database.engine_counters.events[EE_OUTS_TURNED_TO_HITS], 1);
}

TEST_F(GameBattedBall, FoulZonesByTheGamesZone)
{
    // This zone is expected to answer false despite its name.
    made->hit_zone = CATCHER_FOUL_POP_ZONE;
    EXPECT_FALSE(is_foul_zone(made.get()));
    made->hit_zone = hit_zone_of_code("3F");
    EXPECT_TRUE(is_foul_zone(made.get()));
}

}   // namespace
