// free_base_plays_test.cpp - walks, hit batters, interference and
// strikeouts: the forced runners, the brawl and its suspensions, the
// ejection for arguing, and the dropped third strike.
#include "engine/free_base_plays.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/game_pitch.h"
#include "engine/model/pitch_sequence.h"
#include "engine/play_parts.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "support/started_game.h"
#include "support/storyline_trigger_recorder.h"
#include "utilities/game_random.h"

namespace {

int steal_attempts = 0;

class FreeBasePlays : public StartedGameFixture {
protected:
    FreeBasePlays()
    {
        steal_attempts = 0;
        PLAY_PARTS parts = default_play_parts();
        parts.attempt_steals = [](GAME *, bool) {
            ++steal_attempts;
            return false;
        };
        parts.has_substitute = [](GAME *, int, int) { return true; };
        // The same two players face each other again and again: nobody
        // leaves the game here.
        parts.player_must_leave = [](GAME *, int, PLAYER *) {};
        set_play_parts(parts);
        begin();
    }
    ~FreeBasePlays() override { set_play_parts(default_play_parts()); }

    void begin(SCHEDULED_GAME *scheduled = nullptr)
    {
        start(scheduled);
        made->detailed = 1;   // announcements run
        made->pitch = made->pitch_store.acquire();
        next_batter_up();
    }

    void next_batter_up()
    {
        made->batter = hitter(0);
        made->batter->is_suspended = 0;
        made->batter->suspension_games = 0;
        made->pitcher->is_suspended = 0;
        made->pitcher->suspension_games = 0;
        made->outs = 0;
        made->balls = 0;
        for (int base = 0; base < GAME_BASES; ++base) {
            made->runner[base] = nullptr;
            made->runner_going[base] = 0;
        }
        made->runners_scored.clear_elements();
        commentary.calls().events.clear();
    }

    // The variant of the first announcement of the play.
    int first_variant() const
    {
        const std::vector<PLAY_EVENT> &events = commentary_calls().events;
        return events.empty() ? -1 : events[0].values[0];
    }

    // A hit batter right after the side's home run.
    void hit_after_home_run()
    {
        next_batter_up();
        made->recent_outcomes[made->batting_side][GAME_RECENT_OUTCOMES - 1] = PA_HOME_RUN;
        play_hit_by_pitch(made.get());
    }

    // A seed whose first hit batter after a home run starts a brawl.
    uint32_t brawl_seed()
    {
        for (uint32_t seed = 1; seed < 2000; ++seed) {
            set_game_random_seed(seed);
            hit_after_home_run();
            if (first_variant() == 1)
                return seed;
        }
        ADD_FAILURE() << "no brawl";
        return 0;
    }

    void strikeout_on(int32_t result)
    {
        made->pitch->result = result;
        made->pitch_result = result;
        play_strikeout(made.get(), false);
    }

