// between_pitch_test.cpp - pick-off throws in a background game and on the
// live screen, the uncontested steal late in a tied game, the caught
// stealing on strike three, the steal only of a runner going from his own
// base, nothing at all with the bases empty, and a kept log's introduction
// of each new fielder.
#include "engine/between_pitch.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/game_pitch.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "support/started_game.h"
#include "utilities/game_random.h"

namespace {

constexpr int CATCHER = 2;

class BetweenPitches : public StartedGameFixture {
protected:
    // start() has to come first, since the lines after it work on the game it sets up. The fixed
    // seed makes the long loops below repeat exactly. The balk rating of 0 and catcher ability of
    // 250 keep other events out of the way; the empty-bases test turns both around.
    BetweenPitches()
    {
        start();
        set_game_random_seed(1986);
        made->pitch = &pitch;
        made->pitcher->true_pitching_ratings.overall.balk = 0;
        fielder(CATCHER)->true_fielding_ratings.catcher_ability = 250;
    }

    // Gives each try a fresh situation in the same game, clearing what the last try left: runs
    // scored, errors, a called-off steal and the going flags. The orders and elapsed_seconds are
    // not touched, so callers set those themselves. Season-like totals such as double plays and
    // wild pitches keep growing, so tests compare them before and after.
    void place(int outs, PLAYER *first, PLAYER *second, PLAYER *third)
    {
        made->batter = hitter(0);
        made->outs = outs;
        made->runner[0] = first;
        made->runner[1] = second;
        made->runner[2] = third;
        made->runners_scored.clear_elements();
        made->error_on_play = 0;
        made->inning_errors = 0;
        made->steal_called_off = 0;
        // Flags are cleared here, so a test must raise its own after calling place(), not before.
        for (int base = 0; base < GAME_BASES; ++base)
            made->runner_going[base] = made->runner_stealing[base] = 0;
        pitch.result = PR_BALL;
    }

