// park.cpp - the ballpark's stored form, its generators, default
// coordinates, weather and factor rating.
#include "model/world/park.h"

#include <cstring>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/database.h"
#include "model/world/record_versions.h"
#include "model/world/state.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "utilities/file_utilities.h"
#include "utilities/game_random.h"

namespace {

// Reads and writes a park's record, creates parks with random or standard values, and finds their
// weather and picture. The coordinate blocks go through templates shared by reader and writer, so
// their field order cannot drift apart; the other fields are listed in both and have to be changed
// in both. The generators lay out the coordinates last, because the table of ball locations
// depends on the turf. Teams, leagues, cities and weather come from the database passed in, or
// from the loaded one when none is given.
constexpr int PARK_RESERVED_BYTES = 92;
constexpr int16_t BALL_86_X = 332;   // a stored location 86 without x
constexpr int16_t BALL_86_Y = 448;
constexpr int LAST_DEFAULT_BALL = PARK_DEFAULT_BALL_LOCATIONS - 1;

// The result can still be null, so callers test it before use.
DATABASE *park_database_or_loaded(DATABASE *database)
{
    return database ? database : app_state.database;
}

// The items of a coordinate block before the factors.
template <typename MOVE> bool move_block_front(MOVE &move, PARK_COORDINATES &block)
{
    // The order of this chain is the stored order. MOVE either reads into the field or writes it,
    // and the first failure ends the block.
    if (!(move(block.dimensions_x) && move(block.dimensions_y) && move(block.batter_left_x)
          && move(block.batter_left_y) && move(block.batter_right_x) && move(block.batter_right_y)))
        return false;
    for (int i = 0; i < PARK_BASES; ++i)
        if (!(move(block.bases_x[i]) && move(block.bases_y[i])))
            return false;
    for (int i = 0; i < PARK_POSITIONS; ++i)
        if (!(move(block.positions_x[i]) && move(block.positions_y[i])))
            return false;
    return true;
}

// Separate from the front part because the day block is stored in two pieces, with factors,
// weather, distances and names between them, while the night block's pieces follow each other.
template <typename MOVE> bool move_ball_locations(MOVE &move, PARK_COORDINATES &block)
{
    for (int i = 0; i < PARK_BALL_LOCATIONS; ++i)
        if (!(move(block.ball_x[i]) && move(block.ball_y[i])))
            return false;
    return true;
}

void mend_last_ball_location(PARK_COORDINATES &block)
{
    // An x of 0 marks the location as missing; y is then replaced too, whatever was read.
    if (block.ball_x[LAST_DEFAULT_BALL] == 0) {
        block.ball_x[LAST_DEFAULT_BALL] = BALL_86_X;
        block.ball_y[LAST_DEFAULT_BALL] = BALL_86_Y;
    }
}

// Rounded half away from zero, then cut down to a whole unit.
int32_t cut_to_unit(double value, int32_t unit)
{
    // Rounding comes first so that a product a hair below a whole number is not cut a full unit
    // too low. The integer division then drops the rest: 38625 with unit 1000 gives 38 * 1000 =
    // 38000.
    return round_to_int(value) / unit * unit;
}

int16_t offset_distance(int16_t distance, int change)
{
    return static_cast<int16_t>(distance + change);
}

// The city and state names a weather record is matched on, upper-cased.
struct PLACE_NAMES {
    VOND_STRING city;
    VOND_STRING state;
};

}  // namespace

