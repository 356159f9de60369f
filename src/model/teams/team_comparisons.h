// team_comparisons.h - the orders of teams by name, by their sort key and
// by one statistic of their season totals, for the league's team lists.
#pragma once

#include <cstdint>

#include "platform/ptr_array.h"

class TEAM;

// As the player comparators: negative puts the first team first; a flag of
// 0 puts larger values first, a non-zero flag smaller ones; a missing team
// compares equal to any other.

// Names byte by byte, A to Z, then the higher team id first; the whole
// order reversed with the flag.
int compare_teams_by_name(const TEAM *a, const TEAM *b, bool ascending);

// sort_value; equal values put the higher team id first (the smaller with
// the flag).
int16_t compare_teams_by_sort_value(const void *a, const void *b, intptr_t ascending);

// The figure of a team-list code in the team's season totals: 501..538 of
// its batting line, 601..670 of its pitchers' line, 635 and 636 the ERA of
// its bullpen and of its starters, 701..720 of its fielding line and 718
// its defensive efficiency. False for a code that names nothing there
// (720, the zone-rating sum, is the list builder's).
bool get_team_statistic(const TEAM &team, int code, double *value);

// Smaller figures first: 506, 615 to 620, 622 to 624, 634 to 642, 644 to
// 647, 649 and 717.
bool is_ascending_team_code(int code);

// The codes the league's team lists sort by: 501 to 522, 524 to 535, 601
// to 604, 606 to 620, 622 to 650, 652 to 668, 703 to 718 and 720.
bool is_team_list_code(int code);

// The figure of the code, ties by name (the name order taking the flag).
int compare_teams_by_statistic(const TEAM *a, const TEAM *b, int code, bool ascending);
// The comparator of one code for PTRARRAY::sort: codes 501 to 522, 524 to
// 535, 601 to 604, 606 to 620, 622 to 650, 652 to 668 and 703 to 717 have
// one; null for the others, which the team lists sort by sort_value.
PTRARRAY::COMPARE get_team_statistic_comparator(int code);
