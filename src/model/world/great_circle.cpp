// great_circle.cpp - the haversine distance in the precision the game's
// stored distances were measured in.
#include "model/world/great_circle.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// Computes the haversine distance between two places in single precision and cuts it to whole
// miles. Coordinates are checked and narrowed first, and unusable ones return the caller's
// without_location.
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

// Must pass before the narrowing, since converting a double beyond float range is undefined. NaN
// and infinity fail too.
bool fits_single_precision(double degrees)
{
    return std::isfinite(degrees) && std::fabs(degrees) <= FLT_MAX;
}

}   // namespace

int32_t great_circle_miles(double latitude_a, double longitude_a, double latitude_b, double longitude_b,
                           int32_t without_location)
{
    if (!(fits_single_precision(latitude_a) && fits_single_precision(longitude_a)
          && fits_single_precision(latitude_b) && fits_single_precision(longitude_b)))
        return without_location;
    const float lat_a = static_cast<float>(latitude_a);
    const float lon_a = static_cast<float>(longitude_a);
    const float lat_b = static_cast<float>(latitude_b);
    const float lon_b = static_cast<float>(longitude_b);
    // Tested after narrowing, so values too small for a float count as 0. Only both being 0
    // matters: latitude 0 with longitude 10 is measured.
    if ((lat_a == 0 && lon_a == 0) || (lat_b == 0 && lon_b == 0))
        return without_location;
    const float rad_lat_a = radians(lat_a);
    const float rad_lat_b = radians(lat_b);
    const float h = squared(std::sin((rad_lat_a - rad_lat_b) / 2))
        + std::cos(rad_lat_a) * std::cos(rad_lat_b) * squared(std::sin((radians(lon_a) - radians(lon_b)) / 2));
    // Rounding can lift the root slightly above 1, where asin has no result, hence the cap.
    const float c = 2 * std::asin(std::min(1.0f, std::sqrt(h)));
    const float miles = EARTH_RADIUS_MILES * c;
    if (!std::isfinite(miles))
        return without_location;
    // Latitude 0 with longitudes 10 and 11 gives about 69.05, returned as 69.
    return static_cast<int32_t>(miles);
}
