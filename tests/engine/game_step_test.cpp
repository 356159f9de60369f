// game_step_test.cpp - the driver's rules over scripted plate appearances:
// extra innings and walk-offs, the skipped bottom of the 9th, a pick-off
// for the third out, results posted once, and re-decided outcomes.
#include "engine/game_step.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/links/commentary.h"
#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "support/engine_league.h"
#include "support/scripted_plays.h"

namespace {

class GameStep : public EngineLeagueFixture {
protected:
    GameStep() { world().save_game_logs_from = SAVE_ALL_LEAGUES; }

    GAME &started_game()
    {
        made = std::make_unique<GAME>(game, &options);
        EXPECT_TRUE(prepare_game(made.get()));
        start_game(made.get());
        return *made;
    }

    void play_to_the_end()
    {
        for (int steps = 0; steps < 10000 && !made->game_over; ++steps)
            step_game(made.get(), 0);
        ASSERT_TRUE(made->game_over);
    }

    int logged(int code)
    {
        const std::vector<int> &codes = plays.script().log_codes;
        return static_cast<int>(std::count(codes.begin(), codes.end(), code));
    }

    void script_strikeouts(int count)
    {
        for (int i = 0; i < count; ++i)
            plays.script().outcomes.push_back(PA_STRIKEOUT);
    }

