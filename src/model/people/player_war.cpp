// player_war.cpp - wins above replacement of a pitcher and of a position
// player over his season lines, and the recent-form check over his game
// lines that marks him hot or cold.
#include "model/people/player.h"

#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/stat_splits.h"
#include "model/people/stats_context.h"
#include "model/people/stats_league.h"
#include "model/teams/team.h"
#include "model/world/park.h"

namespace {

// Used when run_level has no league or no history for the year, and again when the level it worked
// out is zero.
constexpr double DEFAULT_RUN_LEVEL = 4.8;
// Added for a team with the designated hitter and taken off for one without, so the two sides of a
// split league end up half a run apart.
constexpr double DH_RUN_LEVEL_STEP = 0.25;
// Win rates subtracted in line_pitching_war. The relief bar is higher, so the same nine innings
// are worth 0.09 wins less in relief than in a start.
constexpr double STARTER_REPLACEMENT = 0.38;
constexpr double RELIEVER_REPLACEMENT = 0.47;

// The season lines WAR reads: split 1 and the common filters.
struct WAR_SELECTION {
    // Zero leaves the year, league, level or team unfiltered. The sub-league needs its own marker
    // because 0 is a real sub-league index.
    int32_t year = 0;
    int32_t league_id = 0;
    uint8_t level = 0;
    int32_t team_id = 0;
    int32_t sub_league = ANY_SUB_LEAGUE;

    template <typename LINE> bool selects(const LINE &line) const
    {
        return line.split_id == SPLIT_OVERALL && (year == 0 || line.year == year)
               && (league_id == 0 || line.league_id == league_id) && (level == 0 || line.level_id == level)
               && (team_id == 0 || line.team_id == team_id)
               && (sub_league == ANY_SUB_LEAGUE || stats_team_sub_league(line.team_id) == sub_league);
    }
};

WAR_SELECTION war_selection(int32_t year, int32_t league_id, uint8_t level, int32_t team_id, int32_t sub_league)
{
    WAR_SELECTION selection{year, league_id, level, team_id, sub_league};
    // A team asked for without a league narrows the search to the league that team is in now. If
    // the team is not found, the league stays open.
    if (league_id == 0 && team_id != 0)
        if (const TEAM *team = stats_team(team_id))
            selection.league_id = team->league_id;
    return selection;
}

double park_factor(const TEAM *team)
{
    const PARK *park = stats_park_of(team);
    if (!park)
        return 1.0;
    // The mean of two factors: 1.10 for average and 0.90 for home runs give 1.0. The result is a
    // divisor in line_pitching_war, so it must stay above zero.
    const double factor = (park->avg + park->hr) * 0.5;
    return factor > 0 ? factor : 1.0;   // a park without factors counts as neutral
}

// Runs per game of the line's league in year (the operation's year).
double run_level(const LEAGUE *league, const TEAM *team, int32_t year, int32_t sub_league)
{
    if (!league)
        return DEFAULT_RUN_LEVEL;
    double level = DEFAULT_RUN_LEVEL;
    league->settle_total_rates();   // a game's step may ask
    const PITCHING_STATS &totals = league->league_pitching_stats;
    if (year == league->season_year && totals.er >= 1) {
        // Scales the league ERA up to all runs: 700 runs, 630 of them earned, at an ERA of 4.05
        // give 4.5. The test for at least one earned run keeps the division valid.
        level = static_cast<double>(totals.r) / totals.er * totals.era;
        const SUB_LEAGUE *first = league->get_sub_league(0);
        const SUB_LEAGUE *second = league->get_sub_league(1);
        // The league totals mix both sub-leagues, so a correction is needed only where their
        // designated hitter rules differ, and only when the team is known.
        if (league->sub_league_count() > 1 && first && second && first->designated_hitter != second->designated_hitter
            && team)
            level += team->uses_dh() ? DH_RUN_LEVEL_STEP : -DH_RUN_LEVEL_STEP;
    } else if (year < league->season_year) {
        const LEAGUE_HISTORY *history = league->find_league_history(year);
        if (!history)
            return DEFAULT_RUN_LEVEL;
        if (sub_league == ANY_SUB_LEAGUE) {
            // Runs over starts of both slots together: 700 and 740 runs over 160 starts each give
            // 1440 / 320 = 4.5. With no starts recorded the default level stays.
            const int32_t games = history->pitching_stats[0].gs + history->pitching_stats[1].gs;
            if (games > 0)
                level = static_cast<double>(history->pitching_stats[0].r + history->pitching_stats[1].r) / games;
        } else if (sub_league >= 0 && sub_league < LEAGUE_HISTORY_SUB_LEAGUES
                   && history->pitching_stats[sub_league].gs > 0) {
            level = static_cast<double>(history->pitching_stats[sub_league].r) / history->pitching_stats[sub_league].gs;
        }
    }
    return level == 0 ? DEFAULT_RUN_LEVEL : level;
}

double line_pitching_war(const BASIC_PITCHING_STATS &line, int32_t year, int32_t sub_league)
{
    // The basic line is added to a fresh full line because the fip used below is read from there.
    // The run level is asked for the caller's year, not for line.year.
    PITCHING_STATS season;
    season.add_basic_stats(line);
    const TEAM *team = stats_team(line.team_id);
    const double runs = run_level(stats_league(line.league_id), team, year, sub_league);
    // Must come before the division by games below.
    if (season.g < 1)
        return 0;
    // ipf counts thirds of an inning: 60 innings and 2 thirds become 60.666.
    const double innings = season.ipf * 0.333 + season.ip;
    double starting = 0;
    double relief = 0;
    if (season.gs == season.g) {
        starting = innings;
    } else if (season.gs == 0) {
        relief = innings;
    } else {
        // With 30 games, 10 starts and 80 innings, 20 innings go to relief and 60 to starting. A
        // line with fewer innings than relief appearances would leave starting negative, so all
        // its innings then count as relief.
        relief = season.g - season.gs;   // one inning per relief appearance
        starting = innings - relief;
        if (starting < 0) {
            starting = 0;
            relief = innings;
        }
    }
    // Moves fip from a base of 4.4 runs to this league's level, then takes out the park: 4.40 at a
    // level of 4.8 becomes 4.8, and in a park of 1.2 it becomes 4.0.
    const double fielding_independent = season.fip / (4.4 / runs) / park_factor(team);
    const double per_game = innings / season.g;
    // Runs become a win rate around 0.5. The divisor grows with scoring, weighing the pitcher's
    // own rate by his innings per game and the league's by the rest of 18. At 4.8 against 3.8 over
    // 6 innings a game it is (4.467 + 2) * 1.5 = 9.7, so the rate is 0.603. As a starter with 180
    // innings he gets 20 * 0.223, about 4.5 wins.
    const double wins = (runs - fielding_independent)
                            / (((runs * (18 - per_game) + fielding_independent * per_game) / 18 + 2) * 1.5)
                        + 0.5;
    return starting * (wins - STARTER_REPLACEMENT) / 9 + relief * (wins - RELIEVER_REPLACEMENT) / 9;
}

} // namespace

