// similarity_score.cpp - the similarity of two batting or two pitching
// careers.
#include "model/people/similarity_score.h"

#include <algorithm>
#include <cmath>

#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"

namespace {

// Taking doubles keeps the fractions when the caller divides: 150 games against 143 give 7 / 20 =
// 0.35 of a point, where whole numbers would give 0.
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
    // Only the gap between two values costs points: a shortstop against a second baseman loses 168
    // - 132 = 36, a catcher against a designated hitter the full 240.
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
    // A divisor is how many units of a total cost one point, so 10 home runs apart cost 5. The two
    // rates are fractions and are multiplied instead: averages of .300 and .280 cost 20. Both must
    // already be worked out in the lines passed in.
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
    // Each earned run average is capped before the subtraction, so 9.50 against 12.00 costs
    // nothing while 3.00 against 4.00 costs 50.
    const double distance = difference(a.w, b.w) + difference(a.l, b.l) / 2 + difference(a.g, b.g) / 10
                            + difference(a.gs, b.gs) / 20 + difference(innings(a), innings(b)) / 50
                            + difference(a.ha, b.ha) / 50 + difference(a.k, b.k) / 30
                            + difference(a.bb, b.bb) / 10 + difference(a.s, b.s) / 3
                            + 50 * difference(std::min(a.era, 9.0), std::min(b.era, 9.0));
    return std::max(0.0, 1000 - distance);
}

int career_main_position(const PLAYER &player, int32_t league_id, int age_limit)
{
    int32_t games[10] = {};
    for (int32_t i = 0; i < player.fielding_lines.count(); ++i) {
        const BASIC_FIELDING_STATS *line = player.fielding_lines.get(i);
        // The range test must come before games is indexed, since the array has slots 0 to 9 only
        // and slot 0 stands for no position.
        if (!line || line->position < 1 || line->position > 9 || (league_id != 0 && line->league_id != league_id))
            continue;
        if (age_limit != 0 && player.get_age_in_season(line->year) > age_limit)
            continue;
        games[line->position] += line->g;
    }
    int best = 0;
    // The strict comparison going upward settles ties: 80 games each at 4 and 6 leave 4. Positions
    // without games are passed over, so best stays 0 when nothing counted.
    for (int position = 1; position <= 9; ++position)
        if (games[position] > 0 && (best == 0 || games[position] > games[best]))
            best = position;
    return best != 0 ? best : player.position;
}

double career_similarity_score(PLAYER &candidate, const PLAYER &reference, int reference_position,
                               int32_t league_id, int age_limit)
{
    const bool pitcher = candidate.position == 1;
    // Both tests come before any totals are worked out, so a candidate turned away here keeps the
    // totals he had. Pitchers are told by listed position, not by the position they played most.
    if (&candidate == &reference || pitcher != (reference.position == 1))
        return 0;
    if (pitcher) {
        // This overwrites the candidate's own totals, which is why he is not const. The reference
        // is only read, so his totals must be ready before the first candidate is scored.
        candidate.calc_career_pitching_stats(league_id, 1, 0, age_limit);
        return pitching_similarity_score(candidate.pitching_totals, reference.pitching_totals);
    }
    candidate.calc_career_batting_stats(league_id, 1, 0, 0, age_limit);
    return batting_similarity_score(candidate.batting_totals, career_main_position(candidate, league_id, age_limit),
                                    reference.batting_totals, reference_position);
}
