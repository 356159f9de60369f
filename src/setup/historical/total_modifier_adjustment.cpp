// total_modifier_adjustment.cpp - both forms of the total modifier
// adjustment: from the season just played and by test seasons.
#include "setup/historical/total_modifier_adjustment.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "setup/historical/era_files.h"
#include "setup/links/test_season.h"
#include "ui/game/progress_dialog.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

constexpr const char *ADJUST_TAG = "LEAGUE::adjust_total_modifiers";
constexpr int CALIBRATION_ROUNDS = 3;
// A new league's opening-day calibration. The first round's modifiers move
// furthest, and in moving the walks they move the hits a little as well;
// the last round measures what the season is fitted to. A top league plays
// a first round of 700 of its games (the rates within one to three per cent,
// enough to bring the modifiers near) and then one whole season: the fit is
// that whole season's, as with three whole seasons, at less than half their
// games. A minor league, one of many and with the level's engine keeping
// most of its rates, plays rounds of at most 500 of its games (about 38,000
// plate appearances) from the modifiers of the leagues of its level
// calibrated before it: those start it near its own fit, and one round
// takes it there (the walks and hits move a per cent or two); the first
// league of its level, starting from another level's or its own, plays two.
constexpr int32_t TOP_OPENING_ROUNDS[] = {700, 0};
constexpr int32_t MINOR_OPENING_ROUNDS[] = {500, 500};
constexpr int32_t MINOR_OPENING_ROUNDS_FROM_ITS_LEVEL[] = {500};
constexpr int FIELDING_POSITIONS = 9;

// What the files say of the real season.
struct REAL_SEASON {
    double ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, hbp = 0, k = 0, pa = 0;
    std::unique_ptr<CSV_FIELD_LIST> stats;
    std::unique_ptr<CSV_FIELD_LIST> fielding;
    bool has_fielding_year = false;
    // False when only the league's own totals are known (a fictional
    // league without the historical database): the rules that need the
    // files' other fields stay out.
    bool has_era_files = true;

    double stat(int n) const { return era_double(stats.get(), n); }
    // The real fielding percentage of position 1 to 9.
    double position_fielding(int position) const
    {
        static constexpr int FIELDS[FIELDING_POSITIONS + 1] = {0, 21, 15, 16, 17, 18, 19, 20, 20, 20};
        return era_double(fielding.get(), FIELDS[position]);
    }
};

// Where the simulated rates come from.
struct SIMULATED_SEASON {
    const BATTING_STATS *batting = nullptr;
    const PITCHING_STATS *pitching = nullptr;
    const FIELDING_STATS *fielding = nullptr;
    double outfield_assists = 0;
    double line_drive_double_plays = 0;
    double sacrifice_flies = 0;
    double groundball_gdp = 0;     // of the ground-ball share
    double double_play_gdp = 0;    // of the ground-ball double plays
};

// The common start: false when a file does not open or holds no line. With
// the league's own totals the batting rules have their real rates without
// the files, so a league without them is still calibrated by those rules.
bool read_real_season(const LEAGUE &league, bool use_league_totals, REAL_SEASON *real)
{
    const int32_t year = league.historical_year;
    real->stats = find_era_year_line(ERA_STATS_FILE, ADJUST_TAG, year, ERA_LINE_LIMIT, true);
    if (real->stats)
        real->fielding =
            find_era_year_line(ERA_FIELDING_FILE, ADJUST_TAG, year, ERA_LINE_LIMIT, true, &real->has_fielding_year);
    real->has_era_files = real->stats && real->fielding;
    if (!real->has_era_files && !use_league_totals)
        return false;
    if (use_league_totals) {
        real->ab = league.league_totals_ab;
        real->h = league.league_totals_h;
        real->d = league.league_totals_d;
        real->t = league.league_totals_t;
        real->hr = league.league_totals_hr;
        real->bb = league.league_totals_bb;
        real->hbp = league.league_totals_hp;
        real->k = league.league_totals_k;
        real->pa = league.league_totals_pa;
    } else {
        double *const values[] = {&real->ab, &real->h, &real->d, &real->t, &real->hr, &real->bb, &real->hbp, &real->k};
        for (int i = 0; i < 8; ++i)
            *values[i] = real->stat(1 + i);
        real->pa = real->ab + real->bb + real->hbp;
    }
    return true;
}

// A rate, or nothing (a negative answer) when its denominator is 0.
double rate(double numerator, double denominator)
{
    return denominator != 0 ? numerator / denominator : -1.0;
}

