// preseason_prediction_page.h - a league's season foretold: the rest of its
// regular season played twice as exhibition copies, the two runs averaged
// into predicted standings and each sub league's ten best hitters and
// pitchers.
#pragma once

#include <cstdint>
#include <string>

class BATTING_STATS;
class PITCHING_STATS;

// (H + HR + RBI + R + SB/2 + BB/2) x OPS, the halves whole numbers.
double prediction_hitter_score(const BATTING_STATS &batting);
// 5 IP / 9 - ER + K / 12 + 1.7 S + 6.5 W - 2 L - 3 BS over whole innings.
double prediction_pitcher_score(const PITCHING_STATS &pitching);

// Half of the two runs' count, halves away from zero.
int predicted_half(int64_t two_runs);

// league_<id>_preseason_prediction_report.html. Without force a page there
// stays, and outside spring training and the opening day (or during the
// real-time games, or for a manager without the rights an online league
// asks) the page says no prediction is made yet.
std::string make_preseason_prediction_report(int32_t league_id, bool force);
