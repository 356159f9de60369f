// similarity_score.h - how alike two careers are: 1000 less a weighted sum
// of the differences of their totals, never below 0. Batters are also
// told apart by how far their main positions stand on the defensive
// spectrum; pitchers by their earned run averages (capped at 9.00).
#pragma once

#include <cstdint>

class BATTING_STATS;
class PITCHING_STATS;

// Where a position (1 pitcher .. 10 designated hitter) stands on the
// spectrum: C 240, SS 168, 2B 132, 3B and CF 84, RF 48, LF and 1B 12,
// DH and anything else 0.
int defensive_spectrum_value(int position);

double batting_similarity_score(const BATTING_STATS &a, int position_a, const BATTING_STATS &b, int position_b);
double pitching_similarity_score(const PITCHING_STATS &a, const PITCHING_STATS &b);

class PLAYER;

// The fielding position 1..9 whose lines in the league (0: any) up to the
// age limit (0: none) hold the most games; ties keep the lower position.
// His listed position when no line counts.
int career_main_position(const PLAYER &player, int32_t league_id, int age_limit);

// The candidate's career totals in the league up to the age limit (worked
// out here, into his totals) against the reference's, which the caller has
// worked out with the same league and limit; batters also by the
// candidate's main position against the reference position. 0 for the
// reference himself and across pitcher and batter.
double career_similarity_score(PLAYER &candidate, const PLAYER &reference, int reference_position,
                               int32_t league_id, int age_limit);
