// coach_comparisons.cpp - how coaches order by each key.
#include "model/people/coach_comparisons.h"

#include <cstring>
#include <string>

#include "model/people/person_comparisons.h"
#include "app/app_state.h"
#include "model/people/coach.h"
#include "model/people/comparator_parts.h"
#include "model/people/statistic_code_comparators.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/text_services.h"

namespace {

// The element must be the address of a COACH itself, not of a pointer to one: the cast from void
// checks nothing.
const COACH *as_coach(const void *element) { return static_cast<const COACH *>(element); }

// strcmp promises only the sign of its result, not its size. Cutting it to -1, 0 or 1 keeps the
// later cast to int16_t from losing it, as 65536 would turn into 0.
int sign(int order) { return order < 0 ? -1 : order > 0 ? 1 : 0; }


// Byte order of one name, then the other, then the larger id first either
// way; folded.
int16_t compare_exact_names(const void *a, const void *b, bool first_name_first, intptr_t descending)
{
    if (!a || !b)
        return 0;
    const COACH *coach_a = as_coach(a);
    const COACH *coach_b = as_coach(b);
    // Pointers to the two getters let one body serve both orders: the key named by
    // first_name_first is compared first, the other only when that one ties.
    const char *(PERSON::*first)() const = first_name_first ? &PERSON::get_first_name : &PERSON::get_last_name;
    const char *(PERSON::*second)() const = first_name_first ? &PERSON::get_last_name : &PERSON::get_first_name;
    int order = sign(std::strcmp((coach_a->*first)(), (coach_b->*first)()));
    if (order == 0)
        order = sign(std::strcmp((coach_a->*second)(), (coach_b->*second)()));
    // compare_coaches_by_id takes its last argument as ascending, and the fold below turns the
    // result once more. For ids 7 and 9 a descending sort asks for 7 first and the fold makes it
    // 9; an ascending sort asks for 9 first and is left alone.
    if (order == 0)
        order = compare_coaches_by_id(a, b, descending);
    return static_cast<int16_t>(fold_order(order, descending != 0));
}

// Thread-local buffers: another thread's sort, or a nested frame's, never
// shares them mid-comparison.
template <PERSON_TEXT KIND, bool TIES_BY_NAME> int16_t compare_by_text(const void *a, const void *b, intptr_t descending)
{
    if (!a || !b)
        return 0;
    // The buffers outlive the call, and each combination of KIND and TIES_BY_NAME has a pair of
    // its own. Both texts must be fetched before the comparison, since the strings still hold
    // those of the previous call.
    thread_local std::string text_a;
    thread_local std::string text_b;
    get_person_sort_text(*as_coach(a), KIND, &text_a);
    get_person_sort_text(*as_coach(b), KIND, &text_b);
    int order = sign(text_a.compare(text_b));
    if (order == 0 && TIES_BY_NAME)
        order = compare_coaches_by_name(as_coach(a), as_coach(b), descending != 0);
    return static_cast<int16_t>(fold_order(order, descending != 0));
}

}   // namespace

// The last parameter means ascending here, while the name and text comparators take it as
// descending. The same flag passed to both kinds gives opposite directions.
int16_t compare_coaches_by_id(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    return static_cast<int16_t>(compare_values(as_coach(a)->player_id, as_coach(b)->player_id, ascending != 0));
}

// Unlike the byte order of compare_exact_names, names are compared here with accents folded. The
// typed pointers select this overload; const void pointers reach the one below, which only casts
// and forwards.
int compare_coaches_by_name(const COACH *a, const COACH *b, bool descending)
{
    if (!a || !b)
        return 0;
    int order = compare_text_accent_folded(a->get_last_name(), b->get_last_name(), true);
    if (order == 0)
        order = compare_text_accent_folded(a->get_first_name(), b->get_first_name(), true);
    if (order != 0)
        return fold_order(order, descending);
    // The id tie is returned without folding, so of two coaches with the same name the larger id
    // comes first in either direction. Only equal ids give 0.
    return compare_values(a->player_id, b->player_id, false);
}

int16_t compare_coaches_by_name(const void *a, const void *b, intptr_t descending)
{
    return static_cast<int16_t>(compare_coaches_by_name(as_coach(a), as_coach(b), descending != 0));
}

int16_t compare_coaches_by_last_name(const void *a, const void *b, intptr_t descending)
{
    return compare_exact_names(a, b, false, descending);
}

int16_t compare_coaches_by_first_name(const void *a, const void *b, intptr_t descending)
{
    return compare_exact_names(a, b, true, descending);
}

// strcmp makes this order case-sensitive. Coaches with equal nicknames, two empty ones included,
// are told apart by name.
int16_t compare_coaches_by_nickname(const void *a, const void *b, intptr_t descending)
{
    if (!a || !b)
        return 0;
    int order = sign(std::strcmp(as_coach(a)->get_nick_name(), as_coach(b)->get_nick_name()));
    if (order == 0)
        order = compare_coaches_by_name(as_coach(a), as_coach(b), descending != 0);
    return static_cast<int16_t>(fold_order(order, descending != 0));
}

// With the name tie-break switched off, two coaches with the same nation text compare as 0, and
// their order is left to the sort. The team and league comparators below pass true instead.
int16_t compare_coaches_by_nationality(const void *a, const void *b, intptr_t descending)
{
    return compare_by_text<PERSON_TEXT::NATION_NAME, false>(a, b, descending);
}

int16_t compare_coaches_by_team_name(const void *a, const void *b, intptr_t descending)
{
    return compare_by_text<PERSON_TEXT::TEAM_NAME, true>(a, b, descending);
}

int16_t compare_coaches_by_team_abbreviation(const void *a, const void *b, intptr_t descending)
{
    return compare_by_text<PERSON_TEXT::TEAM_ABBREVIATION, true>(a, b, descending);
}

int16_t compare_coaches_by_league_name(const void *a, const void *b, intptr_t descending)
{
    return compare_by_text<PERSON_TEXT::LEAGUE_NAME, true>(a, b, descending);
}

int16_t compare_coaches_by_league_abbreviation(const void *a, const void *b, intptr_t descending)
{
    return compare_by_text<PERSON_TEXT::LEAGUE_ABBREVIATION, true>(a, b, descending);
}

// The field is pasted in as a member access, so a wrong one fails to compile. The last parameter
// is ascending, as in compare_coaches_by_id. The list macro supplies the function names, so a
// search for one of them finds no written-out body.
#define KVRN_DEFINE_COACH_COMPARATOR(name, field)                                                                 \
    int16_t name(const void *a, const void *b, intptr_t ascending)                                                \
    {                                                                                                             \
        if (!a || !b)                                                                                             \
            return 0;                                                                                             \
        const int order = compare_values(as_coach(a)->field, as_coach(b)->field, ascending != 0);                 \
        return static_cast<int16_t>(order != 0 ? order                                                            \
                                               : compare_coaches_by_name(as_coach(a), as_coach(b), ascending != 0)); \
    }
KVRN_COACH_NUMBER_COMPARATORS(KVRN_DEFINE_COACH_COMPARATOR)
#undef KVRN_DEFINE_COACH_COMPARATOR
