// manager_note.h - MANAGER_NOTE, a dated note a human manager keeps, with an
// optional reminder that fires after a number of days and may repeat.
#pragma once

#include <cstdint>

#include "model/people/person.h"
#include "platform/vond_string.h"
#include "utilities/calendar_date.h"

// A note is a person record whose person part is never stored: the stored
// form is the note's own, date, reminder flag, repeat flag, interval, days
// left, title, text, player id, value_2.
class MANAGER_NOTE : public PERSON {
public:
    MANAGER_NOTE();

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // One day of the reminder: true when it fires today. A firing note
    // that repeats starts again with interval days; one that does not stays
    // silent from then on.
    bool count_down_reminder();
    // "Reminder: " and the title.
    VOND_STRING reminder_text() const;

    CALENDAR_DATE note_date;   // 1 January 2010 until the page that makes it dates it
    uint8_t reminder_on = 0;
    uint8_t repeat = 0;
    int32_t interval = 7;      // days between repeated reminders
    int32_t days_left = 0;     // until the reminder fires
    VOND_STRING title;
    VOND_STRING text;
    int32_t player_id = 0;     // the player it is about, 0 = none
    int32_t value_2 = 0;       // stored
};
