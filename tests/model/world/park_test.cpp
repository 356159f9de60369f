// park_test.cpp - a ballpark's stored form in versions 2, 4 and 5, its
// generators, default coordinates, weather from its team's city and its
// factor rating.
#include "model/world/park.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/state.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"
#include "support/stored_bytes.h"
#include "utilities/game_random.h"

namespace {

// Gives one or more fields in each part of the record a value of its own, so a part that is
// skipped or stored in the wrong place changes the result of a round trip.
void fill_sample(PARK &park)
{
    park.park_id = 3;
    park.gender = 1;
    park.avg = 1.01;
    park.hr_l = 0.97;
    park.temperature[7] = 80;
    park.rain[0] = 12;
    park.wind = 8;
    park.wind_direction = 4;
    park.distances[3] = 405;
    park.wall_heights[0] = 37;
    park.name.set("Lakeside Grounds");
    park.picture.set(DEFAULT_GRASS_PICTURE);
    park.nation_id = 5;
    park.capacity = 41000;
    park.type = PARK_TYPE_RETRACTABLE;
    park.turf = 0;
    // Fills both coordinate blocks, so it has to come before the night marker below, which it
    // would otherwise overwrite.
    park.reset_coordinates(false);
    park.night.ball_x[90] = 11;
    park.latitude = 47.5;
    park.longitude = -122.25;
}

// The fields before the day block's ball locations, as sample-free zeros
// with a marker in the day block's batter position.
void add_front(STORED_BYTES &bytes, uint8_t turf)
{
    // The shorts that follow open the day block. The third of them is batter_left_x, and its 123
    // lets a test tell a day block that was read, or copied to the night, from one left at zero.
    bytes.i32(9).u8(0).i32(0);
    bytes.i16(0).i16(0).i16(123).i16(0).i16(0).i16(0);
    bytes.zeros(2 * 2 * PARK_BASES + 2 * 2 * PARK_POSITIONS);
    // All eight factors are stored as doubles and set to the neutral 1.0.
    for (int i = 0; i < 8; ++i)
        bytes.f64(1.0);
    bytes.zeros(2 * 2 * PARK_MONTHS + 2 * 2 + 2 * 2 * PARK_DIRECTIONS);
    // Three texts (name and the two pictures), the nation id, the capacity 30000, two shorts and
    // the surface, which picks the default ball table in version 2.
    bytes.text("Old Park").text("").text("").i32(0).i32(30000).i16(0).i16(0).u8(turf);
}

void add_reserved(STORED_BYTES &bytes)
{
    // 4 + 4 + 92 = 100 bytes that every version in these tests has after the surface. What follows
    // them depends on the version.
    bytes.i32(0).i32(0).zeros(92);
}

// Saves, loads and saves again. Equal bytes show that no stored field is lost on the way, even
// those without a check of their own.
TEST(ParkRecordTest, CurrentVersionRoundTripsByteExact)
{
    SCOPED_RECORD_VERSIONS versions(RECORD_KIND::PARK, PARK_VERSION_LOCATION);
    PARK park;
    fill_sample(park);
    const std::vector<uint8_t> bytes = saved_bytes(park);
    // 232 coordinates per block, 8 factors, the two coordinates.
    EXPECT_EQ(bytes.size(), 4u + 1 + 4 + 2 * 232 * 2 + 8 * 8 + 24 * 2 + 4 + 14 * 2 + (4 + 16) + (4 + 17) + 4 + 4 + 4
                                + 2 + 2 + 1 + 8 + 92 + 16);
    PARK copy;
    ASSERT_TRUE(load_from_bytes(copy, bytes));
    EXPECT_EQ(saved_bytes(copy), bytes);
    EXPECT_EQ(copy.night.ball_x[90], 11);
    EXPECT_DOUBLE_EQ(copy.latitude, 47.5);
    EXPECT_STREQ(copy.name.c_str(), "Lakeside Grounds");
}

// Version 2 has neither ball locations nor a night block, so the record ends after the reserved
// bytes. The reader fills the ball locations from the table for the surface and then makes the
// night block a copy of the day.
TEST(ParkRecordTest, VersionTwoGetsDefaultBallLocationsAndADayCopyAtNight)
{
    SCOPED_RECORD_VERSIONS versions(RECORD_KIND::PARK, 2);
    for (uint8_t turf : {uint8_t{0}, uint8_t{1}}) {
        STORED_BYTES bytes;
        add_front(bytes, turf);
        add_reserved(bytes);
        PARK park;
        ASSERT_TRUE(load_from_bytes(park, bytes.bytes()));
        // The loader has to know the surface before it can choose, and the surface comes later in
        // the record than the day block.
        const BALL_LOCATION *table = turf ? TURF_BALL_LOCATIONS : GRASS_BALL_LOCATIONS;
        EXPECT_EQ(park.day.ball_x[0], table[0].x);
        EXPECT_EQ(park.day.ball_y[86], table[86].y);
        EXPECT_EQ(park.day.batter_left_x, 123);
        // The file has no night block, so this 123 can only come from the day.
        EXPECT_EQ(park.night.batter_left_x, 123);
        EXPECT_EQ(park.night.ball_x[5], table[5].x);
    }
}

// Version 4 stores ball locations for day and night but no latitude or longitude. Location 86 may
// be stored with x 0 and then gets a fixed position in both blocks.
TEST(ParkRecordTest, VersionFourHasNoLocationAndAMissingBall86IsMended)
{
    SCOPED_RECORD_VERSIONS versions(RECORD_KIND::PARK, 4);
    STORED_BYTES bytes;
    add_front(bytes, 0);
    // Each x tells its own index, 100 + i by day and 200 + i by night, so location 3 must read 103
    // and 203. Index 86 alone gets x 0.
    for (int i = 0; i < PARK_BALL_LOCATIONS; ++i)
        bytes.i16(static_cast<int16_t>(i == 86 ? 0 : 100 + i)).i16(50);
    add_reserved(bytes);
    // The night block comes after the reserved bytes and not beside the day block. Its batter
    // marker is 77, so a copy of the day's 123 would be noticed.
    bytes.i16(0).i16(0).i16(77).i16(0).i16(0).i16(0);
    bytes.zeros(2 * 2 * PARK_BASES + 2 * 2 * PARK_POSITIONS);
    for (int i = 0; i < PARK_BALL_LOCATIONS; ++i)
        bytes.i16(static_cast<int16_t>(i == 86 ? 0 : 200 + i)).i16(60);
    PARK park;
    park.latitude = 9;
    ASSERT_TRUE(load_from_bytes(park, bytes.bytes()));
    EXPECT_EQ(park.day.ball_x[3], 103);
    EXPECT_EQ(park.night.ball_x[3], 203);
    EXPECT_EQ(park.night.batter_left_x, 77);
    for (const PARK_COORDINATES *block : {&park.day, &park.night}) {
        // The stored y was 50 or 60, so the mending replaces both coordinates and not just the x
        // that was 0.
        EXPECT_EQ(block->ball_x[86], 332);
        EXPECT_EQ(block->ball_y[86], 448);
    }
    EXPECT_DOUBLE_EQ(park.latitude, 9);   // not in version 4: kept
}

// One byte is missing at the very end, inside the longitude. The load must fail, but the fields
// before the cut have already been set, so after a failed load the park is partly changed.
TEST(ParkRecordTest, ACutRecordFails)
{
    SCOPED_RECORD_VERSIONS versions(RECORD_KIND::PARK, PARK_VERSION_LOCATION);
    PARK park;
    fill_sample(park);
    const std::vector<uint8_t> bytes = saved_bytes(park);
    PARK copy;
    EXPECT_FALSE(load_from_bytes(copy, std::vector<uint8_t>(bytes.begin(), bytes.end() - 1)));
    EXPECT_EQ(copy.capacity, 41000);
}

// With false the whole of both blocks is set, bases and positions included. With true only the
// ball locations change. The surface in turf chooses the table in either case.
TEST(ParkRecordTest, DefaultCoordinatesFollowTheSurface)
{
    PARK park;
    park.reset_coordinates(false);
    EXPECT_EQ(park.day.ball_x[0], 357);
    EXPECT_EQ(park.day.ball_y[86], 426);
    EXPECT_EQ(park.day.bases_x[0], 443);
    EXPECT_EQ(park.day.positions_y[9], 191);
    EXPECT_EQ(park.night.positions_x[2], 266);
    // Changing the surface moves nothing by itself; the second reset is what brings in the other
    // table.
    park.turf = 1;
    park.day.batter_left_x = 1;
    park.reset_coordinates(true);
    EXPECT_EQ(park.day.ball_x[0], 356);
    EXPECT_EQ(park.day.ball_y[86], 448);
    EXPECT_EQ(park.day.batter_left_x, 1);   // only ball locations
    EXPECT_EQ(park.night.ball_y[1], 359);
}

// The same factor goes into home runs and average, so the test pins down the limits of the bands
// and not how the two are weighed against each other.
TEST(ParkRecordTest, FactorRatingBands)
{
    struct CASE {
        double factor;
        int rating;
    };
    // The bands are not mirror images: 0.85 gives -3 but 1.15 still gives 2, and 0.98 and 1.03
    // both count as neutral.
    for (const CASE &c : {CASE{1.0, 0}, CASE{1.2, 3}, CASE{1.1, 2}, CASE{1.05, 1}, CASE{0.95, -1}, CASE{0.9, -2},
                          CASE{0.85, -3}, CASE{1.15, 2}, CASE{1.03, 0}, CASE{0.98, 0}}) {
        PARK park;
        park.hr = park.avg = c.factor;
        EXPECT_EQ(park.get_park_factor_rating(), c.rating) << c.factor;
    }
}

// A loaded league with one league (id 1, attendance 20000), a nation 5
// with state "Ohio" and city 50 "Dayton", and team 1 playing in park 1.
class ParkLeague : public ::testing::Test {
protected:
    ParkLeague()
    {
        database.world = std::make_unique<WORLD>(&database);
        WORLD &world = *database.world;
        world.current_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2020), CALENDAR_DAY(1));
        auto league = std::make_unique<LEAGUE>();
        league->league_id = 1;
        league->rules_average_attendance = 20000;
        world.leagues.add(std::move(league));
        auto nation = std::make_unique<NATION>();
        nation->id = 5;
        nation->name.set("Nation");
        // Kept from before the move, because the state and the city below are added by pointer to
        // the nation. The nation therefore has to be first in the world, then the state, then the
        // city.
        NATION *added_nation = nation.get();
        world.add_nation(std::move(nation));
        auto state = std::make_unique<STATE>();
        state->id = 7;
        state->name.set("Ohio");
        STATE *added_state = state.get();
        world.add_state(std::move(state), added_nation);
        auto city = std::make_unique<CITY>();
        city->id = 50;
        city->name.set("Dayton");
        world.add_city(std::move(city), added_nation, added_state);
        auto team = std::make_unique<TEAM>("Dayton", "DAY", "Flyers");
        team->league_id = 1;
        team->nation_id = 5;
        team->city_id = 50;
        team->park_id = 1;
        database.add_team(std::move(team));
        // The park finds its database through this global, as the tests hand it no other.
        app_state.database = &database;
    }
    // The database is a member and goes away with the fixture, so the global must not keep
    // pointing to it.
    ~ParkLeague() override { app_state.database = nullptr; }

    // The wind doubles as a label for the record. The first month's temperature is wind + 30, so a
    // test can see that both values came from the same record.
    void add_weather(int32_t nation_id, const char *city, const char *state, int16_t wind)
    {
        auto record = std::make_unique<WEATHER>();
        record->nation_id = nation_id;
        record->city_name.set(city);
        record->state_name.set(state);
        record->wind = wind;
        record->temperature[0] = static_cast<int16_t>(wind + 30);
        database.add_weather(std::move(record));
    }

    DATABASE database{"Parks.lg"};
};

