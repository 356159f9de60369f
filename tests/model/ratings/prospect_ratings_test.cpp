// prospect_ratings_test.cpp - prospects' current ratings are shares of their
// talents by age, and a held-back pitch stays rated.
#include "model/ratings/prospect_ratings.h"

#include <gtest/gtest.h>

#include "model/people/player.h"
#include "model/ratings/creation_state.h"
#include "utilities/game_random.h"

TEST(ProspectRatings, SharesByAge)
{
    // A fixed seed makes the draws repeat from run to run, so a failure can be reproduced.
    set_game_random_seed(77);
    for (int i = 0; i < 2000; ++i) {
        // The noise is at most half the spread either way: 0.05 / 2 = 0.025, which puts the share
        // between 0.695 and 0.745. The 1e-9 allows for floating-point rounding.
        const double at_23 = prospect_rating_share(23.0, 0.72, 0.05);   // base plus noise
        ASSERT_GE(at_23, 0.72 - 0.025 - 1e-9);
        ASSERT_LE(at_23, 0.72 + 0.025 + 1e-9);
        // Six years under 23 cost nine spreads: 0.72 - 0.45 = 0.27, so the share lies between
        // 0.245 and 0.295.
        const double at_17 = prospect_rating_share(17.0, 0.72, 0.05);   // base less 9 spreads plus noise
        ASSERT_GE(at_17, 0.72 - 9 * 0.05 - 0.025 - 1e-9);
        ASSERT_LE(at_17, 0.72 - 9 * 0.05 + 0.025 + 1e-9);
        // Ages far from 23 test the limits: a share never passes 1.0, so a current rating cannot
        // exceed its talent, and it stays at 0.1 or more.
        ASSERT_LE(prospect_rating_share(40.0, 0.95, 0.025), 1.0);
        ASSERT_GE(prospect_rating_share(5.0, 0.5, 0.05), 0.1);
    }
    // A spread of zero removes the noise, leaving exactly the base.
    EXPECT_DOUBLE_EQ(prospect_rating_share(23.0, 0.5, 0.0), 0.5);
}

TEST(ProspectRatings, AHeldBackPitchNeverDropsToZero)
{
    set_game_random_seed(78);
    int held = 0;
    for (int i = 0; i < 1000; ++i) {
        PLAYER player;
        player.position = POSITION_PITCHER;
        player.hidden_number_4 = i;
        player.college = static_cast<uint8_t>(i % 2);
        PITCH_SET &pitches = player.true_pitching_ratings.pitches;
        // The three cycles differ in length, so the mix of ratings keeps changing: i = 8 gives 2,
        // 9 and 4. They include 1, the edge where a pitch cannot be lowered without losing it.
        pitches[PITCH::FASTBALL] = static_cast<uint8_t>(1 + i % 7);
        pitches[PITCH::SLIDER] = static_cast<uint8_t>(1 + i % 9);
        pitches[PITCH::CHANGEUP] = static_cast<uint8_t>(1 + i % 5);
        const PITCH_SET before = pitches;
        hold_back_prospect_pitch(&player);
        for (int p = 0; p < PITCH_COUNT; ++p) {
            // A pitch that was rated must stay at 1 or more. One that was not stays at 0, because
            // the upper bound below allows nothing else.
            if (before.rating[p] > 0) {
                ASSERT_GE(pitches.rating[p], 1);
            }
            ASSERT_LE(pitches.rating[p], before.rating[p]);
        }
        held += pitches != before;
    }
    // A function that never held a pitch back would pass the bounds above, so a fair share of the
    // 1000 pitchers must have changed.
    EXPECT_GT(held, 150);
    PLAYER none;
    hold_back_prospect_pitch(&none);   // no pitch: nothing
    EXPECT_EQ(none.true_pitching_ratings.pitches, PITCH_SET{});
}

TEST(ProspectRatings, SplitRatingsNeverRise)
{
    set_game_random_seed(79);
    // This state is global, so it is reset to keep other tests from influencing the ratings made
    // here.
    creation_state = CREATION_STATE{};
    for (int i = 0; i < 200; ++i) {
        PLAYER player;
        player.position = POSITION_PITCHER;
        player.role = 11;
        player.age = static_cast<int16_t>(17 + i % 6);
        player.fielding_experience[POSITION_PITCHER] = 200;
        player.true_pitching_ratings.misc.velocity = 14;
        player.true_pitching_ratings.pitches[PITCH::FASTBALL] = 120;
        player.true_pitching_ratings.pitches[PITCH::CURVEBALL] = 100;
        player.true_pitching_ratings.overall.stuff = 130;
        // The starting sets are kept as constants because make_prospect_ratings rewrites the
        // player's own. Both splits start from the same set, so one limit serves either side.
        const BATTING_RATING_SET batting{120, 100, 90, 110, 5, 130, 140};
        player.true_batting_ratings.vsr = player.true_batting_ratings.vsl = batting;
        const PITCHING_RATING_SET pitching{130, 110, 120, 2, 5, 3};
        player.true_pitching_ratings.vsr = player.true_pitching_ratings.vsl = pitching;
        make_prospect_ratings(&player, nullptr);
        const BATTING_RATING_SET &vsl = player.true_batting_ratings.vsl;
        ASSERT_LE(vsl.contact, batting.contact);
        ASSERT_GE(vsl.contact, 1);
        ASSERT_LE(vsl.power, batting.power);
        ASSERT_LE(player.true_pitching_ratings.vsr.control, pitching.control);
        ASSERT_LE(player.true_pitching_ratings.vsr.movement, pitching.movement);
    }
}
