// school.h - SCHOOL, a high school or college a created player comes out of.
#pragma once

#include <cstdint>

#include "model/world/great_circle.h"
#include "platform/data_device.h"
#include "platform/vond_string.h"

// Stored form, no header: school_id, name, city_name, state_name,
// extra_text, is_college, latitude, longitude, school_level, weight,
// nation_id, spare_value, text_a, text_b. work_value is not stored.
class SCHOOL : public DATA_DEVICE_CLIENT {
public:
    // Miles from a place not given, or from a school without coordinates.
    static constexpr int32_t DISTANCE_WITHOUT_COORDINATES = 1099;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // Whole statute miles between a city (anything with latitude and
    // longitude in degrees; 0, 0 when null) and this school.
    template <typename CITY_KIND> int32_t distance_from_city(const CITY_KIND *city) const
    {
        return city ? distance_from_coordinates(city->latitude, city->longitude)
                    : distance_from_coordinates(0, 0);
    }
    // The great-circle distance in single precision with pi taken as
    // 3.142, truncated; DISTANCE_WITHOUT_COORDINATES when either place is at
    // 0, 0.
    int32_t distance_from_coordinates(double city_latitude, double city_longitude) const;
    // Whole miles distance_from_city never comes under for this city, cheap
    // enough to pass over the far schools without measuring them.
    template <typename CITY_KIND> int32_t least_distance_from_city(const CITY_KIND &city) const
    {
        return great_circle_miles_at_least(city.latitude, city.longitude, latitude, longitude);
    }

    VOND_STRING name;
    VOND_STRING city_name;    // shown for high schools
    VOND_STRING state_name;   // shown for high schools
    VOND_STRING extra_text;   // kept and stored only
    double latitude = 0;      // degrees
    double longitude = 0;
    uint8_t school_level = 0; // a prospect's amateur level
    uint8_t weight = 0;       // its square weights the choice among near schools
    int32_t nation_id = 0;
    int32_t spare_value = 0;  // stored, never set from the list
    VOND_STRING text_a;       // kept and stored only
    VOND_STRING text_b;
    uint8_t is_college = 0;   // 0 a high school
    int32_t work_value = 0;   // scratch of the school choice
    int32_t school_id = 0;    // 1-based line among the list's data lines

private:
    template <typename MOVE> bool move_fields(MOVE &move);
};
