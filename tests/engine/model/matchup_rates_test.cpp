// matchup_rates_test.cpp - the matchup's ratings and rates: the form of
// the day, the scaling rule and the relief boost, the tired pitcher, the
// home-run floor and the pair's fixed matchup factor.
#include "engine/model/matchup_rates.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "support/engine_league.h"

namespace {

class MatchupRates : public EngineLeagueFixture {
protected:
    MatchupRates()
    {
        made = std::make_unique<GAME>(game, &options);
        EXPECT_TRUE(prepare_game(made.get()));
        start_game(made.get());
        starter = made->pitcher;
        reliever = team(HOME_TEAM).game_players.get_as<PLAYER>(8);
        world().morale_system = 0;
        starter->hidden_number_1 = 1;   // a sum of 2: matchup factor 1
        made->batter->hidden_number_1 = 1;
        made->batter->game_block.rest_at_start = 100;
    }
    GAME_OPTIONS options;
    std::unique_ptr<GAME> made;
    PLAYER *starter = nullptr;
    PLAYER *reliever = nullptr;
};

TEST_F(MatchupRates, FormOfExactlyOneKeepsStuffButTheGradeStillCounts)
{
    made->pitcher_ratings = PITCHING_RATING_SET{100, 90, 80, 3, 50, 3};
    starter->game_block.starter_grade = 2;
    apply_pitcher_day_form(made.get());
    EXPECT_EQ(made->pitcher_ratings.control, 90);    // form 1: untouched
    EXPECT_EQ(made->pitcher_ratings.stuff, 80);      // grade 2: 0.8
    EXPECT_EQ(made->pitcher_ratings.movement, 64);
    starter->rust = 10;                              // form 0.9
    starter->game_block.starter_grade = 4;
    made->pitcher_ratings = PITCHING_RATING_SET{100, 90, 80, 3, 50, 3};
    apply_pitcher_day_form(made.get());
    EXPECT_EQ(made->pitcher_ratings.stuff, 90);
    EXPECT_EQ(made->pitcher_ratings.control, 81);
    EXPECT_EQ(made->pitcher_ratings.movement, 80);
}

TEST_F(MatchupRates, ScaledRatingsStayBelowTheCeilingButTheReliefBoostClamps)
{
    made->batter_ratings.strikeouts = 230;
    made->batter_ratings.power = 100;
    made->batter->hidden_number_1 = 2;
    starter->hidden_number_1 = 3;   // a sum of 5: factor 1.1
    apply_batter_day_form(made.get());
    EXPECT_EQ(made->batter_ratings.strikeouts, 230);   // 253 would pass the ceiling
    EXPECT_EQ(made->batter_ratings.power, 110);

    made->pitcher = reliever;
    game->innings = 6;
    reliever->game_block.starter_grade = 4;
    reliever->true_pitching_ratings.misc.velocity = 10;   // boost 1.1
    made->pitcher_ratings = PITCHING_RATING_SET{230, 90, 100, 3, 50, 3};
    apply_pitcher_day_form(made.get());
    EXPECT_EQ(made->pitcher_ratings.stuff, 250);
    EXPECT_EQ(made->pitcher_ratings.movement, 110);
}

TEST_F(MatchupRates, TheSamePairAlwaysMeetsWithTheSameFactor)
{
    const struct {
        int32_t pitcher_hidden;
        int32_t batter_hidden;
        int power;
    } cases[] = {{10, 7, 120}, {3, 2, 110}, {17, 1, 80}, {5, 1, 90}, {1, 1, 100},
                 // sums past 32 signed bits, and stored negative numbers
                 {2000000000, 2000000000, 110}, {-20, 3, 120}, {-1, 0, 100},
                 // either side of whole multiples of 85 (17 by 5), signed
                 {85, 1, 90}, {-85, 0, 110}, {-84, 0, 100}, {-86, 0, 100}, {84, 0, 100}};
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int64_t>(c.pitcher_hidden) + c.batter_hidden);
        starter->hidden_number_1 = c.pitcher_hidden;
        made->batter->hidden_number_1 = c.batter_hidden;
        for (int again = 0; again < 2; ++again) {
            made->batter_ratings.power = 100;
            apply_batter_day_form(made.get());
            EXPECT_EQ(made->batter_ratings.power, c.power);
        }
    }
}

// The form reads the player's morale level, not its stored component: a
// newly signed player's component of 100 is a level of 60, no change.
TEST_F(MatchupRates, MoraleCountsByItsLevelNotItsStoredComponent)
{
    world().morale_system = 1;
    PLAYER *batter = made->batter;
    const struct {
        int16_t component;
        int16_t performance;
        int power;
    } cases[] = {{100, 0, 100}, {0, 450, 105}, {0, -300, 98}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.performance);
        batter->morale = c.component;
        batter->morale_player_performance = c.performance;   // level 60, 95 (+0.0475), 20 (-0.02)
        made->batter_ratings.power = 100;
        apply_batter_day_form(made.get());
        EXPECT_EQ(made->batter_ratings.power, c.power);
    }
}

