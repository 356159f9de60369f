// talent_drift_test.cpp - talents drift to their ceilings, restores after an
// injury land, an unused weak pitch goes, and an old player's speed stays.
#include "model/ratings/talent_drift.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/people/player.h"
#include "model/ratings/development_context.h"
#include "utilities/game_random.h"
#include "values_league.h"

namespace {

// Runs weekly talent drift on one pitcher and checks where his ratings settle. A week is two calls
// in a fixed order: the coaching influence is computed for the player, which prepares the shared
// development context, and then the drift, which takes no argument, works from that context.
// Changes to the player between weeks therefore need the first call again before they count. Many
// checks run for hundreds of weeks because a drift step happens by chance.
class TalentDrift : public ValuesLeague {
protected:
    TalentDrift()
    {
        // A fixed seed makes the chance steps repeat from run to run, so the outcomes after a set
        // number of weeks are stable.
        set_game_random_seed(99);
        league = &add_league(LEAGUE_LEVEL_MAJOR);
        league->avg_rating_stuff = 120;
        add_team(league->league_id);
        player.team_id = 1;
        player.position = POSITION_PITCHER;
        player.role = 12;
        player.age = 30;
        player.personality_work_ethic = 200;
        player.hidden_number_4 = 99;   // mod 100 above 30: a 1-in-20 week
        PITCHING_RATINGS &ratings = player.true_pitching_ratings;
        ratings.misc = PITCHING_MISC_RATINGS{14, 100, 54, 50};
        ratings.pitches[PITCH::FASTBALL] = ratings.pitches[PITCH::SLIDER] = 100;
        ratings.pitches[PITCH::CHANGEUP] = 10;   // below 120 / 6
        ratings.pitches_talent = ratings.pitches;
        player.second_pitches_talent = ratings.pitches;
    }

    LEAGUE *league = nullptr;
    PLAYER player;
};

TEST_F(TalentDrift, TalentsReachTheirCeilingsAndStay)
{
    // One talent starts 50 below its ceiling and the other 30 above, so the drift has to work in
    // both directions and then stop exactly at the limit.
    player.true_batting_ratings.talent.gap = 50;
    player.second_batting_talent.gap = 100;
    player.true_pitching_ratings.talent.control = 150;
    player.second_pitching_talent.control = 120;
    for (int week = 0; week < 300; ++week) {
        compute_coaching_influence(&player);
        drift_talent();
    }
    EXPECT_EQ(player.true_batting_ratings.talent.gap, 100);
    EXPECT_EQ(player.true_pitching_ratings.talent.control, 120);
}

TEST_F(TalentDrift, PendingRestoresLandOnceHealthy)
{
    player.aux_3 = 80;   // stamina to restore
    player.aux_4 = 12;   // velocity to restore
    player.injury_is_injured = 1;
    compute_coaching_influence(&player);
    // While the player is injured the pending value must be left waiting, neither applied nor
    // lost.
    drift_talent();
    EXPECT_EQ(player.aux_3, 80);
    player.injury_is_injured = 0;
    compute_coaching_influence(&player);
    ASSERT_TRUE(development_context().in_season);   // at least one pass
    drift_talent();
    // A slot back at 0 marks the restore as done, so the next week does not apply it again.
    EXPECT_EQ(player.aux_3, 0);
    EXPECT_EQ(player.aux_4, 0);
    EXPECT_EQ(player.true_pitching_ratings.misc.velocity, 12);
    EXPECT_NEAR(player.true_pitching_ratings.misc.stamina, 80, 2);   // a week's wander at most
}

TEST_F(TalentDrift, RelieverLosesAWeakPitchHeNeverStartsWith)
{
    auto line = std::make_unique<BASIC_PITCHING_STATS>();
    line->year = 2020;
    line->split_id = 1;
    line->g = 20;
    player.pitching_lines.add(std::move(line));
    player.role = 11;   // a starter keeps it
    for (int week = 0; week < 300; ++week) {
        compute_coaching_influence(&player);
        drift_talent();
    }
    EXPECT_EQ(player.true_pitching_ratings.pitches[PITCH::CHANGEUP], 10);
    // Same player, same pitches and same season line: the role is the one thing changed, so it
    // alone explains the loss.
    player.role = 12;
    for (int week = 0; week < 300; ++week) {
        compute_coaching_influence(&player);
        drift_talent();
    }
    // The pitch has to vanish from the rating, its talent and the second talent alike; a talent
    // left above 0 would still describe a pitch he no longer has.
    EXPECT_EQ(player.true_pitching_ratings.pitches[PITCH::CHANGEUP], 0);
    EXPECT_EQ(player.true_pitching_ratings.pitches_talent[PITCH::CHANGEUP], 0);
    EXPECT_EQ(player.second_pitches_talent[PITCH::CHANGEUP], 0);
    EXPECT_EQ(player.true_pitching_ratings.pitches[PITCH::SLIDER], 100);   // two are kept
}

TEST_F(TalentDrift, SpeedOfA36YearOldNeverDrifts)
{
    player.position = 8;
    player.age = 36;
    player.running_ratings.speed = 120;
    for (int week = 0; week < 2000; ++week) {
        compute_coaching_influence(&player);
        drift_talent();
        // Checked inside the loop, since a speed that moved away and came back would pass a single
        // check at the end.
        ASSERT_EQ(player.running_ratings.speed, 120);
    }
    // The control run: at 34 the same set-up does move the speed, which shows that age held it
    // still before.
    player.age = 34;
    for (int week = 0; week < 500; ++week) {
        compute_coaching_influence(&player);
        drift_talent();
    }
    EXPECT_NE(player.running_ratings.speed, 120);
}

}   // namespace
