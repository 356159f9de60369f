// league_rates_test.cpp - a game's league rates: raw totals, modifiers,
// the stored BABIP without totals, and the calibration's conditions.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/game.h"
#include "support/engine_league.h"
#include "utilities/game_random.h"

namespace {

// Builds a game from the fixture's league, has it set up its league rates and checks the outcome
// against the league's stored totals. Each test first edits the league's totals, modifiers or
// control flag and then calls the helper, which returns the rates and leaves the doubles modifier
// and stored BABIP in the fixture. Those two fields hold the values of the latest call only.
class LeagueRates : public EngineLeagueFixture {
protected:
    BATTING_RATES rates_of_game()
    {
        // A new game per call means that edits made to the league between two calls show in the
        // second; what the tests need is copied out before the game is destroyed.
        GAME made(game, &options);
        made.set_up_league_rates();
        doubles_modifier = made.league_doubles_modifier;
        babip = made.league_babip;
        return made.league_rates;
    }
    GAME_OPTIONS options;
    double doubles_modifier = 0;
    double babip = 0;
};

TEST_F(LeagueRates, RawTotalsAndTheirBabip)
{
    const BATTING_RATES rates = rates_of_game();
    EXPECT_EQ(rates.at_bats, league->league_totals_ab);
    EXPECT_EQ(rates.plate_appearances, league->league_totals_pa);
    EXPECT_EQ(rates.hits, league->league_totals_h);
    EXPECT_EQ(rates.home_runs, league->league_totals_hr);
    EXPECT_EQ(rates.strikeouts, league->league_totals_k);
    EXPECT_EQ(rates.average, 0);
    // Hits less home runs over at-bats less home runs and strikeouts: 1400 hits, 150 homers, 5500
    // at-bats and 1000 strikeouts give 1250 / 4350, about 0.287. Without the cast the integer
    // division would give 0.
    const double expected = double(league->league_totals_h - league->league_totals_hr)
                          / (league->league_totals_ab - league->league_totals_hr - league->league_totals_k);
    EXPECT_DOUBLE_EQ(rates.babip, expected);
    EXPECT_DOUBLE_EQ(babip, league->league_totals_babip);
}

TEST_F(LeagueRates, ModifierOfTwoHalvesTheCount)
{
    league->league_totals_mod_hr = 2.0;
    league->league_totals_mod_d = 2.0;
    // An odd total puts the half exactly on .5, where truncating or rounding to even would both
    // give 2500.
    league->league_totals_hr = 5001;
    const BATTING_RATES rates = rates_of_game();
    EXPECT_EQ(rates.home_runs, 2501);   // 2500.5 rounds away from zero
    EXPECT_EQ(rates.doubles, round_to_int(league->league_totals_d / 2.0));
    EXPECT_EQ(doubles_modifier, 2.0);
    league->league_totals_mod_hr = 0;   // no modifier: the total itself
    EXPECT_EQ(rates_of_game().home_runs, 5001);
}

TEST_F(LeagueRates, NoTotalsKeepsTheStoredBabipAndNeverCalibrates)
{
    league->auto_control_engine_totals = 1;
    // With no at-bats there is nothing to work a BABIP out from, so the stored figure must come
    // through although matching is switched on.
    league->league_totals_ab = 0;
    league->league_totals_babip = 0.297;
    const BATTING_RATES rates = rates_of_game();
    EXPECT_DOUBLE_EQ(rates.babip, 0.297);
    EXPECT_EQ(rates.home_runs, league->league_totals_hr);
    EXPECT_EQ(rates.walks, league->league_totals_bb);
}

TEST_F(LeagueRates, MatchingIgnoresModifiersButStrikeoutsAndWalksAndCalibratesOnlyATopSet)
{
    league->auto_control_engine_totals = 1;
    league->league_totals_mod_h = 2.0;
    league->league_totals_mod_hr = 2.0;
    const BATTING_RATES matched = rates_of_game();
    EXPECT_EQ(matched.hits, league->league_totals_h);   // hits are never calibrated
    EXPECT_TRUE(std::isfinite(matched.home_runs));
    EXPECT_GT(matched.home_runs, 0);
    EXPECT_NE(matched.home_runs, league->league_totals_hr);
    EXPECT_TRUE(std::isfinite(matched.babip));

    // The strikeout and walk modifiers the test seasons fit still apply to
    // the calibrated rates: at 1.25 the league's rate is four fifths of it.
    league->league_totals_mod_k = 1.25;
    league->league_totals_mod_bb = 0.8;
    const BATTING_RATES modified = rates_of_game();
    // The modifier divides, so 1.25 lowers strikeouts while 0.8 raises walks by a quarter: 400
    // would become 500.
    EXPECT_NEAR(modified.strikeouts, matched.strikeouts / 1.25, 1e-9);
    EXPECT_NEAR(modified.walks, matched.walks / 0.8, 1e-9);
    EXPECT_GT(matched.walks, 0);

    league->fed_league_id = 7;   // a feeding league never calibrates
    const BATTING_RATES fed = rates_of_game();
    // The modifiers set above are still in place, yet home runs and strikeouts come back as the
    // plain totals.
    EXPECT_EQ(fed.home_runs, league->league_totals_hr);
    EXPECT_EQ(fed.strikeouts, league->league_totals_k);
}

}   // namespace
