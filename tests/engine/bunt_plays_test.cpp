// bunt_plays_test.cpp - the bunt's taken ball four, the pitch-out, the
// two-strike foul, the missed squeeze, the squeeze with two outs, and the
// hidden-ball play.
#include "engine/bunt_plays.h"

#include <gtest/gtest.h>

#include "engine/game_pitch.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "support/started_game.h"
#include "utilities/game_random.h"

namespace {

// Plays single bunts and hidden-ball tries on a started game and checks what they leave in the
// pitch, the bases, the outs and the stat lines. place() sets the situation anew before each bunt,
// since play_bunt writes its outcome into the same game and pitch that the next try uses. Results
// that hang on chance are tried in loops under a fixed seed: a test skips the tries that went
// another way and then checks that enough of the wanted ones came up.
constexpr int BUNT_PLAYS_CATCHER = 2;
constexpr int32_t SACRIFICE = 3, SQUEEZE = 4, PITCH_OUT = 9;

class BuntPlays : public StartedGameFixture {
protected:
    // The game is given the address of the fixture's own pitch, so what play_bunt writes there is
    // what the tests read from pitch.result.
    BuntPlays()
    {
        start();
        set_game_random_seed(3);
        made->pitch = &pitch;
    }

    // Empties the bases but for an optional runner on third and sets pitching_order to 1, so a
    // test that wants a pitch-out must ask for it after this call. Stat lines are not reset: they
    // add up over the tries, so the tests read them just before the play and compare.
    void place(int32_t call, int outs, int balls, int strikes, PLAYER *third = nullptr)
    {
        made->batter = hitter(0);
        made->batting_order_call = call;
        made->pitching_order = 1;
        made->outs = outs;
        made->balls = balls;
        made->strikes = strikes;
        made->pa_over = 0;
        made->outcome_pending = 0;
        made->runners_scored.clear_elements();
        made->runner[0] = made->runner[1] = nullptr;
        made->runner[2] = third;
        for (int base = 0; base < GAME_BASES; ++base)
            made->runner_going[base] = made->runner_stealing[base] = 0;
        // Must follow the clearing loop, which would wipe these flags; a squeeze with third base
        // empty sends nobody.
        if (call == SQUEEZE && third)
            made->runner_going[2] = made->runner_stealing[2] = 1;
        // Serves as the mark of an untouched result: if it is still there and the plate appearance
        // is over, the bunt was put in play.
        pitch.result = PR_CALLED_STRIKE;
    }
    PLAYER *batter() const { return hitter(0); }
    int16_t catcher_putouts() const { return fielder(BUNT_PLAYS_CATCHER)->cur_game_fielding_line->po; }