    GAME_PITCH pitch;
};

TEST_F(BetweenPitches, AThrowOverInTheBackgroundTakesTwentyFiveSecondsAndOnTheLiveScreenHoldsTheRunners)
{
    PLAYER *runner = hitter(4);
    for (uint8_t live : {0, 1}) {
        made->auto_decide = live;
        int safe = 0;
        for (int i = 0; i < 300; ++i) {
            place(0, runner, nullptr, nullptr);
            // Needed on every try: on the live screen a throw changes the order to
            // PO_HOLD_RUNNERS, and place() does not put it back.
            made->pitching_order = 4;
            made->elapsed_seconds = 0;
            const bool thrown = check_balk_and_pickoff(made.get());
            if (made->runner[0] != runner || made->outs != 0 || made->inning_errors != 0)
                continue;   // picked off, or thrown away
            ++safe;
            if (live) {
                EXPECT_FALSE(thrown);
                EXPECT_EQ(made->pitching_order, PO_HOLD_RUNNERS);
                EXPECT_EQ(made->elapsed_seconds, 0);
            } else {
                EXPECT_TRUE(thrown);
                EXPECT_EQ(made->elapsed_seconds, 25);
            }
        }
        // Guards against a loop that skips nearly every try and so checks nothing: more than 250
        // of the 300 throws must leave the runner standing on first.
        EXPECT_GT(safe, 250) << static_cast<int>(live);
    }
}

TEST_F(BetweenPitches, TiedInTheNinthWithARunnerOnThirdTheStealOfSecondIsNeverContested)
{
    SCHEDULED_GAME *scheduled = made->scheduled_game;
    scheduled->innings = 9;
    scheduled->runs0 = scheduled->runs1 = 2;
    PLAYER *runner = hitter(4);
    runner->running_ratings.speed = 200;    // a good jump,
    runner->running_ratings.stealing = 1;   // but a poor base stealer all the same
    // With this arm against a stealing rating of 1, a contested steal would often fail. No out in
    // any completed steal therefore shows that no throw was made.
    fielder(CATCHER)->true_fielding_ratings.catcher_arm = 250;
    int stolen = 0, held = 0;
    for (int i = 0; i < 400; ++i) {
        place(0, runner, nullptr, hitter(6));
        made->batting_order_call = 6;
        made->runner_going[0] = made->runner_stealing[0] = 1;
        attempt_steals(made.get(), false);
        // An error on the play can change where the runner ends up, so such tries count neither as
        // stolen nor as held.
        if (made->error_on_play)
            continue;
        // The runner may also stay put. He must then still be on first, and the test wants both
        // results to occur within its 400 tries.
        if (made->steal_called_off) {
            ++held;
            EXPECT_EQ(made->runner[0], runner);
            continue;
        }
        ++stolen;
        EXPECT_EQ(made->runner[1], runner);
        EXPECT_EQ(made->outs, 0);
    }
    EXPECT_GT(stolen, 250);
    EXPECT_GT(held, 0);
}

TEST_F(BetweenPitches, CaughtStealingOnStrikeThreeIsADoublePlay)
{
    PLAYER *runner = hitter(4);
    runner->running_ratings.stealing = 1;
    fielder(CATCHER)->true_fielding_ratings.catcher_arm = 250;
    int caught = 0;
    for (int i = 0; i < 200 && caught < 20; ++i) {
        place(1, runner, nullptr, nullptr);
        pitch.result = PR_SWINGING_STRIKE;
        made->batting_order_call = 1;
        made->runner_going[0] = made->runner_stealing[0] = 1;
        // Read afresh on each try, because the total grows with every runner caught in this loop.
        const int16_t double_plays = made->double_plays_turned[made->fielding_side];
        attempt_steals(made.get(), true);
        // Still one out means he was not caught, so there is nothing to check.
        if (made->outs == 1)
            continue;
        ++caught;
        // The try began with one out and passed true for strike three. This call adds only the
        // runner's out, 1 to 2, yet it still credits the fielding side with a double play.
        EXPECT_EQ(made->outs, 2);
        EXPECT_EQ(made->runner[0], nullptr);
        EXPECT_EQ(made->double_plays_turned[made->fielding_side], double_plays + 1);
    }
    EXPECT_EQ(caught, 20);
}

TEST_F(BetweenPitches, NothingHappensWithTheBasesEmpty)
{
    // These ratings and the catcher's 0 make balks and wild pitches as likely as the test can, so
    // only the empty bases can keep all three checks quiet.
    made->pitcher->true_pitching_ratings.overall.balk = 250;
    made->pitcher->true_pitching_ratings.overall.wild_pitch = 250;
    fielder(CATCHER)->true_fielding_ratings.catcher_ability = 0;
    for (int i = 0; i < 2000; ++i) {
        place(0, nullptr, nullptr, nullptr);
        // Orders 4, 5 and 6 take turns while the pitch alternates between a swinging strike and a
        // ball, so six tries cover every pairing.
        made->pitching_order = 4 + i % 3;
        made->batting_order_call = 6;
        made->runner_going[0] = made->runner_stealing[0] = 1;   // left from a runner who scored
        pitch.result = i % 2 ? PR_BALL : PR_SWINGING_STRIKE;
        ASSERT_FALSE(check_balk_and_pickoff(made.get()));
        ASSERT_FALSE(attempt_steals(made.get(), false));
        ASSERT_FALSE(check_wild_pitch(made.get()));
    }
    EXPECT_EQ(made->outs, 0);
    EXPECT_EQ(made->inning_errors, 0);
}

// A steal is played only for a base whose own runner is going: a flag on
// another base, or on a base without its runner, plays none.
TEST_F(BetweenPitches, OnlyARunnerWhoIsGoingFromHisOwnBaseSteals)
{
    for (int on = 0; on < GAME_BASES; ++on)
        for (int flagged = 0; flagged < GAME_BASES; ++flagged)
            for (const bool also_stealing : {false, true}) {
                SCOPED_TRACE(testing::Message() << "runner on " << on << ", flag on " << flagged
                                                << (also_stealing ? ", stealing" : ""));
                place(0, on == 0 ? hitter(4) : nullptr, on == 1 ? hitter(4) : nullptr, on == 2 ? hitter(4) : nullptr);
                made->batting_order_call = 1;
                made->runner_going[flagged] = 1;
                made->runner_stealing[flagged] = also_stealing ? 1 : 0;
                // True means a steal was played, whether or not it succeeded. Of the 18 cases, the
                // six where runner and flag share a base expect it, among them a lone runner on
                // third going home. A runner on first with the flag on second expects false.
                EXPECT_EQ(attempt_steals(made.get(), false), on == flagged);
            }
}

TEST_F(BetweenPitches, AWildPitchScoresTheRunnerOnThirdAndChargesThePitcher)
{
    made->pitcher->true_pitching_ratings.overall.wild_pitch = 250;
    int wild = 0;
    for (int i = 0; i < 200; ++i) {
        place(0, nullptr, hitter(5), hitter(6));
        const uint8_t before = made->pitcher->cur_game_pitching_line->wp;
        // A true result that leaves wp unchanged is passed over too, so only pitches charged to
        // the pitcher are counted.
        if (!check_wild_pitch(made.get()) || made->pitcher->cur_game_pitching_line->wp == before)
            continue;
        ++wild;
        EXPECT_EQ(made->runners_scored.count(), 1);
        // Everyone moves up one base: the man from third has scored, and the man from second now
        // stands at index 2.
        EXPECT_EQ(made->runner[2], hitter(5));
    }
    EXPECT_GT(wild, 50);
}

}   // namespace