// Values go straight into the members, so after a false return the park is only partly read.
bool PARK::get_from_data_device(DATA_DEVICE *device)
{
    int version = 0;
    if (!get_readable_record_version(RECORD_KIND::PARK, device, &version))
        return false;
    auto get16 = [device](int16_t &value) { return device->get_int16(&value); };
    if (!(device->get_int32(&park_id) && device->get_uint8(&deleted) && device->get_int32(&gender)
          && move_block_front(get16, day)
          && device->get_double(&avg) && device->get_double(&avg_l) && device->get_double(&avg_r)
          && device->get_double(&d) && device->get_double(&t) && device->get_double(&hr)
          && device->get_double(&hr_r) && device->get_double(&hr_l)))
        return false;
    for (int month = 0; month < PARK_MONTHS; ++month)
        if (!(device->get_int16(&temperature[month]) && device->get_int16(&rain[month])))
            return false;
    if (!(device->get_int16(&wind) && device->get_int16(&wind_direction)))
        return false;
    for (int i = 0; i < PARK_DIRECTIONS; ++i)
        if (!(device->get_int16(&distances[i]) && device->get_int16(&wall_heights[i])))
            return false;
    if (!(device->get_client(&name) && device->get_client(&picture) && device->get_client(&picture_night)
          && device->get_int32(&nation_id) && device->get_int32(&capacity) && device->get_int16(&type)
          && device->get_int16(&foul_ground) && device->get_uint8(&turf)))
        return false;
    if (version >= PARK_VERSION_BALL_LOCATIONS) {
        if (!move_ball_locations(get16, day))
            return false;
        mend_last_ball_location(day);
    } else {
        // Needs the turf flag read just above to pick the table. The dimensions, bases and
        // positions already read stay as they are.
        reset_coordinates(true);
    }
    // The block has to be read even though its content is dropped, since the night block starts
    // right behind it.
    uint8_t dropped[PARK_RESERVED_BYTES];
    if (!(device->get_int32(&reserved[0]) && device->get_int32(&reserved[1])
          && device->read_exact(dropped, PARK_RESERVED_BYTES)))
        return false;
    if (version >= PARK_VERSION_NIGHT_BLOCK) {
        if (!(move_block_front(get16, night) && move_ball_locations(get16, night)))
            return false;
        mend_last_ball_location(night);
    } else {
        // Must follow the filling of the day block's ball locations, so that the night copy
        // includes them.
        night = day;
    }
    // A record older than the location fields is complete here, and latitude and longitude keep
    // the values the object had.
    return version < PARK_VERSION_LOCATION
        || (device->get_double(&latitude) && device->get_double(&longitude));
}

bool PARK::put_to_data_device(DATA_DEVICE *device)
{
    // Takes a reference, though it only reads, so that it fits the same templates as the reader's
    // lambda.
    auto put16 = [device](int16_t &value) { return device->put_int16(value); };
    if (!(device->put_int32(park_id) && device->put_uint8(deleted) && device->put_int32(gender)
          && move_block_front(put16, day)
          && device->put_double(avg) && device->put_double(avg_l) && device->put_double(avg_r)
          && device->put_double(d) && device->put_double(t) && device->put_double(hr)
          && device->put_double(hr_r) && device->put_double(hr_l)))
        return false;
    for (int month = 0; month < PARK_MONTHS; ++month)
        if (!(device->put_int16(temperature[month]) && device->put_int16(rain[month])))
            return false;
    if (!(device->put_int16(wind) && device->put_int16(wind_direction)))
        return false;
    for (int i = 0; i < PARK_DIRECTIONS; ++i)
        if (!(device->put_int16(distances[i]) && device->put_int16(wall_heights[i])))
            return false;
    const uint8_t zeros[PARK_RESERVED_BYTES] = {};
    // Written in the newest form without version tests, in the order the reader expects: day ball
    // locations, reserved fields, night block, location.
    return device->put_client(&name) && device->put_client(&picture) && device->put_client(&picture_night)
        && device->put_int32(nation_id) && device->put_int32(capacity) && device->put_int16(type)
        && device->put_int16(foul_ground) && device->put_uint8(turf)
        && move_ball_locations(put16, day)
        && device->put_int32(reserved[0]) && device->put_int32(reserved[1])
        && device->write_exact(zeros, PARK_RESERVED_BYTES)
        && move_block_front(put16, night) && move_ball_locations(put16, night)
        && device->put_double(latitude) && device->put_double(longitude);
}

