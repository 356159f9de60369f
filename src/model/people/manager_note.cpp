// manager_note.cpp - the note's stored form and its reminder's count-down.
#include "model/people/manager_note.h"

#include "model/world/stored_fields.h"

namespace {

// Stores a note and counts its reminder down. Reading and writing share this one list of fields,
// so they cannot drift apart; the order of the moves is the stored format, and the first failed
// move stops the rest.
template <typename MOVE> bool move_note_fields(MANAGER_NOTE &note, MOVE &move)
{
    return move(note.note_date)
        && move(note.reminder_on)
        && move(note.repeat)
        && move(note.interval)
        && move(note.days_left)
        && move(note.title)
        && move(note.text)
        && move(note.player_id)
        && move(note.value_2);
}

} // namespace

MANAGER_NOTE::MANAGER_NOTE()
{
    note_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2010), CALENDAR_DAY(1));
}

bool MANAGER_NOTE::get_from_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_READER read(device);
    return move_note_fields(*this, read);
}

bool MANAGER_NOTE::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    return move_note_fields(*this, write);
}

bool MANAGER_NOTE::count_down_reminder()
{
    if (!reminder_on || days_left <= 0)
        return false;
    if (--days_left > 0)
        return false;
    // days_left is 0 here. Without repeat it stays so, which the first test takes as silent.
    if (repeat)
        days_left = interval;
    return true;
}

VOND_STRING MANAGER_NOTE::reminder_text() const
{
    VOND_STRING reminder("Reminder: ");
    reminder.append(title);
    return reminder;
}
