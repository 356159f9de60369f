// school.cpp - the school's stored form and its distance from a city.
#include "model/people/school.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "model/world/stored_fields.h"

namespace {

constexpr float EARTH_RADIUS_MILES = 3956.0f;
constexpr float PI_AS_STORED_DISTANCES_TAKE_IT = 3.142f;

float radians(float degrees)
{
    return degrees * PI_AS_STORED_DISTANCES_TAKE_IT / 180.0f;
}

float squared(float value)
{
    return value * value;
}

bool fits_single_precision(double degrees)
{
    return std::isfinite(degrees) && std::fabs(degrees) <= FLT_MAX;
}

} // namespace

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
    return move_fields(read);
}

bool SCHOOL::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    return move_fields(write);
}

// Single precision throughout, as the distances the school choice was built
// on were measured. Coordinates no place can have (a damaged record) measure
// as unknown ones rather than as an undefined conversion.
int32_t SCHOOL::distance_from_coordinates(double city_latitude, double city_longitude) const
{
    if (!(fits_single_precision(latitude) && fits_single_precision(longitude)
          && fits_single_precision(city_latitude) && fits_single_precision(city_longitude)))
        return DISTANCE_WITHOUT_COORDINATES;
    const float school_lat = static_cast<float>(latitude);
    const float school_lon = static_cast<float>(longitude);
    const float city_lat = static_cast<float>(city_latitude);
    const float city_lon = static_cast<float>(city_longitude);
    if ((school_lat == 0 && school_lon == 0) || (city_lat == 0 && city_lon == 0))
        return DISTANCE_WITHOUT_COORDINATES;
    const float lat_a = radians(city_lat);
    const float lat_b = radians(school_lat);
    const float delta_lat = lat_a - lat_b;
    const float delta_lon = radians(city_lon) - radians(school_lon);
    const float a = squared(std::sin(delta_lat / 2))
        + std::cos(lat_a) * std::cos(lat_b) * squared(std::sin(delta_lon / 2));
    const float c = 2 * std::asin(std::min(1.0f, std::sqrt(a)));
    const float miles = EARTH_RADIUS_MILES * c;
    if (!std::isfinite(miles))
        return DISTANCE_WITHOUT_COORDINATES;
    return static_cast<int32_t>(miles);
}
