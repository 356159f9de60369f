// line_comparisons.cpp - how statistics lines order in lists.
#include "model/people/line_comparisons.h"

#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/statistic_code_comparators.h"

namespace {

// Orders two untyped list elements by a chain of keys, going on to the next key only when the one
// before ties. by_year settles the year and hands ties to by_sequence, which hands equal stints to
// by_level; fielding lines follow a chain of their own with the position in place of the stint.
// The list's flag turns the year and the stint around, while the later keys keep a fixed
// direction. The cast here is unchecked, so a comparator must be given the line type it was
// written for.
template <typename LINE> const LINE *as_line(const void *element) { return static_cast<const LINE *>(element); }

template <typename LINE> int by_level(const LINE &a, const LINE &b)
{
    const int order = compare_values(a.level_id, b.level_id, false);
    return order != 0 ? order : compare_values(a.league_id, b.league_id, false);
}

template <typename LINE> int by_sequence(const LINE &a, const LINE &b, bool ascending)
{
    const int order = compare_values(a.stint, b.stint, ascending);
    return order != 0 ? order : by_level(a, b);
}

template <typename LINE> int16_t by_year(const void *a, const void *b, intptr_t ascending)
{
    // A null element answers 0 before the casts below are dereferenced.
    if (!a || !b)
        return 0;
    const LINE &line_a = *as_line<LINE>(a);
    const LINE &line_b = *as_line<LINE>(b);
    const int order = compare_values(line_a.year, line_b.year, ascending != 0);
    // Two lines of 2010 with stints 1 and 2 tie on the year; with a flag of 0 stint 2 comes first.
    return static_cast<int16_t>(order != 0 ? order : by_sequence(line_a, line_b, ascending != 0));
}

template <typename LINE> int16_t sequence_only(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    return static_cast<int16_t>(by_sequence(*as_line<LINE>(a), *as_line<LINE>(b), ascending != 0));
}

// Both keys run upwards here, the reverse of by_level, so the two helpers cannot stand in for each
// other.
int fielding_by_level(const BASIC_FIELDING_STATS &a, const BASIC_FIELDING_STATS &b)
{
    const int order = compare_values(a.level_id, b.level_id, true);
    return order != 0 ? order : compare_values(a.league_id, b.league_id, true);
}

}   // namespace

int16_t compare_batting_lines(const void *a, const void *b, intptr_t ascending)
{
    return by_year<BASIC_BATTING_STATS>(a, b, ascending);
}

int16_t compare_pitching_lines(const void *a, const void *b, intptr_t ascending)
{
    return by_year<BASIC_PITCHING_STATS>(a, b, ascending);
}

int16_t compare_batting_lines_by_sequence(const void *a, const void *b, intptr_t ascending)
{
    return sequence_only<BASIC_BATTING_STATS>(a, b, ascending);
}

int16_t compare_pitching_lines_by_sequence(const void *a, const void *b, intptr_t ascending)
{
    return sequence_only<BASIC_PITCHING_STATS>(a, b, ascending);
}

int16_t compare_stat_lines_by_level(const void *a, const void *b, intptr_t /*ascending*/)
{
    if (!a || !b)
        return 0;
    // The elements are read as batting lines, so a list of pitching lines does not belong here.
    return static_cast<int16_t>(by_level(*as_line<BASIC_BATTING_STATS>(a), *as_line<BASIC_BATTING_STATS>(b)));
}

int16_t compare_fielding_lines(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    const BASIC_FIELDING_STATS &line_a = *as_line<BASIC_FIELDING_STATS>(a);
    const BASIC_FIELDING_STATS &line_b = *as_line<BASIC_FIELDING_STATS>(b);
    int order = compare_values(line_a.year, line_b.year, ascending != 0);
    if (order == 0)
        order = compare_values(line_a.position, line_b.position, true);
    return static_cast<int16_t>(order != 0 ? order : fielding_by_level(line_a, line_b));
}

int16_t compare_fielding_lines_by_level(const void *a, const void *b, intptr_t /*ascending*/)
{
    if (!a || !b)
        return 0;
    return static_cast<int16_t>(
        fielding_by_level(*as_line<BASIC_FIELDING_STATS>(a), *as_line<BASIC_FIELDING_STATS>(b)));
}
