// similarity_score.cpp - the similarity of two batting or two pitching
// careers.
#include "model/people/similarity_score.h"

#include <algorithm>
#include <cmath>

#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"

namespace {

double difference(double a, double b)
{
    return std::fabs(a - b);
}

// Innings with their outs: 45 and 2 outs are 45 2/3.
double innings(const PITCHING_STATS &line)
{
    return line.ip + line.ipf / 3.0;
}

}  // namespace

int defensive_spectrum_value(int position)
{
    switch (position) {
    case 2: return 240;
    case 6: return 168;
    case 4: return 132;
    case 5:
    case 8: return 84;
    case 9: return 48;
    case 7:
    case 3: return 12;
    default: return 0;
    }
}

double batting_similarity_score(const BATTING_STATS &a, int position_a, const BATTING_STATS &b, int position_b)
{
    const double distance = difference(a.g, b.g) / 20 + difference(a.ab, b.ab) / 75 + difference(a.r, b.r) / 10
                            + difference(a.h, b.h) / 15 + difference(a.d, b.d) / 5 + difference(a.t, b.t) / 4
                            + difference(a.hr, b.hr) / 2 + difference(a.rbi, b.rbi) / 10
                            + difference(a.bb, b.bb) / 25 + difference(a.k, b.k) / 150
                            + difference(a.sb, b.sb) / 20 + 1000 * difference(a.avg, b.avg)
                            + 500 * difference(a.slg, b.slg)
                            + difference(defensive_spectrum_value(position_a), defensive_spectrum_value(position_b));
    return std::max(0.0, 1000 - distance);
}

double pitching_similarity_score(const PITCHING_STATS &a, const PITCHING_STATS &b)
{
    const double distance = difference(a.w, b.w) + difference(a.l, b.l) / 2 + difference(a.g, b.g) / 10
                            + difference(a.gs, b.gs) / 20 + difference(innings(a), innings(b)) / 50
                            + difference(a.ha, b.ha) / 50 + difference(a.k, b.k) / 30
                            + difference(a.bb, b.bb) / 10 + difference(a.s, b.s) / 3
                            + 50 * difference(std::min(a.era, 9.0), std::min(b.era, 9.0));
    return std::max(0.0, 1000 - distance);
}