// The plate appearance asks the world's setting once for both players:
// each one's top form counts exactly when the setting is on.
TEST_F(MatchupRates, TheMoraleSettingReachesBothPlayersOfThePlateAppearance)
{
    for (PLAYER *player : {made->batter, made->pitcher}) {
        player->morale = 0;
        player->morale_player_performance = 450;   // level 95
    }
    int power[2] = {}, control[2] = {};
    for (const uint8_t setting : {0, 1}) {
        world().morale_system = setting;
        prepare_matchup_rates(made.get());
        power[setting] = made->batter_ratings.power;
        control[setting] = made->pitcher_ratings.control;
    }
    world().morale_system = 0;
    EXPECT_GT(power[1], power[0]);
    EXPECT_GT(control[1], control[0]);
}

TEST_F(MatchupRates, TiredPitcherByHisPitchesOverTheLimit)
{
    const struct {
        int limit;
        int pitches;
        double d;
        int limit_after;
    } cases[] = {{100, 130, 130.0 / 103, 100}, {0, 20, 20.0 / 13, 10}, {100, 103, 1.0, 100}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pitches);
        starter->game_block.pitch_limit_today = static_cast<int16_t>(c.limit);
        starter->game_block.pitches_today = static_cast<int16_t>(c.pitches);
        made->pitcher_rates.walks = 40;
        made->pitcher_rates.home_runs = 15;
        made->pitcher_rates.strikeouts = 100;
        made->batter_rates.hits = 150;
        apply_tired_pitcher(made.get());
        if (c.d == 1.0) {   // not yet 3 over: nothing changes
            EXPECT_EQ(made->pitcher_rates.walks, 40);
            continue;
        }
        EXPECT_EQ(starter->game_block.pitch_limit_today, c.limit_after);
        EXPECT_DOUBLE_EQ(made->pitcher_rates.walks, 40 * c.d + 10);
        EXPECT_DOUBLE_EQ(made->pitcher_rates.home_runs, 15 * c.d + 3);
        EXPECT_DOUBLE_EQ(made->pitcher_rates.strikeouts, 100 / c.d - 10);
        EXPECT_DOUBLE_EQ(made->batter_rates.hits, 150 * c.d);
    }
}

TEST_F(MatchupRates, HomeRunFloorFromNineteenTwenty)
{
    for (int year : {1919, 1920, 2026}) {
        SCOPED_TRACE(year);
        league->season_year = year;
        made->pitcher_rates.home_runs = 1.5;
        apply_home_run_floor(made.get());
        EXPECT_EQ(made->pitcher_rates.home_runs, year >= 1920 ? 2.0 : 1.5);
    }
}

// The starter is whoever his side used first, asked of the pitcher now on
// the mound: his grade cuts his stuff, and a reliever late in the game gets
// his repertoire's share of it instead.
TEST_F(MatchupRates, TheGradeAndTheReliefStuffGoByWhoTheSideUsedFirst)
{
    PTRARRAY &used = made->pitchers_used[made->fielding_side];
    struct CASE {
        const char *name;
        std::vector<PLAYER *> used;
        bool reliever_pitches;
        int inning;
        int stuff;   // of 100 against this batter, 2 in 3 of the overall in the repertoire
    };
    const CASE cases[] = {
        {"starter", {starter}, false, 6, 80},
        {"nobody used yet", {}, false, 6, 67},
        {"reliever early", {starter, reliever}, true, 3, 100},
        {"reliever late", {starter, reliever}, true, 6, 67},
        {"reliever listed first", {reliever, starter}, true, 6, 80},
        {"starter after a reliever", {reliever, starter}, false, 6, 67},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        used.clear_elements();
        for (PLAYER *p : c.used)
            used.add(p);
        PLAYER *pitcher = c.reliever_pitches ? reliever : starter;
        made->pitcher = pitcher;
        game->innings = static_cast<uint8_t>(c.inning);
        pitcher->rust = 0;
        pitcher->hidden_number_1 = 1;
        pitcher->game_block.starter_grade = 2;   // 0.8 for a starter; no relief boost
        pitcher->game_block.pitches_today = 0;
        pitcher->game_block.pitch_limit_today = 100;
        pitcher->game_block.repertoire_stuff = 60;
        pitcher->true_pitching_ratings.overall.stuff = 90;
        pitcher->true_pitching_ratings.vsl.stuff = 100;
        pitcher->true_pitching_ratings.vsr.stuff = 100;
        made->batter->game_block.times_faced_pitcher = 0;
        prepare_matchup_rates(made.get());
        EXPECT_EQ(made->pitcher_ratings.stuff, c.stuff);
    }
}

TEST_F(MatchupRates, PreparedRatesComeFromThePlatoonSide)
{
    made->batter->true_batting_ratings.vsr.power = 150;
    made->batter->true_batting_ratings.vsl.power = 20;
    starter->throws = 1;
    prepare_matchup_rates(made.get());
    const double against_right = made->batter_rates.home_runs;
    starter->throws = 2;
    prepare_matchup_rates(made.get());
    EXPECT_GT(against_right, made->batter_rates.home_runs);
    EXPECT_EQ(made->batter_ratings.power, 20);
}

}   // namespace
