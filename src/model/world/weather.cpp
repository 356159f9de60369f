// weather.cpp - the stored form of a weather record.
#include "model/world/weather.h"

namespace {

// Reads and writes one climate record field by field through a DATA_DEVICE. The two methods mirror
// each other, so a change to a field's order or width in one must be made in the other as well.
constexpr int WEATHER_RESERVED_BYTES = 4;

}  // namespace

bool WEATHER::get_from_data_device(DATA_DEVICE *device)
{
    // The chain stops at the first failed read, which leaves the record partly filled: on false
    // the caller must not use it.
    if (!(device->get_int32(&id) && device->get_uint8(&deleted)))
        return false;
    for (int month = 0; month < WEATHER_MONTHS; ++month)
        if (!(device->get_int16(&temperature[month]) && device->get_int16(&rain[month])))
            return false;
    uint8_t reserved[WEATHER_RESERVED_BYTES];
    return device->get_int16(&wind)
        && device->get_int32(&nation_id)
        && device->get_client(&city_name)
        && device->get_client(&state_name)
        && device->read_exact(reserved, WEATHER_RESERVED_BYTES);
}

bool WEATHER::put_to_data_device(DATA_DEVICE *device)
{
    if (!(device->put_int32(id) && device->put_uint8(deleted)))
        return false;
    for (int month = 0; month < WEATHER_MONTHS; ++month)
        if (!(device->put_int16(temperature[month]) && device->put_int16(rain[month])))
            return false;
    // Zeroed so that no leftover stack bytes reach the file.
    const uint8_t reserved[WEATHER_RESERVED_BYTES] = {};
    return device->put_int16(wind)
        && device->put_int32(nation_id)
        && device->put_client(&city_name)
        && device->put_client(&state_name)
        && device->write_exact(reserved, WEATHER_RESERVED_BYTES);
}
