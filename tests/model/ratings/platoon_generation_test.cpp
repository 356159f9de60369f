// platoon_generation_test.cpp - bunting stays within speed, and split sets
// follow the player's side.
#include "model/ratings/platoon_generation.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/app_state.h"
#include "model/people/player.h"
#include "model/ratings/creation_state.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

// Checks bunting and hitter types over many random players, then how overall ratings are divided
// into sets against left and right. The generators read and write the PLAYER they are given, so
// ratings, side and speed are filled in first. The movement split also depends on the year of the
// world's date, reached through the global app_state, which that test points at its own database
// and clears again.
TEST(PlatoonGeneration, BuntForHitNeverPassesSpeedPlusTwenty)
{
    set_game_random_seed(5);
    creation_state = CREATION_STATE{};
    int pull = 0;
    for (int i = 0; i < 3000; ++i) {
        PLAYER player;
        player.position = static_cast<uint8_t>(1 + i % 9);
        player.role = 11;
        // Speeds run from 1 to 200, so the limit below runs from 21 to 220. The sum is an int and
        // cannot wrap in eight bits.
        player.running_ratings.speed = static_cast<uint8_t>(1 + i % 200);
        player.true_batting_ratings.overall.power = static_cast<int16_t>(20 + i % 200);
        generate_bunting_and_hitter_type(&player);
        const BATTING_MISC_RATINGS &misc = player.true_batting_ratings.misc;
        ASSERT_LE(misc.bunt_for_hit, player.running_ratings.speed + 20);
        ASSERT_LE(misc.bunt, 200);
        ASSERT_LE(misc.hitter_type, HITTER_TYPE_PULL);
        pull += misc.hitter_type == HITTER_TYPE_PULL;
    }
    // More than a fifth of the 3000 players must come out as pull hitters.
    EXPECT_GT(pull, 600);
}

TEST(PlatoonGeneration, BattingSplitsFavourTheBattersSide)
{
    set_game_random_seed(6);
    for (int bats : {1, 2}) {
        PLAYER player;
        player.bats = static_cast<uint8_t>(bats);
        player.true_batting_ratings.overall = BATTING_RATING_SET{120, 100, 100, 100, 7, 110, 100};
        player.true_batting_ratings.talent = BATTING_RATING_SET{150, 150, 150, 150, 7, 150, 150};
        generate_batting_platoon_splits(&player, true, true);
        const BATTING_RATINGS &batting = player.true_batting_ratings;
        if (bats == 1)
            EXPECT_LT(batting.vsr.power, batting.vsl.power);
        else
            EXPECT_GT(batting.vsr.power, batting.vsl.power);
        EXPECT_EQ(batting.vsr.hp, 7);
        EXPECT_EQ(batting.vsl.contact, 0);   // contact is left to the split ratios
        EXPECT_EQ(batting.talent.contact, 150);   // a talent above the current stays
    }
    PLAYER flat;
    flat.bats = 1;
    flat.true_batting_ratings.overall = BATTING_RATING_SET{120, 100, 100, 100, 7, 110, 300};
    // Each talent is at or below the current rating, so the whole set has to be lifted to equal
    // overall; the 300 stays whole there, though the split set holds it to 250.
    flat.true_batting_ratings.talent = BATTING_RATING_SET{50, 50, 50, 50, 7, 50, 50};
    generate_batting_platoon_splits(&flat, false, true);
    EXPECT_EQ(flat.true_batting_ratings.vsl.power, 250);   // within the clamp
    EXPECT_EQ(flat.true_batting_ratings.vsr.gap, 100);
    EXPECT_EQ(flat.true_batting_ratings.talent, flat.true_batting_ratings.overall);
}

TEST(PlatoonGeneration, MovementIsNotSplitBefore1920)
{
    auto database = std::make_unique<DATABASE>("Old Times.lg");
    database->world = std::make_unique<WORLD>(database.get());
    // A plain pointer that owns nothing. It is cleared at the end of the test, before the
    // unique_ptr destroys the database and would leave it dangling.
    app_state.database = database.get();
    set_game_random_seed(8);
    for (int year : {1919, 1920}) {
        database->world->current_date.year = static_cast<int16_t>(year);
        bool movement_split = false;
        for (int i = 0; i < 50; ++i) {
            PLAYER player;
            player.throws = static_cast<uint8_t>(1 + i % 2);
            player.true_pitching_ratings.overall = PITCHING_RATING_SET{150, 120, 240, 3, 4, 5};
            generate_pitching_platoon_splits(&player, true, false);
            const PITCHING_RATINGS &pitching = player.true_pitching_ratings;
            if (year == 1919) {
                ASSERT_EQ(pitching.vsl.movement, 240);
                ASSERT_EQ(pitching.vsr.movement, 240);
            }
            // A random split may leave movement at 240, so one changed value among the 50 pitchers
            // is enough for 1920, while in 1919 each must keep it.
            movement_split = movement_split || pitching.vsl.movement != 240 || pitching.vsr.movement != 240;
            ASSERT_EQ(pitching.vsl.wild_pitch, 5);
            ASSERT_LE(pitching.vsr.control, 200);
        }
        EXPECT_EQ(movement_split, year == 1920);
    }
    app_state.database = nullptr;
}
