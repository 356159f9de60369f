// line_comparisons.h - the list comparators of a player's statistics lines
// (elements point to BASIC_BATTING_STATS, BASIC_PITCHING_STATS or
// BASIC_FIELDING_STATS), as history lists and reports sort them.
#pragma once

#include <cstdint>

// Year, latest first with a flag of 0, then the stint in the same
// direction, then the higher level and the higher league id first either
// way; equal keys compare equal. With a non-zero flag this is the order
// the lines are kept in (compare_line_keys).
int16_t compare_batting_lines(const void *a, const void *b, intptr_t ascending);
int16_t compare_pitching_lines(const void *a, const void *b, intptr_t ascending);
// The two steps after the year.
int16_t compare_batting_lines_by_sequence(const void *a, const void *b, intptr_t ascending);
int16_t compare_pitching_lines_by_sequence(const void *a, const void *b, intptr_t ascending);
// Elements point to BASIC_BATTING_STATS.
int16_t compare_stat_lines_by_level(const void *a, const void *b, intptr_t ascending);

// Year in the flag's direction, then the smaller position, level and
// league id first either way.
int16_t compare_fielding_lines(const void *a, const void *b, intptr_t ascending);
int16_t compare_fielding_lines_by_level(const void *a, const void *b, intptr_t ascending);
