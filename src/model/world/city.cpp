// city.cpp - the city's stored forms, its distance to another city and its
// fall-backs to its state and nation.
#include "model/world/city.h"

#include "model/world/great_circle.h"
#include "model/world/nation.h"
#include "model/world/record_versions.h"
#include "model/world/state.h"
#include "model/world/world.h"
#include "utilities/string_ring.h"

bool CITY::get_version_one_fields(DATA_DEVICE *device)
{
    return device->get_int32(&id) && device->get_client(&name) && device->get_client(&stored_state_name)
        && device->get_double(&latitude) && device->get_double(&longitude) && device->get_int32(&population);
}

bool CITY::get_from_data_device(DATA_DEVICE *device)
{
    int version = 0;
    if (!get_readable_record_version(RECORD_KIND::CITY, device, &version))
        return false;
    if (version <= CITY_VERSION_INSIDE_NATION)
        return get_version_one_fields(device);
    int32_t nation_id = 0;
    int32_t state_id = 0;
    if (!(get_base_fields(device) && device->get_double(&latitude) && device->get_double(&longitude)
          && device->get_int32(&nation_id) && device->get_int32(&state_id)
          && (version < CITY_VERSION_ALTITUDE || device->get_int8(&altitude))))
        return false;
    WORLD *world = get_world_being_loaded();
    nation = world ? world->get_nation(nation_id) : nullptr;
    state = world ? world->get_state(state_id) : nullptr;
    return true;
}

bool CITY::put_to_data_device(DATA_DEVICE *device)
{
    return put_base_fields(device) && device->put_double(latitude) && device->put_double(longitude)
        && device->put_int32(nation ? nation->id : 0) && device->put_int32(state ? state->id : 0)
        && device->put_int8(altitude);
}

int32_t CITY::get_distance(const CITY *first, const CITY &second)
{
    return great_circle_miles(first ? first->latitude : 0, first ? first->longitude : 0, second.latitude,
                              second.longitude, DISTANCE_WITHOUT_LOCATION);
}

const GEOGRAPHIC_BASE *CITY::time_zone_source() const
{
    if (has_valid_time_zone())
        return this;
    if (state && state->has_valid_time_zone())
        return state;
    if (nation && nation->has_valid_time_zone())
        return nation;
    return nullptr;
}

float CITY::get_time_zone() const
{
    const GEOGRAPHIC_BASE *source = time_zone_source();
    return source ? source->time_zone : 0;
}

bool CITY::get_observes_dst() const
{
    const GEOGRAPHIC_BASE *source = time_zone_source();
    return source && source->observes_dst != 0;
}

int32_t CITY::get_main_language() const
{
    if (language_shares)
        return language_shares->main_language;
    if (state && state->language_shares)
        return state->language_shares->main_language;
    return nation ? nation->get_main_language() : 0;
}

const char *CITY::get_name_with_state() const
{
    static STRING_RING<3> ring;
    VOND_STRING &text = ring.next();
    text.set(name.c_str());
    if (state && !state->name.is_empty()) {
        text.append(", ");
        text.append(state->name);
    }
    return text.c_str();
}

const char *CITY::get_state_name() const
{
    static STRING_RING<3> ring;
    VOND_STRING &text = ring.next();
    text.set(state ? state->name.c_str() : "");
    return text.c_str();
}