// Names are compared without regard to case, and the records are tried in order of how closely
// they fit the city of the park's team.
TEST_F(ParkLeague, WeatherFollowsTheMatchOrder)
{
    struct ROW {
        int32_t nation;
        const char *city;
        const char *state;
    };
    struct CASE {
        const char *what;
        std::vector<ROW> rows;
        int16_t wind;   // the row taken is the one whose index + 1 this is
    };
    // In the first two cases row 3 wins as the first row with the right state and either the right
    // city or none, even with a full match in row 4. After that the later row with the right city
    // counts, then the nation's later row without names. Kent is passed over despite its state.
    // With no row for nation 5, the last record is taken.
    const std::vector<CASE> cases = {
        {"city and state", {{5, "", ""}, {5, "dayton", "Other"}, {5, "DAYTON", "ohio"}, {5, "", "Ohio"}}, 3},
        {"state only", {{5, "", ""}, {5, "Dayton", "Other"}, {5, "", "OHIO"}, {5, "Dayton", "Ohio"}}, 3},
        {"city only, the later", {{5, "Dayton", "A"}, {5, "", ""}, {5, "Dayton", "B"}}, 3},
        {"nation default, the later", {{5, "", ""}, {5, "Kent", "Ohio"}, {5, "", ""}, {6, "Dayton", "Ohio"}}, 3},
        {"last record", {{6, "Dayton", "Ohio"}, {7, "", ""}}, 2},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        database.weather.clear();
        // Starts at 1 so that wind 0, the value of a park without wind, cannot be mistaken for a
        // row.
        int16_t wind = 1;
        for (const ROW &row : c.rows)
            add_weather(row.nation, row.city, row.state, wind++);
        PARK park;
        park.park_id = 1;
        park.set_weather_from_city();
        EXPECT_EQ(park.wind, c.wind);
        EXPECT_EQ(park.temperature[0], c.wind + 30);
        EXPECT_GE(park.wind_direction, 1);
    }
}

