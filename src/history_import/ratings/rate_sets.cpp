// rate_sets.cpp - rate sets from summed lines and the era translations.
#include "history_import/ratings/rate_sets.h"

#include <algorithm>

#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/ratings/rates.h"
#include "utilities/game_random.h"

namespace {

// The 2011 environment as rates: per at-bat, and per plate appearance
// (AB + BB + HBP) for walks and hit batsmen.
constexpr double MODERN_HITS = 0.25735245202687584;
// Follows from SEASON_2011 below: 8486 doubles in 165353 at-bats is 0.0513.
constexpr double MODERN_DOUBLES = 0.051320508245994934;
constexpr double MODERN_TRIPLES = 0.005237280242874336;
constexpr double MODERN_HOME_RUNS = 0.0278978911782671;
constexpr double MODERN_STRIKEOUTS = 0.2074712886975138;
// Divided by plate appearances: 15778 / (165353 + 15778 + 1549) is 0.0864.
constexpr double MODERN_WALKS = 0.086369608057806;
constexpr double MODERN_HIT_BY_PITCH = 0.008479308079702211;

constexpr SEASON_TOTALS FIRST_SEASONS = {10822, 3101, 434, 239, 47, 393, 54, 175};
// The MODERN rates are this row's own ratios, so the two have to change together. The fields run
// at-bats, hits, doubles, triples, home runs, walks, hit batsmen, strikeouts.
constexpr SEASON_TOTALS SEASON_2011 = {165353, 42554, 8486, 866, 4613, 15778, 1549, 34306};

int scaled(double factor, double count) { return round_to_int(factor * count); }

// count × modern / (season count / base); a season without the count keeps it.
int to_modern(double count, double modern, double season_count, double base)
{
    // Also guards the division below against a zero rate or base.
    if (season_count <= 0 || base <= 0)
        return round_to_int(count);
    // 10 home runs from a season with 100 in 10000 at-bats become 10 * 0.0279 / 0.01, rounded to
    // 28.
    return round_to_int(count * modern / (season_count / base));
}

} // namespace

SEASON_ENVIRONMENT::SEASON_ENVIRONMENT()
{
    rows[1870] = FIRST_SEASONS;
    rows[1871] = FIRST_SEASONS;
    rows[2011] = SEASON_2011;
}

void SEASON_ENVIRONMENT::add_team_season(int32_t season, const SEASON_TOTALS &team)
{
    // Seasons outside these bounds are ignored, which leaves the 2011 row as the constructor set
    // it.
    if (season < FIRST_SEASON + 2 || season > 2010)
        return;
    auto add_to = [&](int32_t year) {
        SEASON_TOTALS &sum = rows[year];
        sum.ab += team.ab;
        sum.h += team.h;
        sum.d += team.d;
        sum.t += team.t;
        sum.hr += team.hr;
        sum.bb += team.bb;
        sum.hbp += team.hbp;
        sum.k += team.k;
    };
    if (season == 2010)
        return;   // 2010 shares the 2009 row
    add_to(season);
    // Copied again after each 2009 team, so the 2010 row keeps up with the growing sum.
    if (season == 2009)
        rows[2010] = rows[2009];
}

const SEASON_TOTALS *SEASON_ENVIRONMENT::row(int32_t season) const
{
    const auto found = rows.find(season);
    // A row without at-bats counts as missing, because the translations divide by its at-bats.
    return found == rows.end() || found->second.ab <= 0 ? nullptr : &found->second;
}

