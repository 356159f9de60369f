// ground_out_plays_test.cpp - the ground ball's choice of play: the throw
// home, the out at first, the double play that ends the inning, the refused
// double play and the triple play.
#include "engine/ground_out_plays.h"

#include <gtest/gtest.h>

#include "app/app_state.h"
#include "engine/model/hit_zones.h"
#include "model/people/player.h"
#include "support/started_game.h"
#include "support/sure_hands.h"
#include "utilities/game_random.h"

namespace {

// Each test describes a ground ball and the men on base, has the play made on the started game,
// and reads outs, runners, putouts and commentary events from it. Many plays run on one game, so
// running totals are compared before and after, not against fixed numbers.
class GroundOutPlays : public StartedGameFixture {
protected:
    SureHands sure_hands;   // the plays' own paths, without errors

    // Members are built before this body runs, so the sure hands and the recorded commentary are
    // both in place when the game starts.
    GroundOutPlays()
    {
        start();
        made->detailed = 1;   // announcements run
    }

    // Written in braces in this order: {6, 4, 2, 1, 1} is a ball to the shortstop in column 4, row
    // 2, with speed 1 and range 1.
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
        // All the inputs are set anew on each call, because the play before has changed the outs
        // and moved the runners.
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
        // A runner is marked as going only if the base is occupied, so a test can ask for it
        // without leaving a flag on an empty base. The man on second is not sent.
        made->runner_going[0] = going_first && first ? 1 : 0;
        made->runner_going[1] = 0;
        made->runner_going[2] = going_third && third ? 1 : 0;
        // Old events are dropped so that double_play_event sees this play alone.
        commentary.calls().events.clear();
        play_ground_out(made.get());
    }

    // Tells whether a double play of this kind was announced, which is not the same as turned:
    // with double plays switched off, the 3-6-3 test still expects the event. The counters below
    // tell what was turned.
    bool double_play_event(int kind) const
    {
        for (const PLAY_EVENT &event : commentary_calls().events)
            if (event.values[0] == kind)
                return true;
        return false;
    }

    // Both counters are totals of the game for the side in the field, so tests look at the change
    // from one play to the next.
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
        // Alignment 2 brings the infield in. With the man on third holding, the play must go home
        // and on to first.
        grounder(ball, 0, first, second, third, false, false, 2);
        EXPECT_TRUE(double_play_event(DP_HOME_TO_FIRST));
    }
    for (int i = 0; i < 50; ++i) {
        // Only the runner on third differs from the loop above: now he is going, and the throw
        // home is for him alone.
        grounder(ball, 0, first, second, third, false, true, 2);
        EXPECT_FALSE(double_play_event(DP_HOME_TO_FIRST));
        // The batter reaches first and the other two move up one base each, whether or not the
        // throw gets the man at home. That is why outs may be 0 or 1.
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
        // Read again before each ball, because putouts add up over the fifty plays. One more for
        // the first baseman means that he made the third out.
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
        // An unchanged counter means that no double play was turned on this ball, so the checks
        // below do not apply.
        if (double_plays() == before)
            continue;
        ++turned;
        EXPECT_EQ(made->outs, 3);
        // One out plus two makes three, with the batter retired before reaching first. No run can
        // score on that, and the runner stays on third.
        EXPECT_EQ(made->runners_scored.count(), 0);
        EXPECT_EQ(made->runner[2], third);
    }
    // The checks above are skipped when no double play is turned, so the test needs enough of them
    // to mean anything.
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
        // The one out is the batter's: first base is empty and the runner who was going stands on
        // second. This must hold on all 200 balls, not just on average.
        EXPECT_EQ(made->outs, 1);
        EXPECT_EQ(made->runner[1], first);
        EXPECT_EQ(made->runner[0], nullptr);
    }
    EXPECT_EQ(double_plays(), before);
}

