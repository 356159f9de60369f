// rate_sets.h - a summed line as a rate set per 550 at-bats, a thin sample
// padded with league at-bats, and lines rescaled from their season's league
// environment to the modern one, so players of every era mix in one league.
#pragma once

#include <cstdint>
#include <map>

class BATTING_STATS;
class PITCHING_STATS;
struct BATTING_RATES;
struct PITCHING_RATES;

// How a thin sample is filled in: the line alone, padded with league
// at-bats scaled down, or padded with clearly weaker at-bats.
enum RATE_SAMPLE_MODE : int { SAMPLE_FULL = 0, SAMPLE_ADJUST = 1, SAMPLE_WEAKEN = 2 };

// The league-wide batting totals of one season.
struct SEASON_TOTALS {
    double ab = 0;
    double h = 0;
    double d = 0;
    double t = 0;
    double hr = 0;
    double bb = 0;
    double hbp = 0;
    double k = 0;
};

// The seasons 1870 to 2011 that have totals: the two fixed rows (1870/1871
// and 2011) and whatever a historical database's team rows add.
class SEASON_ENVIRONMENT {
public:
    SEASON_ENVIRONMENT();
    static constexpr int32_t FIRST_SEASON = 1870;
    static constexpr int32_t LAST_SEASON = 2011;

    // One team's season totals summed into its season (1871 into the
    // shared 1870 row, 2010 into 2009's); outside 1872..2009 ignored.
    void add_team_season(int32_t season, const SEASON_TOTALS &team);
    // Null for a season without a row.
    const SEASON_TOTALS *row(int32_t season) const;

private:
    std::map<int32_t, SEASON_TOTALS> rows;
};

void build_batting_rate_set(int mode, int target_at_bats, bool pitcher, const BATTING_STATS &line,
                            BATTING_STATS league, BATTING_RATES *rates);
void build_pitching_rate_set(int mode, int target_at_bats, const PITCHING_STATS &line, BATTING_STATS league,
                             PITCHING_RATES *rates, bool non_pitcher);

// In place; a season without a row leaves the line as it is.
void translate_batting_line_to_modern_era(const SEASON_ENVIRONMENT &environment, BATTING_STATS *line,
                                          int32_t season);
void translate_pitching_line_to_modern_era(const SEASON_ENVIRONMENT &environment, PITCHING_STATS *line,
                                           int32_t season);
