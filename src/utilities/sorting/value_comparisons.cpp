// value_comparisons.cpp - how plain values order in lists.
#include "utilities/sorting/value_comparisons.h"

#include "utilities/calendar_date.h"

namespace {

// Compares instead of subtracting, so no difference can overflow the 16-bit result. With 5 and 3,
// a flag of 0 gives -1 and any other flag gives 1.
template <typename T> int16_t directed(T a, T b, intptr_t ascending)
{
    if (a == b)
        return 0;
    const int16_t larger_first = a > b ? -1 : 1;
    return static_cast<int16_t>(ascending != 0 ? -larger_first : larger_first);
}

// Widened to 64 bits before multiplying, so large rounds cannot overflow. Round 2, pick 10 ranks
// 1010; rounds stay apart while picks are below 500.
int64_t slot_rank(const void *element)
{
    const int32_t *slot = static_cast<const int32_t *>(element);
    return static_cast<int64_t>(slot[0]) * 500 + slot[1];
}

}   // namespace

int16_t compare_dates(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    const CALENDAR_DATE &date_a = *static_cast<const CALENDAR_DATE *>(a);
    const CALENDAR_DATE &date_b = *static_cast<const CALENDAR_DATE *>(b);
    // The two dates are reduced to 1, -1 or 0, and comparing that with 0 lets directed apply the
    // same flag rule.
    const int order = date_a.is_after(date_b) ? 1 : date_a.is_before(date_b) ? -1 : 0;
    return directed(order, 0, ascending);
}

int16_t compare_short_keys(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    return directed(*static_cast<const int16_t *>(a), *static_cast<const int16_t *>(b), ascending);
}

int16_t compare_draft_slots(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    return directed(slot_rank(a), slot_rank(b), ascending);
}
