// base_running_test.cpp - the runners' moves and the lead runner's try for
// the extra base.
#include "engine/base_running.h"

#include <gtest/gtest.h>

#include "app/app_state.h"
#include "engine/model/hit_zones.h"
#include "engine/play_parts.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "support/started_game.h"

namespace {

// The replaced question in the human test is a lambda that captures nothing, so it counts its
// calls here. The count outlives each test, which is why the constructor sets it back to 0.
int questions_asked = 0;

class BaseRunning : public StartedGameFixture {
protected:
    BaseRunning()
    {
        start();
        made->detailed = 1;   // announcements run
        questions_asked = 0;
    }
    // Play parts and engine factors are shared by the whole program. Without this reset, a factor
    // of 100000 or the replaced question would carry over into the next test.
    ~BaseRunning() override
    {
        set_play_parts(default_play_parts());
        app_state.engine_factors = ENGINE_FACTORS();
    }

    // Sets only the caught ball. Runners and outs stay as they were, so one test can send several
    // flies at the same runners, changing just what the next case turns on.
    void fly_ball(int depth, int direction, int fielder_position)
    {
        made->pa_outcome = PA_FLY_OUT;
        made->batted_ball_type = BB_FLYBALL;
        made->ball_depth = depth;
        made->ball_direction = direction;
        made->fielder = fielder_position;
    }

    RecordedCommentary commentary;
};

TEST_F(BaseRunning, TwoBasesWithTheBasesLoadedScoreTwoAndEachMoveIsAnnounced)
{
    PLAYER *first = hitter(1), *second = hitter(2), *third = hitter(3);
    made->runner[0] = first;
    made->runner[1] = second;
    made->runner[2] = third;
    // Moving the man on first two bases pushes everyone ahead of him. The lead runner goes first,
    // so third scores before second and each base is empty before the next man needs it. In the
    // events, values[0] is the index of the base left: 2, then 1, then 0.
    advance_runner(made.get(), 0, 2);
    ASSERT_EQ(made->runners_scored.count(), 2);
    EXPECT_EQ(made->runners_scored.get(0), third);
    EXPECT_EQ(made->runners_scored.get(1), second);
    EXPECT_EQ(made->runner[2], first);
    EXPECT_EQ(made->runner[0], nullptr);
    EXPECT_EQ(made->runner[1], nullptr);
    const std::vector<PLAY_EVENT> &events = commentary.calls().events;
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].values[0], 2);   // third scores
    EXPECT_EQ(events[0].values[1], 0);
    EXPECT_EQ(events[1].values[0], 1);   // second goes two
    EXPECT_EQ(events[1].values[1], 2);
    EXPECT_EQ(events[2].values[0], 0);   // first goes two
    EXPECT_EQ(events[2].values[1], 2);
}

TEST_F(BaseRunning, OnlyASilentMoveGoesOnAfterAWalkOff)
{
    game->innings = 9;
    made->batting_side = 1;
    made->fielding_side = 0;
    // Side 1 bats in the ninth with this run waiting in runners_scored, which is enough to end the
    // game. The plain call then leaves the man on third. The call with true as its last argument
    // moves him, taking the count from 1 to 2 without an event.
    made->runners_scored.add(hitter(4));   // the winning run is in
    made->runner[2] = hitter(5);
    advance_runner(made.get(), 2, 1);
    EXPECT_EQ(made->runner[2], hitter(5));
    advance_runner(made.get(), 2, 1, true);
    EXPECT_EQ(made->runner[2], nullptr);
    EXPECT_EQ(made->runners_scored.count(), 2);
    EXPECT_TRUE(commentary.calls().events.empty());
}

TEST_F(BaseRunning, NoMoveWithThreeOuts)
{
    made->runner[0] = hitter(1);
    made->outs = 3;
    advance_runner(made.get(), 0, 1);
    EXPECT_EQ(made->runner[0], hitter(1));
}

TEST_F(BaseRunning, NobodyTagsFromFirstWithSecondTakenOrOnAShortFly)
{
    // A factor this high all but takes chance out of the decision, so a runner who stays on first
    // was held by the taken base or the short fly.
    app_state.engine_factors.percent[static_cast<size_t>(ENGINE_FACTOR::GAME_TAGUP_FIRST_FREQUENCY)] = 100000;
    made->runner[0] = hitter(1);
    made->runner[1] = hitter(2);
    fly_ball(4, 3, 8);
    advance_base_close(0, made.get());
    EXPECT_EQ(made->runner[0], hitter(1));
    // Second is now open, so the depth of 2 instead of 4 is the only thing left to hold him.
    made->runner[1] = nullptr;
    fly_ball(2, 3, 8);
    advance_base_close(0, made.get());
    EXPECT_EQ(made->runner[0], hitter(1));
    EXPECT_EQ(made->outs, 0);
}

TEST_F(BaseRunning, AFarDeepFlySendsTheRunnerFromSecondWithoutAThrow)
{
    made->runner[1] = hitter(2);
    fly_ball(4, 5, 9);
    // The first argument is the index of the base the runner leaves: 1 is second, and he ends up
    // at index 2, third.
    advance_base_close(1, made.get());
    EXPECT_EQ(made->runner[2], hitter(2));
    EXPECT_EQ(made->runner[1], nullptr);
    EXPECT_EQ(made->outs, 0);
    ASSERT_EQ(commentary.calls().events.size(), 2u);   // he goes; the ball comes in behind him
    EXPECT_EQ(commentary.calls().events[1].values[0], 2);   // from second,
    EXPECT_EQ(commentary.calls().events[1].values[1], 0);   // safe
}

// Two calls on the same fly separate the computer's decision from the manager's answer. With
// strategy_running at -10 the decision is no and nobody is asked. At 5, with the factor raised,
// the question comes once, and its answer of false keeps the runner on first.
TEST_F(BaseRunning, AHumanIsAskedOnlyWhenTheComputerWouldSendTheRunner)
{
    PLAY_PARTS parts = default_play_parts();
    parts.ask_manager_question = [](GAME *, const char *) {
        ++questions_asked;
        return false;
    };
    set_play_parts(parts);
    made->automatic = 0;
    made->human_baserunning[0] = 1;
    PLAYER *runner = hitter(1);
    runner->strategy_override_team = 1;
    runner->strategy_running = -10;   // never sent
    runner->running_ratings = RUNNING_RATING_SET{150, 150, 150};
    made->runner[0] = runner;
    fly_ball(4, 3, 8);
    advance_base_close(0, made.get());
    EXPECT_EQ(questions_asked, 0);
    runner->strategy_running = 5;
    app_state.engine_factors.percent[static_cast<size_t>(ENGINE_FACTOR::GAME_TAGUP_FIRST_FREQUENCY)] = 100000;
    advance_base_close(0, made.get());
    EXPECT_EQ(questions_asked, 1);
    EXPECT_EQ(made->runner[0], runner);   // the answer was no
    EXPECT_EQ(made->runner[1], nullptr);
}

TEST_F(BaseRunning, AWrongBaseDoesNothing)
{
    made->runner[0] = hitter(1);
    made->pa_outcome = PA_SINGLE;
    // After a single this call leaves the man on first where he is. The next call names a base
    // with no runner, so it has a null player to cope with. Neither may announce anything.
    advance_base_close(0, made.get());
    advance_base_close(2, made.get());   // empty
    EXPECT_EQ(made->runner[0], hitter(1));
    EXPECT_TRUE(commentary.calls().events.empty());
}

}   // namespace