void PARK::create_random_park(int32_t for_team_id, int capacity_level, int hitting_level, int size_level,
                              int wall_level, bool apply_default_coordinates, DATABASE *database)
{
    DATABASE *owner = park_database_or_loaded(database);
    TEAM *team = owner ? owner->get_team(for_team_id) : nullptr;
    LEAGUE *league = team ? owner->get_league(team->league_id) : nullptr;
    if (team && league) {
        // Only a capacity of 0 is worked out; one set beforehand is kept. With an average
        // attendance of 30000, level 3 and a draw of 2, the factor is 1 + 0.02 + 0.45 = 1.47,
        // which gives 44100.
        if (capacity == 0)
            capacity = cut_to_unit(league->rules_average_attendance
                                       * (1 + get_random_number(3) / 100.0 + 0.15 * capacity_level),
                                   100);
        // Setting it to 0 lets the next test replace it with the default. In a league with a
        // parent or fed league id a negative capacity stays.
        if (league->parent_league_id == 0 && league->fed_league_id == 0 && capacity < 0)
            capacity = 0;
    }
    if (capacity == 0)
        capacity = DEFAULT_PARK_CAPACITY;

    // The shape is drawn before the coin, so both random numbers are used up either way. A true
    // coin forces the symmetric shape 0, which the draw itself can give as well.
    const int drawn_shape = get_random_number(3) - 1;
    const int shape = coin_flip() ? 0 : drawn_shape;
    double left_base = 0.85 + 0.05 * hitting_level;
    double right_base = left_base;
    // At hitting level 3 shape 0 gives 1.00 on both sides, shape 1 gives 1.09 left and 0.955
    // right, and shape 2 gives 0.91 left and 1.06 right.
    if (shape == 1) {
        left_base = 0.85 + 0.08 * hitting_level;
        right_base = 0.85 + 0.035 * hitting_level;
    } else if (shape == 2) {
        left_base = 0.85 + 0.02 * hitting_level;
        right_base = 0.85 + 0.07 * hitting_level;
    }
    // Each call draws anew, so average and home runs differ a little even on the same side; a draw
    // of 5 adds 0.02, a draw of 3 nothing.
    auto offset = [] { return (get_random_number(5) - 3) / 100.0; };
    double average_left = left_base + offset();
    double average_right = right_base + offset();
    double home_runs_left = left_base + offset();
    double home_runs_right = right_base + offset();
    // Level 3 is neutral. A larger park helps the average and costs home runs: level 5 moves them
    // by +0.05 and -0.05.
    const double size_shift = (size_level - 3) * 0.025;
    average_left += size_shift;
    average_right += size_shift;
    home_runs_left -= size_shift;
    home_runs_right -= size_shift;

    // Shape 1 lengthens the left side and shortens the right, shape 2 the
    // reverse; sign is +1 for the left side of shape 1.
    const int sign = shape == 1 ? 1 : shape == 2 ? -1 : 0;
    // Side is 1 for indexes 0 to 2 and -1 for 4 to 6; index 3, the middle, is not shifted. For
    // shape 2 and a draw of 4, the left side changes by -1 * 1 * 9 = -9 and the right by +9. Shape
    // 0 returns without drawing.
    auto shape_change = [sign](int side, int range) {
        return sign == 0 ? 0 : sign * side * (5 + get_random_number(range));
    };
    auto distance = [](int value) { return static_cast<int16_t>(get_random_number(10) + value); };
    // Size 3 with a draw of 5 gives 21 + 304 + 5 = 330. The two ends, indexes 0 and 6, depend on
    // size alone, while higher hitting levels shorten the five distances between them.
    distances[0] = distance(7 * size_level + 304);
    distances[0] = offset_distance(distances[0], shape_change(1, 5));
    distances[1] = distance(10 * size_level - 3 * hitting_level + 335);
    distances[1] = offset_distance(distances[1], shape_change(1, 7));
    distances[2] = distance(15 * size_level - 5 * hitting_level + 365);
    distances[2] = offset_distance(distances[2], shape_change(1, 5));
    distances[3] = distance(5 * size_level - 3 * hitting_level + 415);
    distances[4] = distance(15 * size_level - 5 * hitting_level + 360);
    distances[4] = offset_distance(distances[4], shape_change(-1, 5));
    distances[5] = distance(10 * size_level - 3 * hitting_level + 330);
    distances[5] = offset_distance(distances[5], shape_change(-1, 7));
    distances[6] = distance(7 * size_level + 299);
    distances[6] = offset_distance(distances[6], shape_change(-1, 5));

    // Level 3 gives 4.5, rounded to 5, plus 4: a wall of 9 all around before the changes below.
    const auto wall = static_cast<int16_t>(round_to_int(1.5 * wall_level) + 4);
    for (int16_t &height : wall_heights)
        height = wall;
    if (shape != 0) {
        // Indexes seen from the deep side: line, field, center side.
        const int deep_line = shape == 1 ? 0 : 6;
        const int deep_field = shape == 1 ? 1 : 5;
        const int deep_center = shape == 1 ? 2 : 4;
        // The seven directions mirror around index 3, so 6 minus an index is its counterpart: 0
        // and 6, 1 and 5, 2 and 4.
        const int short_line = 6 - deep_line;
        const int short_field = 6 - deep_field;
        const int short_center = 6 - deep_center;
        wall_heights[deep_line] += 8;
        wall_heights[deep_field] += 8;
        if (coin_flip())
            wall_heights[deep_center] += 4;
        // The coin stands before the level test so that it is tossed at every level; swapping them
        // would change the random numbers that follow. At level 3 the wall of 9 drops to 6 here.
        if (coin_flip() && wall_level > 2) {
            wall_heights[short_field] -= 3;
            wall_heights[short_line] -= 3;
            if (coin_flip())
                wall_heights[short_center] = static_cast<int16_t>(wall_heights[short_center] - get_random_number(3));
        }
    }
    // A higher middle wall goes with more average and fewer home runs. A height of 9 and a draw of
    // 2 make 9 + 2 + 3 = 14. This has to happen before the four values are copied into the
    // factors.
    if (get_random_number(4) == 1) {
        wall_heights[3] = static_cast<int16_t>(wall_heights[3] + get_random_number(3) + 3);
        average_left += 0.01;
        average_right += 0.01;
        home_runs_left -= 0.02;
        home_runs_right -= 0.02;
    }

    avg_l = average_left;
    avg_r = average_right;
    hr_l = home_runs_left;
    hr_r = home_runs_right;
    // At size 3 the middle is 0.998 for d and 1.0 for t, and a draw of 6 leaves it unchanged.
    d = 0.8 + 0.066 * size_level + (get_random_number(10) - 6) / 100.0;
    t = 0.7 + 0.1 * size_level + (get_random_number(10) - 6) / 100.0;
    // The overall factors weight the right side at 0.65 and the left at 0.35, so the two sides do
    // not count equally.
    avg = 0.65 * avg_r + 0.35 * avg_l;
    hr = 0.65 * hr_r + 0.35 * hr_l;

    // An empty name marks a park still to be furnished: type, turf, pictures, wind direction and
    // name are chosen only then. A named park keeps its own and gets just the turf's additions to
    // d and t.
    if (name.is_empty()) {
        const WORLD *world = owner ? owner->world.get() : nullptr;
        // Without a world the year is 0, which fails both year tests below and so leads to an open
        // park with grass.
        const int year = world ? world->current_date.year : 0;
        type = PARK_TYPE_OPEN;
        if (get_random_number(3) == 1 && capacity >= 30000 && year >= 1970)
            type = get_random_number(3) == 1 ? PARK_TYPE_DOME : PARK_TYPE_RETRACTABLE;
        // A dome gets artificial turf whatever the draw says.
        const bool artificial = (get_random_number(8) == 1 && year > 1969) || type == PARK_TYPE_DOME;
        turf = artificial ? 1 : 0;
        if (artificial) {
            d += 0.15;
            t += 0.25;
        }
        picture.set(artificial ? DEFAULT_TURF_PICTURE : DEFAULT_GRASS_PICTURE);
        picture_night.set(picture.c_str());
        wind_direction = static_cast<int16_t>(get_random_number(8));
        // A team id that is not found also gets the teamless name, but only id 0 clears the
        // nation.
        if (for_team_id == 0 || !team) {
            name.set(TEAMLESS_PARK_NAME);
            if (for_team_id == 0)
                nation_id = 0;
        } else {
            const char *team_name = team->name.c_str();
            const char *nickname = team->nickname.c_str();
            VOND_STRING made;
            // Each further form needs another failed coin, so with a fair coin the chances run
            // 1/2, 1/4, 1/8, 1/16, 1/32 and 1/32 for the last.
            if (coin_flip()) {
                made.set(nickname);
                made.append(" Ballpark");
            } else if (coin_flip()) {
                made.set("Ballpark of ");
                made.append(team_name);
            } else if (coin_flip()) {
                made.set(team_name);
                made.append(" Grounds");
            } else if (coin_flip()) {
                made.set(nickname);
                made.append(" Stadium");
            } else if (coin_flip()) {
                made.set("Field of the ");
                made.append(nickname);
            } else {
                made.set(team_name);
                made.append(" Fields");
            }
            name = made;
        }
    } else if (turf) {
        d += 0.15;
        t += 0.25;
    }
    // Has to come after the turf is settled, because the ball locations are picked by it.
    if (apply_default_coordinates)
        reset_coordinates(false);
}

