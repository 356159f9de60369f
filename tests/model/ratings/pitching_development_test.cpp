// pitching_development_test.cpp - weekly pitching steps with a fixed seed:
// frequencies over many weeks within sampling error, and the cases where a
// rating must never move.
#include "model/ratings/pitching_development.h"

#include <gtest/gtest.h>

#include "model/people/player.h"
#include "model/ratings/development_context.h"
#include "utilities/game_random.h"
#include "values_league.h"

namespace {

// Drives weekly growth, prime and aging steps for one pitcher and compares how often his ratings
// move with an expected share. compute_coaching_influence takes the pitcher and fills the shared
// development_context(); the develop calls take no player and work from that context, so it has to
// run first. Context fields that a test overrides are set after it. The counting loops put ratings
// back before each week, so the weeks are independent trials.
class PitchingDevelopment : public ValuesLeague {
protected:
    PitchingDevelopment()
    {
        set_game_random_seed(4242);
        pitcher.position = POSITION_PITCHER;
        pitcher.role = 11;
        pitcher.age = 24;
        pitcher.hidden_number_1 = 1;
        pitcher.hidden_number_2 = 3;
        pitcher.hidden_number_4 = 100;
        pitcher.hidden_number_5 = 2;    // mod 4 and mod 5 not 1
        pitcher.hidden_number_6 = 61;   // mod 100 above 60
        PITCHING_RATINGS &ratings = pitcher.true_pitching_ratings;
        ratings.overall = ratings.vsl = ratings.vsr = ratings.talent = PITCHING_RATING_SET{100, 100, 100, 2, 4, 4};
        pitcher.second_pitching_talent = ratings.overall;
        ratings.misc = PITCHING_MISC_RATINGS{14, 100, 54, 50};
        ratings.pitches[PITCH::CURVEBALL] = 50;   // the only breaking pitch: the signature one
        // A talent of 200 over a rating of 50 leaves room to grow, so a pitch that stays at 50 is
        // not held there by its ceiling.
        pitcher.second_pitches_talent[PITCH::CURVEBALL] = 200;
    }

