// geography_comparisons.h - the orders of nations and cities that the
// world's sorts and the list panels share.
#pragma once

#include <cstdint>

class CITY;
class NATION;

enum class NATION_SORT_KEY {
    SHORT_NAME,          // accent-folded, without regard to case
    ABBREVIATION,        // byte order, as the other texts below
    CONTINENT_NAME,
    POPULATION,
    CITY_COUNT,          // the nation's three counters
    POOL_PLAYER_COUNT,
    QUALITY_TOTAL,
    BASEBALL_QUALITY,    // ties by short name
    DEMONYM,
};

enum class CITY_SORT_KEY {
    NAME,         // accent-folded, without regard to case; ties by id
    STATE_NAME,   // then by name; a city without state comes first
    POPULATION,
    LATITUDE,
    LONGITUDE,
};

// Ascending orders, negative, zero or positive. A record without the
// compared text, and a missing record, compares equal to any other; the
// sorts are stable, so such records keep their places.
int compare_nations(const NATION *left, const NATION *right, NATION_SORT_KEY key);
int compare_cities(const CITY *left, const CITY *right, CITY_SORT_KEY key);

// The same in the direction asked for.
inline int compare_nations_in_order(const NATION *left, const NATION *right, NATION_SORT_KEY key, bool ascending)
{
    const int order = compare_nations(left, right, key);
    return ascending ? order : -order;
}

inline int compare_cities_in_order(const CITY *left, const CITY *right, CITY_SORT_KEY key, bool ascending)
{
    const int order = compare_cities(left, right, key);
    return ascending ? order : -order;
}
