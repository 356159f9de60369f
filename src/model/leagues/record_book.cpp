// record_book.cpp - the record book's lists and the order of their entries.
#include "model/leagues/record_book.h"

#include <memory>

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

int32_t settle_record_book_entry(RECORD_BOOK_LIST *list, int32_t index)
{
    while (index > 0 && compare_record_book_entries(list->get(index), list->get(index - 1)) < 0) {
        list->swap(index, index - 1);
        --index;
    }
    while (index + 1 < list->count() && compare_record_book_entries(list->get(index), list->get(index + 1)) > 0) {
        list->swap(index, index + 1);
        ++index;
    }
    return index;
}

int32_t place_in_full_record_book_list(RECORD_BOOK_LIST *list, const RECORD_BOOK_ENTRY &entry)
{
    const int32_t count = list->count();
    int32_t index = count;
    while (index > 0 && compare_record_book_entries(&entry, list->get(index - 1)) < 0)
        --index;
    if (index >= count)
        return -1;
    std::unique_ptr<RECORD_BOOK_ENTRY> reused = list->release(count - 1);
    *reused = entry;
    list->insert(index, std::move(reused));
    return index;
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