    ScriptedPlays plays;
    GAME_OPTIONS options;
    std::unique_ptr<GAME> made;
};

TEST_F(GameStep, TieAfterNineGoesOnAndAWalkOffEndsAtOnce)
{
    script_strikeouts(9 * 6 + 3);
    plays.script().outcomes.push_back(PA_HOME_RUN);
    started_game();
    play_to_the_end();
    EXPECT_EQ(game->innings, 10);
    EXPECT_EQ(game->runs1, 1);
    EXPECT_EQ(game->runs0, 0);
    EXPECT_EQ(made->outs, 0);
    EXPECT_EQ(logged(GLC_GAME_OVER), 1);
    EXPECT_EQ(logged(GLC_INNING_SUMMARY), 0);
    EXPECT_EQ(logged(GLC_INNING_HEADER), 1 + 19);   // the start, then every change of sides
}

TEST_F(GameStep, HomeLeadAfterTheTopOfTheNinthSkipsTheBottom)
{
    script_strikeouts(3);
    plays.script().outcomes.push_back(PA_HOME_RUN);
    started_game();
    play_to_the_end();
    EXPECT_EQ(game->innings, 9);
    EXPECT_EQ(made->batting_side, 0);
    EXPECT_EQ(plays.script().plate_appearances, 27 + 8 * 3 + 1);
    EXPECT_EQ(logged(GLC_GAME_OVER), 0);   // the game ended on the third out
}

TEST_F(GameStep, PickOffForTheThirdOutEndsTheHalfInningOnce)
{
    script_strikeouts(2);
    plays.script().pickoff_on_call = 2;
    GAME &playing = started_game();
    for (int step = 0; step < 3; ++step)
        EXPECT_TRUE(step_game(&playing, 0));
    EXPECT_EQ(logged(GLC_INNING_SUMMARY), 1);
    EXPECT_EQ(playing.batting_side, 1);
    EXPECT_EQ(playing.outs, 0);
    EXPECT_EQ(plays.script().plate_appearances, 2);
    EXPECT_EQ(playing.no_rbi_first_run, 0);   // set by the pick-off, spent by the scoring of its step
}

TEST_F(GameStep, SteppingAfterTheEndPostsNothingAgain)
{
    plays.script().outcomes.push_back(PA_HOME_RUN);
    started_game();
    play_to_the_end();
    EXPECT_EQ(plays.script().results_posted, 1);
    const int plate_appearances = plays.script().plate_appearances;
    for (int step = 0; step < 5; ++step)
        EXPECT_FALSE(step_game(made.get(), 0));
    EXPECT_EQ(plays.script().results_posted, 1);
    EXPECT_EQ(plays.script().statistics_posted, 1);
    EXPECT_EQ(plays.script().plate_appearances, plate_appearances);
    EXPECT_EQ(made->results_posted, 1);
}

// The league's totals take their rates at once from a step's adds when the
// game is stepped, at the end when it is played to the end: either way the
// rates read outside the engine are those of the counts.
TEST_F(GameStep, LeagueTotalsAreSettledBetweenStepsAndAtTheEnd)
{
    const auto expect_settled = [this] {
        BATTING_STATS batting = league->league_batting_stats[0];
        PITCHING_STATS pitching = league->league_pitching_stats;
        batting.settle_rates();
        pitching.settle_rates();
        EXPECT_EQ(batting.avg, league->league_batting_stats[0].avg);
        EXPECT_EQ(batting.ops, league->league_batting_stats[0].ops);
        EXPECT_EQ(pitching.era, league->league_pitching_stats.era);
        EXPECT_EQ(pitching.ops, league->league_pitching_stats.ops);
    };
    plays.script().outcomes = {PA_SINGLE, PA_HOME_RUN, PA_STRIKEOUT, PA_WALK, PA_DOUBLE};
    GAME &playing = started_game();
    for (int step = 0; step < 12; ++step) {
        SCOPED_TRACE(step);
        step_game(&playing, 0);
        expect_settled();
    }
    EXPECT_GT(league->league_batting_stats[0].h, 0);

    const int32_t hits = league->league_batting_stats[0].h;
    plays.script().outcomes = {PA_TRIPLE, PA_HOME_RUN};
    started_game();
    ::play_to_the_end(made.get());
    EXPECT_GT(league->league_batting_stats[0].h, hits);
    expect_settled();
}

// Inside a step the record checks figure OPS+ and ERA+ against totals the
// step has added to: those readers settle the totals first.
TEST_F(GameStep, FiguresAgainstTheLeagueSettleItsTotalsFirst)
{
    BASIC_BATTING_STATS batted;
    batted.pa = batted.ab = 4;
    batted.h = 1;
    league->add_to_batting_totals(0, batted);
    BASIC_PITCHING_STATS pitched;
    pitched.ip = 9;
    pitched.er = 4;
    league->add_to_pitching_totals(pitched);

    BATTING_STATS hitter;
    batted.h = 2;
    hitter.add_basic_stats(batted);
    hitter.league_id = LEAGUE_ID;   // after the add, which takes the added line's keys
    hitter.year = league->season_year;
    hitter.calc_ops_plus();
    EXPECT_DOUBLE_EQ(hitter.ops_plus, 300);   // twice the league's obp and slg
    PITCHING_STATS pitcher;
    pitched.er = 2;
    pitcher.add_basic_stats(pitched);
    pitcher.league_id = LEAGUE_ID;
    pitcher.year = league->season_year;
    pitcher.calc_era_plus();
    EXPECT_NEAR(pitcher.era_plus, 200, 1e-9);
}

// A reader settles only the line it reads: the lines it leaves still
// settle, with the same rates, for the next reader or the step's end.
TEST_F(GameStep, AReaderOfOneTotalLineLeavesTheOthersToSettle)
{
    BASIC_BATTING_STATS batted;
    batted.pa = batted.ab = 4;
    batted.h = 1;
    league->add_to_batting_totals(0, batted);
    batted.h = 2;
    league->add_to_batting_totals(6, batted);
    BASIC_PITCHING_STATS pitched;
    pitched.ip = 9;
    pitched.er = 3;
    league->add_to_pitching_totals(pitched);

    BATTING_STATS hitter;
    hitter.add_basic_stats(batted);
    hitter.league_id = LEAGUE_ID;
    hitter.year = league->season_year;
    hitter.calc_ops_plus();
    EXPECT_DOUBLE_EQ(league->league_batting_stats[0].avg, 0.25);
    PITCHING_STATS pitcher;
    pitched.er = 1;
    pitcher.add_basic_stats(pitched);
    pitcher.league_id = LEAGUE_ID;
    pitcher.year = league->season_year;
    pitcher.calc_era_plus();
    EXPECT_NEAR(pitcher.era_plus, 300, 1e-9);   // the league's 3.00 against his 1.00
    league->settle_total_rates();
    EXPECT_DOUBLE_EQ(league->league_batting_stats[6].avg, 0.5);
    EXPECT_DOUBLE_EQ(league->league_pitching_stats.era, 3);
}

TEST_F(GameStep, OnlyPitchAroundHoldRunnersAndHitBatterDecideAgain)
{
    const struct {
        int order;
        int decisions;
    } cases[] = {{2, 2}, {3, 2}, {8, 2}, {1, 1}, {4, 1}, {9, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.order);
        plays.script() = PLAY_SCRIPT();
        plays.script().plays_end_at_bats = false;
        plays.script().pitching_orders = {1, c.order};
        GAME &playing = started_game();
        step_game(&playing, 0);
        step_game(&playing, 0);
        EXPECT_EQ(plays.script().decide_calls, c.decisions);
        made.reset();
        for (TEAM *side : {&team(AWAY_TEAM), &team(HOME_TEAM)})
            side->clear_game_positions();
    }
}

TEST_F(GameStep, SinglePhasesMakeOnePitch)
{
    GAME &playing = started_game();
    for (int phase = 1; phase <= 6; ++phase)
        step_game(&playing, phase);
    EXPECT_EQ(plays.script().plate_appearances, 1);
    EXPECT_EQ(playing.outs, 1);
    EXPECT_EQ(playing.batting_order_pos[0], 1);
}

// Which of the manager's and the pitch's parts a step calls, counted by
// phase: a step of all phases and a single phase's step are separate passes.
struct PHASE_CALLS {
    int substitutions = 0, alignments = 0, pitching_orders = 0, batting_orders = 0, pitches = 0, scorings = 0;
    bool operator==(const PHASE_CALLS &) const = default;
};

PHASE_CALLS &phase_calls()
{
    static PHASE_CALLS calls;
    return calls;
}

TEST_F(GameStep, EachPhaseCallsItsOwnPartsAndPhaseZeroCallsThemAll)
{
    const GAME_PARTS scripted = game_parts();
    GAME_PARTS counting = scripted;
    counting.fielding_side_substitutions = [](GAME *) { ++phase_calls().substitutions; };
    counting.batting_side_substitutions = [](GAME *) { ++phase_calls().substitutions; };
    counting.decide_alignment = [](GAME *) { ++phase_calls().alignments; };
    counting.decide_pitching_order = [](GAME *) { ++phase_calls().pitching_orders; };
    counting.decide_batting_order = [](GAME *) { ++phase_calls().batting_orders; };
    counting.build_next_pitch = [](GAME *) { ++phase_calls().pitches; };
    counting.score_runners = [](GAME *) { ++phase_calls().scorings; };
    set_game_parts(counting);
    // The snapshot's phase aligns the fielders only for a game on screen. A
    // game played to its end by the computer (to_the_end, every human switch
    // on) steps through its own pass, which calls the same parts.
    const struct {
        int phase;
        bool automatic;
        PHASE_CALLS expected;
        bool to_the_end = false;
    } cases[] = {
        {0, true, {2, 1, 1, 1, 1, 1}}, {0, false, {2, 1, 1, 1, 1, 1}}, {1, true, {2, 0, 0, 0, 0, 0}},
        {2, true, {0, 0, 0, 0, 0, 0}}, {2, false, {0, 1, 0, 0, 0, 0}}, {3, true, {0, 1, 1, 0, 0, 0}},
        {4, true, {0, 0, 0, 1, 0, 0}}, {5, true, {0, 0, 0, 0, 1, 0}},  {6, true, {0, 0, 0, 0, 0, 1}},
        {0, true, {2, 1, 1, 1, 1, 1}, true},
    };
    GAME &playing = started_game();
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << (c.automatic ? ", automatic" : ", on screen")
                                        << (c.to_the_end ? ", to the end" : ""));
        playing.automatic = c.automatic ? 1 : 0;
        playing.playing_to_the_end = c.to_the_end ? 1 : 0;
        for (int side = 0; side < GAME_SIDES; ++side)
            playing.human_offense[side] = playing.human_defense[side] = playing.human_pitching[side] =
                playing.human_substitutions[side] = c.to_the_end ? 1 : 0;
        phase_calls() = PHASE_CALLS();
        step_game(&playing, c.phase);
        EXPECT_TRUE(phase_calls() == c.expected);
    }
    set_game_parts(scripted);
}

}   // namespace
