// fielding_line_adds.cpp - adding fielding lines into fielding lines; the
// zone rating of the added line comes from rate_figures.cpp.
#include "model/people/fielding_lines.h"

namespace {

constexpr double FIELDING_LINE_ADDS_OUT_AS_INNINGS = 0.333;   // as for pitchers' innings

template <typename LINE> void take_keys(FIELDING_STATS &line, const LINE &other)
{
    line.year = other.year;
    line.team_id = other.team_id;
    line.league_id = other.league_id;
    line.level_id = other.level_id;
    line.split_id = other.split_id;
    line.position = other.position;
}

// Takes the added line's zone rating and efficiency, computed on scratch,
// before the plays are summed.
void add_zone_figures(FIELDING_STATS &line, const FIELDING_STATS &scratch)
{
    line.zr += scratch.zr;
    const int32_t plays_base = line.plays_base + scratch.plays_base;
    if (plays_base > 0)
        line.eff = (line.plays_base * line.eff + scratch.plays_base * scratch.eff) / plays_base;
}

template <typename LINE> void add_counts(FIELDING_STATS &line, const LINE &other)
{
    take_keys(line, other);
    line.g += other.g;
    line.gs += other.gs;
    line.tc += other.tc;
    line.a += other.a;
    line.po += other.po;
    line.e += other.e;
    line.dp += other.dp;
    line.tp += other.tp;
    line.pb += other.pb;
    line.sba += other.sba;
    line.rto += other.rto;
    line.er += other.er;
    line.plays += other.plays;
    line.plays_base += other.plays_base;
    line.roe += other.roe;
    line.ip += other.ip;
    line.ipf += other.ipf;
    if (line.ipf > 2) {
        line.ip += 1;
        line.ipf -= 3;
    }
}

void settle(FIELDING_STATS &line)
{
    if (line.ip + line.ipf > 0) {
        line.range = 9.0 * (line.po + line.a) / (line.ip + line.ipf / 3.0);
        line.cera = 9.0 * line.er / (line.ip + FIELDING_LINE_ADDS_OUT_AS_INNINGS * line.ipf);
    }
    if (line.tc > 0)
        line.pct = static_cast<double>(line.tc - line.e) / line.tc;
    if (line.sba > 0)
        line.rtop = static_cast<double>(line.rto) / line.sba;
}

template <typename LINE> FIELDING_STATS &add_line(FIELDING_STATS &line, const LINE &other)
{
    add_counts(line, other);
    settle(line);
    return line;
}

} // namespace

void FIELDING_STATS::take_zone_figures(const BASIC_FIELDING_STATS &other, FIELDING_STATS *figures)
{
    *figures = FIELDING_STATS();
    take_keys(*figures, other);
    figures->plays = other.plays;
    figures->plays_base = other.plays_base;
    figures->roe = other.roe;
    figures->pb = other.pb;
    figures->sba = other.sba;
    figures->rto = other.rto;
    figures->calc_zone_rating();
}

void FIELDING_STATS::add_basic_stats(const BASIC_FIELDING_STATS &other)
{
    // One scratch line, reused: the adds run for every game line and must
    // not allocate, and only the UI thread adds lines.
    static FIELDING_STATS scratch;
    take_zone_figures(other, &scratch);
    add_basic_stats(other, scratch);
}

void FIELDING_STATS::add_basic_stats(const BASIC_FIELDING_STATS &other, const FIELDING_STATS &figures)
{
    add_zone_figures(*this, figures);
    add_line(*this, other);
}

void FIELDING_STATS::add_basic_counts(const BASIC_FIELDING_STATS &other)
{
    add_counts(*this, other);
}

void FIELDING_STATS::add_basic_counts(const BASIC_FIELDING_STATS &other, const FIELDING_STATS &figures)
{
    add_zone_figures(*this, figures);
    add_counts(*this, other);
}

void FIELDING_STATS::settle_rates()
{
    settle(*this);
}

FIELDING_STATS &FIELDING_STATS::add_stats(const FIELDING_STATS &other)
{
    static FIELDING_STATS scratch;
    scratch = other;
    scratch.calc_zone_rating();
    add_zone_figures(*this, scratch);
    return add_line(*this, other);
}
