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
    LEAGUE_COUNT,        // the world page's counts
    TEAM_COUNT,
    PLAYER_COUNT,
};

enum class CITY_SORT_KEY {
    NAME,         // accent-folded, without regard to case; ties by id
    STATE_NAME,   // then by name; a city without state comes first
    POPULATION,
    LATITUDE,
    LONGITUDE,
};

// Ascending orders, negative, zero or positive. A record without the
// compared text compares as the empty text, before every named one; a
// missing record compares equal to any other.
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

// The same orders as list comparators (PTRARRAY::COMPARE): texts A to Z
// with a flag of 0, Z to A otherwise; numbers larger first with a flag of
// 0. Baseball quality ties by short name in the quality's direction.
int16_t compare_nations_by_short_name(const void *a, const void *b, intptr_t flag);
int16_t compare_nations_by_abbreviation(const void *a, const void *b, intptr_t flag);
int16_t compare_nations_by_demonym(const void *a, const void *b, intptr_t flag);
int16_t compare_nations_by_continent_name(const void *a, const void *b, intptr_t flag);
int16_t compare_nations_by_population(const void *a, const void *b, intptr_t flag);
int16_t compare_nations_by_count_a(const void *a, const void *b, intptr_t flag);   // cities
int16_t compare_nations_by_count_b(const void *a, const void *b, intptr_t flag);   // pool players
int16_t compare_nations_by_count_c(const void *a, const void *b, intptr_t flag);   // quality total
int16_t compare_nations_by_baseball_quality(const void *a, const void *b, intptr_t flag);
// Names A to Z with a flag of 0; equal names the larger id first either way.
int16_t compare_cities_by_name(const void *a, const void *b, intptr_t flag);
// The state's name, a city without state first with a flag of 0, then by
// name as above.
int16_t compare_cities_by_region_name(const void *a, const void *b, intptr_t flag);
int16_t compare_cities_by_latitude(const void *a, const void *b, intptr_t flag);
int16_t compare_cities_by_longitude(const void *a, const void *b, intptr_t flag);
// Any nation, region or city (GEOGRAPHIC_BASE): name A to Z, population
// larger first, with a flag of 0.
int16_t compare_geography_by_name(const void *a, const void *b, intptr_t flag);
int16_t compare_geography_by_population(const void *a, const void *b, intptr_t flag);
// The world's languages (WORLD_LANGUAGE) and parks (PARK) by name, byte
// order, A to Z with a flag of 0; a missing name first.
int16_t compare_languages_by_name(const void *a, const void *b, intptr_t flag);
int16_t compare_parks_by_name(const void *a, const void *b, intptr_t flag);
