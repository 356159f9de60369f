// league_comparisons.h - the orders of leagues (elements point to LEAGUE)
// by name and by level, as the league lists sort them.
#pragma once

#include <cstdint>

// Names byte by byte as numbers are: the later name first with a flag of
// 0, A to Z otherwise; equal names compare equal. A missing text is the
// smallest name.
int16_t compare_leagues_by_name(const void *a, const void *b, intptr_t ascending);
// The level, larger first with a flag of 0, then the name with the flag.
int16_t compare_leagues_by_level(const void *a, const void *b, intptr_t ascending);