    RecordedCommentary commentary;
};

TEST_F(FreeBasePlays, ABrawlFollowsAHomeRunNinetyNineTimesInFourHundredAndBothBrawlersSitAlike)
{
    set_game_random_seed(4);
    int brawls = 0;
    const int tries = 4000;
    for (int i = 0; i < tries; ++i) {
        hit_after_home_run();
        if (first_variant() != 1) {
            EXPECT_EQ(made->batter->suspension_games, 0);
            continue;
        }
        ++brawls;
        const int16_t games = made->batter->suspension_games;
        EXPECT_GE(games, 2);
        EXPECT_LE(games, 15);
        EXPECT_EQ(made->pitcher->suspension_games, games);
        EXPECT_EQ(made->pitcher->is_suspended, 1);
    }
    EXPECT_NEAR(brawls, tries * 99 / 400, 90);

    // Without a substitute on a side the hit batter is an ordinary one.
    PLAY_PARTS parts = play_parts();
    parts.has_substitute = [](GAME *, int side, int) { return side == 0; };
    set_play_parts(parts);
    set_game_random_seed(4);
    for (int i = 0; i < 400; ++i) {
        hit_after_home_run();
        EXPECT_EQ(first_variant(), 0);
    }
}

TEST_F(FreeBasePlays, OnlyRegularSeasonBrawlsSuspendWhileOnlyExhibitionsSpareTheArguingBatter)
{
    // A seed for each: its first hit batter brawls, its first called third
    // strike brings an argument with a suspension.
    const uint32_t brawl = brawl_seed();
    uint32_t argument = 0;
    for (uint32_t seed = 1; seed < 200000 && !argument; ++seed) {
        set_game_random_seed(seed);
        next_batter_up();
        strikeout_on(PR_CALLED_STRIKE);
        if (first_variant() == 4)
            argument = seed;
    }
    ASSERT_NE(argument, 0u);

    struct CASE {
        int16_t type;
        bool brawl_suspends;
        bool argument_suspends;
    };
    const CASE cases[] = {{GT_REGULAR, true, true}, {GT_EXHIBITION, false, false}, {GT_SPRING, false, true},
                          {GT_PLAYOFF, false, true}, {GT_ALLSTAR, false, true}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.type);
        begin(&add_game(c.type, 7, 1 + c.type));
        made->game_notes.clear();
        const STORYLINE_TRIGGER_RECORDER triggers;
        set_game_random_seed(brawl);
        hit_after_home_run();
        ASSERT_EQ(first_variant(), 1);
        EXPECT_EQ(made->batter->is_suspended != 0, c.brawl_suspends);
        EXPECT_EQ(made->pitcher->is_suspended != 0, c.brawl_suspends);
        // A suspending brawl tells of the pitcher and the batter he faced.
        const auto brawls = triggers.of(STORYLINE_TRIGGER_EVENT::TWO_PLAYERS_BRAWL);
        ASSERT_EQ(brawls.size(), c.brawl_suspends ? 1u : 0u);
        if (c.brawl_suspends) {
            EXPECT_EQ(brawls[0].event_and_types(), (std::vector<int32_t>{34, 2, 4}));
            EXPECT_EQ(brawls[0].object(0), static_cast<PERSON *>(made->pitcher));
            EXPECT_EQ(brawls[0].object(1), static_cast<PERSON *>(made->batter));
        }
        EXPECT_EQ(made->batter->game_block.injured_in_game, 1);
        EXPECT_NE(made->game_notes.find_text("bench-clearing brawl"), -1);

        set_game_random_seed(argument);
        next_batter_up();
        strikeout_on(PR_CALLED_STRIKE);
        ASSERT_EQ(first_variant(), 4);
        EXPECT_EQ(made->batter->is_suspended != 0, c.argument_suspends);
        const auto suspensions = triggers.of(STORYLINE_TRIGGER_EVENT::PLAYER_SUSPENDED);
        ASSERT_EQ(suspensions.size(), c.argument_suspends ? 1u : 0u);
        if (c.argument_suspends) {
            EXPECT_EQ(suspensions[0].event_and_types(), (std::vector<int32_t>{55, 2}));
            EXPECT_EQ(suspensions[0].object(0), static_cast<PERSON *>(made->batter));
            EXPECT_GE(made->batter->suspension_games, 2);
            EXPECT_LE(made->batter->suspension_games, 7);
        }
        EXPECT_NE(made->game_notes.find_text("for arguing a strike call"), -1);
        finish_game(made.get());
    }
}

TEST_F(FreeBasePlays, AWalkForcesOnlyTheRunnersBehindIt)
{
    PLAYER *second = hitter(5), *third = hitter(6);
    made->runner[1] = second;
    made->runner[2] = third;
    made->runner_going[1] = made->runner_going[2] = 1;
    play_walk(made.get(), false, false);
    EXPECT_EQ(made->runner[0], hitter(0));
    EXPECT_EQ(made->runner[1], second);
    EXPECT_EQ(made->runner[2], third);
    EXPECT_EQ(made->runner_going[1], 1);
    EXPECT_EQ(made->runner_going[2], 1);
    EXPECT_EQ(steal_attempts, 1);
    EXPECT_EQ(made->batter->cur_game_batting_line->pa, 1);
    EXPECT_EQ(made->batter->cur_game_batting_line->ab, 0);
    EXPECT_EQ(made->batter->cur_game_batting_line->bb, 1);

    // The bases loaded: every runner is forced and stops running.
    next_batter_up();
    made->runner[0] = hitter(4);
    made->runner[1] = second;
    made->runner[2] = third;
    made->runner_going[0] = made->runner_going[1] = made->runner_going[2] = 1;
    play_walk(made.get(), false, false);
    ASSERT_EQ(made->runners_scored.count(), 1);
    EXPECT_EQ(made->runners_scored.get(0), third);
    EXPECT_EQ(made->runner[2], second);
    for (int base = 0; base < GAME_BASES; ++base)
        EXPECT_EQ(made->runner_going[base], 0);
}

