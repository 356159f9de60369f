// fielder_range_test.cpp - the fielder's distance to the ball: pop-ups at
// him, line drives a step further, the shift's holes, and who plays in.
#include "engine/model/fielder_range.h"

#include <gtest/gtest.h>

#include "engine/model/fielder_choice.h"
#include "engine/model/hit_zones.h"

TEST(FielderRange, PopupsAreAtHimAndLineDrivesAStepFurther)
{
    EXPECT_EQ(compute_fielder_range(7, hit_zone_of_code("7D"), BB_POPUP, 1), 0);
    EXPECT_EQ(compute_fielder_range(6, hit_zone_of_code("6"), BB_GROUNDBALL, 1), 0);
    EXPECT_EQ(compute_fielder_range(6, hit_zone_of_code("6"), BB_LINE_DRIVE, 1), 1);
    EXPECT_EQ(compute_fielder_range(6, hit_zone_of_code("78D"), BB_LINE_DRIVE, 1), 4);   // unlisted: far, stays 4
    EXPECT_EQ(compute_fielder_range(8, hit_zone_of_code("8RXD"), BB_FLYBALL, 1), 3);
    EXPECT_EQ(compute_fielder_range(0, 0, BB_GROUNDBALL, 1), 4);
}

TEST(FielderRange, TheShiftOpensAndClosesHoles)
{
    EXPECT_EQ(compute_fielder_range(6, hit_zone_of_code("56D"), BB_GROUNDBALL, ALIGNMENT_SHIFT_LEFT), 0);
    EXPECT_EQ(compute_fielder_range(6, hit_zone_of_code("56D"), BB_GROUNDBALL, ALIGNMENT_SHIFT_RIGHT), 4);
    EXPECT_EQ(compute_fielder_range(3, hit_zone_of_code("34"), BB_LINE_DRIVE, ALIGNMENT_SHIFT_LEFT), 4);
    EXPECT_EQ(compute_fielder_range(3, hit_zone_of_code("34"), BB_GROUNDBALL, ALIGNMENT_SHIFT_RIGHT), 0);
    // Fly balls ignore the shift.
    EXPECT_EQ(compute_fielder_range(6, hit_zone_of_code("56D"), BB_FLYBALL, ALIGNMENT_SHIFT_RIGHT), 4);
}

TEST(FielderRange, WhoPlaysIn)
{
    EXPECT_TRUE(fielder_playing_in(3, 5, 1));
    EXPECT_FALSE(fielder_playing_in(3, 4, 1));
    EXPECT_TRUE(fielder_playing_in(5, 4, 1));
    EXPECT_TRUE(fielder_playing_in(6, 2, 1));
    EXPECT_FALSE(fielder_playing_in(6, 3, 1));
    EXPECT_TRUE(fielder_playing_in(9, 1, 2));
    EXPECT_FALSE(fielder_playing_in(7, 2, 2));
    EXPECT_FALSE(fielder_playing_in(1, 2, 1));
}

// Every position and zone a ball can carry, in and beyond the indexed span,
// against the lists themselves; a position the lists do not have is far.
TEST(FielderRange, TheIndexedRangeIsTheListedRange)
{
    int near = 0;
    for (int32_t fielder = -1; fielder <= 11; ++fielder)
        for (int32_t zone = -3; zone <= 100; ++zone) {
            const int32_t listed = listed_fielder_range(fielder, zone);
            ASSERT_EQ(indexed_fielder_range(fielder, zone), listed) << fielder << " " << zone;
            near += listed < 4;
        }
    EXPECT_EQ(near, 81);   // each listed zone once: no position's lists were lost
    EXPECT_EQ(listed_fielder_range(8, 45), 2);
    EXPECT_EQ(listed_fielder_range(0, 0), 4);
}