void build_batting_rate_set(int mode, int target_at_bats, bool pitcher, const BATTING_STATS &line,
                            BATTING_STATS league, BATTING_RATES *rates)
{
    // The league line fills the gap between his at-bats and the target, in units of 550: 330
    // at-bats toward 550 give 0.4. A player at or past the target still gets half a unit.
    double c = (target_at_bats - line.ab) / 550.0;
    if (c <= 0)
        c = 0.5;
    const double g = pitcher ? 0.6 : 1.0;
    if (mode == SAMPLE_ADJUST || mode == SAMPLE_WEAKEN) {
        const bool weaken = mode == SAMPLE_WEAKEN;
        // At-bats are scaled by c alone while the events also take a quality factor, so the filler
        // is worse than the league. With c at 0.4, 140 league hits become 50 in the adjust mode
        // for a non-pitcher.
        league.ab = scaled(c, league.ab);
        league.h = scaled(c * g * (weaken ? 0.75 : 0.9), league.h);
        league.d = scaled(c * g * (weaken ? 0.7 : 0.8), league.d);
        league.t = scaled(c * g * (weaken ? 0.6 : 0.8), league.t);
        league.hr = scaled(c * g * (weaken ? 0.4 : 0.65), league.hr);
        league.bb = scaled(c * g * (weaken ? 0.6 : 0.85), league.bb);
        league.k = scaled(c * g * (weaken ? 1.6 : 1.15), league.k);
        league.hp = scaled(c, league.hp);
        if (!weaken && pitcher)
            league.hr /= 2;
    } else {
        // In the other modes nothing is mixed in, and the rates come from his own line alone.
        league = BATTING_STATS();
    }
    // Rebuilt from the scaled parts before his line is added, so that the total agrees with them.
    league.pa = league.hp + league.bb + league.ab;
    league.add_stats(line);

    // Brings the mix to 550 at-bats. Without at-bats the factor is 0, and so are the counts.
    const double l = league.ab > 0 ? 550.0 / league.ab : 0;
    *rates = BATTING_RATES();
    rates->at_bats = 550.0;
    rates->hits = scaled(l, league.h);
    rates->doubles = scaled(l, league.d);
    rates->triples = scaled(l, league.t);
    rates->home_runs = scaled(l, league.hr);
    rates->strikeouts = scaled(l, league.k);
    rates->walks = scaled(l, league.bb);
    rates->hit_by_pitch = scaled(l, league.hp);
    rates->plate_appearances = rates->hit_by_pitch + rates->walks + 550.0;
    rates->average = rates->hits / 550.0;
    // Hits already hold one base for each extra-base hit, so just the further bases are added: 150
    // hits with 30 doubles, 5 triples and 20 home runs make 250 bases.
    rates->slugging = (rates->hits + rates->doubles + 2 * rates->triples + 3 * rates->home_runs) / 550.0;
    if (rates->plate_appearances > 0)
        rates->on_base = (rates->hit_by_pitch + rates->hits + rates->walks) / rates->plate_appearances;
}

void build_pitching_rate_set(int mode, int target_at_bats, const PITCHING_STATS &line, BATTING_STATS league,
                             PITCHING_RATES *rates, bool non_pitcher)
{
    double e = (target_at_bats - line.ab) / 550.0;
    if (e <= 0)
        e = 0.5;
    // For a non-pitcher the filler's home runs and walks are doubled and its strikeouts halved.
    const double g = non_pitcher ? 2.0 : 1.0;
    double at_bats = 0;
    double home_runs = 0;
    double strikeouts = 0;
    double walks = 0;
    double hit_by_pitch = 0;
    if (mode == SAMPLE_WEAKEN) {
        at_bats = scaled(e, league.ab);
        home_runs = round_to_int(e * g * league.hr / 0.6);
        // The halving is done on whole numbers and drops the remainder, so 45 becomes 22.
        strikeouts = round_to_int(e * league.k / 1.6 / g) / 2;
        walks = round_to_int(e * g * 2 * league.bb);
        hit_by_pitch = scaled(e, league.hp);
        // With less than one inning pitched there is next to nothing to go on, so fixed poor
        // counts replace the scaled ones.
        if (non_pitcher && line.ip < 1) {
            home_runs = 50;
            strikeouts = 10;
            walks = 100;
        }
    } else if (mode == SAMPLE_ADJUST) {
        at_bats = scaled(e, league.ab);
        home_runs = round_to_int(e * g * league.hr / 0.7);
        strikeouts = round_to_int(e * league.k / 1.2 / g);
        walks = round_to_int(e * g * league.bb / 0.85);
        hit_by_pitch = scaled(e, league.hp);
    }
    at_bats += line.ab;
    home_runs += line.hra;
    strikeouts += line.k;
    walks += line.bb;
    hit_by_pitch += line.hp;

    const double a = at_bats > 0 ? 550.0 / at_bats : 1.0;
    rates->at_bats = 550.0;
    rates->home_runs = scaled(a, home_runs);
    // Strikeouts have a floor of 10 per 550 at-bats, also for an empty line.
    rates->strikeouts = std::max(static_cast<double>(scaled(a, strikeouts)), 10.0);
    rates->walks = scaled(a, walks);
    rates->hit_by_pitch = scaled(a, hit_by_pitch);
    rates->batters_faced = rates->hit_by_pitch + rates->walks + 550.0;
}