// A dome ignores the weather record of its city, which has wind 12 here. A park that no team plays
// in has no city to ask and is left untouched.
TEST_F(ParkLeague, ADomeHasSeventyFiveDegreesAndNoRainAndAnUnusedParkKeepsItsWeather)
{
    add_weather(5, "Dayton", "Ohio", 12);
    PARK dome;
    dome.park_id = 1;
    dome.type = PARK_TYPE_DOME;
    // Set beforehand, so that the 0 below shows the rain being cleared.
    dome.rain[3] = 40;
    dome.set_weather_from_city();
    EXPECT_EQ(dome.temperature[6], 75);
    EXPECT_EQ(dome.rain[3], 0);
    EXPECT_EQ(dome.wind, 0);
    EXPECT_EQ(dome.wind_direction, 0);
    PARK unused;
    unused.park_id = 2;
    unused.wind = 4;
    unused.set_weather_from_city();
    EXPECT_EQ(unused.wind, 4);
}

// Team 0 means no team. The park then takes a fixed name and capacity, and its nation id is
// cleared even though 5 was set.
TEST_F(ParkLeague, RandomParkForNoTeamIsTheMunicipalParkOf42000Seats)
{
    set_game_random_seed(11);
    PARK park;
    park.nation_id = 5;
    park.create_random_park(0, 2, 2, 2, 2, true);
    EXPECT_STREQ(park.name.c_str(), TEAMLESS_PARK_NAME);
    EXPECT_EQ(park.nation_id, 0);
    EXPECT_EQ(park.capacity, DEFAULT_PARK_CAPACITY);
    // The overall average is weighted from the two sides, 0.65 of the right-handed factor and 0.35
    // of the left-handed one.
    EXPECT_NEAR(park.avg, 0.65 * park.avg_r + 0.35 * park.avg_l, 1e-12);
    // The surface is drawn at random, so the expected ball table depends on the outcome.
    EXPECT_EQ(park.day.ball_x[0], park.turf ? 356 : 357);
}

