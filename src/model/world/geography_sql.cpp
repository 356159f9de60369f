// geography_sql.cpp - the database dump's geography tables: the language
// shares, continents, nations, states and cities, their column lists and
// one record's row. The lists are a file format: names, order, types and
// sizes stay.
#include <cstdint>

#include "model/links/sqldb_table_object.h"
#include "model/world/city.h"
#include "model/world/continent.h"
#include "model/world/nation.h"
#include "model/world/state.h"

namespace {

using SQL_TYPE = SQLDB_FIELD_TYPE;
// Describes the geography tables of the database dump and fills their rows. For each kind of
// record one method adds the columns to a table object and a second sets one record's values under
// the same column names, so a name changed in one must change in the other. The language share
// table has only its column list here. References to other records are written as ids, with 0
// standing for none.
constexpr int16_t NAME_SIZE = 50;
// Cities have their own text sizes: a longer name and a shorter abbreviation than the other kinds,
// which use NAME_SIZE for all their texts.
constexpr int16_t CITY_NAME_SIZE = 80;
constexpr int16_t CITY_ABBREVIATION_SIZE = 10;
// Passed as the last argument of add_field to make the column part of the table's key.
constexpr uint8_t KEY = 1;

// A referenced record's id, 0 without one.
int32_t id_of(const GEOGRAPHIC_BASE *record)
{
    return record ? record->id : 0;
}

} // namespace

// One table serves every kind of record, so a row names its owner by parent_table and parent_id
// together; an id alone could belong to a nation as well as to a city.
bool GEOGRAPHIC_BASE::sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table)
{
    if (!table)
        return false;
    // Every column is part of the key: two shares of one language that
    // differ in percentage are distinct rows.
    for (const char *column : {"parent_table", "parent_id", "language_id", "percentage"})
        table->add_field(column, SQL_TYPE::LONG, 0, KEY);
    return true;
}

bool CONTINENT::sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table)
{
    if (!table)
        return false;
    table->add_field("continent_id", SQL_TYPE::LONG, 0, KEY);
    table->add_fields(SQL_TYPE::TEXT, {"name", "abbreviation", "demonym"}, NAME_SIZE);
    table->add_fields(SQL_TYPE::LONG, {"population", "main_language_id"});
    return true;
}

bool CONTINENT::sqldb_copy_values_into_table_object(SQLDB_TABLE_OBJECT *table) const
{
    // A missing table is reported here under the class name, and the report's result is returned.
    // The column list method only returns false.
    if (!table)
        return sqldb_report_empty_table_object("CONTINENT");
    table->set("continent_id", id);
    table->set_string("name", name.text());
    table->set_string("abbreviation", abbreviation.text());
    table->set_string("demonym", demonym.text());
    table->set("population", population);
    // Gives the record's own main language, or 0 when it has no language list; no value is taken
    // from a parent record.
    table->set("main_language_id", own_main_language());
    return true;
}

bool NATION::sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table)
{
    if (!table)
        return false;
    table->add_field("nation_id", SQL_TYPE::LONG, 0, KEY);
    table->add_fields(SQL_TYPE::TEXT, {"name", "short_name", "abbreviation", "demonym"}, NAME_SIZE);
    // These columns are all whole numbers. The set calls in the copy method go by name, so each
    // name here needs its match there.
    table->add_fields(SQL_TYPE::LONG, {"population", "gender", "baseball_quality", "continent_id",
                                   "main_language_id", "quality_total", "capital_id"});
    table->add_fields(SQL_TYPE::BIT, {"use_hardcoded_ml_player_origins", "this_is_the_usa"});
    return true;
}

bool NATION::sqldb_copy_values_into_table_object(SQLDB_TABLE_OBJECT *table) const
{
    if (!table)
        return sqldb_report_empty_table_object("NATION");
    table->set("nation_id", id);
    table->set_string("name", name.text());
    table->set_string("short_name", short_name.text());
    table->set_string("abbreviation", abbreviation.text());
    table->set_string("demonym", demonym.text());
    table->set("population", population);
    table->set("gender", gender);
    table->set("baseball_quality", baseball_quality);
    // The continent is held as a pointer and goes through id_of, which turns a null into 0.
    table->set("continent_id", id_of(continent));
    table->set("main_language_id", own_main_language());
    table->set("quality_total", quality_total);
    // Written straight from the field, without id_of, unlike the continent.
    table->set("capital_id", capital);
    table->set("use_hardcoded_ml_player_origins", use_hardcoded_ml_player_origins);
    table->set("this_is_the_usa", this_is_the_usa);
    return true;
}

bool STATE::sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table)
{
    if (!table)
        return false;
    // State and nation ids form the key together. A state without a nation still gets a full key,
    // with 0 as its nation_id.
    table->add_field("state_id", SQL_TYPE::LONG, 0, KEY);
    table->add_field("nation_id", SQL_TYPE::LONG, 0, KEY);
    table->add_fields(SQL_TYPE::TEXT, {"name", "abbreviation"}, NAME_SIZE);
    table->add_fields(SQL_TYPE::LONG, {"population", "main_language_id"});
    return true;
}

bool STATE::sqldb_copy_values_into_table_object(SQLDB_TABLE_OBJECT *table) const
{
    if (!table)
        return sqldb_report_empty_table_object("STATE");
    table->set("state_id", id);
    table->set("nation_id", id_of(nation));
    table->set_string("name", name.text());
    table->set_string("abbreviation", abbreviation.text());
    table->set("population", population);
    table->set("main_language_id", own_main_language());
    return true;
}

bool CITY::sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table)
{
    if (!table)
        return false;
    table->add_field("city_id", SQL_TYPE::LONG, 0, KEY);
    // Plain columns, not key parts: unlike a state, a city is identified by city_id alone.
    table->add_fields(SQL_TYPE::LONG, {"nation_id", "state_id"});
    // Name and abbreviation are added one at a time because add_fields gives a single size to all
    // the columns in its list.
    table->add_field("name", SQL_TYPE::TEXT, CITY_NAME_SIZE);
    table->add_field("abbreviation", SQL_TYPE::TEXT, CITY_ABBREVIATION_SIZE);
    table->add_fields(SQL_TYPE::DOUBLE, {"latitude", "longitude"});
    table->add_fields(SQL_TYPE::LONG, {"population", "main_language_id"});
    return true;
}

bool CITY::sqldb_copy_values_into_table_object(SQLDB_TABLE_OBJECT *table) const
{
    if (!table)
        return sqldb_report_empty_table_object("CITY");
    table->set("city_id", id);
    // Nation and state are looked up separately, so a city without a state keeps its nation_id and
    // gets 0 only for state_id.
    table->set("nation_id", id_of(nation));
    table->set("state_id", id_of(state));
    table->set_string("name", name.text());
    table->set_string("abbreviation", abbreviation.text());
    table->set("latitude", latitude);
    table->set("longitude", longitude);
    table->set("population", population);
    table->set("main_language_id", own_main_language());
    return true;
}
