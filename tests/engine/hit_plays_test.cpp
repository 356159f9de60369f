// hit_plays_test.cpp - the runners' moves of singles, doubles and home runs,
// and when a home run may stay inside the park.
#include "engine/hit_plays.h"

#include <gtest/gtest.h>

#include "engine/model/hit_zones.h"
#include "engine/play_parts.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/park.h"
#include "support/started_game.h"
#include "utilities/game_random.h"

namespace {

// Tests set the runners and the batted ball, call one of the hit plays directly and read where
// everyone ended up. The destructor puts the default play parts back, because some tests replace
// the manager's question.
class HitPlays : public StartedGameFixture {
protected:
    HitPlays()
    {
        start();
        made->detailed = 1;   // announcements run
        made->batter = hitter(0);
    }
    ~HitPlays() override { set_play_parts(default_play_parts()); }

    // The list of runners who scored is cleared too, so its count belongs to the next play. The
    // runner_going flags are left as they are.
    void set_runners(PLAYER *first, PLAYER *second, PLAYER *third)
    {
        made->runner[0] = first;
        made->runner[1] = second;
        made->runner[2] = third;
        made->runners_scored.clear_elements();
    }

    // This clears infield_hit, so a test that wants an infield hit must set the flag after calling
    // it.
    void ball(int32_t type, int32_t fielder_position, int32_t retrieving)
    {
        made->batted_ball_type = type;
        made->fielder = fielder_position;
        made->retrieving_outfielder = retrieving;
        made->ball_speed = 1;
        made->infield_hit = 0;
    }

    // The home side bats in the ninth of a tied game.
    void home_side_in_the_ninth()
    {
        game->innings = 9;
        // Tied at three, so a single run wins the game for the home side.
        game->runs0 = game->runs1 = 3;
        made->batting_side = 1;
        made->fielding_side = 0;
        made->batter = hitter(0);
    }

