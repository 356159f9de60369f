// park_sql.cpp - the database dump's parks table: its column list and one
// park's row. The list is a file format: names, order, types and sizes stay
// (the picture paths are longer than the name).
#include <cstdint>
#include <string>

#include "model/links/sqldb_table_object.h"
#include "model/world/park.h"

namespace {

using SQL_TYPE = SQLDB_FIELD_TYPE;
constexpr int16_t PARK_NAME_SIZE = 100;
constexpr int16_t PICTURE_PATH_SIZE = 200;

// The column list and the row writer both take their numbered names from these arrays, so a column
// is spelled the same way in both. Their lengths come from the constants that size PARK's own
// arrays.
const auto BASES_X = sqldb_numbered_names<PARK_BASES>("bases_x");
const auto BASES_Y = sqldb_numbered_names<PARK_BASES>("bases_y");
const auto POSITIONS_X = sqldb_numbered_names<PARK_POSITIONS>("positions_x");
const auto POSITIONS_Y = sqldb_numbered_names<PARK_POSITIONS>("positions_y");
const auto TEMPERATURES = sqldb_numbered_names<PARK_MONTHS>("temperature");
const auto RAIN = sqldb_numbered_names<PARK_MONTHS>("rain");
const auto DISTANCES = sqldb_numbered_names<PARK_DIRECTIONS>("distances");
const auto WALL_HEIGHTS = sqldb_numbered_names<PARK_DIRECTIONS>("wall_heights");

// COUNT is deduced from the names and from the values, so the two lengths must agree: BASES_X with
// day.positions_x would give 3 against 10 and fail to compile.
template <size_t COUNT>
void set_shorts(SQLDB_TABLE_OBJECT *table, const std::array<std::string, COUNT> &names, const int16_t (&values)[COUNT])
{
    for (size_t index = 0; index < COUNT; ++index)
        table->set(names[index].c_str(), values[index]);
}

} // namespace

// Lays out the 90 columns in dump order. The row writer addresses them by name, so a column added
// here needs a matching set there under the same spelling.
bool PARK::sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table)
{
    if (!table)
        return false;
    table->add_field("park_id", SQL_TYPE::LONG, 0, 1);
    // PARK holds two coordinate blocks, but these names carry no day or night mark; the row fills
    // them from the day block.
    table->add_fields(SQL_TYPE::SHORT, {"dimensions_x", "dimensions_y", "batter_left_x", "batter_left_y",
                                    "batter_right_x", "batter_right_y"});
    sqldb_add_numbered_fields(table, SQL_TYPE::SHORT, BASES_X);
    sqldb_add_numbered_fields(table, SQL_TYPE::SHORT, BASES_Y);
    // All ten entries become columns, index 0 included, although the fielding positions are 1..9.
    sqldb_add_numbered_fields(table, SQL_TYPE::SHORT, POSITIONS_X);
    sqldb_add_numbered_fields(table, SQL_TYPE::SHORT, POSITIONS_Y);
    // hr_r before hr_l, but avg_l before avg_r.
    table->add_fields(SQL_TYPE::DOUBLE, {"avg", "avg_l", "avg_r", "d", "t", "hr", "hr_r", "hr_l"});
    sqldb_add_numbered_fields(table, SQL_TYPE::SHORT, TEMPERATURES);
    sqldb_add_numbered_fields(table, SQL_TYPE::SHORT, RAIN);
    table->add_fields(SQL_TYPE::SHORT, {"wind", "wind_direction"});
    sqldb_add_numbered_fields(table, SQL_TYPE::SHORT, DISTANCES);
    sqldb_add_numbered_fields(table, SQL_TYPE::SHORT, WALL_HEIGHTS);
    table->add_field("name", SQL_TYPE::TEXT, PARK_NAME_SIZE);
    table->add_fields(SQL_TYPE::TEXT, {"picture", "picture_night"}, PICTURE_PATH_SIZE);
    table->add_fields(SQL_TYPE::LONG, {"nation_id", "capacity"});
    table->add_fields(SQL_TYPE::SHORT, {"type", "foul_ground"});
    table->add_fields(SQL_TYPE::BIT, {"turf"});
    // gender closes the list, though it is the third value in parks.dat. The two orders are
    // independent, and moving it here would shift the dump's columns.
    table->add_fields(SQL_TYPE::LONG, {"gender"});
    return true;
}

// Fills one row, giving a value to each of the 90 columns of the list. A null table is reported
// under the class name, and that call's result is returned.
bool PARK::sqldb_copy_values_into_table_object(SQLDB_TABLE_OBJECT *table) const
{
    if (!table)
        return sqldb_report_empty_table_object("PARK");
    // The row carries the day picture's coordinates; the ball locations,
    // the night block and the location stay out of the dump.
    table->set("park_id", park_id);
    table->set("dimensions_x", day.dimensions_x);
    table->set("dimensions_y", day.dimensions_y);
    table->set("batter_left_x", day.batter_left_x);
    table->set("batter_left_y", day.batter_left_y);
    table->set("batter_right_x", day.batter_right_x);
    table->set("batter_right_y", day.batter_right_y);
    // Names and values are paired by hand. Arrays of equal length, such as BASES_X and BASES_Y,
    // would compile if swapped and put the values in the wrong columns.
    set_shorts(table, BASES_X, day.bases_x);
    set_shorts(table, BASES_Y, day.bases_y);
    set_shorts(table, POSITIONS_X, day.positions_x);
    set_shorts(table, POSITIONS_Y, day.positions_y);
    table->set("avg", avg);
    table->set("avg_l", avg_l);
    table->set("avg_r", avg_r);
    table->set("d", d);
    table->set("t", t);
    table->set("hr", hr);
    table->set("hr_r", hr_r);
    table->set("hr_l", hr_l);
    // Temperature and rain both have twelve entries with January at index 0, so the compiler can't
    // tell this pair apart either.
    set_shorts(table, TEMPERATURES, temperature);
    set_shorts(table, RAIN, rain);
    table->set("wind", wind);
    table->set("wind_direction", wind_direction);
    set_shorts(table, DISTANCES, distances);
    set_shorts(table, WALL_HEIGHTS, wall_heights);
    table->set_string("name", name.text());
    table->set_string("picture", picture.text());
    table->set_string("picture_night", picture_night.text());
    table->set("nation_id", nation_id);
    table->set("capacity", capacity);
    table->set("type", type);
    table->set("foul_ground", foul_ground);
    // turf goes to a BIT column: 1 for artificial turf, 0 otherwise.
    table->set("turf", turf);
    table->set("gender", gender);
    return true;
}
