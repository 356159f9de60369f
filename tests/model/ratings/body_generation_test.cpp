// body_generation_test.cpp - handedness by position, body sizes, the two-way
// choice, injury proneness by age, stamina and hold.
#include "model/ratings/body_generation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/people/player.h"
#include "utilities/game_random.h"

namespace {

// Handedness reads the two-way choice from the global creation_state, so a flag left by one test
// would change the hands drawn in the next. Both ends of a test therefore clear it.
class BodyGeneration : public ::testing::Test {
protected:
    void SetUp() override
    {
        creation_state = CREATION_STATE{};
        set_game_random_seed(31337);
    }
    void TearDown() override { creation_state = CREATION_STATE{}; }
};

} // namespace

TEST(BodyTables, HeightsAndStaminaWeightsAsGiven)
{
    for (const HEIGHT_TABLE &table : HEIGHT_TABLES) {
        ASSERT_GE(table.count, 2);
        ASSERT_LE(table.count, HEIGHT_STEPS_MAX);
        for (int i = 1; i < table.count; ++i) {
            EXPECT_GT(table.steps[i].bound, table.steps[i - 1].bound);
            // Heights are compared in total inches, because the inches alone fall at each full
            // foot: 5 ft 11 is 71 and 6 ft 0 is 72.
            EXPECT_GT(12 * table.steps[i].feet + table.steps[i].inches,
                      12 * table.steps[i - 1].feet + table.steps[i - 1].inches);
        }
        // The last step in use carries the closing bound, so count must include it; a count one
        // short would leave the table without its end.
        EXPECT_EQ(table.steps[table.count - 1].bound, HEIGHT_BEYOND);
    }
    EXPECT_EQ(HEIGHT_TABLES[0].steps[14].bound, 1000);   // pitcher 6 ft 10 below 1000
    EXPECT_EQ(HEIGHT_TABLES[0].steps[14].inches, 10);
    EXPECT_EQ(HEIGHT_TABLES[3].steps[3].bound, 550);     // second base 6 ft 0
    EXPECT_EQ(STAMINA_WEIGHTS_STARTER[11], 38);
    EXPECT_EQ(STAMINA_WEIGHTS_RELIEVER[16], 5);
    EXPECT_EQ(THROWS_LEFT_BY_POSITION[8].t, 233);
    EXPECT_EQ(THROWS_LEFT_BY_ROLE[2].n, 452);
}

TEST_F(BodyGeneration, ThrowingHandByPosition)
{
    constexpr int DRAWS = 20000;
    for (int position : {4, 5, 6, 7, 8, 9}) {
        SCOPED_TRACE(position);
        int left = 0;
        for (int i = 0; i < DRAWS; ++i) {
            PLAYER player;
            player.position = static_cast<uint8_t>(position);
            choose_handedness(&player);
            left += player.throws == 2;
            ASSERT_GE(player.bats, 1);
            ASSERT_LE(player.bats, 3);
        }
        // A left-hander is a draw from t up to n, both included, which is n - t + 1 cases. In
        // center field that is 866 - 627 + 1 = 240 of 866, or about 28 percent. Infielders have a
        // share of 0. The position tables are indexed by position less one, so right field's 233
        // is entry 8.
        const double share = position == 9 ? (1043 - 233 + 1) / 1043.0
            : position == 7 ? (1215 - 899 + 1) / 1215.0
            : position == 8 ? (866 - 627 + 1) / 866.0 : 0.0;
        // For a share of 0 the standard error vanishes and 1e-9 is all that remains. One
        // left-handed infielder in 20000 is already 0.00005 and fails.
        EXPECT_NEAR(static_cast<double>(left) / DRAWS, share, 5 * std::sqrt(share * (1 - share) / DRAWS) + 1e-9);
    }
    PLAYER two_way;   // handedness of the second position
    two_way.position = POSITION_PITCHER;
    two_way.role = 13;
    creation_state.creation_two_way = true;
    // No shortstop throws left, so a single left-hander among the 200 would show that the hand was
    // taken from the pitcher's role and not from the second position.
    creation_state.creation_second_position = 6;
    for (int i = 0; i < 200; ++i) {
        choose_handedness(&two_way);
        ASSERT_EQ(two_way.throws, 1);
    }
}

TEST_F(BodyGeneration, SixFootersWeighInFives)
{
    for (int i = 0; i < 5000; ++i) {
        PLAYER player;
        player.position = static_cast<uint8_t>(1 + i % 10);
        // Speed repeats after 150 players and power after 160, so the pairing shifts by ten each
        // round: player 0 has speed 50 with power 40, player 150 has speed 50 with power 190.
        player.running_ratings.speed = static_cast<uint8_t>(50 + i % 150);
        player.true_batting_ratings.overall.power = static_cast<int16_t>(40 + i % 160);
        generate_body_size(&player);
        ASSERT_EQ(player.weight % 5, 0) << player.weight;
        ASSERT_GE(player.height, 167);   // 5 ft 8 less two inches, less 1 cm
        ASSERT_LE(player.height, 214);   // 6 ft 11, plus 2
        ASSERT_GE(player.weight, 140);
    }
}

