// continent_state.cpp - the stored forms of continents and states and the
// state's fall-back to its nation.
#include "model/world/continent.h"
#include "model/world/state.h"

#include "model/world/nation.h"
#include "model/world/world.h"

bool CONTINENT::get_from_data_device(DATA_DEVICE *device)
{
    return get_base_fields(device) && device->get_client(&demonym);
}

bool CONTINENT::put_to_data_device(DATA_DEVICE *device)
{
    return put_base_fields(device) && device->put_client(&demonym);
}

bool STATE::get_from_data_device(DATA_DEVICE *device)
{
    int32_t nation_id = 0;
    if (!(get_base_fields(device) && device->get_int32(&nation_id)))
        return false;
    const WORLD *world = get_world_being_loaded();
    nation = world ? world->get_nation(nation_id) : nullptr;
    return true;
}

bool STATE::put_to_data_device(DATA_DEVICE *device)
{
    return put_base_fields(device) && device->put_int32(nation ? nation->id : 0);
}

float STATE::get_time_zone() const
{
    if (has_valid_time_zone())
        return time_zone;
    if (nation && nation->has_valid_time_zone())
        return nation->time_zone;
    return 0;
}

bool STATE::get_observes_dst() const
{
    if (has_valid_time_zone())
        return observes_dst != 0;
    if (nation && nation->has_valid_time_zone())
        return nation->observes_dst != 0;
    return false;
}

int32_t STATE::get_main_language() const
{
    if (language_shares)
        return language_shares->main_language;
    return nation ? nation->get_main_language() : 0;
}
