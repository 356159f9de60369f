// school.cpp - the school's stored form and its distance from a city.
#include "model/people/school.h"

#include "model/world/great_circle.h"
#include "model/world/stored_fields.h"

// Reading and writing both run through this one list, so a field added, dropped or moved here
// changes both directions together, and schools already stored in the old order would no longer
// line up.
template <typename MOVE> bool SCHOOL::move_fields(MOVE &move)
{
    return move(school_id)
        && move(name)
        && move(city_name)
        && move(state_name)
        && move(extra_text)
        && move(is_college)
        && move(latitude)
        && move(longitude)
        && move(school_level)
        && move(weight)
        && move(nation_id)
        && move(spare_value)
        && move(text_a)
        && move(text_b);
}

bool SCHOOL::get_from_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_READER read(device);
    // The chain stops at the first field that fails, so a false result can leave the school with
    // only its leading fields read.
    return move_fields(read);
}

bool SCHOOL::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    return move_fields(write);
}

int32_t SCHOOL::distance_from_coordinates(double city_latitude, double city_longitude) const
{
    return great_circle_miles(city_latitude, city_longitude, latitude, longitude, DISTANCE_WITHOUT_COORDINATES);
}