// The draw is random, so the test checks limits that must hold for each of forty seeds and not
// exact values.
TEST_F(ParkLeague, RandomParkForATeamTakesItsLeaguesAttendanceAndNames)
{
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        set_game_random_seed(seed);
        PARK park;
        park.create_random_park(1, 1, 3, 3, 3, false);
        EXPECT_EQ(park.capacity % 100, 0);
        EXPECT_GE(park.capacity, 23000);   // 20000 x (1.01 + 0.15) at least
        EXPECT_LE(park.capacity, 23600);
        // The name is built from the team's nickname or its city, and either one will do.
        EXPECT_TRUE(std::strstr(park.name.c_str(), "Flyers") || std::strstr(park.name.c_str(), "Dayton"))
            << park.name.c_str();
        for (int i = 0; i < PARK_DIRECTIONS; ++i)
            EXPECT_GT(park.distances[i], 290);
    }
}

// Looks through 400 draws for domes and checks that each has turf and the turf picture by day and
// by night.
TEST_F(ParkLeague, ADrawnDomeAlwaysHasTurf)
{
    int domes = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        set_game_random_seed(seed);
        PARK park;
        park.create_random_park(0, 3, 3, 3, 3, false);
        if (park.type != PARK_TYPE_DOME)
            continue;
        ++domes;
        EXPECT_EQ(park.turf, 1);
        EXPECT_STREQ(park.picture.c_str(), DEFAULT_TURF_PICTURE);
        EXPECT_STREQ(park.picture_night.c_str(), DEFAULT_TURF_PICTURE);
    }
    // Without this the test would also pass if no dome had been drawn and nothing had been
    // checked.
    EXPECT_GT(domes, 0);
}

