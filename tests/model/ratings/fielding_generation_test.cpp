// fielding_generation_test.cpp - new fielders draw their ratings from their
// position's rows, experience by age and kind, and speed by position.
#include "model/ratings/fielding_generation.h"

#include <gtest/gtest.h>

#include "model/people/player.h"
#include "utilities/game_random.h"

namespace {

// Checks the weight tables and the generators that turn them into a new player's fielding ratings,
// position experience, speed and stealing. The generators take their input from the player,
// sometimes a context or a creation kind, and the global creation_state, so the fixture resets
// that state around each test and tests set its flags just before a call. Where two players are
// compared, the random seed is restored before each call, leaving the changed input as the only
// difference. Other tests use many draws and check bounds or averages.
class FieldingGeneration : public ::testing::Test {
protected:
    void SetUp() override
    {
        creation_state = CREATION_STATE{};
        // A fixed seed makes the sampled averages repeat from run to run, so their thresholds
        // cannot pass once and fail the next time.
        set_game_random_seed(99);
    }
    void TearDown() override { creation_state = CREATION_STATE{}; }
};

// Sums in double because rows may hold fractional weights, such as the 0.5 in the pitchers' speed
// row.
double row_total(const RATING_WEIGHTS &row)
{
    double total = 0;
    for (double weight : row)
        total += weight;
    return total;
}

} // namespace

// Tables are indexed by position minus one: index 1 is the catcher (position 2) and index 5 the
// shortstop (position 6). This test only reads constants, so it needs no fixture.
TEST(FieldingTables, EveryRowCarriesWeight)
{
    for (int position = 0; position < 9; ++position) {
        const FIELDING_WEIGHT_ROWS &rows = FIELDING_WEIGHTS[position];
        for (const RATING_WEIGHTS *row : {rows.infield_range, rows.infield_error, rows.infield_arm, rows.turn_doubleplay,
                                          rows.outfield_range, rows.outfield_arm, rows.outfield_error, rows.catcher_arm,
                                          rows.catcher_ability}) {
            // A null pointer is a legal entry meaning the position has no row of that kind; only
            // rows that exist must have a positive total.
            if (row) {
                EXPECT_GT(row_total(*row), 0) << position;
            }
        }
    }
    // Cells as the tables give them.
    EXPECT_EQ((*FIELDING_WEIGHTS[0].infield_arm)[15], 3);
    EXPECT_EQ((*FIELDING_WEIGHTS[1].catcher_arm)[8], 50);
    EXPECT_EQ(FIELDING_WEIGHTS[1].infield_arm, nullptr);     // catchers' arms follow the catcher arm
    EXPECT_EQ(FIELDING_WEIGHTS[4].catcher_arm, nullptr);     // third base sets its own
    EXPECT_EQ((*FIELDING_WEIGHTS[5].infield_range)[15], 50);
    EXPECT_EQ((*FIELDING_WEIGHTS[7].outfield_range)[14], 40);
    // Compares addresses, not contents: indexes 6 and 8 must share one row, so an edit to it
    // changes both positions.
    EXPECT_EQ(FIELDING_WEIGHTS[6].outfield_range, FIELDING_WEIGHTS[8].outfield_range);
    EXPECT_EQ((*FIELDING_WEIGHTS[2].catcher_ability)[0], 1);
    // With 1 in cell 0 and a total of 1, the other cells must add up to zero.
    EXPECT_EQ(row_total(*FIELDING_WEIGHTS[2].catcher_ability), 1);
    EXPECT_DOUBLE_EQ(SPEED_WEIGHTS_PITCHER[12], 0.5);
    EXPECT_EQ(SPEED_WEIGHTS_MIDDLE_INFIELD[10], 40);
    for (const RATING_WEIGHTS *row : {&SPEED_WEIGHTS_PITCHER, &SPEED_WEIGHTS_CATCHER, &SPEED_WEIGHTS_FIRST_BASE,
                                      &SPEED_WEIGHTS_MIDDLE_INFIELD, &SPEED_WEIGHTS_THIRD_BASE})
        EXPECT_GT(row_total(*row), 0);
}

