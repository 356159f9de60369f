// season_totals_test.cpp - a whole season of thirty teams against the major
// level's totals once the league's engine is calibrated to them by the
// game's own test seasons, as a new league's is.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/app_state.h"
#include "dialogs/game/season_test_simulation.h"
#include "engine/engine_link.h"
#include "model/world/game_engine_link.h"
#include "setup/historical/total_modifier_adjustment.h"
#include "setup/links/test_season.h"
#include "support/season_league.h"
#include "support/test_home.h"

namespace {

class SeasonTotalsTest : public TestHomeFixture {
protected:
    SeasonTotalsTest()
    {
        install_game_engine();
        app_state.config.load(app_settings_folder());
        install_season_test_link();
    }
    ~SeasonTotalsTest() override
    {
        install_setup_test_season_link(nullptr);
        install_game_engine_link(nullptr);
    }
};

}   // namespace

// The bands a new league's first season must keep (one season's noise is
// well inside them). The modifiers the calibration came to are printed, so
// that how far the uncalibrated engine plays from the totals stays in
// sight (strikeouts and home runs come short without them: the created
// players against the league's rate scales, then the matchup's discounts).
TEST_F(SeasonTotalsTest, AWholeSeasonComesNearTheMajorLevelTotalsAfterTheGamesCalibration)
{
    SEASON_LEAGUE league(SEASON_LEAGUE_SHAPE{.seed = 1901});
    LEAGUE &calibrated = league.league();
    adjust_total_modifiers(&calibrated, true);
    std::printf("modifiers: h %.3f, d %.3f, t %.3f, hr %.3f, k %.3f, bb %.3f, hp %.3f\n",
                calibrated.league_totals_mod_h, calibrated.league_totals_mod_d, calibrated.league_totals_mod_t,
                calibrated.league_totals_mod_hr, calibrated.league_totals_mod_k, calibrated.league_totals_mod_bb,
                calibrated.league_totals_mod_hp);
    // The test seasons leave the real season unplayed.
    EXPECT_EQ(league.games_played(), 0);
    EXPECT_EQ(calibrated.league_batting_stats[0].ab, 0);

    league.play_season();
    const SEASON_LEAGUE::TOTALS season = league.totals();
    const SEASON_LEAGUE::TOTALS target = SEASON_LEAGUE::targets();
    struct FIGURE {
        const char *name;
        double SEASON_LEAGUE::TOTALS::*field;
        double tolerance;
    };
    const FIGURE figures[] = {
        {"AVG", &SEASON_LEAGUE::TOTALS::avg, 0.005},
        {"K/PA", &SEASON_LEAGUE::TOTALS::k_pa, 0.008},
        {"BB/PA", &SEASON_LEAGUE::TOTALS::bb_pa, 0.005},
        {"HR/AB", &SEASON_LEAGUE::TOTALS::hr_ab, 0.003},
    };
    std::printf("%-10s%12s%10s\n", "seed 1901", "season", "target");
    for (const FIGURE &figure : figures)
        std::printf("%-10s%12.4f%10.4f\n", figure.name, season.*figure.field, target.*figure.field);
    for (const FIGURE &figure : figures)
        EXPECT_NEAR(season.*figure.field, target.*figure.field, figure.tolerance) << figure.name << "\n"
                                                                                  << league.summary();
}