// A park that already has a name keeps its name, type and surface when its factors are drawn
// again.
TEST_F(ParkLeague, ReRandomisingANamedTurfParkKeepsItAndAddsTheTurfBonus)
{
    // Restarts the generator with the same seed each time, so both parks get the same random
    // numbers and any difference between them comes from the surface.
    auto draw = [](uint8_t turf) {
        set_game_random_seed(77);
        auto park = std::make_unique<PARK>();
        park->name.set("Old Yard");
        park->type = PARK_TYPE_RETRACTABLE;
        park->turf = turf;
        park->create_random_park(1, 2, 2, 2, 2, false);
        return park;
    };
    const std::unique_ptr<PARK> grass = draw(0);
    const std::unique_ptr<PARK> turf = draw(1);
    EXPECT_STREQ(turf->name.c_str(), "Old Yard");
    EXPECT_EQ(turf->type, PARK_TYPE_RETRACTABLE);
    EXPECT_EQ(turf->turf, 1);
    // The random part cancels out in the subtraction, which leaves the fixed bonus: 0.15 for d and
    // 0.25 for t.
    EXPECT_NEAR(turf->d - grass->d, 0.15, 1e-9);
    EXPECT_NEAR(turf->t - grass->t, 0.25, 1e-9);
}

// The default park has neutral factors and fixed distances and walls. What it takes from the team
// is the start of its name and, through the league, its capacity.
TEST_F(ParkLeague, DefaultParkIsNeutralWithTheLeaguesCapacity)
{
    set_game_random_seed(5);
    PARK park;
    park.create_default_park(1);
    EXPECT_DOUBLE_EQ(park.hr_r, 1.0);
    EXPECT_EQ(park.distances[3], 405);
    EXPECT_EQ(park.wall_heights[6], 8);
    // An average attendance of 20000 gives 30000 seats here, half as many again.
    EXPECT_EQ(park.capacity, 30000);
    // Compares seven characters, the nickname and the space after it, and leaves the rest of the
    // name open.
    EXPECT_EQ(std::strncmp(park.name.c_str(), "Flyers ", 7), 0);
    EXPECT_STREQ(park.picture.c_str(), DEFAULT_GRASS_PICTURE);
    PARK teamless;
    teamless.create_default_park(0);
    EXPECT_STREQ(teamless.name.c_str(), TEAMLESS_PARK_NAME);
    EXPECT_EQ(teamless.capacity, DEFAULT_PARK_CAPACITY);
}

}  // namespace
