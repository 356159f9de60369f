// school_test.cpp - a school survives its stored form in both byte orders,
// and its distance from a city keeps the measure the school choice expects.
#include "model/people/school.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "support/memory_device.h"
#include "support/stored_bytes.h"

namespace {

// Neighbouring fields hold different values, and the bytes within each id differ too: 0x01020304
// read in the wrong order gives 0x04030201. A swapped field or a missed byte swap therefore shows
// up.
SCHOOL sample_school()
{
    SCHOOL school;
    school.school_id = 0x01020304;
    school.name = "Lakeview High School";
    school.city_name = "Lakeview";
    school.state_name = "OR";
    school.extra_text = "x";
    school.is_college = 1;
    school.latitude = 42.1887;
    school.longitude = -120.3458;
    school.school_level = 10;
    school.weight = 7;
    school.nation_id = 0x05060708;
    school.spare_value = -9;
    school.text_a = "column ten";
    school.text_b = "";
    school.work_value = 55;   // not stored
    return school;
}

// Spells out the stored layout by hand, field by field, so the tests compare the school's own
// writer and reader with an independent copy of the order and widths. A change to the stored form
// has to be made here as well.
std::vector<uint8_t> school_bytes(const SCHOOL &school, bool swapped)
{
    STORED_BYTES bytes(swapped);
    bytes.i32(school.school_id).text(school.name.c_str()).text(school.city_name.c_str());
    bytes.text(school.state_name.c_str()).text(school.extra_text.c_str()).u8(school.is_college);
    bytes.f64(school.latitude).f64(school.longitude).u8(school.school_level).u8(school.weight);
    bytes.i32(school.nation_id).i32(school.spare_value);
    bytes.text(school.text_a.c_str()).text(school.text_b.c_str());
    return bytes.bytes();
}

// The distance methods are templates over the city's type, so a struct with these two members is
// enough to call them.
struct PLACE {
    double latitude;
    double longitude;
};

} // namespace

TEST(SchoolIo, StoredSchoolRoundTripsInBothByteOrders)
{
    for (bool swapped : {false, true}) {
        SCHOOL school = sample_school();
        expect_golden_bytes(school, school_bytes(school, swapped), swapped);
        SCHOOL read;
        ASSERT_TRUE(load_from_bytes(read, school_bytes(school, swapped), swapped));
        EXPECT_STREQ(read.state_name.c_str(), "OR");
        // Exact equality is right here: the double travels as its eight bytes, with no rounding.
        EXPECT_EQ(read.longitude, school.longitude);
        // The 0 shows that the 55 set in the sample never reached the bytes.
        EXPECT_EQ(read.work_value, 0);
    }
}

TEST(SchoolIo, DamagedSchoolsFail)
{
    const std::vector<uint8_t> bytes = school_bytes(sample_school(), false);
    // A result of -1 means that no shortened copy was read as a whole school. Each try gets a new
    // object, so nothing is left over from an earlier read.
    EXPECT_EQ(first_truncation_that_reads(bytes, [] { return std::make_unique<SCHOOL>(); }), -1);

    // A negative text length is refused, as is one longer than the data.
    for (int32_t length : {-1, 1000}) {
        SCOPED_TRACE(length);
        std::vector<uint8_t> damaged = bytes;
        // The first four bytes are the school id, and the length of the name follows them. The
        // unswapped bytes are used, so the length can be copied in as it lies in memory.
        std::memcpy(damaged.data() + 4, &length, sizeof length);
        SCHOOL school;
        MEMORY_DEVICE device(damaged);
        EXPECT_FALSE(school.get_from_data_device(&device));
        EXPECT_TRUE(device.failed);
    }
}

