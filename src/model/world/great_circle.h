// great_circle.h - whole miles between two places given in degrees, the one
// measure of distance of the model.
#pragma once

#include <cstdint>

// Single precision throughout, with pi taken as 3.142 and the earth's radius
// as 3956 miles, truncated toward zero. A place at 0, 0 has no location:
// the answer is then without_location, and so for coordinates no place can
// have.
int32_t great_circle_miles(double latitude_a, double longitude_a, double latitude_b, double longitude_b,
                           int32_t without_location);
