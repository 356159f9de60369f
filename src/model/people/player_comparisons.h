// player_comparisons.h - the orders of players (by name, value, statistic
// and streak) and of leader entries that the team and league lists, the
// pitching staff and lineup builders and the list panels sort with.
#pragma once

#include <cstdint>

#include "platform/ptr_array.h"

class PLAYER;
class PLAYER_LEAGUE_LEADER;

// Every comparator gives a negative result when the first record comes
// first. A flag of 0 puts larger values first (names A to Z); a non-zero
// flag smaller values first. Sorts are stable, so records that compare
// equal keep their order; a missing record compares equal to any other.

// PLAYER_LEAGUE_LEADER values; equal values compare equal.
int compare_leader_entries(const PLAYER_LEAGUE_LEADER *a, const PLAYER_LEAGUE_LEADER *b, bool ascending);
int16_t compare_leader_entries(const void *a, const void *b, intptr_t ascending);

// The tie-break of every player statistic comparator: last names, then
// first names (accent-folded, case ignored), A to Z, or Z to A with the
// flag; equal names put the higher player id first either way.
int compare_players_by_name(const PLAYER *a, const PLAYER *b, bool ascending);

// The stored overall_value, larger first; equal values compare equal.
int16_t compare_players_by_overall_value(const void *a, const void *b, intptr_t ascending);

// The field of the players' cached totals that the statistic code names
// (statistic_codes.h), ties by name. Innings (612, 714) tie-break on the
// further outs before the names. A code that names nothing compares
// every pair equal.
int compare_players_by_statistic(const PLAYER *a, const PLAYER *b, int code, bool ascending);
// The comparator of one code, for PTRARRAY::sort; null for a code that
// names nothing.
PTRARRAY::COMPARE get_player_statistic_comparator(int code);
// Sorts a list of players in the code's own direction; false, leaving the
// list in its order, for a code that names nothing.
bool sort_players_by_statistic(PTRARRAY *players, int code);

// The streak a streak list put in sort_value, larger first; equal: a
// running streak (longest_streak_running) first, then the higher
// talent_value, then the higher player id.
int16_t compare_players_by_streak(const void *a, const void *b, intptr_t ascending);

// The fields of the value block's work copy (value_block_copy, which the
// team builders copy the block into, scale and rank by).
enum class PLAYER_VALUE_FIELD {
    OVERALL_VALUE,
    TALENT_VALUE,
    PITCHING_VALUE,
    PITCHING_VALUE_TALENT,
    RELIEF_VALUE,
    RELIEF_VALUE_TALENT,
    OVERALL_VALUE_VSL,
    OVERALL_VALUE_VSR,
    OFFENSIVE_VALUE_VSL,
    OFFENSIVE_VALUE_VSR,
};

// One field of the work copy, larger first; equal values by organization
// id, the larger first.
int compare_players_by_value(const PLAYER *a, const PLAYER *b, PLAYER_VALUE_FIELD field, bool ascending);
PTRARRAY::COMPARE get_player_value_comparator(PLAYER_VALUE_FIELD field);