    GAME_PITCH pitch;
};

TEST_F(BuntPlays, BallFourTakenDuringABuntIsAWalkAndAnEarlierBallIsAnOrdinaryBall)
{
    batter()->true_batting_ratings.overall.strikeouts = 250;   // always takes a ball
    place(SACRIFICE, 0, 3, 0);
    pitch.result = PR_BALL;
    const int16_t walks = batter()->cur_game_batting_line->bb;
    EXPECT_TRUE(play_bunt(made.get()));
    EXPECT_EQ(made->runner[0], batter());
    EXPECT_EQ(batter()->cur_game_batting_line->bb, walks + 1);
    EXPECT_TRUE(made->pa_over);

    // The walk left the batter on first, so the bases are emptied again. One ball becomes two
    // here, and the plate appearance goes on.
    place(SACRIFICE, 0, 1, 0);
    pitch.result = PR_BALL;
    EXPECT_FALSE(play_bunt(made.get()));
    EXPECT_EQ(made->runner[0], nullptr);
    EXPECT_FALSE(made->pa_over);
    EXPECT_TRUE(made->bunt_attempted);
}

TEST_F(BuntPlays, APitchOutAlwaysMissesAndWithTwoStrikesIsAStrikeout)
{
    batter()->true_batting_ratings.misc.bunt = 250;   // a fine bunter all the same
    for (int strikes : {0, 1, 2}) {
        for (int i = 0; i < 30; ++i) {
            place(SQUEEZE, 0, 0, strikes);
            made->pitching_order = PITCH_OUT;
            const int16_t strikeouts = batter()->cur_game_batting_line->k;
            EXPECT_TRUE(play_bunt(made.get()));
            EXPECT_EQ(pitch.result, PR_SWINGING_STRIKE);
            // play_bunt returned true on all three counts, so its return value does not tell
            // whether the plate appearance is over; pa_over does, and here only the third strike
            // sets it.
            EXPECT_EQ(made->pa_over != 0, strikes == 2);
            EXPECT_EQ(batter()->cur_game_batting_line->k, strikeouts + (strikes == 2 ? 1 : 0));
        }
    }
}

TEST_F(BuntPlays, AFoulBuntWithTwoStrikesIsAStrikeoutWithoutAPutout)
{
    batter()->true_batting_ratings.misc.bunt = 250;
    int fouls = 0;
    for (int i = 0; i < 400 && fouls < 20; ++i) {
        place(SACRIFICE, 0, 0, 2);
        const int16_t putouts = catcher_putouts();
        const int16_t strikeouts = batter()->cur_game_batting_line->k;
        const bool ended = play_bunt(made.get());
        if (pitch.result != PR_FOUL)
            continue;
        ++fouls;
        EXPECT_TRUE(ended);
        EXPECT_TRUE(made->pa_over);
        EXPECT_EQ(made->outs, 1);
        EXPECT_EQ(batter()->cur_game_batting_line->k, strikeouts + 1);
        EXPECT_EQ(catcher_putouts(), putouts);
    }
    EXPECT_EQ(fouls, 20);
}

TEST_F(BuntPlays, AMissedSqueezeWithTheRunnerOutIsAStrikeoutDoublePlayForTheCatcher)
{
    batter()->true_batting_ratings.misc.bunt = 0;   // misses often
    PLAYER *runner = hitter(6);
    runner->running_ratings.speed = runner->running_ratings.stealing = 1;   // always out at home
    int missed = 0;
    for (int i = 0; i < 600 && missed < 10; ++i) {
        place(SQUEEZE, 0, 0, 2, runner);
        const int16_t double_plays = made->double_plays_turned[made->fielding_side];
        const int16_t catcher_double_plays = fielder(BUNT_PLAYS_CATCHER)->cur_game_fielding_line->dp;
        play_bunt(made.get());
        if (pitch.result != PR_SWINGING_STRIKE)
            continue;
        ++missed;
        // From none out: the missed third strike is one, the runner caught at home the second.
        EXPECT_EQ(made->outs, 2);
        EXPECT_EQ(made->runner[2], nullptr);
        EXPECT_TRUE(made->pa_over);
        EXPECT_EQ(made->double_plays_turned[made->fielding_side], double_plays + 1);
        EXPECT_EQ(fielder(BUNT_PLAYS_CATCHER)->cur_game_fielding_line->dp, catcher_double_plays + 1);
    }
    EXPECT_EQ(missed, 10);
}

TEST_F(BuntPlays, WithTwoOutsEverySqueezeIsAPlayAtFirst)
{
    PLAYER *runner = hitter(6);
    int in_play = 0;
    for (int i = 0; i < 600; ++i) {
        place(SQUEEZE, 2, 0, 0, runner);
        // No fielder has this number, so a target left by an earlier try cannot pass for this
        // one's.
        made->throw_target = -1;
        const int16_t double_plays = made->double_plays_turned[made->fielding_side];
        play_bunt(made.get());
        if (pitch.result != PR_CALLED_STRIKE || !made->pa_over)
            continue;   // missed or fouled
        EXPECT_EQ(made->double_plays_turned[made->fielding_side], double_plays);
        if (made->pa_outcome == PA_FLY_OUT)
            continue;   // a plain pop-up
        ++in_play;
        // The first baseman takes the throw, or the second baseman covering the bag.
        EXPECT_TRUE(made->throw_target == 3 || made->throw_target == 4) << made->throw_target;
    }
    EXPECT_GT(in_play, 100);
}

TEST_F(BuntPlays, TheHiddenBallPlayComesAboutOnceInAThousandAndNeverInADecidedGame)
{
    PLAYER *runner = hitter(6);
    int tricks = 0;
    const int calls = 200000;
    for (int i = 0; i < calls; ++i) {
        made->outs = 0;
        made->runner[2] = runner;
        tricks += play_rare_play(RARE_HIDDEN_BALL, made.get()) ? 1 : 0;
    }
    // One in 1000 of 200000 calls is 200 tricks; the bounds of 100 and 400 leave room for chance.
    EXPECT_GT(tricks, calls / 1000 / 2);
    EXPECT_LT(tricks, calls / 1000 * 2);
    made->runner[2] = nullptr;
    EXPECT_FALSE(play_rare_play(RARE_HIDDEN_BALL, made.get()));

    SCHEDULED_GAME *scheduled = made->scheduled_game;
    scheduled->innings = 9;
    made->batting_side = 1;
    made->fielding_side = 0;
    scheduled->runs0 = 1;
    scheduled->runs1 = 2;
    // The side at bat leads 2 to 1 with innings at 9. At the usual rate 20000 calls would bring
    // about 20 tricks, so finding none is no accident.
    for (int i = 0; i < 20000; ++i) {
        made->runner[2] = runner;
        ASSERT_FALSE(play_rare_play(RARE_HIDDEN_BALL, made.get()));
    }
}

}   // namespace