void PARK::create_default_park(int32_t for_team_id, DATABASE *database)
{
    DATABASE *owner = park_database_or_loaded(database);
    // Neutral factors throughout, which get_park_factor_rating turns into 0.
    avg = avg_l = avg_r = d = t = hr = hr_r = hr_l = 1.0;
    wind_direction = static_cast<int16_t>(get_random_number(8));
    const int16_t default_distances[PARK_DIRECTIONS] = {320, 340, 385, 405, 370, 330, 315};
    for (int i = 0; i < PARK_DIRECTIONS; ++i) {
        distances[i] = default_distances[i];
        wall_heights[i] = 8;
    }
    TEAM *team = owner ? owner->get_team(for_team_id) : nullptr;
    if (for_team_id == 0 || !team) {
        name.set(TEAMLESS_PARK_NAME);
        if (for_team_id == 0)
            nation_id = 0;
    } else {
        const char *suffix = "";
        for (const char *candidate : {"Ballpark", "Grounds", "Stadium", "Fields"})
            if (coin_flip()) {
                suffix = candidate;
                break;
            }
        name.set(team->nickname.c_str());
        name.append(" ");
        name.append(suffix);
    }
    picture.set(DEFAULT_GRASS_PICTURE);
    picture_night.set(DEFAULT_GRASS_PICTURE);
    LEAGUE *league = team ? owner->get_league(team->league_id) : nullptr;
    // Replaces a capacity set earlier, unlike the random generator. An attendance of 25750 gives
    // 38625, cut to 38000.
    if (league)
        capacity = cut_to_unit(1.5 * league->rules_average_attendance, 1000);
    // Also catches very small leagues: an attendance of 600 gives 900, which the cut to whole
    // thousands turns into 0.
    if (capacity == 0)
        capacity = DEFAULT_PARK_CAPACITY;
    reset_coordinates(false);
}

