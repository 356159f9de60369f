// pitching_line_adds.cpp - adding pitching lines and projected rate sets
// into pitching lines, and the rates derived from the counts.
#include "model/people/pitching_lines.h"

#include <cmath>
#include <cstddef>

#include "model/people/counter_lanes.h"
#include "model/people/line_keys.h"
#include "model/people/slash_rates.h"
#include "model/ratings/rates.h"
#include "utilities/game_random.h"

namespace {

// Innings as the rates count them: the further outs at 0.333 of an inning,
// as every stored rate was computed.
constexpr double PITCHING_LINE_ADDS_OUT_AS_INNINGS = 0.333;
constexpr double FIP_CONSTANT = 3.2;

double innings_pitched(const PITCHING_STATS &line)
{
    return line.ip + PITCHING_LINE_ADDS_OUT_AS_INNINGS * line.ipf;
}

// Adds innings and outs with one carry of three outs into an inning, as
// the stored totals were always built; two lines of at most 2 outs each
// stay at most 2.
template <typename INNINGS, typename OUTS> void add_innings(INNINGS &ip, OUTS &ipf, int added_ip, int added_ipf)
{
    ip = static_cast<INNINGS>(ip + added_ip);
    ipf = static_cast<OUTS>(ipf + added_ipf);
    if (ipf > 2) {
        ip = static_cast<INNINGS>(ip + 1);
        ipf = static_cast<OUTS>(ipf - 3);
    }
}

void compute_per_nine_rates(PITCHING_STATS &line)
{
    const double x = innings_pitched(line);
    if (x <= 0)
        return;
    line.era = 9 * line.er / x;
    line.h9 = 9 * line.ha / x;
    line.hr9 = 9 * line.hra / x;
    line.bb9 = 9 * line.bb / x;
    line.k9 = 9 * line.k / x;
    line.r9 = 9 * (line.bb + line.hp + line.ha) / x;
    line.fip = (3 * (line.hp + line.bb - line.iw) + 13 * line.hra - 2 * line.k) / x + FIP_CONSTANT;
    if (line.fip < 0)
        line.fip = 0;
    line.whip = (line.ha + line.bb) / x;
}

struct RATIO_SET {
    bool starts = true;          // qsp and cgp
    bool run_support = true;     // rsg
};

void compute_ratios(PITCHING_STATS &line, RATIO_SET set)
{
    if (line.bb > 0)
        line.kbb = static_cast<double>(line.k) / line.bb;
    if (line.g > 0)
        line.pig = static_cast<double>(line.pi) / line.g;
    if (line.gs > 0) {
        if (set.starts) {
            line.qsp = static_cast<double>(line.qs) / line.gs;
            line.cgp = static_cast<double>(line.cg) / line.gs;
        }
        if (set.run_support)
            line.rsg = static_cast<double>(line.rs) / line.gs;
    }
    if (line.gb + line.fb > 0)
        line.gbfbp = static_cast<double>(line.gb) / (line.gb + line.fb);
}

void compute_opponent_rates(PITCHING_STATS &line)
{
    // The slugging from the hit counts, not from the line's own tb.
    set_slash_rates({line.ab, line.ha, total_bases(line.ha, line.da, line.ta, line.hra), line.bb, line.hp, line.sf},
                    line.avg, line.obp, line.slg);
    if (line.ab > 0) {
        const int32_t balls_in_play = line.ab - line.k - line.hra;
        if (balls_in_play > 0)
            line.babip = static_cast<double>(line.ha - line.hra) / balls_in_play;
    }
    line.ops = line.slg + line.obp;
    if (line.w + line.l > 0)
        line.winp = static_cast<double>(line.w) / (line.w + line.l);
    if (line.s + line.bs > 0) {
        line.svp = static_cast<double>(line.s) / (line.s + line.bs);
        if (line.svo > 0)
            line.bsvp = static_cast<double>(line.bs) / line.svo;
    }
}

void derive_total_bases(PITCHING_STATS &line)
{
    line.tb = total_bases(line.ha, line.da, line.ta, line.hra);
}

// Every counter but the innings, into a full-width line.
template <typename SOURCE> void sum_counters(PITCHING_STATS &line, const SOURCE &other)
{
    line.ab += other.ab;
    line.bf += other.bf;
    line.tb += other.tb;
    line.ha += other.ha;
    line.k += other.k;
    line.rs += other.rs;
    line.bb += other.bb;
    line.r += other.r;
    line.er += other.er;
    line.gb += other.gb;
    line.fb += other.fb;
    line.pi += other.pi;
    line.g += other.g;
    line.gs += other.gs;
    line.w += other.w;
    line.l += other.l;
    line.s += other.s;
    line.sa += other.sa;
    line.da += other.da;
    line.sh += other.sh;
    line.sf += other.sf;
    line.ta += other.ta;
    line.hra += other.hra;
    line.bk += other.bk;
    line.ci += other.ci;
    line.iw += other.iw;
    line.wp += other.wp;
    line.hp += other.hp;
    line.gf += other.gf;
    line.dp += other.dp;
    line.qs += other.qs;
    line.svo += other.svo;
    line.bs += other.bs;
    line.ra += other.ra;
    line.cg += other.cg;
    line.sho += other.sho;
    line.sb += other.sb;
    line.cs += other.cs;
    line.hld += other.hld;
    line.vorp += other.vorp;
}

void settle_line_rates(PITCHING_STATS &line)
{
    derive_total_bases(line);
    compute_per_nine_rates(line);
    compute_ratios(line, RATIO_SET{});
    compute_opponent_rates(line);
}

template <typename LINE> PITCHING_STATS &add_line(PITCHING_STATS &line, const LINE &other)
{
    take_line_keys(line, other);
    add_innings(line.ip, line.ipf, other.ip, other.ipf);
    sum_counters(line, other);
    settle_line_rates(line);
    return line;
}

// Whether adding the other line may take away a condition under which the
// rates above set a rate (a rate whose condition fails keeps its value).
// The conditions are on the innings and on sums of counts, which an add of
// counts of none below zero only raises, but for the balls in play of
// babip: a strikeout counted before its at bat lowers them.
bool balls_in_play_condition_drops(const PITCHING_STATS &line, int32_t in_play_change)
{
    if (in_play_change >= 0 || line.ab <= 0)
        return false;
    const int32_t balls_in_play = line.ab - line.k - line.hra;
    return balls_in_play > 0 && balls_in_play + in_play_change <= 0;
}

bool add_drops_a_condition(const PITCHING_STATS &line, const BASIC_PITCHING_STATS &other)
{
    if ((other.ip | other.ipf | other.bb | other.g | other.gs | other.gb | other.fb | other.ab | other.sf | other.hp
         | other.w | other.l | other.s | other.bs | other.svo)
        < 0)
        return true;
    return balls_in_play_condition_drops(line, other.ab - other.k - other.hra);
}

// The compact line's counters lie in two rows, ip and the int16 counters
// ab..pi, then ipf and the uint8 counters g..hld, which its adds take as
// lanes: no gap in either (offsetof of a class with a virtual table is
// gcc's, exact for a class without virtual bases).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr std::size_t PITCHING_WIDE_COUNTERS = 12;     // ab..pi
constexpr std::size_t PITCHING_NARROW_COUNTERS = 27;   // g..hld
static_assert(offsetof(BASIC_PITCHING_STATS, ab) == offsetof(BASIC_PITCHING_STATS, ip) + sizeof(int16_t));
static_assert(offsetof(BASIC_PITCHING_STATS, pi)
              == offsetof(BASIC_PITCHING_STATS, ab) + (PITCHING_WIDE_COUNTERS - 1) * sizeof(int16_t));
static_assert(offsetof(BASIC_PITCHING_STATS, ipf) == offsetof(BASIC_PITCHING_STATS, pi) + sizeof(int16_t));
static_assert(offsetof(BASIC_PITCHING_STATS, g) == offsetof(BASIC_PITCHING_STATS, ipf) + 1);
static_assert(offsetof(BASIC_PITCHING_STATS, hld) == offsetof(BASIC_PITCHING_STATS, g) + PITCHING_NARROW_COUNTERS - 1);
#pragma GCC diagnostic pop

} // namespace

