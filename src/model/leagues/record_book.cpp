// record_book.cpp - the record book's lists and the order of their entries.
#include "model/leagues/record_book.h"

#include <algorithm>
#include <iterator>
#include <memory>

int compare_record_book_entries(const RECORD_BOOK_ENTRY *a, const RECORD_BOOK_ENTRY *b)
{
    return compare_record_book_entries(a, b, 0);
}

// Null on either side compares equal. With a flag of 0, values 12 and 9 give -1, so the 12 goes
// first; any other flag turns the sign.
int16_t compare_record_book_entries(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    const RECORD_BOOK_ENTRY &entry_a = *static_cast<const RECORD_BOOK_ENTRY *>(a);
    const RECORD_BOOK_ENTRY &entry_b = *static_cast<const RECORD_BOOK_ENTRY *>(b);
    if (entry_a.value != entry_b.value) {
        const int16_t larger_first = entry_a.value > entry_b.value ? -1 : 1;
        return ascending != 0 ? static_cast<int16_t>(-larger_first) : larger_first;
    }
    return compare_record_book_entries_by_date(a, b, ascending);
}

int16_t compare_record_book_entries_by_date(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    CALENDAR_DATE day_a = static_cast<const RECORD_BOOK_ENTRY *>(a)->date;
    CALENDAR_DATE day_b = static_cast<const RECORD_BOOK_ENTRY *>(b)->date;
    if (day_a.same_day(day_b))
        return 0;
    // Both are copies, so clearing the time leaves the entries as they were and only the day
    // decides.
    day_a.hour = day_a.minute = day_a.second = 0;
    day_b.hour = day_b.minute = day_b.second = 0;
    const int16_t later_first = day_a.is_after(day_b) ? -1 : 1;
    return ascending != 0 ? static_cast<int16_t>(-later_first) : later_first;
}

void sort_record_book_list(RECORD_BOOK_LIST *list)
{
    list->sort(static_cast<int (*)(const RECORD_BOOK_ENTRY *, const RECORD_BOOK_ENTRY *)>(compare_record_book_entries));
}

int32_t settle_record_book_entry(RECORD_BOOK_LIST *list, int32_t index)
{
    // The compares the swaps with its neighbours would make, on the entries'
    // orders, then one move.
    const int64_t order = record_book_order(*list->get(index));
    int32_t to = index;
    // The strict compare stops below an equal entry: with values 9, 7, 5, 7 the last moves to
    // index 2, behind the 7 already there.
    while (to > 0 && order > record_book_order(*list->get(to - 1)))
        --to;
    if (to == index)
        while (to + 1 < list->count() && order < record_book_order(*list->get(to + 1)))
            ++to;
    if (to != index)
        list->move(index, to);
    return to;
}

int32_t place_in_full_record_book_list(RECORD_BOOK_LIST *list, const RECORD_BOOK_ENTRY &entry)
{
    const int32_t count = list->count();
    const int64_t order = record_book_order(entry);
    int32_t index = count;
    while (index > 0 && order > record_book_order(*list->get(index - 1)))
        --index;
    // Still at count means it does not beat the last entry, a tie included; an empty list also
    // leaves here, before get(count - 1).
    if (index >= count)
        return -1;
    *list->get(count - 1) = entry;   // the entry that falls off, reused
    list->move(count - 1, index);
    return index;
}

RECORD_BOOK::RECORD_BOOK() = default;

RECORD_BOOK_LIST *RECORD_BOOK::get_list(int list_number)
{
    if (list_number < 0 || list_number >= RECORD_BOOK_LISTS)
        return nullptr;
    // Drops the bar and the kept copy, which the caller's changes could make stale. A pointer held
    // past a later add_performance is not covered: ask again before changing the list.
    states[list_number] = LIST_STATE();
    return &lists[list_number];
}

RECORD_BOOK_LIST *RECORD_BOOK::get_list(RECORD_STATISTIC statistic, int slot)
{
    // Without this check slot 6 would land in the next statistic's slot 0. HOME_RUNS with slot 2
    // is list 5 * 6 + 2 = 32.
    if (slot < 0 || slot >= RECORD_BOOK_SLOTS)
        return nullptr;
    return get_list(static_cast<int>(statistic) * RECORD_BOOK_SLOTS + slot);
}

void RECORD_BOOK::clear()
{
    // A bar left from a full list would make may_enter turn performances away from the emptied
    // one.
    forget_kept_lists();
    for (RECORD_BOOK_LIST &list : lists)
        list.clear_elements();
}