TEST(SchoolDistance, MilesFromACity)
{
    struct CASE {
        const char *name;
        PLACE school;
        PLACE city;
        int32_t miles;
    };
    // The pair 0, 0 stands for missing coordinates, while a single 0 is a real place on the
    // equator or the prime meridian. A degree is about 69 miles, and 180 of them give the 12425 of
    // the far side.
    const CASE cases[] = {
        {"school without coordinates", {0, 0}, {40, -75}, 1099},
        {"city without coordinates", {40, -75}, {0, 0}, 1099},
        {"the same point", {40.5, -75.25}, {40.5, -75.25}, 0},
        {"one degree of latitude", {40, -75}, {41, -75}, 69},
        {"one degree on the equator", {0, 10}, {0, 11}, 69},
        {"the other side of the earth", {10, 20}, {-10, -160}, 12425},   // pi taken as 3.142
        {"across the prime meridian", {0, 0.5}, {0, -0.5}, 69},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.name);
        SCHOOL school;
        school.latitude = test.school.latitude;
        school.longitude = test.school.longitude;
        EXPECT_EQ(school.distance_from_city(&test.city), test.miles);
    }
}

TEST(SchoolDistance, NoCityAndImpossibleCoordinatesMeasureAsUnknown)
{
    SCHOOL school;
    school.latitude = 40;
    school.longitude = -75;
    // The type has to be named, because it can't be deduced from a null pointer.
    EXPECT_EQ(school.distance_from_city<PLACE>(nullptr), SCHOOL::DISTANCE_WITHOUT_COORDINATES);
    // NaN compares false with every number, so a check of the form "greater than 90" would let it
    // through.
    for (double damaged : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           1e300}) {
        const PLACE city{damaged, 10};
        EXPECT_EQ(school.distance_from_city(&city), SCHOOL::DISTANCE_WITHOUT_COORDINATES) << damaged;
    }
}

TEST(SchoolDistance, LeastDistanceNeverPassesTheMiles)
{
    // Places over the whole earth, near at hand, anywhere, and on the far
    // side, from a fixed little generator.
    uint32_t state = 12345;
    // The unsigned state wraps at 32 bits, and its upper 24 bits are scaled into the range from
    // low up to but not including high.
    const auto next = [&state](double low, double high) {
        state = state * 1664525u + 1013904223u;
        return low + (high - low) * (state >> 8) / static_cast<double>(1u << 24);
    };
    for (int i = 0; i < 30000; ++i) {
        // Braces evaluate their items from left to right, so latitude takes the first draw on
        // every compiler and the run can be repeated.
        const PLACE city{next(-90, 90), next(-180, 180)};
        SCHOOL school;
        const int kind = i % 3;
        if (kind == 0) {
            // Near a pole the added degree could pass 90, so latitude is clamped. Longitude may
            // run past 180 and the distance has to cope with it.
            school.latitude = std::clamp(city.latitude + next(-1, 1), -90.0, 90.0);
            school.longitude = city.longitude + next(-1, 1);
        } else if (kind == 1) {
            school.latitude = next(-90, 90);
            school.longitude = next(-360, 360);
        } else {
            school.latitude = std::clamp(-city.latitude + next(-0.01, 0.01), -90.0, 90.0);
            school.longitude = city.longitude + 180 + next(-0.01, 0.01);
        }
        const int32_t miles = school.distance_from_city(&city);
        // The least distance is a lower bound. If it ever exceeded the miles, a school within
        // reach could be ruled out unmeasured.
        ASSERT_LE(school.least_distance_from_city(city), miles)
            << city.latitude << ' ' << city.longitude << ' ' << school.latitude << ' ' << school.longitude;
        // Along a meridian, away from the poles, it is the distance but for
        // its margin: the school choice measures only the schools it lets in.
        school.longitude = city.longitude;
        if (std::fabs(city.latitude) < 89 && std::fabs(school.latitude) < 89) {
            // The bound must also be tight: for 1000 miles it has to be at least 976.
            ASSERT_GE(school.least_distance_from_city(city), school.distance_from_city(&city) * 0.98 - 4)
                << city.latitude << ' ' << city.longitude << ' ' << school.latitude;
        }
    }
    SCHOOL school;
    school.latitude = 60;
    school.longitude = 10;
    // A bound of 0 rules no school out, so these cities leave the decision to the full
    // measurement. The last one is a real place, but lies within a degree of the pole.
    for (const PLACE &unmeasured : {PLACE{0, 0}, PLACE{std::numeric_limits<double>::quiet_NaN(), 10}, PLACE{1e300, 10},
                                    PLACE{-89.5, 10}})
        EXPECT_EQ(school.least_distance_from_city(unmeasured), 0) << unmeasured.latitude;
}
