// batting_line_adds.cpp - adding batting lines, plate appearances and
// projected rate sets into batting lines, and the rates derived from the
// counts.
#include "model/people/batting_lines.h"

#include <cstddef>

#include "model/people/at_bat_lines.h"
#include "model/people/counter_lanes.h"
#include "model/people/line_keys.h"
#include "model/people/slash_rates.h"
#include "model/ratings/rates.h"
#include "utilities/game_random.h"

namespace {

// Plate-appearance result codes.
constexpr uint8_t RESULT_STRIKEOUT = 1;
constexpr uint8_t RESULT_WALK = 2;
constexpr uint8_t RESULT_OUT_IN_PLAY = 3;
constexpr uint8_t RESULT_BUNT_OUT = 4;   // a sacrifice bunt with sac
constexpr uint8_t RESULT_FLY_OUT = 5;    // a sacrifice fly with sac
constexpr uint8_t RESULT_SINGLE = 6;
constexpr uint8_t RESULT_DOUBLE = 7;
constexpr uint8_t RESULT_TRIPLE = 8;
constexpr uint8_t RESULT_HOME_RUN = 9;
constexpr uint8_t RESULT_HIT_BY_PITCH = 10;
constexpr uint8_t RESULT_INTERFERENCE = 11;

void derive_hit_counts(BATTING_STATS &line)
{
    line.s = line.h - line.hr - line.t - line.d;
    line.tb = total_bases(line.h, line.d, line.t, line.hr);
    line.ebh = line.d + line.t + line.hr;
}

// The rates of the counts. Those that need at-bats keep their values
// without them.
void compute_rates(BATTING_STATS &line)
{
    set_slash_rates({line.ab, line.h, line.tb, line.bb, line.hp, line.sf}, line.avg, line.obp, line.slg);
    if (line.ab > 0) {
        line.rc = (line.tb + 0.26 * (line.hp + line.bb - line.ibb) + 0.52 * (line.sh + line.sb + line.sf))
            * (line.hp + line.bb + line.h - line.cs - line.gdp)
            / (line.sh + line.sb + line.hp + line.bb + line.ab);
        const int32_t outs = line.cs + line.gdp + line.sh + line.sf + line.ab - line.h;
        if (outs > 0)
            line.rc27 = line.rc / outs * 27;
        if (line.pa > 0)
            line.woba = (0.72 * (line.bb - line.ibb) + 0.75 * line.hp + 0.9 * line.s + 1.24 * line.d
                         + 1.56 * line.t + 1.95 * line.hr)
                / line.pa;
    }
    line.iso = line.slg - line.avg;
    line.ops = line.slg + line.obp;
}

void compute_stolen_base_rate(BATTING_STATS &line)
{
    if (line.sb + line.cs > 0)
        line.sbp = 100.0 * line.sb / (line.sb + line.cs);
}

// The counters both kinds of line carry, summed.
template <typename LINE> void sum_counters(BATTING_STATS &line, const LINE &other)
{
    line.pa += other.pa;
    line.ab += other.ab;
    line.h += other.h;
    line.d += other.d;
    line.t += other.t;
    line.hr += other.hr;
    line.sb += other.sb;
    line.cs += other.cs;
    line.rbi += other.rbi;
    line.r += other.r;
    line.bb += other.bb;
    line.ibb += other.ibb;
    line.k += other.k;
    line.hp += other.hp;
    line.sh += other.sh;
    line.sf += other.sf;
    line.ci += other.ci;
    line.gdp += other.gdp;
    line.g += other.g;
    line.gs += other.gs;
    line.pitches_seen += other.pitches_seen;
    line.vorp += other.vorp;
}

void settle_line_rates(BATTING_STATS &line)
{
    derive_hit_counts(line);
    compute_rates(line);
    compute_stolen_base_rate(line);
}

template <typename LINE> BATTING_STATS &add_line(BATTING_STATS &line, const LINE &other)
{
    take_line_keys(line, other);
    sum_counters(line, other);
    settle_line_rates(line);
    return line;
}

// Whether adding the other line may take away a condition under which
// compute_rates or compute_stolen_base_rate sets a rate (a rate whose
// condition fails keeps its value). The conditions are on sums of counts,
// which an add of counts of none below zero only raises, but for the outs
// of rc27: a hit counted before its at bat lowers them.
bool outs_condition_drops(const BATTING_STATS &line, int32_t out_change)
{
    if (out_change >= 0 || line.ab <= 0)
        return false;
    const int32_t outs = line.cs + line.gdp + line.sh + line.sf + line.ab - line.h;
    return outs > 0 && outs + out_change <= 0;
}

bool add_drops_a_condition(const BATTING_STATS &line, const BASIC_BATTING_STATS &other)
{
    if ((other.ab | other.pa | other.bb | other.sf | other.hp | other.sb | other.cs | other.gdp | other.sh) < 0)
        return true;
    return outs_condition_drops(line, other.cs + other.gdp + other.sh + other.sf + other.ab - other.h);
}

// The compact line's counters lie in two rows, the int16 counters ab..gs
// and the uint8 counters d..ci, which its adds take as lanes: no gap in
// either (offsetof of a class with a virtual table is gcc's, exact for a
// class without virtual bases).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr std::size_t BATTING_WIDE_COUNTERS = 11;     // ab..gs
constexpr std::size_t BATTING_NARROW_COUNTERS = 10;   // d..ci
static_assert(offsetof(BASIC_BATTING_STATS, gs)
              == offsetof(BASIC_BATTING_STATS, ab) + (BATTING_WIDE_COUNTERS - 1) * sizeof(int16_t));
static_assert(offsetof(BASIC_BATTING_STATS, d) == offsetof(BASIC_BATTING_STATS, gs) + sizeof(int16_t));
static_assert(offsetof(BASIC_BATTING_STATS, ci) == offsetof(BASIC_BATTING_STATS, d) + BATTING_NARROW_COUNTERS - 1);
#pragma GCC diagnostic pop

// Every counter and vorp of a compact line, each counter wrapping in its
// own width.
template <int SIGN> void add_compact_line(BASIC_BATTING_STATS &line, const BASIC_BATTING_STATS &other)
{
    add_counter_lanes<SIGN, BATTING_WIDE_COUNTERS>(line.ab, other.ab);
    add_counter_lanes<SIGN, BATTING_NARROW_COUNTERS>(line.d, other.d);
    if constexpr (SIGN > 0)
        line.vorp += other.vorp;
    else
        line.vorp -= other.vorp;
}

} // namespace

