// great_circle.h - whole miles between two places given in degrees, the one
// measure of distance of the model.
#pragma once

#include <cmath>
#include <cstdint>

// Single precision throughout, with pi taken as 3.142 and the earth's radius
// as 3956 miles, truncated toward zero. A place at 0, 0 has no location:
// the answer is then without_location, and so for coordinates no place can
// have.
int32_t great_circle_miles(double latitude_a, double longitude_a, double latitude_b, double longitude_b,
                           int32_t without_location);

// Whole miles great_circle_miles between the two places is never under,
// from their latitudes alone (the arc along a meridian, less a hundredth
// and three miles for the single-precision steps): a few instructions, so
// that far places can be passed over unmeasured. 0 where the answer could
// be without_location, or for a place off the earth or within a degree of a
// pole (where the cosines of the measure may go below zero).
inline int32_t great_circle_miles_at_least(double latitude_a, double longitude_a, double latitude_b,
                                           double longitude_b)
{
    constexpr double MILES_PER_DEGREE_AT_LEAST = 3956.0 * 3.142 / 180 * 0.99;
    const auto measured = [](double latitude, double longitude) {
        return std::fabs(latitude) <= 89 && std::fabs(longitude) <= 360
               && (static_cast<float>(latitude) != 0 || static_cast<float>(longitude) != 0);
    };
    if (!measured(latitude_a, longitude_a) || !measured(latitude_b, longitude_b))
        return 0;
    const double miles = std::fabs(latitude_a - latitude_b) * MILES_PER_DEGREE_AT_LEAST - 3;
    return miles > 0 ? static_cast<int32_t>(miles) : 0;
}
