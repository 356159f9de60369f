// city.h - CITY, a place with coordinates inside a state and a nation, and
// the distance between two of them.
#pragma once

#include "model/world/geographic_base.h"

class NATION;
class STATE;

constexpr int CITY_VERSION_INSIDE_NATION = 1;   // the short form old nation records carry
constexpr int CITY_VERSION_ALTITUDE = 3;

// Stored form (city version 2 and later): the base fields, latitude and
// longitude (double), nation id and state id (0 for none), and since
// version 3 the altitude (int8). Version 1: id, name, state name, latitude,
// longitude, population.
class CITY : public GEOGRAPHIC_BASE {
public:
    // Miles from a city without a location (0, 0) or from none.
    static constexpr int32_t DISTANCE_WITHOUT_LOCATION = 1099;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;
    // The version-1 form, kept inside an old nation record.
    bool get_version_one_fields(DATA_DEVICE *device);

    // The dump's cities table (geography_sql.cpp): its columns and this
    // record's row; a missing referenced record gives id 0.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table);
    bool sqldb_copy_values_into_table_object(SQLDB_TABLE_OBJECT *table) const;

    // Whole miles on the great circle; a missing first city counts as one at
    // 0, 0.
    static int32_t get_distance(const CITY *first, const CITY &second);

    bool has_location() const { return latitude != 0 || longitude != 0; }
    // Its own time zone when valid, else its state's, else its nation's,
    // else 0; the DST flag of the same record.
    float get_time_zone() const;
    bool get_observes_dst() const;
    // Its own main language, else its state's own, else its nation's.
    int32_t get_main_language() const;
    // From a ring of 3 texts each.
    const char *get_name_with_state() const;
    const char *get_state_name() const;

    double latitude = 0;    // degrees north
    double longitude = 0;   // degrees east
    int8_t altitude = 0;
    NATION *nation = nullptr;   // owned by the world
    STATE *state = nullptr;
    VOND_STRING stored_state_name;   // only from the version-1 form, for the nation reader

private:
    const GEOGRAPHIC_BASE *time_zone_source() const;
};
