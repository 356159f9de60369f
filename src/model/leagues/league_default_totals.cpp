// league_default_totals.cpp - the default league totals by level.
#include "model/leagues/league_default_totals.h"

#include "model/leagues/league.h"

namespace {

// Keeps one fixed row of season totals for each level that has its own and hands it out by
// reference, so callers share the same constants. Rows are filled by position, so their numbers
// must stay in the order of the struct's fields.
constexpr LEAGUE_DEFAULT_TOTALS TRIPLE_A = {88639, 24009, 4865, 613, 2533, 18596, 8753, 947};
constexpr LEAGUE_DEFAULT_TOTALS DOUBLE_A = {87960, 23392, 4654, 593, 2107, 17992, 9239, 1111};
constexpr LEAGUE_DEFAULT_TOTALS SINGLE_A = {88838, 22982, 4608, 635, 1787, 19495, 8354, 1267};
constexpr LEAGUE_DEFAULT_TOTALS SHORT_SEASON_A = {87643, 22198, 4454, 713, 1370, 21294, 9259, 1479};
constexpr LEAGUE_DEFAULT_TOTALS ROOKIE = {88229, 23532, 4658, 977, 1674, 21607, 8674, 1654};
constexpr LEAGUE_DEFAULT_TOTALS OTHER_LEVELS = {165000, 44000, 9500, 950, 5500, 32000, 16500, 1500};

} // namespace

double LEAGUE_DEFAULT_TOTALS::babip() const
{
    // The cast keeps the fraction, which integer division would cut to 0. For TRIPLE_A: 21476 /
    // 67510, about 0.318.
    return static_cast<double>(hits - home_runs) / (at_bats - home_runs - strikeouts);
}

const LEAGUE_DEFAULT_TOTALS &default_league_totals(int league_level)
{
    switch (league_level) {
    case LEAGUE_LEVEL_TRIPLE_A:
        return TRIPLE_A;
    case LEAGUE_LEVEL_DOUBLE_A:
        return DOUBLE_A;
    case LEAGUE_LEVEL_SINGLE_A:
        return SINGLE_A;
    case LEAGUE_LEVEL_SHORT_SEASON_A:
        return SHORT_SEASON_A;
    case LEAGUE_LEVEL_ROOKIE:
        return ROOKIE;
    default:
        // A level without its own case lands here, so the returned reference is always valid.
        return OTHER_LEVELS;
    }
}