TEST_F(FieldingGeneration, TablesStayUnchangedAcrossDraws)
{
    CREATION_CONTEXT context;
    const double before = row_total(*FIELDING_WEIGHTS[5].infield_range);
    for (int i = 0; i < 50; ++i) {
        PLAYER player;
        player.position = 6;
        generate_fielding_ratings(&player, context);
    }
    // Exact comparison of doubles is sound here, since adding the same unchanged cells in the same
    // order gives the same result.
    EXPECT_EQ(row_total(*FIELDING_WEIGHTS[5].infield_range), before);
}

TEST_F(FieldingGeneration, DoublePlaysAndCatcherAbilityIgnoreTheModifier)
{
    CREATION_CONTEXT plain;
    CREATION_CONTEXT strong;
    strong.modifiers[MODIFIER_FIELDING] = 1.5;
    for (int position = 1; position <= 9; ++position) {
        SCOPED_TRACE(position);
        PLAYER first;
        PLAYER second;
        first.position = second.position = static_cast<uint8_t>(position);
        // Both players start from the same seed (501 for position 1, up to 509 for position 9), so
        // any gap between them comes from the modifier and not from luck.
        set_game_random_seed(500 + position);
        generate_fielding_ratings(&first, plain);
        set_game_random_seed(500 + position);
        generate_fielding_ratings(&second, strong);
        EXPECT_EQ(first.true_fielding_ratings.turn_doubleplay, second.true_fielding_ratings.turn_doubleplay);
        EXPECT_EQ(first.true_fielding_ratings.catcher_ability, second.true_fielding_ratings.catcher_ability);
        // Equality is accepted for the outfield error rating, while the arms below must strictly
        // rise. They are summed so that the gain may come from either one.
        EXPECT_GE(second.true_fielding_ratings.outfield_error, first.true_fielding_ratings.outfield_error);
        EXPECT_GT(second.true_fielding_ratings.catcher_arm + second.true_fielding_ratings.infield_arm,
                  first.true_fielding_ratings.catcher_arm + first.true_fielding_ratings.infield_arm);
    }
}

TEST_F(FieldingGeneration, ATwoWayPitcherFieldsLikeHisSecondPosition)
{
    CREATION_CONTEXT context;
    double two_way_range = 0, pitcher_range = 0;
    for (int i = 0; i < 400; ++i) {
        PLAYER pitcher;
        pitcher.position = POSITION_PITCHER;
        // Clears the two-way flag and second position left by the previous pass; otherwise the
        // plain pitcher would be generated as a two-way player.
        creation_state = CREATION_STATE{};
        generate_fielding_ratings(&pitcher, context);
        pitcher_range += pitcher.true_fielding_ratings.infield_range;

        PLAYER two_way;
        two_way.position = POSITION_PITCHER;
        creation_state.creation_two_way = true;
        creation_state.creation_second_position = 6;
        generate_fielding_ratings(&two_way, context);
        two_way_range += two_way.true_fielding_ratings.infield_range;
        for (uint8_t rating : {two_way.true_fielding_ratings.infield_range, two_way.true_fielding_ratings.catcher_arm,
                               two_way.true_fielding_ratings.outfield_error})
            ASSERT_GE(rating, 1);
    }
    EXPECT_GT(two_way_range / 400, 150);   // a shortstop's range, scaled by 1.1
    EXPECT_LT(pitcher_range / 400, 80);
}

