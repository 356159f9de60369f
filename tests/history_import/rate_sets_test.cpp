// rate_sets_test.cpp - rate sets per 550 at-bats with thin samples padded,
// the era translations, and the season table built from the team rows.
#include "history_import/ratings/rate_sets.h"

#include <gtest/gtest.h>

#include "history_fixture.h"
#include "history_import/historical_importer.h"
#include "model/ratings/rates.h"

namespace {

// Checks the arithmetic that brings batting and pitching lines to a base of 550 at-bats, and the
// translation of old seasons to the modern environment. The small builders turn plain counts into
// lines, which the rate and translation functions then scale against a league line or a table of
// season totals. Expected values are whole numbers because the counts are rounded after scaling.
// The last tests fill that table, once from the team rows of the fixture database and once by
// hand, and ask it for seasons inside and outside its range.
BATTING_STATS hitter(int ab, int h, int d, int t, int hr, int bb, int k, int hp)
{
    BATTING_STATS line;
    line.ab = ab;
    line.h = h;
    line.d = d;
    line.t = t;
    line.hr = hr;
    line.bb = bb;
    line.k = k;
    line.hp = hp;
    return line;
}

// Innings and batters faced are left unset. The translation test relies on that: a nonzero bf
// afterwards must have been written by the translation.
PITCHING_STATS pitcher_line(int ab, int ha, int hra, int bb, int k, int hp)
{
    PITCHING_STATS line;
    line.ab = ab;
    line.ha = ha;
    line.hra = hra;
    line.bb = bb;
    line.k = k;
    line.hp = hp;
    return line;
}

// The league's environment of one season, per 550 at-bats.
BATTING_STATS league_line() { return hitter(550, 150, 30, 5, 15, 50, 100, 5); }

TEST(RateSets, BattingSetsScaleTheLineAndPadThinSamples)
{
    struct CASE {
        const char *name;
        int mode;
        int target;
        bool pitcher;
        BATTING_STATS line;
        double hits, doubles, home_runs, walks, strikeouts, hit_by_pitch;
    };
    // The first row's 6 hit by pitch become 5.5, rounded to 6. The adjusted row has 180 + 68 = 248
    // hits, and 248 x 550 / 875 = 155.9 gives 156. The weakened pitcher reaches 40 + 110 = 150
    // at-bats, and his 8 + 14 = 22 hits x 550 / 150 = 80.7 give 81.
    const CASE cases[] = {
        // 550/600 of his own counts.
        {"600 at-bats alone", SAMPLE_FULL, 550, false, hitter(600, 180, 36, 6, 24, 60, 120, 6), 165, 33, 22, 55, 110, 6},
        // c would be negative: 0.5 of the league added (275 at-bats, 68 hits, 12 doubles, 5 home
        // runs, 21 walks, 57 strikeouts as 0.575 x 100 falls just short of 57.5 in binary, 3 hit
        // by pitch), then scaled by 550/875.
        {"600 at-bats adjusted", SAMPLE_ADJUST, 550, false, hitter(600, 180, 36, 6, 24, 60, 120, 6), 156, 30, 18, 51, 111, 6},
        // c = 0.2 and 0.6 of the league's counts: 110 at-bats, 14 hits, 3 doubles, 1 home run, 4 walks, 19 strikeouts.
        {"weakened pitcher", SAMPLE_WEAKEN, 150, true, hitter(40, 8, 1, 0, 0, 1, 15, 0), 81, 15, 4, 18, 125, 4},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        BATTING_RATES rates;
        build_batting_rate_set(c.mode, c.target, c.pitcher, c.line, league_line(), &rates);
        // The target governs the padding, not the base of the result: the pitcher's target is 150
        // and his set still stands at 550 at-bats.
        EXPECT_EQ(550.0, rates.at_bats);
        EXPECT_EQ(c.hits, rates.hits);
        EXPECT_EQ(c.doubles, rates.doubles);
        EXPECT_EQ(c.home_runs, rates.home_runs);
        EXPECT_EQ(c.walks, rates.walks);
        EXPECT_EQ(c.strikeouts, rates.strikeouts);
        EXPECT_EQ(c.hit_by_pitch, rates.hit_by_pitch);
        // Both derived values come from the rounded counts. In the first row that is 550 + 55 + 6
        // = 611 appearances and 165 / 550 = 0.3.
        EXPECT_EQ(550.0 + c.walks + c.hit_by_pitch, rates.plate_appearances);
        EXPECT_DOUBLE_EQ(c.hits / 550.0, rates.average);
    }
    // A line without at-bats must not lead to a division by zero. In full mode nothing is padded
    // either, so the set keeps its base of 550 and has no hits.
    BATTING_RATES empty;
    build_batting_rate_set(SAMPLE_FULL, 550, false, BATTING_STATS(), league_line(), &empty);
    EXPECT_EQ(550.0, empty.at_bats);
    EXPECT_EQ(0.0, empty.hits);
}

TEST(RateSets, PitchingSetsNeverBelowTenStrikeoutsAndANonPitcherIsFixed)
{
    PITCHING_STATS never_pitched;
    PITCHING_RATES rates;
    // e = 2: 1100 at-bats with 50 home runs, 10 strikeouts and 100 walks, halved.
    build_pitching_rate_set(SAMPLE_WEAKEN, 1100, never_pitched, league_line(), &rates, true);
    EXPECT_EQ(550.0, rates.at_bats);
    EXPECT_EQ(25.0, rates.home_runs);
    EXPECT_EQ(10.0, rates.strikeouts);   // 5 raised to the floor
    EXPECT_EQ(50.0, rates.walks);
    EXPECT_EQ(5.0, rates.hit_by_pitch);
    // Batters faced are the at-bats, walks and hit batters of the finished set: 550 + 50 + 5.
    EXPECT_EQ(605.0, rates.batters_faced);

    // 1100 at-bats against a target of 550 halve the counts: 22 home runs give 11 and 88 walks
    // give 44, while 4 strikeouts would give 2 and are lifted to 10.
    PITCHING_STATS pitcher = pitcher_line(1100, 0, 22, 88, 4, 11);
    pitcher.ip = 280;
    build_pitching_rate_set(SAMPLE_FULL, 550, pitcher, league_line(), &rates, false);
    EXPECT_EQ(11.0, rates.home_runs);
    EXPECT_EQ(10.0, rates.strikeouts);
    EXPECT_EQ(44.0, rates.walks);
    EXPECT_EQ(6.0, rates.hit_by_pitch);   // 5.5 rounded away from zero
}

TEST(RateSets, TranslationsRescaleToTheModernEraWithTheDeadBallRule)
{
    // No team season is added, yet the table already holds fixed rows, among them 1871 and 2011.
    const SEASON_ENVIRONMENT fixed;
    BATTING_STATS line = hitter(300, 90, 15, 6, 3, 20, 10, 2);
    line.year = 1871;
    translate_batting_line_to_modern_era(fixed, &line, 1871);
    // 3 x 0.0279 / (47 / 10822) = 19.3 -> 19, then half of it in a season of 2.4 per 550.
    EXPECT_EQ(10, line.hr);
    // The builder leaves pa unset, so this shows the translation recomputes it from the translated
    // counts. At-bats are the base of the rates and stay as they were.
    EXPECT_EQ(line.ab + line.bb + line.hp, line.pa);
    EXPECT_EQ(300, line.ab);

    // One season before the table and one after it. Without a row there is no rate to divide by,
    // so the line has to come back as it was.
    for (int32_t season : {1869, 2012}) {
        BATTING_STATS batting = hitter(300, 90, 15, 6, 3, 20, 10, 2);
        translate_batting_line_to_modern_era(fixed, &batting, season);
        EXPECT_EQ(90, batting.h) << season;
        EXPECT_EQ(3, batting.hr) << season;
        EXPECT_EQ(20, batting.bb) << season;
        PITCHING_STATS pitching = pitcher_line(300, 80, 5, 0, 40, 0);
        translate_pitching_line_to_modern_era(fixed, &pitching, season);
        EXPECT_EQ(80, pitching.ha) << season;
        EXPECT_EQ(5, pitching.hra) << season;
        // Even the derived count is skipped when the season has no row.
        EXPECT_EQ(0, pitching.bf) << season;
    }

    // 2011 is the modern environment itself.
    PITCHING_STATS modern = pitcher_line(550, 140, 15, 45, 110, 5);
    translate_pitching_line_to_modern_era(fixed, &modern, 2011);
    EXPECT_EQ(140, modern.ha);
    EXPECT_EQ(15, modern.hra);
    EXPECT_EQ(110, modern.k);
    // The counts keep their values, but batters faced are now filled in: 550 + 45 + 5.
    EXPECT_EQ(600, modern.bf);
}

class SeasonEnvironmentFromTeams : public HistoricalDatabaseFixture {};

TEST_F(SeasonEnvironmentFromTeams, SumsEachSeasonsTeamRows)
{
    std::ifstream in(file_path("Teams.csv"));
    std::string text;
    // Drops the header row, which std::stoi could not read as a season.
    std::getline(in, text);
    std::map<int, SEASON_TOTALS> sums;
    while (std::getline(in, text)) {
        std::vector<std::string> fields;
        std::string field;
        // A comma inside quotes belongs to the field. Splitting there would shift the later
        // columns and add up the wrong ones.
        bool quoted = false;
        for (char c : text) {
            if (c == '"')
                quoted = !quoted;
            else if (c == ',' && !quoted) {
                fields.push_back(field);
                field.clear();
            } else
                field += c;
        }
        // The last field has no comma after it and must be stored once the loop ends.
        fields.push_back(field);
        SEASON_TOTALS &sum = sums[std::stoi(fields[0])];
        // std::atoi reads an empty column as 0, so counts that a season did not record add
        // nothing.
        sum.ab += std::atoi(fields[15].c_str());
        sum.h += std::atoi(fields[16].c_str());
        sum.hr += std::atoi(fields[19].c_str());
        sum.bb += std::atoi(fields[20].c_str());
        sum.k += std::atoi(fields[21].c_str());
        sum.hbp += std::atoi(fields[24].c_str());
    }
    ASSERT_EQ(3u, sums.size());
    HISTORICAL_IMPORTER importer(&loaded);
    const SEASON_ENVIRONMENT &environment = importer.season_environment();
    for (const auto &[season, sum] : sums) {
        const SEASON_TOTALS *row = environment.row(season);
        ASSERT_NE(nullptr, row) << season;
        EXPECT_EQ((std::vector<double>{sum.ab, sum.h, sum.hr, sum.bb, sum.k, sum.hbp}),
                  (std::vector<double>{row->ab, row->h, row->hr, row->bb, row->k, row->hbp}))
            << season;
    }
    EXPECT_EQ(10822, environment.row(1871)->ab);
    EXPECT_EQ(165353, environment.row(2011)->ab);
    EXPECT_EQ(nullptr, environment.row(1869));
    // This season lies between 1871 and 2011, so a gap in the table also answers null and not a
    // neighbouring row.
    EXPECT_EQ(nullptr, environment.row(1950));
}

TEST(SeasonEnvironment, SharedRowsAndSeasonsOutsideTheTable)
{
    SEASON_ENVIRONMENT environment;
    environment.add_team_season(1871, SEASON_TOTALS{1, 1, 1, 1, 1, 1, 1, 1});   // the fixed row holds
    environment.add_team_season(2009, SEASON_TOTALS{100, 30, 5, 1, 3, 10, 1, 20});
    // 2009 and 2010 share a row. The 100 at-bats added for 2009 are what 2010 reads back, and the
    // 999 offered here do not replace them.
    environment.add_team_season(2010, SEASON_TOTALS{999, 1, 1, 1, 1, 1, 1, 1});
    // A season past the end of the table is dropped without an error, and asking for it gives
    // null.
    environment.add_team_season(2012, SEASON_TOTALS{100, 30, 5, 1, 3, 10, 1, 20});
    EXPECT_EQ(10822, environment.row(1871)->ab);
    EXPECT_EQ(100, environment.row(2010)->ab);
    EXPECT_EQ(nullptr, environment.row(2012));
}

} // namespace