// A kept log, and a game someone follows, introduce a new fielder at
// whichever position he takes, once, and a pitch that changes nobody
// introduces nobody.
TEST_F(BetweenPitches, AKeptLogAndAFollowedGameIntroduceEachNewFielderOnce)
{
    RecordedCommentary recorded;
    made->keep_game_log = 1;
    made->automatic = 0;
    // Both ways of introducing must behave alike and differ only in what they send: the log gets
    // the code less COMMENTARY_CODE_BASE, the followed game the full code.
    const struct {
        const char *name;
        void (*introduce)(GAME *);
        std::string said;
    } cases[] = {
        {"log", introduce_players_in_log, "log " + std::to_string(CC_INTRODUCE_FIELDER - COMMENTARY_CODE_BASE)},
        {"followed", introduce_players, "comment " + std::to_string(CC_INTRODUCE_FIELDER)},
    };
    TEAM *team = made->teams[made->fielding_side];
    PLAYER *newcomer = hitter(0);   // of the other side: on no position here
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        place(0, nullptr, nullptr, nullptr);
        // Takes the present fielders as already introduced, so the first call below has nobody new
        // to name.
        mark_players_introduced(made.get());
        recorded.calls().calls.clear();
        c.introduce(made.get());
        EXPECT_TRUE(recorded.calls().calls.empty());
        for (int position = CATCHER; position <= 9; ++position) {
            SCOPED_TRACE(position);
            PLAYER *const regular = team->position_player[position];
            team->position_player[position] = newcomer;
            recorded.calls().calls.clear();
            c.introduce(made.get());
            EXPECT_EQ(recorded.calls().calls, std::vector<std::string>{c.said});
            recorded.calls().calls.clear();
            // The second call shows that introducing a fielder also marks him as known; otherwise
            // he would be named again on every pitch.
            c.introduce(made.get());
            EXPECT_TRUE(recorded.calls().calls.empty());
            team->position_player[position] = regular;
            // Putting the regular back is itself a change of fielder. Without this mark he would
            // be introduced at the next position, and two calls would be recorded instead of one.
            mark_players_introduced(made.get());
        }
    }
}