// modifier times real / simulated when both rates exist and the simulated
// one is above 0; false when the rule did not apply.
bool scale(double *modifier, double real, double simulated)
{
    if (real < 0 || !(simulated > 0))
        return false;
    *modifier *= real / simulated;
    return true;
}

double outs_of(const PITCHING_STATS &line)
{
    return 3.0 * line.ip + line.ipf;
}

void apply_starting_pitcher_rule(LEAGUE *league, const REAL_SEASON &real, const PITCHING_STATS &starters)
{
    if (starters.gs <= 0 || !real.has_era_files)
        return;
    const double sim_complete_games = static_cast<double>(starters.cg) / starters.gs;
    const double sim_outs_per_start = outs_of(starters) / starters.gs;
    const double ipgs_weight = app_state.engine_factors.get(ENGINE_FACTOR::HISTORICAL_SP_STAMINA_CALCULATION_IPGS_WEIGHT);
    const double cgp_weight = app_state.engine_factors.get(ENGINE_FACTOR::HISTORICAL_SP_STAMINA_CALCULATION_CGP_WEIGHT);
    double &modifier = league->engine_mod_sp_stamina;
    if (sim_complete_games > 0 && sim_outs_per_start > 0 && ipgs_weight + cgp_weight != 0)
        modifier *= (ipgs_weight * real.stat(29) / sim_outs_per_start + cgp_weight * real.stat(33) / sim_complete_games)
                    / (ipgs_weight + cgp_weight);
    modifier = std::clamp(modifier, 0.5, 2.0);

    const int season = league->historical_year - 1;
    char message[160];
    std::snprintf(message, sizeof message, "%d Real %d%%, Sim %d%%", season, round_to_int(real.stat(33) * 100),
                  round_to_int(sim_complete_games * 100));
    add_to_log_file("CG%", message);
    std::snprintf(message, sizeof message, "%d Real %.1f, Sim %.1f", season, real.stat(29), sim_outs_per_start);
    add_to_log_file("IP/GS", message);
}

// The drift of the ratings since the last recalculation: above 1 when the
// pitchers' ratings rose against the hitters'.
double drift_factor(const LEAGUE &league)
{
    const double power_base = league.saved_avg_rating_power;
    const double stuff_base = league.saved_avg_rating_movement;
    if (league.historical_year >= 2011 || !league.recalc_ratings_from_stats || power_base <= 0 || stuff_base <= 0
        || league.league_state == LEAGUE_STATE_PLAYOFFS)
        return 1.0;
    const double inner = (league.avg_rating_power - power_base) / power_base
                         - (league.avg_rating_movement - stuff_base) / stuff_base + 1;
    return inner != 0 ? (1 / inner + 1) * 0.5 : 1.0;
}