TEST_F(FreeBasePlays, AnIntentionalWalkCountsTheUnthrownPitchesAndNoSteal)
{
    struct CASE {
        int32_t balls;
        int16_t added;
    };
    for (const CASE c : {CASE{0, 3}, CASE{2, 1}}) {
        next_batter_up();
        made->balls = c.balls;
        PLAYER *pitcher = made->pitcher;
        const int16_t today = pitcher->game_block.pitches_today;
        const uint16_t history = pitcher->fatigue_pitches[FATIGUE_DAYS - 1];
        play_walk(made.get(), true, false);
        EXPECT_EQ(pitcher->game_block.pitches_today - today, c.added);
        EXPECT_EQ(pitcher->fatigue_pitches[FATIGUE_DAYS - 1] - history, c.added);
        EXPECT_EQ(first_variant(), 1);
    }
    EXPECT_EQ(made->pitcher->cur_game_pitching_line->iw, 2);
    EXPECT_EQ(made->batter->cur_game_batting_line->ibb, 2);
    EXPECT_EQ(steal_attempts, 0);
}

TEST_F(FreeBasePlays, AThirdStrikeIsDroppedOnlyWithFirstOpenOrTwoOut)
{
    made->pitcher->true_pitching_ratings.overall.wild_pitch = 250;   // about one in sixteen
    set_game_random_seed(9);
    int reached = 0, thrown_out = 0, runs_without_rbi = 0;
    for (int i = 0; i < 3000; ++i) {
        // A runner on first with one out: never dropped.
        next_batter_up();
        made->outs = 1;
        made->runner[0] = hitter(4);
        strikeout_on(PR_SWINGING_STRIKE);
        ASSERT_EQ(made->outs, 2);
        ASSERT_EQ(made->runner[0], hitter(4));

        // A runner on third only.
        next_batter_up();
        made->runner[2] = hitter(6);
        strikeout_on(PR_SWINGING_STRIKE);
        if (made->runner[0] == hitter(0)) {
            ++reached;
            EXPECT_EQ(made->outs, 0);
            if (first_variant() == 1 && made->runners_scored.count() == 1)
                runs_without_rbi += made->no_rbi_first_run;
        }
        EXPECT_NE(first_variant(), 3);   // the catcher throws only with the bases empty

        // The bases empty.
        next_batter_up();
        made->pitch->location_y_cell = 0;
        strikeout_on(PR_SWINGING_STRIKE);
        if (first_variant() == 3) {
            ++thrown_out;
            EXPECT_EQ(made->outs, 1);
        }
    }
    EXPECT_GT(reached, 100);
    EXPECT_GT(runs_without_rbi, 100);
    EXPECT_GT(thrown_out, 300);
    made->pitch->location_y_cell = 4;

    // In the ninth the home side, ahead once the run counts, does not score
    // on it.
    game->innings = 9;
    game->runs0 = 2;
    game->runs1 = 3;
    made->batting_side = 1;
    made->fielding_side = 0;
    for (int i = 0; i < 500; ++i) {
        next_batter_up();
        made->pitcher->true_pitching_ratings.overall.wild_pitch = 250;
        made->runner[2] = hitter(6);
        strikeout_on(PR_SWINGING_STRIKE);
        if (first_variant() == 1) {
            EXPECT_EQ(made->runners_scored.count(), 0);
        }
    }
}

TEST_F(FreeBasePlays, InterferenceChargesTheCatcherAndABatterFacedButNoAtBat)
{
    PLAYER *catcher = fielder(2);
    const int16_t errors = catcher->cur_game_fielding_line->e;
    const int16_t faced = made->pitcher->cur_game_pitching_line->bf;
    play_catcher_interference(made.get());
    EXPECT_EQ(made->runner[0], hitter(0));
    EXPECT_EQ(catcher->cur_game_fielding_line->e - errors, 1);
    EXPECT_EQ(made->pitcher->cur_game_pitching_line->bf - faced, 1);
    EXPECT_EQ(made->batter->cur_game_batting_line->ab, 0);
    EXPECT_EQ(made->batter->cur_game_batting_line->pa, 1);
    EXPECT_EQ(made->batter->cur_game_batting_line->ci, 1);
    EXPECT_EQ(made->inning_errors, 1);
}

}   // namespace