void PARK::reset_coordinates(bool ball_locations_only)
{
    if (!ball_locations_only) {
        day.batter_left_x = 337;
        day.batter_left_y = 355;
        day.batter_right_x = 140;
        day.batter_right_y = 355;
        const int16_t bases[PARK_BASES][2] = {{443, 315}, {224, 254}, {86, 303}};
        for (int i = 0; i < PARK_BASES; ++i) {
            day.bases_x[i] = bases[i][0];
            day.bases_y[i] = bases[i][1];
        }
        const int16_t positions[PARK_POSITIONS - 1][2] = {{266, 317}, {266, 411}, {420, 278}, {333, 226}, {47, 268},
                                                          {150, 217}, {67, 167},  {264, 153}, {440, 191}};
        // Index 0 has no default and keeps its value, so the table is read one place behind.
        for (int i = 1; i < PARK_POSITIONS; ++i) {
            day.positions_x[i] = positions[i - 1][0];
            day.positions_y[i] = positions[i - 1][1];
        }
    }
    const BALL_LOCATION *table = turf ? TURF_BALL_LOCATIONS : GRASS_BALL_LOCATIONS;
    for (int i = 0; i < PARK_DEFAULT_BALL_LOCATIONS; ++i) {
        day.ball_x[i] = table[i].x;
        day.ball_y[i] = table[i].y;
    }
    // Copies the whole block, even when only ball locations were asked for, so separate night
    // coordinates are lost. The record reader can call this because it fills the night block
    // afterwards.
    night = day;
}