void apply_rate_rules(LEAGUE *league, const REAL_SEASON &real, const SIMULATED_SEASON &sim, bool season_form)
{
    const BATTING_STATS &b = *sim.batting;
    const PITCHING_STATS &p = *sim.pitching;
    const double outs = outs_of(p);
    const double times_on_first = static_cast<double>(b.h) - b.d - b.t - b.hr + b.bb + b.hp;
    LEAGUE &l = *league;

    scale(&l.league_totals_mod_h, rate(real.h - real.hr, real.ab - real.hr - real.k),
          rate(b.h - b.hr, static_cast<double>(b.ab) - b.hr - b.k));
    scale(&l.league_totals_mod_d, rate(real.d, real.h), rate(b.d, b.h));
    scale(&l.league_totals_mod_t, rate(real.t, real.h), rate(b.t, b.h));
    if (season_form) {
        const double real_hr = rate(real.hr, real.ab - real.k);
        if (b.hr > 0)
            scale(&l.league_totals_mod_hr, real_hr < 0 ? real_hr : real_hr * drift_factor(l),
                  rate(b.hr, static_cast<double>(b.ab) - b.k));
    } else {
        scale(&l.league_totals_mod_hr, rate(real.hr, real.h), rate(b.hr, b.h));
    }
    if (b.k > 0)
        scale(&l.league_totals_mod_k, rate(real.k, real.ab), rate(b.k, b.ab));
    if (b.bb > 0)
        scale(&l.league_totals_mod_bb, rate(real.bb, real.pa), rate(b.bb, b.pa));
    if (b.hp > 0)
        scale(&l.league_totals_mod_hp, rate(real.hbp, real.pa), rate(b.hp, b.pa));
    if (!real.has_era_files)
        return;
    if (sim.fielding->pct > 0)
        scale(&l.league_errors_modifier, 1 - real.stat(18), 1 - sim.fielding->pct);
    if (p.ip > 0) {
        scale(&l.engine_mod_outfield_assists, real.stat(24), rate(sim.outfield_assists, 3.0 * p.ip - p.k));
        scale(&l.engine_mod_wild_pitches, real.stat(37), rate(p.wp, outs));
        scale(&l.engine_mod_balks, real.stat(38), rate(p.bk, outs));
        scale(&l.engine_mod_passed_balls, real.stat(39), rate(sim.fielding->pb, outs));
    }
    l.engine_mod_outfield_assists = std::clamp(l.engine_mod_outfield_assists, 0.2, 3.0);
    if (p.gb > 0)
        scale(&l.engine_mod_groundballs, real.stat(32),
              rate(sim.groundball_gdp + p.gb, sim.line_drive_double_plays + p.fb + sim.groundball_gdp + p.gb));
    scale(&l.engine_mod_sac_flies, real.stat(40), rate(sim.sacrifice_flies, outs - p.k));
    if (!scale(&l.engine_mod_sac_bunts, rate(real.stat(11), real.stat(1)), rate(b.sh, b.ab))
        && !(rate(b.sh, b.ab) > 0))
        l.engine_mod_sac_bunts = 1.0;
    l.engine_mod_sac_bunts = std::min(l.engine_mod_sac_bunts, 50.0);
    scale(&l.engine_mod_sb_attempts, real.stat(15), rate(static_cast<double>(b.sb) + b.cs, times_on_first));
    l.engine_mod_sb_attempts = std::min(l.engine_mod_sb_attempts, 20.0);
    scale(&l.engine_mod_line_drive_dp, real.stat(24) * (1 - real.stat(23)),
          rate(sim.line_drive_double_plays, times_on_first));
    l.engine_mod_line_drive_dp = std::min(l.engine_mod_line_drive_dp, 10.0);
    scale(&l.engine_mod_grounder_dp, real.stat(21) * real.stat(22), rate(sim.double_play_gdp, times_on_first));
    l.engine_mod_grounder_dp = std::min(l.engine_mod_grounder_dp, 10.0);
    scale(&l.engine_mod_sb_success, real.stat(16), rate(b.sb, static_cast<double>(b.sb) + b.cs));
}

// A minor league whose parent fills its rosters with ghost players keeps
// its position error modifiers.
bool adjusts_position_errors(const LEAGUE &league)
{
    if (league.parent_league_id == 0)
        return true;
    const LEAGUE *parent = league.world ? league.world->get_league(league.parent_league_id) : nullptr;
    return !parent || !parent->allow_ghost_players;
}

void apply_position_error_rule(LEAGUE *league, const REAL_SEASON &real, int position, const FIELDING_STATS &line)
{
    double &modifier = league->position_error_modifiers[position];
    if (line.pct > 0)
        scale(&modifier, 1 - real.position_fielding(position), 1 - line.pct);
    modifier = std::min(modifier, 10.0);
}

void modifier_league_teams(const LEAGUE &league, PTRARRAY *teams)
{
    league.get_teams(teams, true);
}

// The players' fielding lines of the season in this league: all positions,
// and each position 1 to 9, the three outfield positions summed as one.
struct SEASON_FIELDING {
    FIELDING_STATS all;
    FIELDING_STATS by_position[FIELDING_POSITIONS + 1];
};

void sum_season_fielding(const LEAGUE &league, int32_t season, SEASON_FIELDING *sums)
{
    DATABASE *database = league.world && league.world->database ? league.world->database : app_state.database;
    if (!database)
        return;
    for (int32_t i = 0; i < database->players_by_id.count(); ++i) {
        PLAYER *player = database->players_by_id.get(i);
        if (!player)
            continue;
        player->calc_fielding_stats_for_year(season, league.league_id, 0, 0, -1);
        sums->all.add_stats(player->fielding_totals);
        for (int position = 1; position <= FIELDING_POSITIONS; ++position) {
            player->calc_fielding_stats_for_year(season, league.league_id, 0, static_cast<int16_t>(position), -1);
            sums->by_position[position < 7 ? position : 7].add_stats(player->fielding_totals);
        }
    }
    sums->by_position[8] = sums->by_position[7];
    sums->by_position[9] = sums->by_position[7];
}