void BASIC_BATTING_STATS::add(const BASIC_BATTING_STATS &other)
{
    add_compact_line<1>(*this, other);
}

void BASIC_BATTING_STATS::subtract(const BASIC_BATTING_STATS &other)
{
    add_compact_line<-1>(*this, other);
}

BATTING_STATS &BATTING_STATS::add_basic_stats(const BASIC_BATTING_STATS &other)
{
    return add_line(*this, other);
}

BATTING_STATS &BATTING_STATS::add_basic_counts(const BASIC_BATTING_STATS &other)
{
    if (add_drops_a_condition(*this, other))
        settle_line_rates(*this);   // the rates of the last add that held the condition
    take_line_keys(*this, other);
    sum_counters(*this, other);
    return *this;
}

BATTING_STATS &BATTING_STATS::add_close_counts(const BASIC_BATTING_STATS &close)
{
    // Counts none below zero that raise the outs drop no condition of a
    // rate: no settle comes first.
    take_line_keys(*this, close);
    pa += close.pa;
    ab += close.ab;
    sh += close.sh;
    sf += close.sf;
    gdp += close.gdp;
    vorp += close.vorp;
    return *this;
}

BATTING_STATS &BATTING_STATS::add_outcome_counts(const BASIC_BATTING_STATS &outcome)
{
    // Of an outcome's counts only a hit moves the outs.
    if (outs_condition_drops(*this, -outcome.h))
        settle_line_rates(*this);
    take_line_keys(*this, outcome);
    h += outcome.h;
    d += outcome.d;
    t += outcome.t;
    hr += outcome.hr;
    bb += outcome.bb;
    ibb += outcome.ibb;
    k += outcome.k;
    hp += outcome.hp;
    ci += outcome.ci;
    vorp += outcome.vorp;
    return *this;
}

BATTING_STATS &BATTING_STATS::settle_rates()
{
    settle_line_rates(*this);
    return *this;
}

BATTING_STATS &BATTING_STATS::add_stats(const BATTING_STATS &other)
{
    if (other.pa > 0)
        ops_plus = (other.pa * other.ops_plus + pa * ops_plus) / (other.pa + pa);
    war += other.war;
    return add_line(*this, other);
}

BATTING_STATS &BATTING_STATS::add_at_bat(const SHORT_BATTING_STATS &appearance)
{
    sb += appearance.sb;
    cs += appearance.cs;
    rbi += appearance.rbi;
    r += appearance.r;
    pa += 1;
    const uint8_t result = appearance.result;
    const bool is_sacrifice = appearance.sac != 0;
    if (!is_sacrifice
        && (result == RESULT_STRIKEOUT || result == RESULT_OUT_IN_PLAY || result == RESULT_BUNT_OUT
            || result == RESULT_FLY_OUT)) {
        ab += 1;
        if (result == RESULT_STRIKEOUT)
            k += 1;
    }
    switch (result) {
    case RESULT_FLY_OUT: sf += is_sacrifice ? 1 : 0; break;
    case RESULT_BUNT_OUT: sh += is_sacrifice ? 1 : 0; break;
    case RESULT_HIT_BY_PITCH: hp += 1; break;
    case RESULT_WALK: bb += 1; break;
    case RESULT_INTERFERENCE: ci += 1; break;
    case RESULT_SINGLE: ab += 1; h += 1; break;
    case RESULT_DOUBLE: ab += 1; h += 1; d += 1; break;
    case RESULT_TRIPLE: ab += 1; h += 1; t += 1; break;
    case RESULT_HOME_RUN: ab += 1; h += 1; hr += 1; break;
    default: break;
    }
    derive_hit_counts(*this);
    compute_rates(*this);
    return *this;
}

BATTING_STATS &BATTING_STATS::add_rate_set(const BATTING_RATES &rates)
{
    pa += round_to_int(rates.plate_appearances);
    ab += round_to_int(rates.at_bats);
    h += round_to_int(rates.hits);
    d += round_to_int(rates.doubles);
    t += round_to_int(rates.triples);
    hr += round_to_int(rates.home_runs);
    bb += round_to_int(rates.walks);
    k += round_to_int(rates.strikeouts);
    hp += round_to_int(rates.hit_by_pitch);
    derive_hit_counts(*this);
    compute_rates(*this);
    return *this;
}

BATTING_STATS &BATTING_STATS::calc_averages()
{
    tb = total_bases(h, d, t, hr);
    compute_rates(*this);
    compute_stolen_base_rate(*this);
    return *this;
}