void PARK::set_weather_from_city(DATABASE *database)
{
    // A dome needs no weather record and returns before the wind direction is drawn.
    if (type == PARK_TYPE_DOME) {
        for (int month = 0; month < PARK_MONTHS; ++month) {
            temperature[month] = DOME_TEMPERATURE;
            rain[month] = 0;
        }
        wind = 0;
        wind_direction = 0;
        return;
    }
    // Drawn before the search, so the direction changes even when no record is found and
    // temperature, rain and wind stay as they were.
    wind_direction = static_cast<int16_t>(get_random_number(8));
    const WEATHER *taken = city_weather(database);
    if (!taken)
        return;
    for (int month = 0; month < PARK_MONTHS; ++month) {
        temperature[month] = taken->temperature[month];
        rain[month] = taken->rain[month];
    }
    wind = taken->wind;
}

const WEATHER *PARK::city_weather(DATABASE *database) const
{
    DATABASE *owner = park_database_or_loaded(database);
    const TEAM *team = owner ? owner->find_team_playing_in(park_id) : nullptr;
    // The nation and city to match come from the team that plays here, so a park without a team
    // gets no weather.
    if (!team || owner->weather.count() == 0)
        return nullptr;
    const WORLD *world = owner->world.get();
    const CITY *city = world && team->city_id != 0 ? world->get_city_of_nation(team->nation_id, team->city_id)
                                                  : nullptr;
    // Both names stay empty without a city; the loop then only looks for the nation's default.
    PLACE_NAMES wanted;
    if (city) {
        wanted.city.set(city->name.c_str());
        wanted.city.to_upper();
        if (city->state)
            wanted.state.set(city->state->name.c_str());
        wanted.state.to_upper();
    }
    const WEATHER *taken = nullptr;
    const WEATHER *same_city = nullptr;
    const WEATHER *nation_default = nullptr;
    // The search stops at the first record that matches city and state, or that has no city and
    // matches the state; whichever comes earlier in the table wins. A match on the city alone or a
    // default does not stop it, so the last one seen is kept.
    for (int32_t i = 0; i < owner->weather.count() && !taken; ++i) {
        const WEATHER *record = owner->weather.get(i);
        if (!record || record->nation_id != team->nation_id)
            continue;
        PLACE_NAMES names;
        names.city.set(record->city_name.c_str());
        names.city.to_upper();
        names.state.set(record->state_name.c_str());
        names.state.to_upper();
        // A record with neither city nor state stands for the whole nation.
        if (names.city.is_empty() && names.state.is_empty())
            nation_default = record;
        if (!city)
            continue;
        if (!names.city.is_empty() && names.city == wanted.city && names.state == wanted.state)
            taken = record;
        else if (names.city.is_empty() && !names.state.is_empty() && names.state == wanted.state)
            taken = record;
        else if (!names.city.is_empty() && names.city == wanted.city)
            same_city = record;
    }
    // Weaker matches count only now, when no full or state match turned up, with the same city
    // name ahead of the default.
    if (!taken)
        taken = same_city ? same_city : nation_default;
    // As a last resort the table's final record is used, whatever its nation.
    if (!taken)
        taken = owner->weather.get(owner->weather.count() - 1);
    return taken;
}

int PARK::get_park_factor_rating() const
{
    // Home runs and average count equally: 1.20 and 1.00 give 1.10, rated 2. The limits are tested
    // from the outside in, since x > 1.03 would also catch the higher ratings. Values from 0.98 to
    // 1.03, both included, rate 0.
    const double x = (hr + avg) / 2;
    if (x > 1.15)
        return 3;
    if (x > 1.08)
        return 2;
    if (x > 1.03)
        return 1;
    if (x < 0.88)
        return -3;
    if (x < 0.93)
        return -2;
    if (x < 0.98)
        return -1;
    return 0;
}

bool PARK::load_picture(bool night_picture)
{
    // Set before the file is looked for, so it records the picture asked for even when loading
    // fails.
    shows_night = night_picture ? 1 : 0;
    const VOND_STRING &file = night_picture ? picture_night : picture;
    FOLDER folder;
    // The search also fills in the folder that the read below uses. With no name or no file found,
    // the image is left alone.
    if (file.is_empty() || !find_installed_data_file(BALLPARK_PICTURES_FOLDER, file.c_str(), &folder))
        return false;
    return image.read_jpeg_file(folder, file.c_str());
}
