// error_plays_test.cpp - the error tests: forced errors, the catcher's
// throw on a steal, the outfielder's extra base with two outs, the infield
// fly, the walk-off rule and the dropped foul fly.
#include "engine/error_plays.h"

#include <gtest/gtest.h>

#include "engine/model/hit_zones.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "support/started_game.h"
#include "utilities/game_random.h"

namespace {

constexpr int ERROR_PLAYS_CATCHER = 2, SHORTSTOP = 6, CENTER = 8;

// Each test gets a started game, with the generator seeded after start() so that its rolls begin
// at the same point whatever start() drew.
class ErrorPlays : public StartedGameFixture {
protected:
    ErrorPlays()
    {
        start();
        set_game_random_seed(86);
    }

    // Sets up one play from scratch, so a test can call it before every try. It leaves the count,
    // force_errors, inning_errors, the fielding lines and the players' game_block alone; a test
    // that depends on those sets them itself or compares with a value taken beforehand.
    void place(int outs, bool first, bool second, bool third, int32_t type = BB_GROUNDBALL, int fielder_at = SHORTSTOP)
    {
        made->batter = hitter(0);
        made->pa_outcome = PA_GROUND_OUT;
        made->outs = outs;
        made->batted_ball_type = type;
        made->fielder = fielder_at;
        made->fielder_range = 0;
        made->hit_zone = 14;
        made->ball_depth = 2;
        made->error_on_play = 0;
        made->extra_outs = 0;
        made->no_rbi_first_run = 0;
        made->runners_scored.clear_elements();
        // runner[0] is first base and runner[2] third. The runners are hitters 4, 5 and 6 and the
        // batter is hitter 0, so a check on a base can tell exactly who reached it.
        made->runner[0] = first ? hitter(4) : nullptr;
        made->runner[1] = second ? hitter(5) : nullptr;
        made->runner[2] = third ? hitter(6) : nullptr;
    }
    // The fielding line adds up over the whole game, so callers compare it with an earlier
    // reading.
    int errors_of(int position) const { return fielder(position)->cur_game_fielding_line->e; }
};

TEST_F(ErrorPlays, ForcedErrorsAlwaysHappen)
{
    made->force_errors = 1;
    struct CASE {
        const char *name;
        bool (*test)(GAME *);
        int charged;
    };
    // Lambdas without captures convert to plain function pointers, which lets calls with different
    // arguments share one table. The last number is the position charged: for the dropped throw
    // that is 3, the receiver, not the shortstop who threw.
    const CASE cases[] = {
        {"throw by the shortstop", [](GAME *g) { return try_throwing_error(g, SHORTSTOP, 0, true); }, SHORTSTOP},
        {"throw by the pitcher", [](GAME *g) { return try_throwing_error(g, 1, 1, true); }, 1},
        {"grounder to the shortstop", [](GAME *g) { return try_fielding_error(g, SHORTSTOP); }, SHORTSTOP},
        {"fly to center", [](GAME *g) { return try_fielding_error(g, CENTER); }, CENTER},
        {"throw dropped at first", [](GAME *g) { return try_catching_error(g, 0, 3, SHORTSTOP); }, 3},
    };
    for (const CASE &c : cases) {
        for (int i = 0; i < 50; ++i) {
            place(0, false, false, false);
            const int before = errors_of(c.charged);
            const int16_t inning_errors = made->inning_errors;
            ASSERT_TRUE(c.test(made.get())) << c.name;
            EXPECT_TRUE(made->error_on_play) << c.name;
            EXPECT_EQ(errors_of(c.charged), before + 1) << c.name;
            EXPECT_EQ(made->inning_errors, inning_errors + 1) << c.name;
            // The batter may stop at first or take an extra base to second; either counts.
            EXPECT_TRUE(made->runner[0] == made->batter || made->runner[1] == made->batter) << c.name;
            EXPECT_TRUE(made->batter->game_block.reached_on_error) << c.name;
        }
    }
}

// With the bases loaded, the runners from third and second score, which makes two, and the runner
// from first stops at third with 2 bases to earn. The batter is still at the plate, so he gets no
// appearance and is not marked as reaching on an error.
TEST_F(ErrorPlays, TheCatchersThrowOnAStealMovesEveryRunnerTwoBasesAndChargesNoPlateAppearance)
{
    made->force_errors = 1;
    place(1, true, true, true);
    PLAYER *from_first = made->runner[0];
    const int16_t appearances = made->batter->cur_game_batting_line->pa;
    ASSERT_TRUE(try_throwing_error(made.get(), ERROR_PLAYS_CATCHER, 1, false));
    EXPECT_EQ(made->runners_scored.count(), 2);
    EXPECT_EQ(made->runner[2], from_first);
    EXPECT_EQ(made->runner[1], nullptr);
    EXPECT_EQ(made->runner[0], nullptr);
    EXPECT_EQ(made->batter->cur_game_batting_line->pa, appearances);
    EXPECT_FALSE(made->batter->game_block.reached_on_error);
    EXPECT_EQ(made->extra_outs, 0);
    EXPECT_TRUE(made->no_rbi_first_run);
    EXPECT_EQ(from_first->game_block.bases_to_earn, 2);
}

TEST_F(ErrorPlays, AnOutfieldersErrorWithTwoOutsAlwaysGivesTheExtraBase)
{
    made->force_errors = 1;
    for (int32_t type : {BB_GROUNDBALL, BB_LINE_DRIVE, BB_FLYBALL}) {
        // Repeated so that an extra base decided by a roll would show up as a failure in some
        // round.
        for (int i = 0; i < 40; ++i) {
            place(2, true, false, false, type, CENTER);
            PLAYER *from_first = made->runner[0];
            ASSERT_TRUE(try_fielding_error(made.get(), CENTER));
            EXPECT_EQ(made->runner[1], made->batter);
            EXPECT_EQ(made->runner[2], from_first);
            EXPECT_TRUE(made->no_rbi_first_run);
        }
    }
}

// With runners on first and second and fewer than two outs, the infield fly wins even over
// force_errors. The last two cases each remove one condition, and the error happens again.
TEST_F(ErrorPlays, TheInfieldFlyIsNeverDropped)
{
    made->force_errors = 1;
    for (int outs : {0, 1}) {
        place(outs, true, true, false, BB_POPUP, SHORTSTOP);
        EXPECT_FALSE(try_fielding_error(made.get(), SHORTSTOP)) << outs;
        EXPECT_FALSE(made->error_on_play);
    }
    place(2, true, true, false, BB_POPUP, SHORTSTOP);   // two outs: no infield fly
    EXPECT_TRUE(try_fielding_error(made.get(), SHORTSTOP));
    place(0, true, false, false, BB_POPUP, SHORTSTOP);   // nobody on second
    EXPECT_TRUE(try_fielding_error(made.get(), SHORTSTOP));
}

TEST_F(ErrorPlays, ARunnerOnThirdDoesNotScoreOnceTheWalkOffIsDecided)
{
    made->force_errors = 1;
    SCHEDULED_GAME *scheduled = made->scheduled_game;
    scheduled->innings = 9;
    made->batting_side = 1;
    made->fielding_side = 0;
    scheduled->runs0 = scheduled->runs1 = 3;
    place(0, false, false, true);
    PLAYER *on_third = made->runner[2];
    // The score fields still read 3-3; the run waiting in runners_scored makes it 4-3, so the
    // runner on third has no need to come home.
    made->runners_scored.add(hitter(7));   // this play already put the home side ahead
    ASSERT_TRUE(try_fielding_error(made.get(), SHORTSTOP));
    EXPECT_EQ(made->runner[2], on_third);
    EXPECT_EQ(made->runners_scored.count(), 1);

    // place() empties runners_scored, so the count of 1 below is the runner from third himself.
    place(0, false, false, true);   // still tied: the error scores him
    ASSERT_TRUE(try_fielding_error(made.get(), SHORTSTOP));
    EXPECT_EQ(made->runners_scored.count(), 1);
    EXPECT_EQ(made->runner[2], nullptr);
}

TEST_F(ErrorPlays, ADroppedFoulFlyKeepsTheCountAndTheBatterUpButUnearnsHisRun)
{
    for (int position = 1; position <= 9; ++position) {
        fielder(position)->true_fielding_ratings.infield_error = 0;
        fielder(position)->true_fielding_ratings.outfield_error = 0;
    }
    int dropped = 0, tries = 0;
    // Nothing is forced here, so drops come from rolls. The cap of 20000 tries ends the loop if
    // they never come, and the count after it then fails.
    for (; tries < 20000 && dropped < 20; ++tries) {
        place(1, true, false, false);
        made->balls = 2;
        made->strikes = 1;
        made->outcome_pending = 0;
        // place() does not clear this flag, and a mark left by an earlier drop would satisfy the
        // check below.
        made->batter->game_block.reached_on_error = 0;
        PLAYER *on_first = made->runner[0];
        if (!try_foul_fly_error(made.get()))
            continue;
        ++dropped;
        EXPECT_EQ(made->balls, 2);
        EXPECT_EQ(made->strikes, 1);
        EXPECT_EQ(made->runner[0], on_first);
        EXPECT_NE(made->runner[0], made->batter);
        EXPECT_TRUE(made->batter->game_block.reached_on_error);
        EXPECT_TRUE(made->outcome_pending);
        EXPECT_EQ(made->batted_ball_type, BB_POPUP);
        EXPECT_TRUE(is_foul_hit_zone(made->hit_zone));
    }
    EXPECT_EQ(dropped, 20);
    // About 2 % of fouls are catchable at all.
    EXPECT_GT(tries, 20 * 30);
}

// A lone runner on third gives no relay error, even when forced. With first and third occupied it
// happens: the runner from first moves up to second, first is left empty, and the runner from
// third ends with 0 bases to earn.
TEST_F(ErrorPlays, ARelayThrowHomeNeedsTwoRunnersAndGivesTheRunnerOnThirdABaseBack)
{
    made->force_errors = 1;
    place(0, false, false, true);
    EXPECT_FALSE(try_relay_throw_error(made.get(), 3, 7));
    place(0, true, false, true);
    PLAYER *on_third = made->runner[2];
    ASSERT_TRUE(try_relay_throw_error(made.get(), 3, 7));
    EXPECT_EQ(on_third->game_block.bases_to_earn, 0);
    EXPECT_EQ(made->runner[1], hitter(4));
    EXPECT_EQ(made->runner[0], nullptr);
}

}   // namespace