    PLAYER pitcher;
};

TEST_F(PitchingDevelopment, SignaturePitchGrowsOnlyInBoostMode)
{
    ASSERT_EQ(pitcher.get_signature_pitch(), PITCH::CURVEBALL);
    compute_coaching_influence(&pitcher);
    for (int week = 0; week < 500; ++week) {
        develop_pitching_growth(DEVELOPMENT_MODE::NORMAL);
        ASSERT_EQ(pitcher.true_pitching_ratings.pitches[PITCH::CURVEBALL], 50) << "week " << week;
    }
    int grown = 0;
    for (int week = 0; week < 200; ++week) {
        pitcher.true_pitching_ratings.pitches[PITCH::CURVEBALL] = 50;
        develop_pitching_growth(DEVELOPMENT_MODE::BOOST);
        grown += pitcher.true_pitching_ratings.pitches[PITCH::CURVEBALL] > 50 ? 1 : 0;
    }
    // Half of the 200 boosted weeks should grow the pitch. The standard deviation is about 7, so
    // 25 allows some 3.5 of them.
    EXPECT_NEAR(grown, 100, 25);

    // A college pitcher's limit is 60 (30 for others): at 45 the draw decides.
    pitcher.college = 1;
    pitcher.hidden_number_6 = 45;
    compute_coaching_influence(&pitcher);
    // Overridden after compute_coaching_influence has filled the context. The check below gives
    // growth a single week, so the draw must not be left to chance.
    development_context().coaching = 20000;
    develop_pitching_growth(DEVELOPMENT_MODE::NORMAL);
    EXPECT_GT(pitcher.true_pitching_ratings.pitches[PITCH::CURVEBALL], 50);
}

TEST_F(PitchingDevelopment, YoungFlamethrowerGainsVelocitySevenWeeksIn500)
{
    pitcher.age = 20;
    pitcher.weight = 200;
    compute_coaching_influence(&pitcher);
    ASSERT_TRUE(development_context().develop_pitching);
    int gains = 0;
    constexpr int TRIALS = 50000;
    for (int week = 0; week < TRIALS; ++week) {
        // Velocity and weight both go back each week; otherwise the first gain would carry into
        // later trials and the 18 to 19 step could not be counted again.
        pitcher.true_pitching_ratings.misc.velocity = 18;
        pitcher.weight = 200;
        develop_pitching_growth(DEVELOPMENT_MODE::NORMAL);
        if (pitcher.true_pitching_ratings.misc.velocity == 19) {
            ++gains;
            EXPECT_EQ(pitcher.weight, 205);
        } else {
            EXPECT_EQ(pitcher.weight, 200);
        }
    }
    EXPECT_NEAR(gains, TRIALS * 7 / 500, 95);   // 3.5 standard deviations
    pitcher.age = 21;
    pitcher.true_pitching_ratings.misc.velocity = 10;
    for (int week = 0; week < 1000; ++week)
        develop_pitching_growth(DEVELOPMENT_MODE::NORMAL);
    EXPECT_EQ(pitcher.true_pitching_ratings.misc.velocity, 10);
}

TEST_F(PitchingDevelopment, PrimeControlFarBelowTalentLosesCeilingIn80PercentOfWeeks)
{
    pitcher.age = 30;
    PITCHING_RATINGS &ratings = pitcher.true_pitching_ratings;
    ratings.talent.control = 120;
    compute_coaching_influence(&pitcher);
    ASSERT_GT(pitcher.age, development_context().growth_age_limit);
    int losses = 0;
    constexpr int TRIALS = 10000;
    for (int week = 0; week < TRIALS; ++week) {
        // Holding current control at 100 under a talent of 120 keeps the gap the same in each
        // trial; the ceiling under test is the separate 150, which either stays or drops to 148.
        ratings.overall.control = ratings.vsl.control = ratings.vsr.control = 100;
        pitcher.second_pitching_talent.control = 150;
        develop_pitching_prime();
        const int lost = 150 - pitcher.second_pitching_talent.control;
        EXPECT_TRUE(lost == 0 || lost == 2) << lost;
        losses += lost == 2 ? 1 : 0;
    }
    EXPECT_NEAR(losses, 8000, 140);
}

TEST_F(PitchingDevelopment, NoPitchLossBelowAThirdOfTheLeaguesStuff)
{
    LEAGUE &league = add_league(LEAGUE_LEVEL_MAJOR);
    // A third of 300 is 100, so stuff of 99 falls just below the limit and the 100 set further
    // down just reaches it.
    league.avg_rating_stuff = 300;
    add_team(league.league_id);
    pitcher.team_id = 1;
    pitcher.age = 38;
    PITCHING_RATINGS &ratings = pitcher.true_pitching_ratings;
    ratings.overall.stuff = ratings.vsl.stuff = ratings.vsr.stuff = 99;
    compute_coaching_influence(&pitcher);
    ASSERT_EQ(development_context().league, &league);
    development_context().decline_rate = 1000;   // every draw a decline
    for (int week = 0; week < 50; ++week)
        develop_pitching_aging();
    EXPECT_EQ(pitcher.true_pitching_ratings.pitches[PITCH::CURVEBALL], 50);
    EXPECT_LT(pitcher.true_pitching_ratings.vsl.movement, 100);   // the rest wears down

    // The context still carries the decline rate of 1000, so one week is enough to show the pitch
    // falling once stuff reaches 100.
    ratings.overall.stuff = ratings.vsl.stuff = ratings.vsr.stuff = 100;
    develop_pitching_aging();
    EXPECT_LT(pitcher.true_pitching_ratings.pitches[PITCH::CURVEBALL], 50);
}

}   // namespace
