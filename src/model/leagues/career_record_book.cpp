// career_record_book.cpp - the career record book's lists and their stored
// form.
#include "model/leagues/career_record_book.h"

#include <memory>

#include "model/world/stored_fields.h"

namespace {

template <typename MOVE> bool move_entry_fields(MOVE &move, RECORD_BOOK_ENTRY &entry)
{
    return move(entry.date) && move(entry.player_id) && move(entry.team_id) && move(entry.game_id)
        && move(entry.value);
}

// Each entry joins its list before it is read, so a cut-off read keeps what
// it got and the book's owner frees it.
bool read_list(DATA_DEVICE *device, RECORD_BOOK_LIST *list)
{
    int32_t count = 0;
    if (!device->get_length(&count))
        return false;
    STORED_FIELD_READER read(device);
    for (int32_t i = 0; i < count; ++i) {
        auto entry = std::make_unique<RECORD_BOOK_ENTRY>();
        RECORD_BOOK_ENTRY *reading = entry.get();
        if (!list->add(std::move(entry)) || !move_entry_fields(read, *reading))
            return false;
    }
    sort_record_book_list(list);
    return true;
}

bool write_list(DATA_DEVICE *device, const RECORD_BOOK_LIST &list)
{
    if (!device->put_int32(list.count()))
        return false;
    STORED_FIELD_WRITER write(device);
    for (int32_t i = 0; i < list.count(); ++i)
        if (!move_entry_fields(write, *list.get(i)))
            return false;
    return true;
}

} // namespace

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

bool CAREER_RECORD_BOOK::get_from_data_device(DATA_DEVICE *device)
{
    clear();
    for (RECORD_BOOK_LIST &list : lists)
        if (!read_list(device, &list))
            return false;
    return true;
}

bool CAREER_RECORD_BOOK::put_to_data_device(DATA_DEVICE *device)
{
    for (const RECORD_BOOK_LIST &list : lists)
        if (!write_list(device, list))
            return false;
    return true;
}
