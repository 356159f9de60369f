// rate_figures_test.cpp - OPS+, ERA+ and the zone rating against the
// line's league, career highs and the 162-game row.
#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/recording_league.h"

namespace {

// This must differ from the fixture's SEASON, so that figures come from a history and not from the
// league's current totals.
constexpr int32_t PAST_SEASON = 2025;

class RateFigures : public RecordingLeagueFixture {
protected:
    // The history starts empty and belongs to the league; a test fills in just the figures it
    // needs through the reference.
    LEAGUE_HISTORY &add_history(int32_t year)
    {
        auto history = std::make_unique<LEAGUE_HISTORY>();
        history->league_id = LEAGUE_ID;
        history->year = year;
        LEAGUE_HISTORY *kept = history.get();
        league->histories.add(std::move(history));
        return *kept;
    }
};

TEST_F(RateFigures, OpsPlusAndEraPlusAgainstTheLeague)
{
    LEAGUE_HISTORY &history = add_history(PAST_SEASON);
    // Index 1 is the second sub-league, that of WEST_TEAM. Index 0 stays empty for the EAST_TEAM
    // case below.
    history.batting_stats[1].obp = 0.320;
    history.batting_stats[1].slg = 0.400;
    BATTING_STATS line;
    line.year = PAST_SEASON;
    line.league_id = LEAGUE_ID;
    line.team_id = WEST_TEAM;   // second sub-league
    line.obp = 0.340;
    line.slg = 0.450;
    line.calc_ops_plus();
    // 100 * (0.340 / 0.320 + 0.450 / 0.400 - 1) = 100 * (1.0625 + 1.125 - 1) = 118.75.
    EXPECT_NEAR(line.ops_plus, 118.75, 1e-9);
    line.team_id = EAST_TEAM;   // its sub-league line is empty
    line.calc_ops_plus();
    EXPECT_EQ(line.ops_plus, 100.0);
    // An unknown league gives the same neutral 100 as an empty league line, so there is no
    // division by zero.
    line.league_id = 99;
    line.calc_ops_plus();
    EXPECT_EQ(line.ops_plus, 100.0);

    league->league_pitching_stats.era = 4.00;
    PITCHING_STATS pitching;
    pitching.year = SEASON;
    pitching.league_id = LEAGUE_ID;
    pitching.calc_era_plus();
    // The pitcher's own ERA is still 0 and cannot be a divisor, so the figure is set to 999. With
    // 3.20 it becomes 100 * 4.00 / 3.20 = 125, and a league ERA of 0 gives 100.
    EXPECT_EQ(pitching.era_plus, 999.0);
    pitching.era = 3.20;
    pitching.calc_era_plus();
    EXPECT_NEAR(pitching.era_plus, 125.0, 1e-9);
    league->league_pitching_stats.era = 0;
    pitching.calc_era_plus();
    EXPECT_EQ(pitching.era_plus, 100.0);
}

TEST_F(RateFigures, ZoneRatingAgainstTheLeaguesPlays)
{
    FIELDING_STATS shortstop;
    shortstop.year = SEASON;
    shortstop.league_id = LEAGUE_ID;
    shortstop.position = 6;
    shortstop.plays = 300;
    shortstop.roe = 10;
    shortstop.plays_base = 290;
    league->league_fielding_stats[6].plays = 5000;
    league->league_fielding_stats[6].roe = 100;
    league->league_fielding_stats[6].plays_base = 5200;
    shortstop.calc_zone_rating();
    // The league's rate leaves out plays reached on error: (5000 - 100) / 5200, about 0.942. The
    // shortstop's 300 plays divided by it are about 318.4, so his rating is 0.6 * (318.4 - 290 -
    // 10), about 11.0.
    const double rate = 4900.0 / 5200.0;
    EXPECT_NEAR(shortstop.eff, (290.0 / 290.0) / rate, 1e-9);
    EXPECT_NEAR(shortstop.zr, 0.6 * (300 / rate - 290 - 10), 1e-9);

    // A past year reads the history's line; none there counts 250 and 250.
    shortstop.year = PAST_SEASON;
    // With no history the rate is 250 / 250 = 1, and the rating comes to 0. Adding a history with
    // the same totals as the current season brings back the 11.0.
    shortstop.calc_zone_rating();
    EXPECT_NEAR(shortstop.zr, 0.6 * (300 - 290 - 10), 1e-9);
    LEAGUE_HISTORY &history = add_history(PAST_SEASON);
    history.position_fielding_stats[6].plays = 5000;
    history.position_fielding_stats[6].roe = 100;
    history.position_fielding_stats[6].plays_base = 5200;
    shortstop.calc_zone_rating();
    EXPECT_NEAR(shortstop.zr, 0.6 * (300 / rate - 290 - 10), 1e-9);

    // A catcher of an unknown league: L = 1 and the arm term.
    FIELDING_STATS catcher;
    catcher.league_id = 99;
    catcher.position = 2;
    catcher.plays = 100;
    catcher.plays_base = 90;
    catcher.roe = 2;
    catcher.rto = 20;
    catcher.sba = 50;
    catcher.pb = 4;
    catcher.calc_zone_rating();
    EXPECT_NEAR(catcher.eff, 98.0 / 90.0, 1e-9);
    // The range term gives 0.6 * 8 = 4.8, the arm 0.6 * (20 - 15) = 3, and four passed balls cost
    // 1, for 6.8 in all.
    EXPECT_NEAR(catcher.zr, 0.6 * (100 - 90 - 2) + 0.6 * (20 - 0.3 * 50) - 0.25 * 4, 1e-9);

    // A league whose plays were all reached on error counts as L = 1.
    league->league_fielding_stats[6].plays = 300;
    // 300 - 300 leaves a rate of 0, which would otherwise divide the player's plays.
    league->league_fielding_stats[6].roe = 300;
    shortstop.year = SEASON;
    shortstop.calc_zone_rating();
    EXPECT_NEAR(shortstop.zr, 0.6 * (300 - 290 - 10), 1e-9);
    EXPECT_NEAR(shortstop.eff, 1.0, 1e-9);
}

TEST_F(RateFigures, BattingHighsTakeRatesOnlyFromQualifyingSeasons)
{
    // The two values stand on either side of the qualifying limit. Plate appearances, home runs
    // and WAR are kept either way, the larger value winning (35 over 30), but the average only at
    // 503.
    for (const int pa : {502, 503}) {
        SCOPED_TRACE(pa);
        BATTING_STATS season;
        season.league_id = LEAGUE_ID;
        season.pa = pa;
        season.hr = 30;
        season.avg = 0.310;
        season.war = 4.5;
        BATTING_STATS highs;
        highs.hr = 35;
        season.keep_career_highs(&highs);
        EXPECT_EQ(highs.pa, pa);
        EXPECT_EQ(highs.hr, 35);
        EXPECT_EQ(highs.war, 4.5);
        EXPECT_EQ(highs.avg, pa == 503 ? 0.310 : 0.0);
    }
    // A line of a lost league is moved to the first league and qualifies.
    BATTING_STATS lost;
    lost.league_id = 42;
    lost.pa = 600;
    lost.avg = 0.280;
    BATTING_STATS highs;
    lost.keep_career_highs(&highs);
    // Looking up the league changes the season line itself, not just the highs, so the caller's
    // line carries the new league id afterwards.
    EXPECT_EQ(lost.league_id, LEAGUE_ID);
    EXPECT_EQ(highs.avg, 0.280);
}

TEST_F(RateFigures, PitchingHighsQualifyRelieversAtAQuarterOfTheGames)
{
    struct PITCHER_CASE {
        int32_t g, gs, ip;
        bool qualifies;
    };
    // A pitcher without starts needs 40 innings, a quarter of 162 with the fraction dropped, while
    // a full-time starter needs all 162. Each pair sits on both sides of its limit.
    for (const PITCHER_CASE &test : {PITCHER_CASE{60, 0, 40, true}, PITCHER_CASE{60, 0, 39, false},
                                     PITCHER_CASE{30, 30, 161, false}, PITCHER_CASE{30, 30, 162, true}}) {
        SCOPED_TRACE(test.ip);
        PITCHING_STATS season;
        season.league_id = LEAGUE_ID;
        season.g = test.g;
        season.gs = test.gs;
        season.ip = test.ip;
        season.era = 2.50;
        season.k9 = 9.5;
        season.r9 = 3.0;
        season.svp = 90;
        PITCHING_STATS highs;
        // For ERA and r9 the lower value is the better one, so the highs begin with worse figures
        // that can be beaten. Only ERA and k9 wait for a qualifying season; r9 and svp are taken
        // from every case.
        highs.era = 3.10;
        highs.r9 = 3.5;
        season.keep_career_highs(&highs);
        EXPECT_EQ(highs.ip, test.ip);
        EXPECT_EQ(highs.era, test.qualifies ? 2.50 : 3.10);
        EXPECT_EQ(highs.k9, test.qualifies ? 9.5 : 0.0);
        EXPECT_EQ(highs.r9, 3.0);
        EXPECT_EQ(highs.svp, 90);
    }
}

TEST_F(RateFigures, The162GameRowDoublesAnEightyOneGameCareer)
{
    BATTING_STATS career;
    career.g = 81;
    career.pa = 300;
    career.ab = 270;
    career.h = 81;
    career.s = 60;
    career.d = 15;
    career.hr = 6;
    career.tb = 120;
    career.bb = 25;
    career.hp = 5;
    career.sf = 0;
    career.sb = 9;
    career.cs = 3;
    career.war = 1.6;
    career.ops_plus = 111;
    BATTING_STATS row;
    // Counts are scaled by 162 / 81 = 2, while ops_plus is already a rate and is copied as it is.
    career.make_162_game_average(&row);
    EXPECT_EQ(row.g, 162);
    EXPECT_EQ(row.pa, 600);
    EXPECT_EQ(row.h, 162);
    EXPECT_EQ(row.hr, 12);
    EXPECT_EQ(row.war, 3.0);   // 3.2 rounded to a whole number
    EXPECT_EQ(row.ops_plus, 111);
    EXPECT_NEAR(row.avg, 162.0 / 540.0, 1e-9);
    // Rates are worked out from the scaled counts: 222 / 600 = 0.370 here, and 18 steals against 6
    // times caught give 75 percent.
    EXPECT_NEAR(row.obp, (162.0 + 50 + 10) / (540 + 50 + 10), 1e-9);
    EXPECT_NEAR(row.ops, row.obp + row.slg, 1e-12);
    EXPECT_NEAR(row.sbp, 75.0, 1e-9);

    // No games leaves the row; no plate appearances leave its wOBA.
    BATTING_STATS untouched;
    untouched.woba = 0.5;
    BATTING_STATS none;
    // A career of 0 games has no scale factor, so the row is not written at all.
    none.make_162_game_average(&untouched);
    EXPECT_EQ(untouched.g, 0);
    BATTING_STATS at_bats_only;
    at_bats_only.g = 81;
    at_bats_only.ab = 10;
    at_bats_only.h = 3;
    // The same row is used again, so its wOBA of 0.5 shows that this figure was skipped, while the
    // average is written from 6 hits in 20 at-bats.
    at_bats_only.make_162_game_average(&untouched);
    EXPECT_EQ(untouched.woba, 0.5);
    EXPECT_NEAR(untouched.avg, 0.3, 1e-9);
}

} // namespace
