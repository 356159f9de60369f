// league_event.cpp - the league event's empty state and stored form.
#include "model/world/league_event.h"

#include "model/world/stored_fields.h"

LEAGUE_EVENT::LEAGUE_EVENT() = default;

namespace {

template <typename MOVE> bool move_event_fields(MOVE &move, LEAGUE_EVENT &event)
{
    return move(event.event_id) && move(event.league_id) && move(event.type) && move(event.start_date)
        && move(event.name) && move(event.event_over) && move(event.deleted) && move(event.needs_human_action);
}

} // namespace

bool LEAGUE_EVENT::get_from_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_READER read(device);
    return move_event_fields(read, *this);
}

bool LEAGUE_EVENT::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    return move_event_fields(write, *this);
}