TEST_F(GroundOutPlays, TriplePlaysComeOnlyWithNobodyOut)
{
    // The second and third basemen are made very good at the double play, so that triple plays
    // come often enough to count in 300 tries.
    for (int position : {4, 5}) {
        PLAYER *player = fielder(position);
        player->true_fielding_ratings.turn_doubleplay = 250;
        player->fielding_experience[position] = 200;
        player->game_position = position;
    }
    const BALL ball{5, 1, 2, 1, 1};
    set_game_random_seed(7);
    const int16_t before = triple_plays();
    // Same ball and runners as in the second loop, with one out instead of none. Two outs would
    // already end the inning, so the counter must not move.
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

// The number of draws between two states of the game's generator.
int draws_between(uint32_t from, uint32_t to)
{
    // Steps the generator forward from one state until it meets the other and returns the number
    // of steps: 0 for equal states, -1 if 100000 steps do not get there. The uint32_t wraparound
    // is part of the formula, and both constants must match those of the game's generator.
    for (int draws = 0; draws < 100000; ++draws, from = from * 214013u + 2531011u)
        if (from == to)
            return draws;
    return -1;
}

// With the runner on first going the out is taken at first at once: how far
// the fielder had to go draws nothing more.
TEST_F(GroundOutPlays, WithTheRunnerGoingTheOutAtFirstDrawsTheSameForAnyRange)
{
    PLAYER *first = hitter(4);
    int draws[5] = {};
    for (int32_t range = 0; range <= 4; ++range) {
        // The same seed for each range, so that any difference in the number of draws comes from
        // the range alone.
        set_game_random_seed(11);
        const uint32_t before = get_game_random_state();
        grounder(BALL{6, 4, 2, 1, range}, 0, first, nullptr, nullptr, true, false);
        draws[range] = draws_between(before, get_game_random_state());
        EXPECT_EQ(made->outs, 1) << range;
        EXPECT_EQ(made->runner[1], first) << range;
    }
    // Range 0 is the yardstick for the other four.
    for (int32_t range = 1; range <= 4; ++range)
        EXPECT_EQ(draws[range], draws[0]) << range;
}

// A soft ball along the line holds a runner on third slower than 150: his
// speed decides, not his speed score.
TEST_F(GroundOutPlays, ASoftBallAlongTheLineHoldsASlowRunnerOnThirdBySpeed)
{
    struct CASE {
        int16_t speed;
        int16_t baserunning;
        bool scores;
    };
    PLAYER *third = hitter(6);
    // The two ratings are crossed on purpose. The runner with speed 140 has the better
    // baserunning, 200 against 100, so a play that went by baserunning would get both cases the
    // wrong way round.
    for (const CASE c : {CASE{140, 200, false}, CASE{160, 100, true}}) {
        SCOPED_TRACE(c.speed);
        third->running_ratings.speed = c.speed;
        third->running_ratings.baserunning = c.baserunning;
        set_game_random_seed(12);
        // Speed 0 is the soft ball and column 1 lies along the line; third is the only base
        // occupied.
        grounder(BALL{5, 1, 2, 0, 3}, 0, nullptr, nullptr, third, false, false);
        EXPECT_EQ(made->runners_scored.count(), c.scores ? 1 : 0);
        EXPECT_EQ(made->runner[2], c.scores ? nullptr : third);
    }
}

// A failed 3-6-3 still chooses who would have taken the return throw; the
// choice is cleared before each double play.
TEST_F(GroundOutPlays, AFailedFirstToSecondToFirstStillChoosesItsReceiver)
{
    // No double play can be turned.
    app_state.engine_factors.percent[static_cast<size_t>(ENGINE_FACTOR::GAME_DOUBLE_PLAY_FREQUENCY)] = 0;
    for (const int32_t range : {1, 2}) {
        SCOPED_TRACE(range);
        int second_covers = 0;
        set_game_random_seed(13);
        for (int i = 0; i < 100; ++i) {
            // -1 is neither of the accepted positions, so a play that leaves the choice unmade
            // fails the check instead of passing on the value of the play before.
            made->relay_target = -1;
            grounder(BALL{3, 5, 2, 1, range}, 0, hitter(4), nullptr, nullptr, false, false);
            EXPECT_TRUE(double_play_event(DP_FIRST_TO_SECOND_TO_FIRST));
            // The first baseman (3) or the second baseman (4) covers first.
            ASSERT_TRUE(made->relay_target == 3 || made->relay_target == 4) << made->relay_target;
            second_covers += made->relay_target == 4 ? 1 : 0;
        }
        // At range 1 the first baseman takes the return throw himself each time. At range 2 the
        // choice is about even, and 31 to 69 out of 100 leaves room for chance.
        if (range < 2) {
            EXPECT_EQ(second_covers, 0);
        } else {
            EXPECT_GT(second_covers, 30);
            EXPECT_LT(second_covers, 70);
        }
    }
    // The factors sit in the shared app_state, so the defaults go back for the tests that follow.
    app_state.engine_factors = ENGINE_FACTORS();
}

}   // namespace

