// batting_development_test.cpp - weekly batting, fielding and speed steps
// with a fixed seed: frequencies over many weeks within sampling error, and
// the limits every step keeps.
#include "model/ratings/batting_development.h"

#include <gtest/gtest.h>

#include "model/people/player.h"
#include "model/ratings/development_context.h"
#include "utilities/game_random.h"
#include "values_league.h"

namespace {

// Five of the ratings are stored in a uint8_t, so the value must stay within 0 to 255. The hp
// rating is always 5, whatever the value.
BATTING_RATING_SET uniform_set(int value)
{
    BATTING_RATING_SET set;
    set.contact = set.gap = set.eye = set.strikeouts = set.babip = static_cast<uint8_t>(value);
    set.hp = 5;
    set.power = static_cast<int16_t>(value);
    return set;
}

class BattingDevelopment : public ValuesLeague {
protected:
    BattingDevelopment()
    {
        // The fixture is built anew for each test, so every test draws from the start of the same
        // random sequence, whichever tests ran before it.
        set_game_random_seed(12345);
        player.position = 6;
        player.age = 24;
        player.hidden_number_1 = 1;
        player.hidden_number_2 = 3;
        player.hidden_number_5 = 500;
        player.hidden_number_6 = 500;
        set_ratings(105, 100);
    }

    // True sets at the value, ceilings at the ceiling.
    void set_ratings(int value, int ceiling)
    {
        BATTING_RATINGS &ratings = player.true_batting_ratings;
        ratings.overall = ratings.vsl = ratings.vsr = ratings.talent = uniform_set(value);
        // The ceiling goes into second_batting_talent alone; the talent set inside the true
        // ratings gets the current value like the other three.
        player.second_batting_talent = uniform_set(ceiling);
    }

