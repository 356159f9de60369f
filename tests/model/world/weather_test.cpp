// weather_test.cpp - a weather record's stored form: golden bytes with an
// empty state, the reserved bytes and a cut record.
#include "model/world/weather.h"

#include <gtest/gtest.h>

#include "support/memory_device.h"
#include "support/stored_bytes.h"

namespace {

// Builds one sample record and, separately, the bytes it should be stored as, so saving and
// loading are checked against a layout spelled out by hand. The two builders must hold the same
// values: changing a field in one alone fails the golden test.
WEATHER sample_weather()
{
    WEATHER record;
    record.id = 7;
    record.deleted = 1;
    for (int month = 0; month < WEATHER_MONTHS; ++month) {
        record.temperature[month] = static_cast<int16_t>(40 + month);
        record.rain[month] = static_cast<int16_t>(month * 2);
    }
    record.wind = 9;
    record.nation_id = 31;
    record.city_name.set("Springfield");
    return record;
}

std::vector<uint8_t> weather_sample_bytes(bool swapped, uint8_t reserved_fill)
{
    STORED_BYTES bytes(swapped);
    bytes.i32(7).u8(1);
    for (int month = 0; month < WEATHER_MONTHS; ++month)
        bytes.i16(static_cast<int16_t>(40 + month)).i16(static_cast<int16_t>(month * 2));
    // No state is ever set on the sample, so its text goes in empty, right before the reserved
    // bytes.
    bytes.i16(9).i32(31).text("Springfield").text("");
    for (int i = 0; i < 4; ++i)
        bytes.u8(reserved_fill);
    return bytes.bytes();
}

TEST(WeatherTest, RoundTripsWithAnEmptyStateAndZeroReservedBytes)
{
    for (bool swapped : {false, true}) {
        WEATHER record = sample_weather();
        expect_golden_bytes(record, weather_sample_bytes(swapped, 0), swapped);
    }
}

TEST(WeatherTest, ReservedBytesAreSkippedWhateverTheyHold)
{
    WEATHER record;
    ASSERT_TRUE(load_from_bytes(record, weather_sample_bytes(false, 0xAB)));
    EXPECT_EQ(record.wind, 9);
    EXPECT_STREQ(record.city_name.c_str(), "Springfield");
    EXPECT_TRUE(record.state_name.is_empty());
    // Loaded from 0xAB filler, the record still saves zeros: the reserved bytes are not carried
    // through.
    EXPECT_EQ(saved_bytes(record), weather_sample_bytes(false, 0));
}

TEST(WeatherTest, ACutRecordFailsAndKeepsWhatWasRead)
{
    const std::vector<uint8_t> bytes = weather_sample_bytes(false, 0);
    WEATHER record;
    // The last four bytes are the reserved ones, so a cut of two fails the load after the named
    // fields have been read.
    EXPECT_FALSE(load_from_bytes(record, std::vector<uint8_t>(bytes.begin(), bytes.end() - 2)));
    EXPECT_EQ(record.id, 7);
    EXPECT_EQ(record.nation_id, 31);
}

}  // namespace