TEST_F(BodyGeneration, TwoWayChoiceMarksThePlayer)
{
    PLAYER pitcher;
    pitcher.position = POSITION_PITCHER;
    for (int i = 0; i < 500; ++i) {
        // Cleared each round, so the flag and the second position must come from this call and not
        // from the one before.
        creation_state = CREATION_STATE{};
        choose_two_way_position(&pitcher);
        ASSERT_TRUE(creation_state.creation_two_way);
        ASSERT_GE(creation_state.creation_second_position, 2);
        ASSERT_LE(creation_state.creation_second_position, 9);
    }
    PLAYER fielder;
    fielder.position = 7;
    // For a fielder the choice runs the other way: his own position is recorded as the second one,
    // and the player himself is given a pitcher role from 11 to 13.
    choose_two_way_position(&fielder);
    EXPECT_EQ(creation_state.creation_second_position, 7);
    EXPECT_GE(fielder.role, 11);
    EXPECT_LE(fielder.role, 13);
}

TEST_F(BodyGeneration, OlderPlayersAreMoreProneUpTo200)
{
    int raised = 0;
    for (int seed = 1; seed <= 2000; ++seed) {
        PLAYER young;
        PLAYER old;
        young.position = old.position = 6;
        young.age = 28;
        old.age = 40;
        set_game_random_seed(seed);
        generate_injury_proneness(&young, true);   // no iron-man rule
        // Seeding again with the same number gives the older player the same draws, so any
        // difference between the two comes from age alone.
        set_game_random_seed(seed);
        generate_injury_proneness(&old, true);
        const uint8_t young_ratings[] = {young.prone_leg, young.prone_back, young.prone_arm};
        const uint8_t old_ratings[] = {old.prone_leg, old.prone_back, old.prone_arm};
        const bool was_raised = old_ratings[0] != young_ratings[0] || old_ratings[1] != young_ratings[1]
            || old_ratings[2] != young_ratings[2];
        for (int i = 0; i < 3; ++i) {
            ASSERT_LE(old_ratings[i], 200);
            // The raise is one decision for all three ratings: either each gains 60 or none does.
            // A rating of 170 would reach 230 and stops at 200. The sum is an int, so it can't
            // wrap round at 255 before the limit is applied.
            ASSERT_EQ(old_ratings[i], was_raised ? std::min(young_ratings[i] + 60, 200) : young_ratings[i]);
        }
        // Integer division drops the remainder: 50, 60 and 62 give 57.
        ASSERT_EQ(old.prone_overall, (old.prone_leg + old.prone_back + old.prone_arm) / 3);
        raised += was_raised;
    }
    // About four in five of the older players are raised, so 1500 to 1700 of the 2000 seeds pass.
    EXPECT_NEAR(raised / 2000.0, 0.8, 0.05);
}

TEST_F(BodyGeneration, StaminaAndHoldByRole)
{
    const CREATION_MODIFIERS modifiers = CREATION_CONTEXT::filled(1.0);
    for (int i = 0; i < 3000; ++i) {
        PLAYER pitcher;
        pitcher.position = POSITION_PITCHER;
        pitcher.role = static_cast<uint8_t>(11 + i % 3);
        pitcher.throws = static_cast<uint8_t>(1 + i % 2);
        pitcher.height = static_cast<int16_t>(178 + i % 30);   // tall enough to keep the drawn stamina
        generate_stamina_and_hold(true, &pitcher, modifiers);
        const PITCHING_MISC_RATINGS &misc = pitcher.true_pitching_ratings.misc;
        // Starters (role 11) may reach the full 1 to 255, while the other two roles stay within 5
        // to 200.
        ASSERT_GE(misc.stamina, pitcher.role == 11 ? 1 : 5);
        ASSERT_LE(misc.stamina, pitcher.role == 11 ? 255 : 200);
        ASSERT_GE(misc.hold, 1);
        ASSERT_LE(misc.hold, 200);
    }
    PLAYER fielder;
    fielder.position = 4;
    // Sinker and ground_fly are set beforehand to tell the two modes apart. Creation leaves the 50
    // alone, while an import moves it to 55 because of the sinker.
    fielder.true_pitching_ratings.pitches[PITCH::SINKER] = 10;
    fielder.true_pitching_ratings.misc.ground_fly = 50;
    generate_stamina_and_hold(true, &fielder, modifiers);
    EXPECT_EQ(fielder.true_pitching_ratings.misc.stamina, 1);
    EXPECT_EQ(fielder.true_pitching_ratings.misc.hold, 1);
    EXPECT_EQ(fielder.true_pitching_ratings.misc.ground_fly, 50);
    // The same fielder goes in again, so the stamina of 1 checked next is the one from the first
    // call, kept by the import.
    generate_stamina_and_hold(false, &fielder, modifiers);   // an import: hold and sinker only
    EXPECT_EQ(fielder.true_pitching_ratings.misc.stamina, 1);
    EXPECT_EQ(fielder.true_pitching_ratings.misc.ground_fly, 55);
}
