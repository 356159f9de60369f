// weather.h - WEATHER, the monthly climate of one city, which a ballpark
// copies from the league's weather table.
#pragma once

#include <cstdint>

#include "platform/data_device.h"
#include "platform/vond_string.h"

constexpr int WEATHER_MONTHS = 12;

// Stored form (the same in every file version): id i32, deleted u8, for each
// month temperature i16 then rain i16, wind i16, nation id i32, city name,
// state name, then 4 reserved bytes written 0 and skipped when read.
class WEATHER : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    int32_t id = 0;   // slot + 1, given by the weather table
    uint8_t deleted = 0;
    int16_t temperature[WEATHER_MONTHS] = {};   // degrees Fahrenheit, January first
    int16_t rain[WEATHER_MONTHS] = {};
    int16_t wind = 0;
    int32_t nation_id = 0;
    VOND_STRING city_name;
    VOND_STRING state_name;   // may be empty
};
