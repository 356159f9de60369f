// record_book.cpp - the record book's lists and the order of their entries.
#include "model/leagues/record_book.h"

int compare_record_book_entries(const RECORD_BOOK_ENTRY *a, const RECORD_BOOK_ENTRY *b)
{
    if (!a || !b)
        return 0;
    if (a->value != b->value)
        return a->value > b->value ? -1 : 1;
    if (a->date.same_day(b->date))
        return 0;
    CALENDAR_DATE day_a = a->date;
    CALENDAR_DATE day_b = b->date;
    day_a.hour = day_a.minute = day_a.second = 0;
    day_b.hour = day_b.minute = day_b.second = 0;
    return day_a.is_after(day_b) ? -1 : 1;
}

void sort_record_book_list(RECORD_BOOK_LIST *list)
{
    list->sort(compare_record_book_entries);
}

RECORD_BOOK_LIST *RECORD_BOOK::get_list(int list_number)
{
    if (list_number < 0 || list_number >= RECORD_BOOK_LISTS)
        return nullptr;
    return &lists[list_number];
}

RECORD_BOOK_LIST *RECORD_BOOK::get_list(RECORD_STATISTIC statistic, int slot)
{
    if (slot < 0 || slot >= RECORD_BOOK_SLOTS)
        return nullptr;
    return get_list(static_cast<int>(statistic) * RECORD_BOOK_SLOTS + slot);
}

void RECORD_BOOK::clear()
{
    for (RECORD_BOOK_LIST &list : lists)
        list.clear_elements();
}