double PLAYER::calc_pitching_war(int32_t year, int32_t league_id, uint8_t level, int32_t with_team_id,
                                 int32_t sub_league)
{
    const WAR_SELECTION selection = war_selection(year, league_id, level, with_team_id, sub_league);
    double war = 0;
    // Each line is valued by itself, so a season split between teams uses each team's own park and
    // league.
    for (int32_t i = pitching_lines.count() - 1; i >= 0; --i)
        if (const BASIC_PITCHING_STATS *line = pitching_lines.get(i); line && selection.selects(*line))
            war += line_pitching_war(*line, year, sub_league);
    return war;
}

double PLAYER::calc_batting_war(int32_t year, int32_t league_id, uint8_t level, int32_t with_team_id,
                                int32_t sub_league)
{
    const WAR_SELECTION selection = war_selection(year, league_id, level, with_team_id, sub_league);
    double war = 0;
    for (int32_t i = batting_lines.count() - 1; i >= 0; --i) {
        const BASIC_BATTING_STATS *line = batting_lines.get(i);
        if (!line || !selection.selects(*line))
            continue;
        // Must run before fielding_totals is read on the next line. It takes the line's own year
        // and team, so a call over several seasons still pairs each batting line with its matching
        // fielding.
        calc_fielding_stats_for_year(line->year, selection.league_id, line->team_id, 0, sub_league);
        // Ten runs make one win: a zone rating of 5 and a vorp of 25 add 3.0.
        war += (fielding_totals.zr + line->vorp) / 10;
    }
    return war;
}

