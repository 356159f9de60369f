// league_event.h - LEAGUE_EVENT, one dated entry of a league's calendar. All
// events of all leagues stand in the world's one list of events.
#pragma once

#include <cstdint>

#include "platform/data_device.h"
#include "platform/vond_string.h"
#include "utilities/calendar_date.h"

class SQLDB_TABLE_OBJECT;

// The type codes run from 1 to 30 (drafts, season dates, awards); the
// world's queries treat 27 to 30, the monthly and weekly player awards,
// apart from the others.
//
// Stored form: event_id, league_id, type, start_date, name, event_over,
// deleted, needs_human_action; gender and end_question_asked stay in memory.
class LEAGUE_EVENT : public DATA_DEVICE_CLIENT {
public:
    // 0 ids, no date, type 0, every flag 0, an empty name, gender 0.
    LEAGUE_EVENT();

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // The dump's league_events table (league_sql.cpp): its columns, and
    // this event's row.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table);
    bool sqldb_copy_values_into_table_object(SQLDB_TABLE_OBJECT *table) const;

    int32_t league_id = 0;       // never 0 for a stored event
    CALENDAR_DATE start_date;
    int32_t type = 0;            // 1..30
    uint8_t event_over = 0;      // handled
    uint8_t deleted = 0;         // a free slot of the world's list
    VOND_STRING name;
    int32_t gender = 0;
    uint8_t needs_human_action = 0;   // the day waits for the human on its date
    int32_t event_id = 0;        // 1-based slot in the world's list
    // In memory only: a draft's end was put to the manager, by whichever
    // draft page showed first, so the pages after it do not ask again.
    uint8_t end_question_asked = 0;
};