// One round of the calibration after a test season; false ends the
// calibration at once.
bool calibrate_from_test_season(LEAGUE *league, const REAL_SEASON &real)
{
    PTRARRAY teams;
    modifier_league_teams(*league, &teams);
    league->work_batting_stats = BATTING_STATS();
    league->work_pitching_stats[0] = PITCHING_STATS();
    league->work_fielding_stats = FIELDING_STATS();
    for (int32_t i = 0; i < teams.count(); ++i)
        league->work_pitching_stats[0].add_stats(teams.get_as<TEAM>(i)->exhibition_stats.starting_pitching);
    if (league->work_pitching_stats[0].ab == 0 || real.ab == 0)
        return false;
    apply_starting_pitcher_rule(league, real, league->work_pitching_stats[0]);

    league->work_pitching_stats[0] = PITCHING_STATS();
    for (int32_t i = 0; i < teams.count(); ++i) {
        const TEAM_STAT_SET &lines = teams.get_as<TEAM>(i)->exhibition_stats;
        league->work_batting_stats.add_stats(lines.batting);
        league->work_pitching_stats[0].add_stats(lines.pitching);
        league->work_fielding_stats.add_stats(lines.fielding);
    }
    const BATTING_STATS &season_batting = league->league_batting_stats[0];
    SIMULATED_SEASON sim;
    sim.batting = &league->work_batting_stats;
    sim.pitching = &league->work_pitching_stats[0];
    sim.fielding = &league->work_fielding_stats;
    sim.outfield_assists = league->exhibition_outfield_assists;
    sim.line_drive_double_plays = league->season_doubled_off_runners;
    sim.sacrifice_flies = season_batting.sf;
    sim.groundball_gdp = season_batting.gdp;
    sim.double_play_gdp = league->work_batting_stats.gdp;
    apply_rate_rules(league, real, sim, false);
    if (real.has_era_files && adjusts_position_errors(*league))
        for (int position = 1; position <= FIELDING_POSITIONS; ++position)
            apply_position_error_rule(league, real, position, league->exhibition_fielding_stats[position]);
    return true;
}

}   // namespace

void adjust_total_modifiers(LEAGUE *league)
{
    // A fictional league has no era to hold its season against: its own
    // totals are its real season, and only the batting rules apply.
    const bool own_totals = !league->historical_league;
    REAL_SEASON real;
    if (!read_real_season(*league, own_totals, &real))
        return;
    if (own_totals) {
        real.has_era_files = false;
        real.has_fielding_year = false;
    }
    const BATTING_STATS &season_batting = league->league_batting_stats[0];
    if (season_batting.ab == 0 || real.ab == 0)
        return;
    const int32_t season =
        league->league_state == LEAGUE_STATE_PLAYOFFS ? league->historical_year : league->historical_year - 1;
    auto fielding = std::make_unique<SEASON_FIELDING>();
    sum_season_fielding(*league, season, fielding.get());
    league->work_fielding_stats = fielding->all;

    PTRARRAY teams;
    modifier_league_teams(*league, &teams);
    league->work_pitching_stats[0] = PITCHING_STATS();
    for (int32_t i = 0; i < teams.count(); ++i)
        league->work_pitching_stats[0].add_stats(teams.get_as<TEAM>(i)->season_stats.starting_pitching);
    if (league->historical_year < 2011)
        apply_starting_pitcher_rule(league, real, league->work_pitching_stats[0]);

    league->work_pitching_stats[0] = league->league_pitching_stats;
    SIMULATED_SEASON sim;
    sim.batting = &season_batting;
    sim.pitching = &league->work_pitching_stats[0];
    sim.fielding = &league->work_fielding_stats;
    sim.outfield_assists = fielding->by_position[7].a;
    sim.line_drive_double_plays = league->season_doubled_off_runners;
    sim.sacrifice_flies = season_batting.sf;
    sim.groundball_gdp = season_batting.gdp;
    sim.double_play_gdp = season_batting.gdp;
    apply_rate_rules(league, real, sim, true);

    if (real.has_fielding_year && adjusts_position_errors(*league))
        for (int position = 1; position <= FIELDING_POSITIONS; ++position)
            apply_position_error_rule(league, real, position, fielding->by_position[position]);
    if (league->season_year > 2012 && league->engine_mod_sp_stamina > 1.0)
        league->engine_mod_sp_stamina = 1.0;
}