namespace {

enum class FORM_ZONE { NONE, HOT, COLD };

constexpr double PITCHER_TOLERANCE = 0.3;
constexpr double BATTER_TOLERANCE = 0.05;
constexpr int32_t PITCHER_TEST_STARTS = 3;
constexpr int32_t PITCHER_TEST_INNINGS = 15;
constexpr int32_t BATTER_TEST_AT_BATS = 20;
constexpr int32_t LEAGUE_TEST_AT_BATS = 100;

bool counts_for_form(const SCHEDULED_GAME *game)
{
    return game && (game->game_type == GT_REGULAR || game->game_type == GT_PLAYOFF);
}

FORM_ZONE pitcher_zone(const PITCHING_STATS &so_far, double league_era)
{
    // A pitcher with one or two starts is not tested however many innings he has; the innings test
    // is for those with no start at all.
    const bool tested = so_far.gs >= PITCHER_TEST_STARTS || (so_far.gs == 0 && so_far.ip >= PITCHER_TEST_INNINGS);
    if (!tested)
        return FORM_ZONE::NONE;
    if (so_far.era > league_era + 3)
        return FORM_ZONE::COLD;
    // With a league ERA of 4.00, a pitcher with starts is hot below 2.00 and one without below
    // 1.00. Both are cold above 7.00.
    const bool hot = so_far.gs > 0 ? so_far.era < league_era - 2 : so_far.era < league_era * 0.25;
    return hot ? FORM_ZONE::HOT : FORM_ZONE::NONE;
}

FORM_ZONE batter_zone(const BATTING_STATS &so_far, const BATTING_STATS &league_line)
{
    // Both samples must be large enough. Against a league OPS of .720, hot begins above 1.120 and
    // cold below .400.
    if (so_far.ab < BATTER_TEST_AT_BATS || league_line.ab <= LEAGUE_TEST_AT_BATS)
        return FORM_ZONE::NONE;
    if (so_far.ops > league_line.ops + 0.4)
        return FORM_ZONE::HOT;
    if (so_far.ops < league_line.ops / 1.8)
        return FORM_ZONE::COLD;
    return FORM_ZONE::NONE;
}

// The walk of the form check, for pitching or batting game lines: the
// accumulator and the snapshot of the last test inside a zone. The zone
// the running totals are in now decides which way they must have left the
// snapshot's band. A counting line of another league adds nothing, but the
// totals are tested after it all the same.
template <typename TOTALS, typename LINE, typename ZONE_OF, typename LEFT_BAND>
bool find_streak(const OWNED_PTRARRAY<LINE> &lines, int32_t league_id, ZONE_OF zone_of, LEFT_BAND left_band,
                 TOTALS *streak, FORM_ZONE *streak_zone, int32_t *ending_game_id)
{
    TOTALS so_far;
    TOTALS snapshot;
    // Walks from the end of the array to its start. Running out of lines while still in a zone
    // reports no streak.
    for (int32_t i = lines.count() - 1; i >= 0; --i) {
        const LINE *line = lines.get(i);
        if (!line || !counts_for_form(stats_game(line->game_id)))
            continue;
        if (line->league_id == league_id)
            so_far.add_basic_stats(*line);
        const FORM_ZONE zone = zone_of(so_far);
        if (zone == FORM_ZONE::NONE)
            continue;
        // An empty snapshot has no games, which marks that no test has landed in a zone yet. With
        // a league ERA of 4.00, a hot snapshot at 1.50 followed by 1.85 has left the band, and the
        // totals at 1.50 are reported. The game id is that of the line that broke the band, which
        // the snapshot does not include.
        if (snapshot.g != 0 && left_band(so_far, snapshot, zone)) {
            *streak = snapshot;
            *streak_zone = zone;
            *ending_game_id = line->game_id;
            return true;
        }
        // The snapshot moves with each test inside a zone, so a drift in steps smaller than the
        // tolerance does not end the walk. Tests outside the zones leave it as it was.
        snapshot = so_far;
    }
    return false;
}

} // namespace

void PLAYER::calc_recent_form(int32_t league_id)
{
    // Both flags are cleared first, so each early return leaves the player neither hot nor cold.
    recent_form_a = 0;
    recent_form_b = 0;
    if (league_id == 0)
        return;
    batting_totals = BATTING_STATS();
    const LEAGUE *league = stats_league(league_id);
    if (!league)
        return;
    FORM_ZONE zone = FORM_ZONE::NONE;
    int32_t ending_game_id = 0;
    bool found = false;
    // Settles the league rates before the ERA or the position's batting line is read below.
    league->settle_total_rates();
    if (position == POSITION_PITCHER) {
        const double league_era = league->league_pitching_stats.era;
        found = find_streak(
            game_pitching_lines, league_id,
            [&](const PITCHING_STATS &so_far) { return pitcher_zone(so_far, league_era); },
            [](const PITCHING_STATS &so_far, const PITCHING_STATS &snapshot, FORM_ZONE zone) {
                return zone == FORM_ZONE::HOT ? so_far.era > snapshot.era + PITCHER_TOLERANCE
                                              : so_far.era < snapshot.era - PITCHER_TOLERANCE;
            },
            &pitching_totals, &zone, &ending_game_id);
    } else {
        // The position indexes the league's batting lines, so one past their end has nothing to be
        // compared with.
        if (position >= LEAGUE_BATTING_LINES)
            return;
        const BATTING_STATS &league_line = league->league_batting_stats[position];
        found = find_streak(
            game_batting_lines, league_id,
            [&](const BATTING_STATS &so_far) { return batter_zone(so_far, league_line); },
            [](const BATTING_STATS &so_far, const BATTING_STATS &snapshot, FORM_ZONE zone) {
                // The reverse of the pitcher's test, since a higher OPS is better: a hot hitter
                // leaves the band by falling.
                return zone == FORM_ZONE::HOT ? so_far.ops < snapshot.ops - BATTER_TOLERANCE
                                              : so_far.ops > snapshot.ops + BATTER_TOLERANCE;
            },
            &batting_totals, &zone, &ending_game_id);
    }
    if (!found)
        return;
    if (zone == FORM_ZONE::HOT)
        recent_form_a = 1;
    else
        recent_form_b = 1;
    // This field receives the id of the game that ended the streak, not a year. It keeps its old
    // value when no streak is found.
    stats_first_year = ending_game_id;
}