void BASIC_PITCHING_STATS::add(const BASIC_PITCHING_STATS &other)
{
    // The innings ride in the rows, each wrapping as add_innings sums them;
    // its one carry of the further outs follows.
    add_counter_lanes<1, 1 + PITCHING_WIDE_COUNTERS>(ip, other.ip);
    add_counter_lanes<1, 1 + PITCHING_NARROW_COUNTERS>(ipf, other.ipf);
    if (ipf > 2) {
        ip = static_cast<int16_t>(ip + 1);
        ipf = static_cast<uint8_t>(ipf - 3);
    }
    vorp += other.vorp;
}

void BASIC_PITCHING_STATS::add_out()
{
    // The other counters would add 0; vorp adds +0.0 as add's does, which
    // makes a -0.0 +0.0.
    ipf = static_cast<uint8_t>(ipf + 1);
    if (ipf > 2) {
        ip = static_cast<int16_t>(ip + 1);
        ipf = static_cast<uint8_t>(ipf - 3);
    }
    vorp += 0.0;
}

void BASIC_PITCHING_STATS::subtract(const BASIC_PITCHING_STATS &other)
{
    const int outs = (ip - other.ip) * 3 + ipf - other.ipf;
    ip = static_cast<int16_t>(outs / 3);
    ipf = static_cast<uint8_t>(outs % 3);
    add_counter_lanes<-1, PITCHING_WIDE_COUNTERS>(ab, other.ab);
    add_counter_lanes<-1, PITCHING_NARROW_COUNTERS>(g, other.g);
    vorp -= other.vorp;
}

