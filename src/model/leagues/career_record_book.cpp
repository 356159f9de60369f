// career_record_book.cpp - the career record book's lists.
#include "model/leagues/career_record_book.h"

// Looks up one record list by its number, with null outside 0 to 21, or empties every list.
RECORD_BOOK_LIST *CAREER_RECORD_BOOK::get_list(int list_number)
{
    if (list_number < 0 || list_number >= CAREER_RECORD_BOOK_LISTS)
        return nullptr;
    return &lists[list_number];
}

void CAREER_RECORD_BOOK::clear()
{
    for (RECORD_BOOK_LIST &list : lists)
        list.clear_elements();
}
