// play_processing_test.cpp - runs, runs batted in and earned runs, the
// pitchers of record, the batting order and the pitcher's highlight, from
// a started fixture game put into the situation.
#include "engine/play_processing.h"

#include <gtest/gtest.h>

#include "engine/manager.h"
#include "engine/play_parts.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/world.h"
#include "support/started_game.h"

namespace {

// Puts a started fixture game into a situation by writing its fields, calls one step of the play
// and reads the lines of the players concerned. Runners are mostly handed straight to
// runners_scored, so score_runners() can be tested without a play that brings them home. Runs,
// earned runs and runs batted in then show on the pitcher's, catcher's and batters' game lines.
// Tests that replace global play parts or world settings set them back before they end, because
// later tests use the same ones.
class PlayProcessing : public StartedGameFixture {
protected:
    PlayProcessing() { start(); }

    // Queues a runner as having scored, without moving him round the bases. charged_to may be
    // null, in which case the run goes to the pitcher in the game at that moment.
    PLAYER *scored(int slot, PLAYER *charged_to)
    {
        PLAYER *runner = hitter(slot);
        runner->game_block.responsible_pitcher = charged_to;
        made->runners_scored.add(runner);
        return runner;
    }
    // The pitcher needs a game line already. The reference follows the live line, so a value to
    // compare with later has to be copied out.
    const BASIC_PITCHING_STATS &pitching_line(PLAYER *pitcher) const { return *pitcher->cur_game_pitching_line; }
};

TEST_F(PlayProcessing, AStealAndARunOnOnePitchGiveTheBatterOneRunBattedIn)
{
    PLAYER *pitcher = made->pitcher;
    made->batter = hitter(3);
    PLAYER *first = scored(1, pitcher);
    PLAYER *second = scored(2, pitcher);
    // The first of the two runners scored on the steal and gives the batter nothing, so two runs
    // make one run batted in. The flag holds for one scoring and is cleared by it.
    made->no_rbi_first_run = 1;
    BASIC_FIELDING_STATS catcher_season;
    fielder(2)->cur_season_fielding_line = &catcher_season;
    score_runners(made.get());
    // The season line lives on this test's stack, so the catcher must not keep a pointer to it.
    fielder(2)->cur_season_fielding_line = nullptr;
    EXPECT_EQ(game->runs0, 2);
    EXPECT_EQ(game->inning_runs[0][0], 2);
    EXPECT_EQ(hitter(3)->cur_game_batting_line->rbi, 1);
    EXPECT_EQ(first->cur_game_batting_line->r, 1);
    EXPECT_EQ(second->cur_game_batting_line->r, 1);
    EXPECT_EQ(pitching_line(pitcher).r, 2);
    EXPECT_EQ(pitching_line(pitcher).er, 2);
    EXPECT_EQ(fielder(2)->cur_game_fielding_line->er, 2);
    EXPECT_EQ(catcher_season.er, 2) << "the catcher's season line counts them as his game's";
    EXPECT_EQ(made->no_rbi_first_run, 0);
    EXPECT_EQ(made->runners_scored.count(), 0);
}

TEST_F(PlayProcessing, EarnedRunsFollowErrorsAndTheOutsTheyCostTheDefence)
{
    struct CASE {
        const char *name;
        uint8_t reached_on_error;
        int16_t bases_to_earn;
        int32_t extra_outs;
        int16_t outs;
        int16_t earned;
    };
    // Extra outs are added to the real ones: 2 + 2 = 4 means the inning should have been over and
    // the run is unearned, while 2 + 0 = 2 leaves it earned.
    const CASE cases[] = {
        {"clean", 0, 0, 0, 0, 1},
        {"reached on an error", 1, 0, 0, 0, 0},
        {"two errors and two outs", 0, 0, 2, 2, 0},
        {"two errors and no out", 0, 0, 2, 0, 1},
        {"bases still to earn", 0, 2, 0, 0, 0},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER *pitcher = made->pitcher;
        // The pitcher's line runs on through the cases, so each case looks at the difference.
        const int16_t earned_before = pitching_line(pitcher).er;
        PLAYER *runner = scored(1, pitcher);
        runner->game_block.reached_on_error = c.reached_on_error;
        runner->game_block.bases_to_earn = c.bases_to_earn;
        made->extra_outs = c.extra_outs;
        made->outs = c.outs;
        score_runners(made.get());
        EXPECT_EQ(pitching_line(pitcher).er - earned_before, c.earned);
        // A runner with bases still to earn is kept in charged_runners, where a later hit can turn
        // his run into an earned one.
        EXPECT_EQ(made->charged_runners.count(), c.bases_to_earn > 0 ? 1 : 0);
        // The same runner serves all cases, so his flags and the waiting list are cleared before
        // the next.
        runner->game_block = PLAYER_GAME_BLOCK();
        made->charged_runners.clear_elements();
    }
}

TEST_F(PlayProcessing, ARunnerStillToEarnBasesEarnsHisRunOnTheDoubleBehindHim)
{
    PLAYER *pitcher = made->pitcher;
    PLAYER *runner = scored(1, pitcher);
    runner->game_block.bases_to_earn = 2;
    score_runners(made.get());
    EXPECT_EQ(pitching_line(pitcher).er, 0);
    // The double is worth two bases, just what the runner lacks: 2 - 2 = 0. His run becomes earned
    // and he leaves the waiting list.
    made->pa_outcome = PA_DOUBLE;
    BASIC_FIELDING_STATS catcher_season;
    fielder(2)->cur_season_fielding_line = &catcher_season;
    credit_delayed_earned_runs(made.get(), 0);
    fielder(2)->cur_season_fielding_line = nullptr;
    EXPECT_EQ(pitching_line(pitcher).er, 1);
    EXPECT_EQ(fielder(2)->cur_game_fielding_line->er, 1);
    EXPECT_EQ(catcher_season.er, 1);
    EXPECT_EQ(made->charged_runners.count(), 0);
    EXPECT_EQ(runner->game_block.bases_to_earn, 0);
}

TEST_F(PlayProcessing, ARunnerWhoReachedOnAnErrorStaysUnearnedOnAHomeRun)
{
    PLAYER *pitcher = made->pitcher;
    PLAYER *on_first = hitter(4);
    on_first->game_block.responsible_pitcher = pitcher;
    // The error sticks to the runner, not to the play: the homer brings in two runs and bats in
    // two, but only the batter's run is earned.
    on_first->game_block.reached_on_error = 1;
    made->runner[0] = on_first;
    made->batter = hitter(5);
    made->batter->game_block.responsible_pitcher = pitcher;
    simple_play(made.get(), PA_HOME_RUN);
    score_runners(made.get());
    EXPECT_EQ(game->runs0, 2);
    EXPECT_EQ(pitching_line(pitcher).r, 2);
    EXPECT_EQ(pitching_line(pitcher).er, 1);   // the batter's only
    EXPECT_EQ(made->batter->cur_game_batting_line->rbi, 2);
}

TEST_F(PlayProcessing, TheGoAheadRunMakesThePitchersOfRecord)
{
    game->innings = 7;
    game->runs0 = game->runs1 = 2;
    // 2 stands for neither side, as the score is level at 2-2.
    made->lead_side = 2;
    PLAYER *reliever = database.get_player(fielding_team().roster[8]);
    scored(1, reliever);   // his run puts the away side ahead
    scored(2, made->pitcher);
    score_runners(made.get());
    EXPECT_EQ(made->lead_side, 0);
    EXPECT_EQ(made->winning_pitcher_candidate, made->teams[0]->position_player[1]);
    // The loss follows the run that broke the tie, charged to the reliever, and not the second run
    // or the man now pitching. The order of the two scored() calls therefore matters.
    EXPECT_EQ(made->losing_pitcher_candidate, reliever);
}

TEST_F(PlayProcessing, AScoredRunnerWithNobodyChargedGoesToThePitcherOfTheMoment)
{
    PLAYER *runner = scored(1, nullptr);
    score_runners(made.get());
    EXPECT_EQ(pitching_line(made->pitcher).r, 1);
    EXPECT_EQ(pitching_line(made->pitcher).er, 1);
    EXPECT_EQ(runner->cur_game_batting_line->r, 1);
}

TEST_F(PlayProcessing, TheTenthBatterIsTheFirstAgain)
{
    // Places count from 0, so 8 is the ninth batter and the next one wraps round to 0.
    made->batting_order_pos[0] = 8;
    made->pa_over = 1;
    next_batter(made.get());
    EXPECT_EQ(made->batting_order_pos[0], 0);
    EXPECT_EQ(made->batter, hitter(0));
    EXPECT_EQ(made->batter->game_block.responsible_pitcher, made->pitcher);
    EXPECT_EQ(made->pa_outcome, -1);
    EXPECT_EQ(made->outcome_pending, 1);
    EXPECT_EQ(made->pa_over, 0);
}

TEST_F(PlayProcessing, APerfectGameIsPerfectOnlyAfterTwentySevenBatters)
{
    RecordedCommentary commentary;
    world().real_time_running = 1;
    PLAYER *pitcher = made->pitcher;
    pitcher->game_block.started = 1;
    BASIC_PITCHING_STATS &line = *pitcher->cur_game_pitching_line;
    line.ip = 9;
    // Nine innings are 27 outs, so 27 batters means nobody reached base. The 28th batter below got
    // on without a hit, which leaves a no-hitter.
    line.bf = 27;
    made->outs = 3;
    change_sides(made.get());
    // The change of sides brought in the other team's pitcher. Ours is put back so that the second
    // change judges him again.
    made->pitcher = pitcher;
    line.bf = 28;
    made->outs = 3;
    change_sides(made.get());
    ASSERT_EQ(commentary.calls().highlights.size(), 2u);
    EXPECT_NE(commentary.calls().highlights[0].find("has pitched 9 perfect innings."), std::string::npos);
    EXPECT_NE(commentary.calls().highlights[1].find("has pitched 9 no-hit innings."), std::string::npos);
    world().real_time_running = 0;
}

TEST_F(PlayProcessing, AChangeOfSidesClearsTheHalfInning)
{
    made->runner[1] = hitter(1);
    made->outs = 3;
    made->extra_outs = 1;
    made->inning_runs = 2;
    const int32_t elapsed = made->elapsed_seconds;
    change_sides(made.get());
    EXPECT_EQ(made->batting_side, 1);
    EXPECT_EQ(made->fielding_side, 0);
    // The away side now fields, so its own pitcher comes in and the home side sends up its first
    // batter.
    EXPECT_EQ(made->pitcher, made->teams[0]->position_player[1]);
    EXPECT_EQ(made->batter, hitter(0));
    EXPECT_EQ(made->runner[1], nullptr);
    EXPECT_EQ(made->outs, 0);
    EXPECT_EQ(made->extra_outs, 0);
    EXPECT_EQ(made->inning_runs, 0);
    // The break between the half-innings takes 150 seconds of game time.
    EXPECT_EQ(made->elapsed_seconds - elapsed, 150);
}

// The runners a batting call sends on a pitch not put in play, as the
// steal play finds them: only bases with a runner go, a runner going makes
// the pitch no borderline one, and nothing is left from the pitch before.
// At 3-2 with two outs the forced runners go on any call.
TEST_F(PlayProcessing, ACallSendsOnlyTheRunnersOnBase)
{
    // Static because the lambda below captures nothing and still has to write to them.
    static uint8_t going[GAME_BASES];
    static uint8_t stealing[GAME_BASES];
    static uint8_t borderline;
    PLAY_PARTS parts = default_play_parts();
    parts.play_steal = [](GAME *g) {
        for (int base = 0; base < GAME_BASES; ++base) {
            going[base] = g->runner_going[base];
            stealing[base] = g->runner_stealing[base];
        }
        borderline = g->borderline_pitch;
        // Returning true ends the pitch here, so the flags are seen just as the steal play would
        // get them.
        return true;   // the pitch ends here, with nothing else played
    };
    set_play_parts(parts);
    struct CASE {
        int32_t call;
        bool on[GAME_BASES];
        uint8_t going[GAME_BASES], stealing[GAME_BASES];
        bool full_count_two_outs = false;
    };
    // A double steal sends the runners on first and second and leaves the one on third. A hit and
    // run makes runners go without marking them as stealing. With a full count and two outs only
    // forced runners go: first and third occupied sends the man on first alone, second and third
    // sends nobody.
    const CASE cases[] = {
        {BO_DOUBLE_STEAL_CALL, {true, false, false}, {1, 0, 0}, {1, 0, 0}},
        {BO_DOUBLE_STEAL_CALL, {false, true, false}, {0, 1, 0}, {0, 1, 0}},
        {BO_DOUBLE_STEAL_CALL, {true, true, true}, {1, 1, 0}, {1, 1, 0}},
        {BO_STEAL_2ND, {false, false, true}, {0, 0, 0}, {0, 0, 0}},
        {BO_STEAL_HOME_PLATE, {true, true, false}, {0, 0, 0}, {0, 0, 0}},
        {BO_HIT_AND_RUN_CALL, {true, false, true}, {1, 0, 0}, {0, 0, 0}},
        {BO_HIT_AND_RUN_CALL, {false, true, true}, {0, 1, 1}, {0, 0, 0}},
        {BO_SWING_AWAY, {true, true, true}, {0, 0, 0}, {0, 0, 0}},
        {BO_SWING_AWAY, {true, false, true}, {1, 0, 0}, {0, 0, 0}, true},
        {BO_SWING_AWAY, {true, true, true}, {1, 1, 1}, {0, 0, 0}, true},
        {BO_SWING_AWAY, {false, true, true}, {0, 0, 0}, {0, 0, 0}, true},
    };
    GAME_PITCH ball;
    ball.result = PR_BALL;
    for (const CASE &c : cases) {
        made->pitch = &ball;
        made->balls = c.full_count_two_outs ? 3 : 0;
        made->strikes = c.full_count_two_outs ? 2 : 0;
        made->outs = c.full_count_two_outs ? 2 : 0;
        made->pitching_order = PO_PITCH;
        made->pa_outcome = PA_OUT_IN_PLAY;
        made->batting_order_call = c.call;
        // Starts at 1, so that a 0 seen by the steal play shows it was cleared for a runner going.
        made->borderline_pitch = 1;
        for (int base = 0; base < GAME_BASES; ++base)
            made->runner[base] = c.on[base] ? hitter(base + 1) : nullptr;
        // All bases are marked, even empty ones, so a flag that is not reset for the new pitch
        // shows up in the comparison.
        for (int base = 0; base < GAME_BASES; ++base)
            made->runner_going[base] = made->runner_stealing[base] = 1;   // the last pitch's
        process_play(made.get());
        const bool any = c.going[0] || c.going[1] || c.going[2];
        EXPECT_EQ(borderline, any ? 0 : 1) << c.call;
        for (int base = 0; base < GAME_BASES; ++base) {
            EXPECT_EQ(going[base], c.going[base]) << c.call << " base " << base;
            EXPECT_EQ(stealing[base], c.stealing[base]) << c.call << " base " << base;
        }
    }
    set_play_parts(default_play_parts());
}

TEST_F(PlayProcessing, NoCurrentPitchIsNothingToShow)
{
    made->pitch = nullptr;
    EXPECT_FALSE(process_play(made.get()));
}

}   // namespace