PITCHING_STATS &PITCHING_STATS::add_basic_stats(const BASIC_PITCHING_STATS &other)
{
    return add_line(*this, other);
}

PITCHING_STATS &PITCHING_STATS::add_basic_counts(const BASIC_PITCHING_STATS &other)
{
    if (add_drops_a_condition(*this, other))
        settle_line_rates(*this);   // the rates of the last add that held the condition
    take_line_keys(*this, other);
    add_innings(ip, ipf, other.ip, other.ipf);
    sum_counters(*this, other);
    return *this;
}

PITCHING_STATS &PITCHING_STATS::add_out_count()
{
    // An out drops no condition of a rate: no settle comes first.
    clear_line_keys(*this);
    add_innings(ip, ipf, 0, 1);
    vorp += 0.0;
    return *this;
}

PITCHING_STATS &PITCHING_STATS::add_close_counts(const BASIC_PITCHING_STATS &close)
{
    // At bats without strikeouts or home runs only add balls in play: no
    // condition of a rate drops, no settle comes first.
    take_line_keys(*this, close);
    add_innings(ip, ipf, close.ip, close.ipf);
    ab += close.ab;
    bf += close.bf;
    sh += close.sh;
    sf += close.sf;
    dp += close.dp;
    gb += close.gb;
    vorp += close.vorp;
    return *this;
}

PITCHING_STATS &PITCHING_STATS::add_outcome_counts(const BASIC_PITCHING_STATS &outcome)
{
    // Of an outcome's counts only a strikeout or a home run moves the balls
    // in play.
    if (balls_in_play_condition_drops(*this, -outcome.k - outcome.hra))
        settle_line_rates(*this);
    take_line_keys(*this, outcome);
    add_innings(ip, ipf, outcome.ip, outcome.ipf);
    bf += outcome.bf;
    ha += outcome.ha;
    sa += outcome.sa;
    da += outcome.da;
    ta += outcome.ta;
    hra += outcome.hra;
    k += outcome.k;
    bb += outcome.bb;
    iw += outcome.iw;
    hp += outcome.hp;
    ci += outcome.ci;
    fb += outcome.fb;
    vorp += outcome.vorp;
    return *this;
}

PITCHING_STATS &PITCHING_STATS::settle_rates()
{
    settle_line_rates(*this);
    return *this;
}

PITCHING_STATS &PITCHING_STATS::add_stats(const PITCHING_STATS &other)
{
    const double added_innings = other.ip + other.ipf / 3.0;
    if (added_innings > 0) {
        const double own_innings = ip + ipf / 3.0;
        era_plus = (added_innings * other.era_plus + own_innings * era_plus) / (added_innings + own_innings);
    }
    war += other.war;
    return add_line(*this, other);
}

PITCHING_STATS &PITCHING_STATS::add_rate_set(const PITCHING_RATES &rates)
{
    const double whole_innings = std::trunc(rates.innings);
    add_innings(ip, ipf, static_cast<int>(whole_innings), round_to_int((rates.innings - whole_innings) * 3));
    ab += round_to_int(rates.at_bats);
    ha += round_to_int(rates.hits);
    k += round_to_int(rates.strikeouts);
    bf += round_to_int(rates.batters_faced);
    bb += round_to_int(rates.walks);
    hra += round_to_int(rates.home_runs);
    bk += round_to_int(rates.balks);
    wp += round_to_int(rates.wild_pitches);
    hp += round_to_int(rates.hit_by_pitch);
    er += static_cast<int32_t>(std::trunc(rates.era * rates.innings / 9));
    derive_total_bases(*this);
    compute_per_nine_rates(*this);
    compute_ratios(*this, RATIO_SET{false, false});
    compute_opponent_rates(*this);
    return *this;
}

PITCHING_STATS &PITCHING_STATS::calc_averages()
{
    compute_per_nine_rates(*this);
    compute_ratios(*this, RATIO_SET{true, false});
    compute_opponent_rates(*this);
    return *this;
}
