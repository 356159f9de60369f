// player_scores.h - the two ranking scores of the league reports, which the
// league model also ranks by: the prospect score (potential and recent
// performance, non-prospects dropped, normalised against the league's top
// group) and the top-player score (current value and performance at the
// two highest levels). Both write work_score (the ranking score) and
// last_season_level (the ranking level) of every listed player and sort the
// list best first.
#pragma once

#include <cstdint>

class PTRARRAY;
class VOND_STRING;

// A prospect is younger than this on 1 January of the world's year, and
// has fewer major league service days than this.
constexpr int PROSPECT_AGE_LIMIT = 26;
constexpr int PROSPECT_SERVICE_DAYS = 45;

// Position code 0 values each player by his own position; 12 or more
// (relievers, closers) by his pitching talent. Players of 26 or more on
// 1 January of the world's year, or with 45 days of major league service,
// leave the list; their records keep the values written.
void compute_prospect_scores(PTRARRAY *players, int32_t season_year, int position);

// The sizes of the reference groups whose mean score is 1000: round(12 T /
// 25) pitchers and round(13 T / 25) hitters of a league of T teams.
struct PROSPECT_GROUPS {
    int32_t pitchers = 0;
    int32_t hitters = 0;
};
PROSPECT_GROUPS prospect_reference_groups(int32_t teams);

// Position code below 12 values by overall_value, 12 or more by
// pitching_value; nobody leaves the list.
void compute_top_player_scores(PTRARRAY *players, int32_t season_year, int position);

// For PTRARRAY::sort of PLAYERs: the higher ranking score first, then the
// higher ranking level code (the lower level), the higher talent, the
// higher id.
int16_t compare_players_in_ranking_order(const void *player_a, const void *player_b, intptr_t user_value);

// The player lists' abbreviation of a position code: "P", "C" ... "DH",
// "SP", "MR", "CL", "-" for any other code (a ring of five texts).
const VOND_STRING &player_list_position_text(int position);

// Both scorers into the league model's link.
void install_player_scores();
