// league_comparisons.cpp - how leagues order in lists.
#include "model/leagues/league_comparisons.h"

#include "model/leagues/league.h"
#include "model/people/statistic_code_comparators.h"

namespace {

// Orders two leagues passed as untyped pointers, for sorting; a null on either side counts as
// equal, and leagues of the same level fall back on the name order.
const LEAGUE *as_league(const void *element) { return static_cast<const LEAGUE *>(element); }

}   // namespace

int16_t compare_leagues_by_name(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    const int bytes = as_league(a)->name.compare(as_league(b)->name);
    if (bytes == 0)
        return 0;
    // If a has the later name, a flag of 0 gives -1 and puts it first; any other flag gives 1.
    const int later_first = bytes > 0 ? -1 : 1;
    return static_cast<int16_t>(ascending ? -later_first : later_first);
}

int16_t compare_leagues_by_level(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    const int order = compare_values(as_league(a)->league_level, as_league(b)->league_level, ascending != 0);
    return static_cast<int16_t>(order != 0 ? order : compare_leagues_by_name(a, b, ascending));
}