namespace {

// What the replaced error tests answer, and how often a throw was tested.
struct ERROR_SCRIPT {
    bool fielding_errs = false;
    int throwing_tries = 0;
};

// One script shared by the tests and the replaced parts. The lambdas capture nothing and come here
// on each call, so a test can change the script after it has been installed.
ERROR_SCRIPT &error_script()
{
    static ERROR_SCRIPT script;
    return script;
}

// The error tests as a script: the fielder errs when told, every throw that
// is tested is thrown away and counted, and no throw is dropped.
void install_error_script()
{
    // Starts afresh, so counts and settings of an earlier test do not carry over. It also means
    // that fielding_errs has to be set after this call.
    error_script() = ERROR_SCRIPT();
    // Only the three error tests are replaced; the other parts stay at their defaults.
    PLAY_PARTS parts = default_play_parts();
    parts.try_fielding_error = [](GAME *, int) { return error_script().fielding_errs; };
    parts.try_throwing_error = [](GAME *, int, int) {
        ++error_script().throwing_tries;
        return true;
    };
    parts.try_catching_error = [](GAME *, int, int, int) { return false; };
    set_play_parts(parts);
}

TEST_F(GroundOutPlays, FirstBaseTakesABallNearTheBagHimselfExceptOneInSixteenAtTheSecondRow)
{
    set_game_random_seed(84);
    const int tries = 4000;
    for (int32_t row : {0, 1, 2}) {
        for (int32_t column : {8, 9}) {
            int covered = 0;
            for (int i = 0; i < tries; ++i) {
                // A putout for the pitcher is the sign that he covered first, since with nobody on
                // base the batter is the only man to retire.
                const int16_t pitcher_putouts = fielder(1)->cur_game_fielding_line->po;
                grounder(BALL{3, column, row, 1, 3}, 0, nullptr, nullptr, nullptr, false, false);
                covered += fielder(1)->cur_game_fielding_line->po != pitcher_putouts ? 1 : 0;
            }
            if (row < 2) {
                EXPECT_EQ(covered, 0) << column << " " << row;
            } else {
                // 4000 / 16 = 250, give or take 83, so 167 to 333 pass.
                EXPECT_NEAR(covered, tries / 16, tries / 16 / 3) << column;
            }
        }
    }
    int covered = 0;   // out of reach: the pitcher covers
    for (int i = 0; i < 100; ++i) {
        const int16_t pitcher_putouts = fielder(1)->cur_game_fielding_line->po;
        // Only the range goes up, from 3 to 4. At row 1 that turns a ball the first baseman took
        // himself into one the pitcher covers on each of the 100 tries.
        grounder(BALL{3, 9, 1, 1, 4}, 0, nullptr, nullptr, nullptr, false, false);
        covered += fielder(1)->cur_game_fielding_line->po != pitcher_putouts ? 1 : 0;
    }
    EXPECT_EQ(covered, 100);
}

TEST_F(GroundOutPlays, AThrowHomeWithOnlyTheRunnerOnThirdIsNeverAThrowingError)
{
    install_error_script();
    // The throw home is called directly, without grounder, so the test sets the batter, the
    // fielder and the bases itself.
    made->batter = hitter(0);
    made->fielder = 6;
    made->runner[0] = made->runner[1] = nullptr;
    made->runner[2] = hitter(6);
    fielders_choice_at_home(made.get());
    EXPECT_EQ(error_script().throwing_tries, 0);
    EXPECT_FALSE(made->error_on_play);

    made->runner[0] = hitter(4);
    // The runner on third is put back because the first play may have moved him. With a man on
    // first as well, the throw is tested once, and the script makes it an error.
    made->runner[2] = hitter(6);
    fielders_choice_at_home(made.get());
    EXPECT_EQ(error_script().throwing_tries, 1);
    EXPECT_TRUE(made->error_on_play);
}

TEST_F(GroundOutPlays, AnErrorEndsThePlayBeforeAnyPutout)
{
    install_error_script();
    error_script().fielding_errs = true;
    // Indexed by position 1 to 9; entry 0 is unused.
    int16_t putouts[10] = {};
    for (int position = 1; position <= 9; ++position)
        putouts[position] = fielder(position)->cur_game_fielding_line->po;
    PLAYER *first = hitter(4), *third = hitter(6);
    const BALL balls[] = {{6, 4, 2, 1, 1}, {3, 9, 1, 1, 1}, {5, 2, 2, 1, 1}, {4, 6, 2, 0, 1}};
    for (const BALL &ball : balls)
        for (int outs : {0, 1, 2}) {
            // grounder does not reset this flag, so it is cleared here for the check below to
            // speak of this play.
            made->pa_over = 0;
            grounder(ball, outs, first, nullptr, third, false, false);
            EXPECT_TRUE(made->error_on_play);
            // An error adds no out whatever the number was before, and the runner on third holds.
            EXPECT_EQ(made->outs, outs);
            EXPECT_FALSE(made->pa_over);
            EXPECT_EQ(made->runner[2], third);
        }
    // Checked once after all twelve plays, four balls with three out counts each; a putout
    // credited on any of them would show here.
    for (int position = 1; position <= 9; ++position)
        EXPECT_EQ(fielder(position)->cur_game_fielding_line->po, putouts[position]) << position;
}

}   // namespace
