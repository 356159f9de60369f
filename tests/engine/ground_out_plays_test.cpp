// ground_out_plays_test.cpp - the ground ball's choice of play: the throw
// home, the out at first, the double play that ends the inning, the refused
// double play and the triple play.
#include "engine/ground_out_plays.h"

#include <gtest/gtest.h>

#include "engine/model/hit_zones.h"
#include "model/people/player.h"
#include "support/started_game.h"
#include "support/sure_hands.h"
#include "utilities/game_random.h"

namespace {

class GroundOutPlays : public StartedGameFixture {
protected:
    SureHands sure_hands;   // the plays' own paths, without errors

    GroundOutPlays()
    {
        start();
        made->detailed = 1;   // announcements run
    }

    struct BALL {
        int fielder;
        int32_t column;
        int32_t row;
        int32_t speed;
        int32_t range;
    };

    // The runners given (null for an empty base), going when asked, then
    // the grounder.
    void grounder(const BALL &ball, int outs, PLAYER *first, PLAYER *second, PLAYER *third, bool going_first,
                  bool going_third, int32_t alignment = 1)
    {
        made->batter = hitter(0);
        made->outs = outs;
        made->infield_alignment = alignment;
        made->batted_ball_type = BB_GROUNDBALL;
        made->fielder = ball.fielder;
        made->ball_column = ball.column;
        made->ball_row = ball.row;
        made->ball_speed = ball.speed;
        made->fielder_range = ball.range;
        made->runners_scored.clear_elements();
        made->runner[0] = first;
        made->runner[1] = second;
        made->runner[2] = third;
        made->runner_going[0] = going_first && first ? 1 : 0;
        made->runner_going[1] = 0;
        made->runner_going[2] = going_third && third ? 1 : 0;
        commentary.calls().events.clear();
        play_ground_out(made.get());
    }

    bool double_play_event(int kind) const
    {
        for (const PLAY_EVENT &event : commentary_calls().events)
            if (event.values[0] == kind)
                return true;
        return false;
    }

    int16_t double_plays() const { return made->double_plays_turned[made->fielding_side]; }
    int16_t triple_plays() const { return made->triple_plays_turned[made->fielding_side]; }

    RecordedCommentary commentary;
};

TEST_F(GroundOutPlays, InfieldInWithTheBasesLoadedTriesHomeToFirstOrThrowsHomeOnTheRunner)
{
    PLAYER *first = hitter(4), *second = hitter(5), *third = hitter(6);
    const BALL ball{6, 4, 2, 1, 1};
    set_game_random_seed(3);
    for (int i = 0; i < 50; ++i) {
        grounder(ball, 0, first, second, third, false, false, 2);
        EXPECT_TRUE(double_play_event(DP_HOME_TO_FIRST));
    }
    for (int i = 0; i < 50; ++i) {
        grounder(ball, 0, first, second, third, false, true, 2);
        EXPECT_FALSE(double_play_event(DP_HOME_TO_FIRST));
        EXPECT_EQ(made->runner[0], hitter(0));
        EXPECT_EQ(made->runner[1], first);
        EXPECT_EQ(made->runner[2], second);
        EXPECT_LE(made->outs, 1);
    }
}

TEST_F(GroundOutPlays, WithTwoOutsAndTheRunnerGoingTheOutIsAtFirst)
{
    // A ball the shortstop would take to second himself.
    const BALL ball{6, 5, 2, 1, 1};
    set_game_random_seed(4);
    for (int i = 0; i < 50; ++i) {
        const int16_t putouts = fielder(3)->cur_game_fielding_line->po;
        grounder(ball, 2, hitter(4), nullptr, nullptr, true, false);
        EXPECT_EQ(made->outs, 3);
        EXPECT_EQ(fielder(3)->cur_game_fielding_line->po - putouts, 1);
    }
}

TEST_F(GroundOutPlays, ADoublePlayWithOneOutEndsTheInningAndTheRunFromThirdDoesNotCount)
{
    PLAYER *first = hitter(4), *third = hitter(6);
    const BALL ball{6, 4, 2, 2, 0};
    set_game_random_seed(5);
    int turned = 0;
    for (int i = 0; i < 200; ++i) {
        const int16_t before = double_plays();
        grounder(ball, 1, first, nullptr, third, false, false);
        if (double_plays() == before)
            continue;
        ++turned;
        EXPECT_EQ(made->outs, 3);
        EXPECT_EQ(made->runners_scored.count(), 0);
        EXPECT_EQ(made->runner[2], third);
    }
    EXPECT_GT(turned, 20);
}

TEST_F(GroundOutPlays, AHardGrounderAtTheShortstopWithTheRunnerGoingIsNoDoublePlay)
{
    PLAYER *first = hitter(4);
    const BALL ball{6, 4, 2, 2, 0};
    set_game_random_seed(6);
    const int16_t before = double_plays();
    for (int i = 0; i < 200; ++i) {
        grounder(ball, 0, first, nullptr, nullptr, true, false);
        EXPECT_EQ(made->outs, 1);
        EXPECT_EQ(made->runner[1], first);
        EXPECT_EQ(made->runner[0], nullptr);
    }
    EXPECT_EQ(double_plays(), before);
}

TEST_F(GroundOutPlays, TriplePlaysComeOnlyWithNobodyOut)
{
    for (int position : {4, 5}) {
        PLAYER *player = fielder(position);
        player->true_fielding_ratings.turn_doubleplay = 250;
        player->fielding_experience[position] = 200;
        player->game_position = position;
    }
    const BALL ball{5, 1, 2, 1, 1};
    set_game_random_seed(7);
    const int16_t before = triple_plays();
    for (int i = 0; i < 300; ++i)
        grounder(ball, 1, hitter(4), hitter(5), nullptr, false, false);
    EXPECT_EQ(triple_plays(), before);
    int triples = 0;
    for (int i = 0; i < 300; ++i) {
        const int16_t count = triple_plays();
        grounder(ball, 0, hitter(4), hitter(5), nullptr, false, false);
        if (triple_plays() == count)
            continue;
        ++triples;
        EXPECT_EQ(made->outs, 3);
    }
    EXPECT_GT(triples, 20);
}

}   // namespace
