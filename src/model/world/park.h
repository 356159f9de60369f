// park.h - PARK, one ballpark of the league: its pictures and their
// coordinates, its dimensions, factors, weather, capacity, roof and surface,
// and the generators that fill a new one.
#pragma once

#include <cstdint>

#include "platform/data_device.h"
#include "platform/image.h"
#include "platform/vond_string.h"

class DATABASE;
class SQLDB_TABLE_OBJECT;
class WEATHER;

constexpr int PARK_BASES = 3;
constexpr int PARK_POSITIONS = 10;
constexpr int PARK_BALL_LOCATIONS = 100;
constexpr int PARK_DEFAULT_BALL_LOCATIONS = 87;   // numbers 0..86 have defaults
constexpr int PARK_DIRECTIONS = 7;                // left line .. right line
constexpr int PARK_MONTHS = 12;

constexpr int16_t PARK_TYPE_OPEN = 0;
constexpr int16_t PARK_TYPE_DOME = 1;
constexpr int16_t PARK_TYPE_RETRACTABLE = 2;
constexpr int16_t DOME_TEMPERATURE = 75;
constexpr int32_t DEFAULT_PARK_CAPACITY = 42000;

constexpr int PARK_VERSION_BALL_LOCATIONS = 3;
constexpr int PARK_VERSION_NIGHT_BLOCK = 4;
constexpr int PARK_VERSION_LOCATION = 5;

constexpr const char *DEFAULT_GRASS_PICTURE = "default_grass.jpg";
constexpr const char *DEFAULT_TURF_PICTURE = "default_turf.jpg";
constexpr const char *BALLPARK_PICTURES_FOLDER = "ballparks";
// The name of a park generated for no team.
constexpr const char *TEAMLESS_PARK_NAME = "Municipal Park";

// Pixel positions on one of the park's pictures (232 int16 values).
struct PARK_COORDINATES {
    int16_t dimensions_x = 0;
    int16_t dimensions_y = 0;
    int16_t batter_left_x = 0;
    int16_t batter_left_y = 0;
    int16_t batter_right_x = 0;
    int16_t batter_right_y = 0;
    int16_t bases_x[PARK_BASES] = {};   // runner on first, second, third
    int16_t bases_y[PARK_BASES] = {};
    int16_t positions_x[PARK_POSITIONS] = {};   // 1..9 the fielding positions
    int16_t positions_y[PARK_POSITIONS] = {};
    int16_t ball_x[PARK_BALL_LOCATIONS] = {};
    int16_t ball_y[PARK_BALL_LOCATIONS] = {};
};

// One default ball location of a picture.
struct BALL_LOCATION {
    int16_t x;
    int16_t y;
};
// The default ball locations 0..86 of the two default pictures.
extern const BALL_LOCATION GRASS_BALL_LOCATIONS[PARK_DEFAULT_BALL_LOCATIONS];
extern const BALL_LOCATION TURF_BALL_LOCATIONS[PARK_DEFAULT_BALL_LOCATIONS];

// Stored form (parks.dat, version V in force): park_id i32, deleted as one
// raw byte, gender i32, the day block's dimensions, batters, bases and
// positions (i16), the eight factors (double), twelve pairs of temperature
// and rain, wind and wind direction, seven pairs of distance and wall
// height (i16), name, picture, night picture, nation id and capacity
// (i32), type and foul ground (i16), turf (u8); V >= 3 the day block's 100
// ball locations; two reserved i32 and 92 reserved bytes; V >= 4 the night
// block (as the day block, ball locations included); V >= 5 latitude and
// longitude (double).
class PARK : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // The generators read the team (by id) and its league of database, the
    // program-wide one when null. Levels run from 0 to 5.
    void create_random_park(int32_t for_team_id, int capacity_level, int hitting_level, int size_level,
                            int wall_level, bool apply_default_coordinates, DATABASE *database = nullptr);
    void create_default_park(int32_t for_team_id, DATABASE *database = nullptr);
    // The default picture coordinates of its surface; the whole day block
    // then goes to the night block.
    void reset_coordinates(bool ball_locations_only);
    // The monthly weather of the city of the first team playing here; a dome
    // gets 75 degrees, no rain and no wind.
    void set_weather_from_city(DATABASE *database = nullptr);
    // The weather record set_weather_from_city copies from, if any.
    const WEATHER *city_weather(DATABASE *database = nullptr) const;
    // -3 .. 3 from the home-run and average factors.
    int get_park_factor_rating() const;
    // Decodes the day or night picture found among the installed
    // "ballparks" files into image; a missing file leaves it as it was.
    bool load_picture(bool night);

    // The dump's parks table (park_sql.cpp): its columns, and this park's
    // row of the day coordinates.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table);
    bool sqldb_copy_values_into_table_object(SQLDB_TABLE_OBJECT *table) const;

    int32_t park_id = 0;   // slot + 1
    uint8_t deleted = 0;
    int32_t gender = 0;
    PARK_COORDINATES day;
    PARK_COORDINATES night;
    double avg = 0;
    double avg_l = 0;
    double avg_r = 0;
    double d = 0;
    double t = 0;
    double hr = 0;
    double hr_r = 0;
    double hr_l = 0;
    int16_t temperature[PARK_MONTHS] = {};   // Fahrenheit, January first
    int16_t rain[PARK_MONTHS] = {};          // percent chance
    int16_t wind = 0;                        // miles per hour
    int16_t wind_direction = 0;              // 1..8
    int16_t distances[PARK_DIRECTIONS] = {};      // feet
    int16_t wall_heights[PARK_DIRECTIONS] = {};   // feet
    VOND_STRING name;
    VOND_STRING picture;
    VOND_STRING picture_night;
    int32_t nation_id = 0;
    int32_t capacity = 0;
    int16_t type = PARK_TYPE_OPEN;
    int16_t foul_ground = 0;
    uint8_t turf = 0;   // 1 artificial turf
    int32_t reserved[2] = {};
    double latitude = 0;
    double longitude = 0;
    IMAGE image;            // not stored
    uint8_t shows_night = 0;   // not stored: the night picture was asked for last
    uint8_t imported = 0;   // not stored: brought in by a world template
};