TEST_F(FieldingGeneration, YoungPlayersExperienceIsScaledButNotAtPitcher)
{
    CREATION_CONTEXT context;
    for (int i = 0; i < 200; ++i) {
        PLAYER ratings_source;
        // Cycles through positions 2 to 9, giving each 25 of the 200 passes.
        ratings_source.position = static_cast<uint8_t>(2 + i % 8);
        creation_state = CREATION_STATE{};
        generate_fielding_ratings(&ratings_source, context);
        for (int age : {16, 18}) {
            SCOPED_TRACE(age);
            PLAYER grown;
            PLAYER young;
            for (PLAYER *player : {&grown, &young}) {
                player->position = ratings_source.position;
                // Both players get identical ratings, so age is the only input that differs
                // between them.
                player->true_fielding_ratings = ratings_source.true_fielding_ratings;
            }
            grown.age = 19;
            young.age = static_cast<int16_t>(age);
            // Relative to age 19, an experience of 200 becomes 160 at 18 and 80 at 16.
            const double factor = age == 18 ? 0.8 : 0.4;
            set_game_random_seed(7000 + i);
            creation_state.creation_versatile = false;
            generate_fielding_experience(&grown, CREATED_PRO);
            // Reseeding and clearing the versatile flag give the second call the same starting
            // point as the first; without that, the cell-by-cell comparison would not hold.
            set_game_random_seed(7000 + i);
            creation_state.creation_versatile = false;
            generate_fielding_experience(&young, CREATED_PRO);
            // Starts at 2 because the pitcher's entry does not follow the age factor.
            for (int at = 2; at <= 9; ++at)
                ASSERT_EQ(young.fielding_experience[at], round_to_int(grown.fielding_experience[at] * factor)) << at;
            ASSERT_EQ(grown.fielding_experience[ratings_source.position], 200);
        }
    }
    PLAYER two_way;
    two_way.position = POSITION_PITCHER;
    two_way.age = 16;
    creation_state.creation_two_way = true;
    creation_state.creation_second_position = 8;
    generate_fielding_experience(&two_way, CREATED_YOUTH);
    EXPECT_EQ(two_way.fielding_experience[POSITION_PITCHER], 150);   // never scaled
    // The second position is scaled even for a pitcher: 200 * 0.4 = 80 at age 16.
    EXPECT_EQ(two_way.fielding_experience[8], 80);
}

TEST_F(FieldingGeneration, SpeedFollowsPositionTierAndAge)
{
    CREATION_CONTEXT context;
    double catcher_speed = 0, shortstop_speed = 0;
    for (int i = 0; i < 500; ++i) {
        for (int position : {2, 6}) {
            PLAYER player;
            player.position = static_cast<uint8_t>(position);
            player.age = 27;
            creation_state = CREATION_STATE{};
            generate_speed_and_stealing(&player, context);
            (position == 2 ? catcher_speed : shortstop_speed) += player.running_ratings.speed;
            ASSERT_GE(player.running_ratings.stealing, 1);
            // Stealing may reach 210, above the limit of 200 for baserunning.
            ASSERT_LE(player.running_ratings.stealing, 210);
            ASSERT_GE(player.running_ratings.baserunning, 1);
            ASSERT_LE(player.running_ratings.baserunning, 200);
        }
        PLAYER solid;
        solid.position = 6;
        solid.age = 20;
        creation_state = CREATION_STATE{};
        creation_state.creation_tier_solid = true;
        generate_speed_and_stealing(&solid, context);
        // The solid tier keeps this 20-year-old shortstop's speed at 150 or less on every draw.
        ASSERT_LE(solid.running_ratings.speed, 150);
        PLAYER fast;
        fast.position = 8;
        fast.age = 25;
        // Set by hand because generate_fielding_ratings is not run for this player.
        fast.true_fielding_ratings.outfield_range = 60;
        // The reset drops the solid tier set above, so the speed tier is the only one active.
        creation_state = CREATION_STATE{};
        creation_state.creation_tier_speed = true;
        generate_speed_and_stealing(&fast, context);
        // 160 * 0.8 * 0.7 is 89.6, which rounds to 90; less one for rounding, the lowest accepted
        // speed is 89.
        ASSERT_GE(fast.running_ratings.speed, round_to_int(160 * 0.8 * 0.7) - 1);
        PLAYER hitter;
        hitter.position = 10;   // a designated hitter draws no speed
        creation_state = CREATION_STATE{};
        generate_speed_and_stealing(&hitter, context);
        ASSERT_EQ(hitter.running_ratings.speed, 1);
    }
    // Both totals cover 500 players, so comparing sums is the same as comparing averages.
    EXPECT_GT(shortstop_speed, 2 * catcher_speed);
}