void translate_batting_line_to_modern_era(const SEASON_ENVIRONMENT &environment, BATTING_STATS *line, int32_t season)
{
    const SEASON_TOTALS *row = environment.row(season);
    // Without totals for the season the line stays as it is.
    if (!row)
        return;
    const double pa = row->ab + row->bb + row->hbp;
    line->h = to_modern(line->h, MODERN_HITS, row->h, row->ab);
    line->d = to_modern(line->d, MODERN_DOUBLES, row->d, row->ab);
    line->t = to_modern(line->t, MODERN_TRIPLES, row->t, row->ab);
    line->hr = to_modern(line->hr, MODERN_HOME_RUNS, row->hr, row->ab);
    // Dead-ball seasons: the modern rescale would inflate a few home runs.
    const double season_home_runs = row->hr / row->ab * 550;
    // Below 10 home runs per 550 at-bats the factor is 0.0625 times the season's rate, but at
    // least 0.5: a rate of 9.6 gives 0.6. Before 1901 the result is also capped at 30 per 550.
    if (line->ab > 0 && season_home_runs < 10) {
        line->hr = round_to_int(std::max(season_home_runs * 0.0625, 0.5) * line->hr);
        if (season < 1901 && line->hr > 30.0 * line->ab / 550)
            line->hr = round_to_int(line->ab * 0.05454545454545454);
    }
    line->bb = to_modern(line->bb, MODERN_WALKS, row->bb, pa);
    line->hp = to_modern(line->hp, MODERN_HIT_BY_PITCH, row->hbp, pa);
    line->k = to_modern(line->k, MODERN_STRIKEOUTS, row->k, row->ab);
    // Caps strikeouts at 160 per 550 at-bats, but just for lines of more than 200 at-bats before
    // 1920.
    if (season < 1920 && line->ab > 200 && line->k > 160.0 * line->ab / 550)
        line->k = round_to_int(line->ab * 0.2909090909090909);
    // The plate appearances and averages come last, since they depend on the counts changed above.
    line->pa = line->ab + line->hp + line->bb;
    line->calc_averages();
}

void translate_pitching_line_to_modern_era(const SEASON_ENVIRONMENT &environment, PITCHING_STATS *line,
                                           int32_t season)
{
    const SEASON_TOTALS *row = environment.row(season);
    if (!row)
        return;
    const double pa = row->ab + row->bb + row->hbp;
    line->ha = to_modern(line->ha, MODERN_HITS, row->h, row->ab);
    line->hra = to_modern(line->hra, MODERN_HOME_RUNS, row->hr, row->ab);
    // Before 1919 home runs allowed are raised to 7 per 550 at-bats and to no less than 1: 20
    // at-bats would round to 0 and give 1. With no at-bats the test fails and the count stays.
    if (season < 1919 && line->hra < 7.0 * line->ab / 550)
        line->hra = std::max(round_to_int(line->ab * 0.012727272727272728), 1);
    line->bb = to_modern(line->bb, MODERN_WALKS, row->bb, pa);
    line->hp = to_modern(line->hp, MODERN_HIT_BY_PITCH, row->hbp, pa);
    line->k = to_modern(line->k, MODERN_STRIKEOUTS, row->k, row->ab);
    // At-bats are not translated, so batters faced change just through walks and hit batsmen.
    line->bf = line->hp + line->ab + line->bb;
}
