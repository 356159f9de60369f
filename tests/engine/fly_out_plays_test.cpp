// fly_out_plays_test.cpp - the line drive's triple play, doubled-off
// runners and the sacrifice fly.
#include "engine/fly_out_plays.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/model/hit_zones.h"
#include "model/people/player.h"
#include "support/started_game.h"
#include "support/sure_hands.h"
#include "utilities/game_random.h"

namespace {

class FlyOutPlays : public StartedGameFixture {
protected:
    SureHands sure_hands;   // the plays' own paths, without errors

    FlyOutPlays() { start(); }

    // A caught ball with the batter up and the runners placed; going: the
    // runners on base run with the pitch.
    void catch_ball(int32_t type, int fielder_position, int depth, int outs, bool first, bool second, bool third,
                    bool going)
    {
        made->batter = hitter(0);
        made->outs = outs;
        made->batted_ball_type = type;
        made->fielder = fielder_position;
        made->ball_depth = depth;
        made->ball_direction = 3;
        made->fielder_range = 0;
        made->runners_scored.clear_elements();
        PLAYER *runners[GAME_BASES] = {first ? hitter(4) : nullptr, second ? hitter(5) : nullptr,
                                       third ? hitter(6) : nullptr};
        for (int base = 0; base < GAME_BASES; ++base) {
            made->runner[base] = runners[base];
            made->runner_going[base] = going && runners[base] ? 1 : 0;
        }
        play_fly_out(made.get());
    }

    int16_t double_plays() const { return made->double_plays_turned[made->fielding_side]; }
    int16_t triple_plays() const { return made->triple_plays_turned[made->fielding_side]; }
};

TEST_F(FlyOutPlays, ALineDriveBecomesATriplePlayFarMoreOftenWithTheRunnersGoing)
{
    set_game_random_seed(5);
    const int tries = 3000;
    int triples[2] = {};
    for (int going = 0; going < 2; ++going) {
        for (int i = 0; i < tries; ++i) {
            const int16_t before = triple_plays();
            catch_ball(BB_LINE_DRIVE, 8, 2, 0, true, true, false, going != 0);
            if (triple_plays() == before)
                continue;
            ++triples[going];
            EXPECT_EQ(made->outs, 3);
            EXPECT_EQ(made->runner[0], nullptr);
            EXPECT_EQ(made->runner[1], nullptr);
        }
    }
    std::printf("line-drive triple plays in %d: runners holding %d, running %d (ratio %.1f)\n", tries, triples[0],
                triples[1], triples[0] ? static_cast<double>(triples[1]) / triples[0] : 0.0);
    EXPECT_GT(triples[1], 10 * std::max(triples[0], 1));
    EXPECT_FALSE(made->triple_play_names[made->fielding_side].is_empty());
}

TEST_F(FlyOutPlays, WithOneOutALineDriveDoublesOffButNeverTriples)
{
    set_game_random_seed(6);
    fielder(6)->set_last_name(&database, "Short");
    const int16_t triples_before = triple_plays();
    int doubled_off = 0;
    for (int i = 0; i < 2000; ++i) {
        const int16_t before = double_plays();
        catch_ball(BB_LINE_DRIVE, 6, 1, 1, true, true, false, true);
        if (double_plays() == before) {
            EXPECT_EQ(made->outs, 2);
            continue;
        }
        if (++doubled_off == 1) {   // the first play's names stand alone
            EXPECT_EQ(made->double_play_names[made->fielding_side].find_text(", "), -1);
        }
        EXPECT_EQ(made->outs, 3);
    }
    EXPECT_GT(doubled_off, 100);
    EXPECT_EQ(triple_plays(), triples_before);
    EXPECT_GT(made->double_play_names[made->fielding_side].find_text(", "), 0);
}

TEST_F(FlyOutPlays, AnOutfieldersPopUpDoublesNobodyOff)
{
    set_game_random_seed(7);
    const int16_t before = double_plays();
    for (int i = 0; i < 2000; ++i)
        catch_ball(BB_POPUP, 8, 1, 0, true, true, false, true);
    EXPECT_EQ(double_plays(), before);
}

TEST_F(FlyOutPlays, ARunScoringOnATagUpIsASacrificeFlyWithoutAnAtBat)
{
    set_game_random_seed(8);
    PLAYER *batter = hitter(0);
    int sacrifice_flies = 0;
    for (int i = 0; i < 200; ++i) {
        const int16_t at_bats = batter->cur_game_batting_line->ab;
        const int16_t flies = batter->cur_game_batting_line->sf;
        const int16_t pitcher_flies = made->pitcher->cur_game_pitching_line->sf;
        catch_ball(BB_FLYBALL, 8, 3, 0, false, false, true, false);
        if (made->runners_scored.count() == 1) {
            ++sacrifice_flies;
            EXPECT_EQ(batter->cur_game_batting_line->ab, at_bats);
            EXPECT_EQ(batter->cur_game_batting_line->sf - flies, 1);
            EXPECT_EQ(made->pitcher->cur_game_pitching_line->sf - pitcher_flies, 1);
        } else {
            EXPECT_EQ(batter->cur_game_batting_line->ab - at_bats, 1);
            EXPECT_EQ(batter->cur_game_batting_line->sf, flies);
        }
        EXPECT_EQ(made->sacrifice_fly, 0);
    }
    EXPECT_GT(sacrifice_flies, 20);
}

}   // namespace
