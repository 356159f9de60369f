// geographic_base.h - GEOGRAPHIC_BASE, what every continent, nation, state,
// city and region has: id, names, population, time zone, languages and
// ethnicity shares, with the stored form they share.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/world/language_share_list.h"
#include "platform/data_device.h"
#include "platform/vond_string.h"

// Geographic record versions that change the base fields.
constexpr int GEOGRAPHIC_VERSION_DST = 3;              // the DST flag (int8) and whole-hour time zone
constexpr int GEOGRAPHIC_VERSION_FRACTIONAL_ZONE = 4;  // the time zone as float32

class SQLDB_TABLE_OBJECT;

struct ETHNICITY_SHARE {
    int32_t ethnicity_index = 0;
    int32_t share = 0;   // on a scale of 1000
};

class GEOGRAPHIC_BASE : public DATA_DEVICE_CLIENT {
public:
    static constexpr float UNKNOWN_TIME_ZONE = 99.0f;

    GEOGRAPHIC_BASE() = default;
    GEOGRAPHIC_BASE(const GEOGRAPHIC_BASE &) = delete;
    GEOGRAPHIC_BASE &operator=(const GEOGRAPHIC_BASE &) = delete;

    // The base fields alone; each kind reads and writes its own after them.
    bool get_from_data_device(DATA_DEVICE *device) override { return get_base_fields(device); }
    bool put_to_data_device(DATA_DEVICE *device) override { return put_base_fields(device); }

    static bool is_valid_time_zone(float hours) { return hours >= -14.0f && hours <= 14.0f; }
    void set_time_zone(float hours) { time_zone = is_valid_time_zone(hours) ? hours : UNKNOWN_TIME_ZONE; }
    bool has_valid_time_zone() const { return is_valid_time_zone(time_zone); }

    // Languages: the list is made on the first share set.
    void set_language_share(int32_t language_id, int32_t share);
    int32_t get_language_count() const;
    int32_t get_language_id_at(int32_t index) const;
    int32_t get_language_share_at(int32_t index) const;
    bool has_language(int32_t language_id) const;
    void copy_languages_from(const GEOGRAPHIC_BASE &source);
    void delete_languages() { language_shares.reset(); }
    // The record's own main language; 0 without a list.
    int32_t own_main_language() const { return language_shares ? language_shares->main_language : 0; }

    void set_ethnicity_share(int32_t ethnicity_index, int32_t share);
    int32_t get_ethnicity_share(int32_t ethnicity_index) const;
    void change_ethnicity_share(int32_t ethnicity_index, int32_t share);
    void clear_ethnicities() { ethnicity_shares.clear(); }
    void copy_ethnicities_from(const GEOGRAPHIC_BASE &source);

    // The first three letters of the name in capitals, for a record stored
    // without an abbreviation; empty for a shorter name.
    void derive_abbreviation_if_empty();

    // The dump's language_data table (geography_sql.cpp), whose rows the
    // dump fills itself, one per language share.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table);

    VOND_STRING name;
    VOND_STRING abbreviation;
    int32_t population = 0;
    int32_t id = 0;   // 0 until the world gives one
    float time_zone = UNKNOWN_TIME_ZONE;
    uint8_t observes_dst = 0;
    std::unique_ptr<LANGUAGE_SHARE_LIST> language_shares;
    std::vector<ETHNICITY_SHARE> ethnicity_shares;

protected:
    bool get_base_fields(DATA_DEVICE *device);
    bool put_base_fields(DATA_DEVICE *device);

private:
    bool get_time_zone_fields(DATA_DEVICE *device, int version);
    bool get_ethnicity_pairs(DATA_DEVICE *device);
    bool get_language_entries(DATA_DEVICE *device);
};

// Populations summed from stored records stop at the largest int32 instead
// of wrapping, whatever a damaged record holds.
inline int32_t saturating_add(int32_t a, int32_t b)
{
    const int64_t sum = static_cast<int64_t>(a) + b;
    return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int32_t>(sum);
}

// A stored count of records of at least min_size bytes each, checked
// against what the device can still hold before anything is made for it.
bool get_record_count(DATA_DEVICE *device, int64_t min_size, int32_t *count);