    RecordedCommentary commentary;
};

TEST_F(HitPlays, AnInfieldSingleWithRunnersOnSecondAndThirdMovesOnlyTheBatter)
{
    PLAYER *second = hitter(5), *third = hitter(6);
    set_runners(nullptr, second, third);
    made->outs = 1;
    made->pa_outcome = PA_SINGLE;
    ball(BB_GROUNDBALL, 1, 8);
    made->infield_hit = 1;
    made->hit_zone = 2;
    ASSERT_TRUE(play_single(made.get()));
    EXPECT_EQ(made->runner[0], hitter(0));
    EXPECT_EQ(made->runner[1], second);
    EXPECT_EQ(made->runner[2], third);
    EXPECT_EQ(made->runners_scored.count(), 0);
    EXPECT_EQ(made->throw_target, 3);

    // With first and third, only the forced runner moves up.
    PLAYER *first = hitter(7);
    // Only the man on first is forced by the batter. He stops at the empty second base, so nothing
    // pushes the runner on third home.
    made->batter = hitter(1);
    set_runners(first, nullptr, third);
    ball(BB_GROUNDBALL, 1, 8);
    made->infield_hit = 1;
    ASSERT_TRUE(play_single(made.get()));
    EXPECT_EQ(made->runner[0], hitter(1));
    EXPECT_EQ(made->runner[1], first);
    EXPECT_EQ(made->runner[2], third);
    EXPECT_EQ(made->runners_scored.count(), 0);
}

TEST_F(HitPlays, AWalkOffSingleScoresTheWinningRunAndNoOneRunsOn)
{
    // Static so that the lambda, which captures nothing, can reach it. It is set to zero here
    // because a static keeps its value if the test runs again in the same process.
    static int decisions = 0;
    decisions = 0;
    PLAY_PARTS parts = play_parts();
    // The answer is yes each time, so a question put to the manager would both be counted and send
    // the runner.
    parts.ask_manager_question = [](GAME *, const char *) { ++decisions; return true; };
    set_play_parts(parts);

    home_side_in_the_ninth();
    PLAYER *second = hitter(5), *third = hitter(6);
    set_runners(nullptr, second, third);
    made->pa_outcome = PA_SINGLE;
    ball(BB_LINE_DRIVE, 8, 8);
    made->hit_zone = 40;
    ASSERT_TRUE(play_single(made.get()));
    // Stops the test if nobody scored, before the list is read at index 0.
    ASSERT_EQ(made->runners_scored.count(), 1);
    EXPECT_EQ(made->runners_scored.get(0), third);
    EXPECT_EQ(made->runner[0], hitter(0));
    // The run from third ends the game, so the man on second stays where he is, although the
    // batter takes first.
    EXPECT_EQ(made->runner[1], second);
    EXPECT_EQ(made->runner[2], nullptr);
    EXPECT_EQ(decisions, 0);
}

TEST_F(HitPlays, ARunnerGoingFromFirstScoresOnADoubleWithoutATry)
{
    int decisions = 0;
    // The counter is a local variable, which a lambda without captures cannot name. The static
    // pointer gives it a way there and is aimed anew on each run.
    static int *asked = nullptr;
    asked = &decisions;
    PLAY_PARTS parts = play_parts();
    parts.ask_manager_question = [](GAME *, const char *) { ++*asked; return true; };
    set_play_parts(parts);

    PLAYER *first = hitter(5);
    set_runners(first, nullptr, nullptr);
    made->runner_going[0] = 1;
    made->pa_outcome = PA_DOUBLE;
    ball(BB_LINE_DRIVE, 8, 8);
    ASSERT_TRUE(play_double(made.get()));
    ASSERT_EQ(made->runners_scored.count(), 1);
    EXPECT_EQ(made->runners_scored.get(0), first);
    // The batter stands on second and third is empty: the runner came all the way round, without a
    // question to the manager.
    EXPECT_EQ(made->runner[1], hitter(0));
    EXPECT_EQ(made->runner[2], nullptr);
    EXPECT_EQ(decisions, 0);
}

TEST_F(HitPlays, AGroundRuleDoubleHoldsTheRunnerFromFirstAtThird)
{
    // With walls of height 0 the ball can bounce over often enough for the count at the end.
    if (made->park)
        for (int16_t &height : made->park->wall_heights)
            height = 0;
    PLAYER *first = hitter(5);
    int ground_rule = 0;
    set_game_random_seed(77);
    for (int attempt = 0; attempt < 400; ++attempt) {
        made->batter = hitter(0);
        set_runners(first, nullptr, nullptr);
        // Cleared on each attempt since set_runners does not touch it; a runner who is going
        // scores on a double, as the test above shows.
        made->runner_going[0] = 0;
        made->outs = 0;
        made->pa_outcome = PA_DOUBLE;
        ball(BB_FLYBALL, 8, 8);
        made->ball_depth = 3;
        made->ball_direction = 3;
        commentary.calls().events.clear();
        ASSERT_TRUE(play_double(made.get()));
        ASSERT_FALSE(commentary.calls().events.empty());
        // The first value of the first event tells the kind of double, and 2 is the ground-rule
        // one. Other doubles are passed over, since the runner may do something else on them.
        if (commentary.calls().events[0].values[0] != 2)
            continue;
        ++ground_rule;
        EXPECT_EQ(made->runner[2], first);
        EXPECT_EQ(made->runner[1], hitter(0));
        EXPECT_EQ(made->runners_scored.count(), 0);
    }
    // One in ten of 400 attempts is about 40, so asking for more than 10 leaves plenty of room.
    EXPECT_GT(ground_rule, 10);   // about one in ten with a low wall
}

TEST_F(HitPlays, AGrandSlamBringsEveryoneHomeAndFastRunnersAloneStayInsideThePark)
{
    struct CASE {
        int32_t speed;
        bool walk_off;
        bool inside_possible;
    };
    // The walk-off case has to stay last: it moves the game to the ninth with the home side
    // batting, and nothing here moves it back. It shares speed 200 with the case before it, so
    // only the situation can rule out an inside-the-park home run.
    const CASE cases[] = {{100, false, false}, {200, false, true}, {200, true, false}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " walk-off " << c.walk_off);
        if (c.walk_off)
            home_side_in_the_ninth();
        set_game_random_seed(31);
        int inside = 0;
        for (int attempt = 0; attempt < 1500; ++attempt) {
            PLAYER *batter = hitter(0);
            made->batter = batter;
            batter->running_ratings.speed = static_cast<int16_t>(c.speed);
            set_runners(hitter(5), hitter(6), hitter(7));
            made->outs = 0;
            made->ball_direction = 3;
            made->wind_changed_outcome = 0;
            ASSERT_TRUE(play_home_run(made.get()));
            ASSERT_EQ(made->runners_scored.count(), 4);
            // The three runners come home ahead of the batter, who is fourth, at index 3.
            EXPECT_EQ(made->runners_scored.get(3), batter);
            EXPECT_TRUE(made->bases_empty());
            // A negative distance marks a home run that stayed inside the park. It has no length
            // to hold against the fence, so the check below is skipped.
            if (made->home_run_distance < 0) {
                ++inside;
                continue;
            }
            // Index 3 matches the ball_direction set above; 400 stands in when the game has no
            // park.
            const int32_t fence = made->park ? made->park->distances[3] : 400;
            EXPECT_GE(made->home_run_distance, fence);
        }
        if (c.inside_possible)
            EXPECT_GT(inside, 0);
        else
            EXPECT_EQ(inside, 0);
    }
}

}   // namespace