namespace {

// The calibration's closing steps.
void finish_calibration(LEAGUE *league)
{
    if (league->historical_year > 1993)
        league->engine_mod_sp_stamina = 1.0;
    if (league->use_historical_lineups) {
        if (league->season_year <= 1920) {
            league->league_totals_mod_hr *= 0.96;
        } else {
            league->league_totals_mod_h *= 1.01;
            league->league_totals_mod_hr *= 1.07;
        }
    }
}

// A test season for each entry of round_games, of at most that many games
// (every game at 0), adjusting after each.
void calibrate_by_test_seasons(LEAGUE *league, bool use_league_totals, std::span<const int32_t> round_games)
{
    REAL_SEASON real;
    if (!read_real_season(*league, use_league_totals, &real))
        return;
    const int days = std::abs(league->get_season_end_date().days_between(league->start_date));
    const int rounds = static_cast<int>(round_games.size());
    open_progress_bar_dialog("Please wait...", "Calculating league stats settings...", rounds * days);
    for (const int32_t most_games : round_games) {
        const bool played = setup_test_season_link.simulate_league_season_test(league->league_id, most_games);
        const bool go_on = played && calibrate_from_test_season(league, real);
        setup_test_season_link.restore_exhibition_state(league->league_id);
        if (!played)
            break;
        if (!go_on) {
            close_progress_bar_dialog();
            return;
        }
    }
    finish_calibration(league);
    close_progress_bar_dialog();
}

// The batting modifiers the own-totals rules fit.
constexpr double LEAGUE::*BATTING_MODIFIERS[] = {
    &LEAGUE::league_totals_mod_h,  &LEAGUE::league_totals_mod_d,  &LEAGUE::league_totals_mod_t,
    &LEAGUE::league_totals_mod_hr, &LEAGUE::league_totals_mod_bb, &LEAGUE::league_totals_mod_hp,
    &LEAGUE::league_totals_mod_k,
};

// A minor league's calibration starts from the geometric mean of the
// batting modifiers of the leagues below the same parent that opened their
// first season before it (the same level's, else the nearest level's), as
// their engines are its own; without one it starts where it is. True when
// it starts from leagues of its own level.
bool start_from_calibrated_neighbours(LEAGUE *league)
{
    const WORLD *world = league->world;
    if (!world || league->parent_league_id == 0)
        return false;
    std::vector<const LEAGUE *> nearest;
    int nearest_distance = 0;
    for (int32_t i = 0; i < world->leagues.count(); ++i) {
        const LEAGUE *other = world->leagues.get(i);
        if (!other || other == league || other->parent_league_id != league->parent_league_id
            || other->historical_league || other->histories.count() != 0
            || other->league_state != LEAGUE_STATE_REGULAR_SEASON
            || other->auto_control_engine_totals != league->auto_control_engine_totals)
            continue;
        const int distance = std::abs(static_cast<int>(other->league_level) - league->league_level);
        if (nearest.empty() || distance < nearest_distance) {
            nearest.clear();
            nearest_distance = distance;
        }
        if (distance == nearest_distance)
            nearest.push_back(other);
    }
    if (nearest.empty())
        return false;
    for (double LEAGUE::*modifier : BATTING_MODIFIERS) {
        double log_sum = 0;
        bool usable = true;
        for (const LEAGUE *other : nearest) {
            usable = usable && other->*modifier > 0;
            log_sum += usable ? std::log(other->*modifier) : 0;
        }
        if (usable)
            league->*modifier = std::exp(log_sum / static_cast<double>(nearest.size()));
    }
    return nearest_distance == 0;
}

}   // namespace

void adjust_total_modifiers(LEAGUE *league, bool use_league_totals)
{
    constexpr int32_t WHOLE_SEASONS[CALIBRATION_ROUNDS] = {};
    calibrate_by_test_seasons(league, use_league_totals, WHOLE_SEASONS);
}

void calibrate_opening_total_modifiers(LEAGUE *league)
{
    if (league->parent_league_id == 0) {
        calibrate_by_test_seasons(league, true, TOP_OPENING_ROUNDS);
        return;
    }
    if (start_from_calibrated_neighbours(league))
        calibrate_by_test_seasons(league, true, MINOR_OPENING_ROUNDS_FROM_ITS_LEVEL);
    else
        calibrate_by_test_seasons(league, true, MINOR_OPENING_ROUNDS);
}
