// alignment_search.h - the best assignment of a lineup's fielders to its
// positions: every permutation in lexicographic order over a small integer
// table, nothing allocated.
#pragma once

#include <cstdint>

constexpr int ALIGNMENT_MAX_PLAYERS = 8;
constexpr int16_t ALIGNMENT_NOT_ALLOWED = -1;

// scores[i][j]: what player i adds at position j (both 0-based in the
// caller's order of players and positions), or ALIGNMENT_NOT_ALLOWED.
struct ALIGNMENT_TABLE {
    int count = 0;
    int16_t scores[ALIGNMENT_MAX_PLAYERS][ALIGNMENT_MAX_PLAYERS] = {};
};

// The first assignment, in lexicographic order of the players' positions,
// whose score is strictly the highest and above 0: its positions go into
// positions[0..count-1] and its score is returned. 0, leaving positions
// alone, when no allowed assignment scores above 0.
int find_best_alignment(const ALIGNMENT_TABLE &table, int8_t *positions);

// find_best_alignment's answer, kept for the tables asked for lately: the
// computer managers ask each team's tables again day after day, mostly
// unchanged. The search reads nothing but the table's first count rows and
// columns, so an answer kept for an equal table is the search's own.
int kept_best_alignment(const ALIGNMENT_TABLE &table, int8_t *positions);