    PLAYER player;
};

TEST_F(BattingDevelopment, RatingFarAboveItsCeilingLosesTwoIn4200Of20000Weeks)
{
    // Every kind but babip sits at its target (ceiling + 5), where nothing
    // happens; babip at 120 is beyond ceiling + 10.
    int losses = 0;
    constexpr int WEEKS = 20000;
    for (int week = 0; week < WEEKS; ++week) {
        // Starting each week from the same ratings makes the weeks independent trials, so the
        // losses can be counted as a plain frequency.
        set_ratings(105, 100);
        BATTING_RATINGS &ratings = player.true_batting_ratings;
        ratings.overall.babip = ratings.vsl.babip = ratings.vsr.babip = 120;
        compute_coaching_influence(&player);
        ASSERT_LT(development_context().stats_value, 1);
        develop_batting_growth(DEVELOPMENT_MODE::NORMAL);
        if (ratings.vsl.babip == 118) {
            ++losses;
            EXPECT_EQ(ratings.vsr.babip, 118);
        } else {
            EXPECT_EQ(ratings.vsl.babip, 120);
        }
        EXPECT_EQ(ratings.vsl.gap, 105);
    }
    // 4200 of 20000 is a chance of 0.21, with a standard deviation of sqrt(20000 * 0.21 * 0.79),
    // about 58 weeks.
    EXPECT_NEAR(losses, 4200, 200);   // 3.5 standard deviations
}

TEST_F(BattingDevelopment, StrongCoachingGrowsEveryWeekUpToTheTarget)
{
    set_ratings(60, 100);
    compute_coaching_influence(&player);
    // Set after compute_coaching_influence, which prepares the context for this player; in the
    // other order the override could be lost.
    development_context().coaching = 20000;   // every range at or below 0
    int previous = player.true_batting_ratings.vsl.eye;
    for (int week = 0; week < 40; ++week) {
        develop_batting_growth(DEVELOPMENT_MODE::NORMAL);
        const int eye = player.true_batting_ratings.vsl.eye;
        // Strict growth is asked only below the target of 105, the ceiling of 100 plus 5. A rating
        // already there has to stay, and the check after this one allows that.
        if (previous < 105) {
            EXPECT_GT(eye, previous) << "week " << week;
        }
        EXPECT_LE(eye, 105);
        previous = eye;
    }
    // Going from 60 to 105 in 40 weeks takes 45 points, so one point a week would not be enough;
    // some weeks must bring more.
    const BATTING_RATING_SET &vsl = player.true_batting_ratings.vsl;
    EXPECT_EQ(vsl.babip, 105);
    EXPECT_EQ(vsl.gap, 105);
    EXPECT_EQ(vsl.power, 105);
    EXPECT_EQ(vsl.eye, 105);
    EXPECT_EQ(vsl.strikeouts, 105);
    EXPECT_EQ(player.true_batting_ratings.overall.eye, 105);   // the overall set follows the splits
}

TEST_F(BattingDevelopment, CatcherAbilityJumpsFiftyOnARareWeekCappedAt200)
{
    player.position = 2;
    compute_coaching_influence(&player);
    development_context().fielding_coaching = 9900;   // a fielding week but for the draw of 10000
    int jumps = 0;
    constexpr int WEEKS = 100000;
    for (int week = 0; week < WEEKS; ++week) {
        // Put back to 100 every week, so the gain is that of a single week and stays well clear of
        // the cap.
        player.true_fielding_ratings.catcher_ability = 100;
        player.true_fielding_ratings.catcher_arm = 100;
        develop_batting_growth(DEVELOPMENT_MODE::NORMAL);
        const int gain = player.true_fielding_ratings.catcher_ability - 100;
        jumps += gain == 50 ? 1 : 0;
        EXPECT_TRUE(gain == 0 || gain == 1 || gain == 2 || gain == 10 || gain == 50) << gain;
    }
    // About one week in 1000 jumps. The standard deviation is close to 10 weeks, so the margin of
    // 35 is again about 3.5 of them.
    EXPECT_NEAR(jumps, 100, 35);
    // From 199 a gain of 2, 10 or 50 would pass 200 without the cap. The rating is not reset in
    // this loop, so weeks that begin at the cap are tested too.
    player.true_fielding_ratings.catcher_ability = 199;
    for (int week = 0; week < 1000; ++week) {
        develop_batting_growth(DEVELOPMENT_MODE::NORMAL);
        ASSERT_LE(player.true_fielding_ratings.catcher_ability, 200);
    }
}

TEST_F(BattingDevelopment, AgingSkipsWholeWeeksByTheHiddenNumbers)
{
    player.age = 36;
    set_ratings(150, 150);
    compute_coaching_influence(&player);
    development_context().decline_rate = 1000;   // every range below 0: a decline each week
    // (3 + 1 + 36) mod 17 = 6: an aging week.
    develop_batting_aging();
    EXPECT_LT(player.true_batting_ratings.vsl.power, 150);
    EXPECT_LT(player.true_batting_ratings.vsl.gap, 150);

    // The first aging step lowered the ratings, so they are restored; otherwise the next check
    // would pass even if nothing happened.
    set_ratings(150, 150);
    player.hidden_number_1 = 12;   // (3 + 12 + 36) mod 17 = 0
    develop_batting_aging();
    EXPECT_LT(player.true_batting_ratings.vsl.power, 150);
    // 3 + 13 + 36 = 52, one more than 3 * 17. Remainders 6 and 0 age the player, while 1 leaves
    // him alone.
    player.hidden_number_1 = 13;   // mod 17 = 1: skipped
    set_ratings(150, 150);
    develop_batting_aging();
    // Comparing the whole set shows that no rating moved in a skipped week, where the checks above
    // look at single ratings.
    EXPECT_EQ(player.true_batting_ratings.vsl, uniform_set(150));
}

TEST_F(BattingDevelopment, SpeedNeverFallsBelowOne)
{
    player.age = 38;
    compute_coaching_influence(&player);
    development_context().decline_rate = 1000;
    player.running_ratings.speed = 2;
    // Even the forced mode leaves a speed of 2 untouched.
    decline_speed(DEVELOPMENT_MODE::FORCED);
    EXPECT_EQ(player.running_ratings.speed, 2);   // below 3: never

    player.running_ratings.speed = 60;
    player.rating_factors[9] = 0.05;
    player.true_fielding_ratings.outfield_range = 3;
    // The floor is checked after every week, so a dip below 1 that later recovered would still be
    // caught. The outfield range starts at 3 to come near its floor early.
    for (int week = 0; week < 200; ++week) {
        decline_speed(DEVELOPMENT_MODE::NORMAL);
        ASSERT_GE(player.running_ratings.speed, 1);
        ASSERT_GE(player.true_fielding_ratings.outfield_range, 1);
    }
    // Speed stops falling once it is below 3, so the long decline from 60 must end at 1 or 2.
    EXPECT_LT(player.running_ratings.speed, 3);
    EXPECT_LE(player.rating_factors[9], 0.025);
}

}   // namespace
