// league_averages_test.cpp - a season's league batting from "era_stats.txt":
// the 550-at-bat average, the league's totals, the pre-1950 fielding
// correction, and the built-in season for a missing or unusable line.
#include "history_import/historical_importer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "platform/folder.h"
#include "setup/historical/era_files.h"
#include "support/loaded_league.h"

namespace {

class HistoricalLeagueAverages : public LoadedLeagueFixture {
protected:
    HistoricalLeagueAverages()
    {
        league = add_league();
        // Names the league whose totals and error modifier import_league_averages fills in.
        loaded.historical_import_league_id = league->league_id;
        loaded.historical_season = 1927;
    }

    void write_era_stats(const std::string &text)
    {
        // Writes the file where the import looks for it. A second call replaces the text, so each
        // case sees only its own lines.
        FOLDER folder("$MYCUSTDATA/database", true);
        std::ofstream(folder.native_path(ERA_STATS_FILE)) << text;
    }

    // The averages of the season with the league's totals.
    BATTING_STATS averages(int32_t year)
    {
        loaded.historical_season = year;
        // A new importer on each call keeps earlier totals out. The totals are returned as a copy
        // because the importer ends here, while the league's own figures stay in league for the
        // checks.
        HISTORICAL_IMPORTER importer(&loaded);
        importer.import_league_averages(true);
        return importer.batting_totals;
    }

    LEAGUE *league = nullptr;
};

// A season line with its fielding figure in column 18 (empty for none).
std::string season_line(int year, int ab, int h, int hr, int k, const std::string &fielding)
{
    // The strikeouts end up in column 8. Nine zeros then fill columns 9 to 17, so that the
    // fielding figure lands in 18.
    std::string line = std::to_string(year) + "," + std::to_string(ab) + "," + std::to_string(h) + ",200,50,"
                       + std::to_string(hr) + ",400,30," + std::to_string(k);
    if (!fielding.empty())
        line += ",0,0,0,0,0,0,0,0,0," + fielding;
    return line + "\n";
}

TEST_F(HistoricalLeagueAverages, BuiltInSeasonWhenTheYearIsMissing)
{
    // The file exists but has no line for 1927, which is what calls for the built-in season.
    write_era_stats(season_line(1901, 5000, 1300, 20, 400, ""));
    const BATTING_STATS totals = averages(1927);
    EXPECT_EQ(totals.ab, 550);
    // The league's totals scaled to 550 at-bats and rounded: 43991 x 550 / 166335 = 145.5 gives
    // 145.
    EXPECT_EQ(totals.h, 145);
    EXPECT_EQ(totals.d, 29);
    EXPECT_EQ(totals.t, 3);
    EXPECT_EQ(totals.hr, 17);
    EXPECT_EQ(totals.bb, 50);
    EXPECT_EQ(totals.hp, 6);
    EXPECT_EQ(totals.k, 101);
    // At-bats, walks and hit batters together: 550 + 50 + 6.
    EXPECT_EQ(totals.pa, 606);
    EXPECT_EQ(league->league_totals_ab, 166335);
    EXPECT_EQ(league->league_totals_h, 43991);
    EXPECT_EQ(league->league_totals_k, 30644);
    EXPECT_EQ(league->league_totals_pa, 166335 + 15207 + 1802);
    // Worked out from the scaled figures, not from the league's totals: (145 - 17) / (550 - 101 -
    // 17) = 128 / 432.
    EXPECT_DOUBLE_EQ(league->league_totals_babip, 128.0 / 432.0);
}

TEST_F(HistoricalLeagueAverages, FirstUsableLineOfTheYearWins)
{
    struct CASE {
        const char *name;
        std::string file;
        // 1500 hits in 5500 at-bats give 150 and 1600 give 160, while 145 marks the built-in
        // season. In the last case 530 at-bats less 30 home runs and 500 strikeouts leave zero to
        // divide by, so the line is not used.
        int32_t hits;   // of 550 at-bats
    };
    const CASE cases[] = {
        {"the first of two lines", season_line(1927, 5500, 1500, 30, 500, "") + season_line(1927, 5500, 1600, 30, 500, ""), 150},
        {"an empty line passed over", "\n" + season_line(1927, 5500, 1500, 30, 500, ""), 150},
        {"no at-bats: the next line", season_line(1927, 0, 1500, 30, 500, "") + season_line(1927, 5500, 1600, 30, 500, ""), 160},
        {"no at-bats and no other line", season_line(1927, 0, 1500, 30, 500, ""), 145},
        {"every at-bat a home run or strikeout", season_line(1927, 530, 100, 30, 500, ""), 145},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        write_era_stats(c.file);
        EXPECT_EQ(averages(1927).h, c.hits);
        EXPECT_TRUE(std::isfinite(league->league_totals_babip));
    }
}

// The modifier compares the errors of the season with those of a .975 fielding average: 0.05 /
// 0.025 is 2. From 1950 on, or without a figure in the line, it stays at 1.
TEST_F(HistoricalLeagueAverages, FieldingCorrectionOnlyBefore1950)
{
    struct CASE {
        int year;
        std::string fielding;
        double modifier;
    };
    const CASE cases[] = {
        {1927, "0.95", (1.0 - 0.95) / (1.0 - 0.975)},
        {1927, "", 1.0},
        {1950, "0.95", 1.0},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.year);
        write_era_stats(season_line(c.year, 5500, 1500, 30, 500, c.fielding));
        // The league is shared by the cases, so the first one's correction has to be undone before
        // the next.
        league->league_errors_modifier = 1.0;
        averages(c.year);
        EXPECT_DOUBLE_EQ(league->league_errors_modifier, c.modifier);
    }
    // The player runs leave the league alone.
    write_era_stats(season_line(1927, 5500, 1500, 30, 500, "0.95"));
    league->league_errors_modifier = 1.0;
    // A marker value: if the run wrote the league's totals, the 7 would be gone.
    league->league_totals_ab = 7;
    // The loop above left the season at 1950.
    loaded.historical_season = 1927;
    HISTORICAL_IMPORTER importer(&loaded);
    importer.import_league_averages(false);
    EXPECT_EQ(importer.batting_totals.h, 150);
    EXPECT_EQ(league->league_totals_ab, 7);
    EXPECT_DOUBLE_EQ(league->league_errors_modifier, 1.0);
}

// A missing file is not treated like a missing year: the built-in season is not used, and both the
// averages and the league's totals stay at zero.
TEST_F(HistoricalLeagueAverages, MissingFileChangesNothing)
{
    HISTORICAL_IMPORTER importer(&loaded);
    importer.import_league_averages(true);
    EXPECT_EQ(importer.batting_totals.ab, 0);
    EXPECT_EQ(league->league_totals_ab, 0);
}

}   // namespace
