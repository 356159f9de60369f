// sqldb_places_test.cpp - the dump tables of coaches, games, line scores,
// parks, geography, league events and leagues: their column lists, their
// rows filled from the right fields, and their CREATE and INSERT statements
// accepted by the test MariaDB server.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/city.h"
#include "model/world/continent.h"
#include "model/world/league_event.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/state.h"
#include "platform/mysql/mysql_database.h"
#include "support/loaded_league.h"
#include "support/sqldb_server.h"
#include "support/sqldb_test_helpers.h"

namespace {

using PLACE_TYPE = SQLDB_FIELD_TYPE;

// What one dump table must look like, paired with the call that builds its column list. The three
// list tests and the server test at the end read these records, so a change to a table's columns
// is entered here once.
struct PLACE_LIST {
    const char *table;
    // Fills the given table object and returns whether it could. A functor is used because LEAGUE
    // and SCHEDULED_GAME take a table type number as well, which a lambda binds, while the other
    // classes' functions fit as they are.
    std::function<bool(SQLDB_TABLE_OBJECT *)> create;
    size_t count;
    // Name of the final column. Together with the count it shows a column that was added or
    // dropped at the end of the list.
    const char *last;
    // Key columns in column order, because the test collects them while walking the columns and
    // compares the two vectors element by element. An empty list means that the table has no
    // primary key.
    std::vector<std::string> keys;
    std::map<std::string, int16_t> sizes;   // every other text is 50
};

// The order of this list is part of its contract: FIRST_COLUMNS and the row functions of the
// server test are matched to it by index, not by table name. A new table therefore goes into the
// same place in those two as well.
std::vector<PLACE_LIST> place_lists()
{
    return {
        {"leagues", [](SQLDB_TABLE_OBJECT *t) { return LEAGUE::sqldb_create_fields_list_in_table_object(t, 0); }, 164,
         "text_color_id", {"league_id"},
         {{"logo_file", 200}, {"players_path", 200}, {"historical_import_path", 200}, {"schedule_file_1", 200},
          {"schedule_file_2", 200}, {"background_color_id", 8}, {"text_color_id", 8}}},
        {"games", [](SQLDB_TABLE_OBJECT *t) { return SCHEDULED_GAME::sqldb_create_fields_list_in_table_object(t, 0); },
         22, "starter1", {"game_id"}, {}},
        {"games_score",
         [](SQLDB_TABLE_OBJECT *t) { return SCHEDULED_GAME::sqldb_create_fields_list_in_table_object(t, 1); }, 4,
         "score", {"game_id", "team", "inning"}, {}},
        {"coaches", COACH::sqldb_create_fields_list_in_table_object, 76, "days_left", {"coach_id"}, {}},
        {"parks", PARK::sqldb_create_fields_list_in_table_object, 90, "gender", {"park_id"},
         {{"name", 100}, {"picture", 200}, {"picture_night", 200}}},
        {"language_data", GEOGRAPHIC_BASE::sqldb_create_fields_list_in_table_object, 4, "percentage",
         {"parent_table", "parent_id", "language_id", "percentage"}, {}},
        {"continents", CONTINENT::sqldb_create_fields_list_in_table_object, 6, "main_language_id", {"continent_id"}, {}},
        {"nations", NATION::sqldb_create_fields_list_in_table_object, 14, "this_is_the_usa", {"nation_id"}, {}},
        {"states", STATE::sqldb_create_fields_list_in_table_object, 6, "main_language_id", {"state_id", "nation_id"},
         {}},
        {"cities", CITY::sqldb_create_fields_list_in_table_object, 9, "main_language_id", {"city_id"},
         {{"name", 80}, {"abbreviation", 10}}},
        {"league_events", LEAGUE_EVENT::sqldb_create_fields_list_in_table_object, 8, "needs_human_action", {}, {}},
    };
}

// Runs parallel to place_lists(): entry 0 belongs to leagues, entry 5, parent_table, to
// language_data, and the last one to league_events. games and games_score both start with game_id,
// hence the repeated name.
const char *const FIRST_COLUMNS[] = {"league_id", "game_id",  "game_id",  "coach_id",  "park_id",  "parent_table",
                                     "continent_id", "nation_id", "state_id", "city_id", "league_id"};

} // namespace

// Builds each table's column list in a new table object and compares its shape with the PLACE_LIST
// record. An ASSERT that fails ends the whole test, so the tables after it are not looked at in
// that run.
TEST(SqldbPlaceLists, CountsEndsKeysAndTextSizes)
{
    const std::vector<PLACE_LIST> lists = place_lists();
    for (size_t index = 0; index < lists.size(); ++index) {
        const PLACE_LIST &test = lists[index];
        SCOPED_TRACE(test.table);
        SQLDB_TABLE_OBJECT table(test.table);
        ASSERT_TRUE(test.create(&table));
        // This has to stop the test rather than just report, because the next lines fetch columns
        // by position up to count - 1 and would otherwise ask for a column that is not there.
        ASSERT_EQ(table.field_count(), test.count);
        EXPECT_EQ(table.get_field(0)->name, FIRST_COLUMNS[index]);
        EXPECT_EQ(table.get_field(test.count - 1)->name, test.last);
        const std::vector<std::string> names = column_names(table);
        // A set keeps one copy of a name, so its size falls below the vector's as soon as two
        // columns share a name. The server would refuse such a CREATE statement too.
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "a repeated name";
        std::vector<std::string> keys;
        for (size_t column = 0; column < table.field_count(); ++column) {
            const SQLDB_FIELD *field = table.get_field(column);
            if (field->primary_key)
                keys.push_back(field->name);
            // Columns that are not text must report size 0. Only text has a length to declare.
            int16_t size = 0;
            // The exceptions come first, then the default of 50. In cities, for example, name must
            // be 80 and abbreviation 10, while a text column left out of sizes must be 50.
            if (field->type == PLACE_TYPE::TEXT)
                size = test.sizes.count(field->name) ? test.sizes.at(field->name) : 50;
            EXPECT_EQ(field->size, size) << field->name;
        }
        // Vectors compare in order, so games_score passes only with game_id, team, inning in that
        // sequence and not with the same three names shuffled.
        EXPECT_EQ(keys, test.keys);
        // A null table must be refused with false instead of being written to.
        EXPECT_FALSE(test.create(nullptr));
    }
}

// Pins single columns to their position and type. The list test above sees only the ends, the keys
// and the text sizes, so two inner columns could change places there unnoticed.
TEST(SqldbPlaceLists, TypesAtThePositionsThatMatter)
{
    struct TYPED {
        const char *table;
        size_t position;   // from 1
        const char *column;
        PLACE_TYPE type;
    };
    // The positions catch neighbours that are easily swapped, such as hr_r at 40 before hr_l at 41
    // in parks, and places where the type changes between neighbours, such as leagues 160 to 162:
    // DOUBLE, LONG, DATE.
    const TYPED cases[] = {
        {"games_score", 2, "team", PLACE_TYPE::BYTE},       {"games_score", 3, "inning", PLACE_TYPE::BYTE},
        {"games", 6, "date", PLACE_TYPE::DATE},              {"games", 8, "game_type", PLACE_TYPE::BYTE},
        {"coaches", 5, "age", PLACE_TYPE::SHORT},           {"coaches", 6, "date_of_birth", PLACE_TYPE::DATE},
        {"coaches", 17, "contract_salary", PLACE_TYPE::LONG}, {"coaches", 73, "busy", PLACE_TYPE::BIT},
        {"parks", 34, "avg", PLACE_TYPE::DOUBLE},           {"parks", 40, "hr_r", PLACE_TYPE::DOUBLE},
        {"parks", 41, "hr_l", PLACE_TYPE::DOUBLE},          {"parks", 42, "temperature0", PLACE_TYPE::SHORT},
        {"parks", 11, "bases_y0", PLACE_TYPE::SHORT},       {"parks", 89, "turf", PLACE_TYPE::BIT},
        {"nations", 13, "use_hardcoded_ml_player_origins", PLACE_TYPE::BIT},
        {"nations", 14, "this_is_the_usa", PLACE_TYPE::BIT},
        {"cities", 6, "latitude", PLACE_TYPE::DOUBLE},      {"cities", 7, "longitude", PLACE_TYPE::DOUBLE},
        {"league_events", 2, "start_date", PLACE_TYPE::DATE},
        {"leagues", 31, "league_state", PLACE_TYPE::BYTE},  {"leagues", 44, "schedule_file_1", PLACE_TYPE::TEXT},
        {"leagues", 59, "rules_allstar_game", PLACE_TYPE::BIT},
        {"leagues", 114, "avg_rating_fielding0", PLACE_TYPE::LONG},
        {"leagues", 135, "league_totals_babip", PLACE_TYPE::DOUBLE},
        {"leagues", 160, "financial_coefficient", PLACE_TYPE::DOUBLE},
        {"leagues", 161, "world_start_year", PLACE_TYPE::LONG},
        {"leagues", 162, "current_date", PLACE_TYPE::DATE},
    };
    // Finds the create function by table name, since the cases name their table and do not follow
    // the order of place_lists(). The records are copied in, so they outlive the temporary vector
    // of the loop below.
    std::map<std::string, PLACE_LIST> by_name;
    for (const PLACE_LIST &list : place_lists())
        by_name.emplace(list.table, list);
    for (const TYPED &test : cases) {
        SCOPED_TRACE(std::string(test.table) + "." + test.column);
        SQLDB_TABLE_OBJECT table(test.table);
        by_name.at(test.table).create(&table);
        // Positions count from 1 and get_field from 0, so games position 6 reads index 5. The
        // subtraction is unsigned: a position of 0 would wrap to a huge number and fail here,
        // before get_field is reached. A list that create left too short is caught here as well.
        ASSERT_LT(test.position - 1, table.field_count());
        EXPECT_EQ(table.get_field(test.position - 1)->name, test.column);
        EXPECT_EQ(table.get_field(test.position - 1)->type, test.type);
    }
}

// A type number that a class does not know must give false and one message box, yet the key column
// is already in the table by then. Callers therefore have to look at the result and not at whether
// the table has columns.
TEST(SqldbPlaceLists, UnknownTypesLeaveTheKeyColumnAndShowTheBox)
{
    struct CASE {
        std::function<bool(SQLDB_TABLE_OBJECT *)> create;
        const char *key;
        const char *box;
    };
    // LEAGUE is tried with 1 and -1, on both sides of its one list, 0. SCHEDULED_GAME has lists
    // for 0 and 1, so its first unknown type is 2.
    const CASE cases[] = {
        {[](SQLDB_TABLE_OBJECT *t) { return LEAGUE::sqldb_create_fields_list_in_table_object(t, 1); }, "league_id",
         "LEAGUE::sqldb_create_fields_list_in_table_object - unknown table type"},
        {[](SQLDB_TABLE_OBJECT *t) { return LEAGUE::sqldb_create_fields_list_in_table_object(t, -1); }, "league_id",
         "LEAGUE::sqldb_create_fields_list_in_table_object - unknown table type"},
        {[](SQLDB_TABLE_OBJECT *t) { return SCHEDULED_GAME::sqldb_create_fields_list_in_table_object(t, 2); },
         "game_id", "SCHEDULED_GAME::sqldb_create_fields_list_in_table_object - unknown table type"},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.box);
        // Declared before the call that raises the box, and anew in each pass, because the check
        // below expects exactly the one box of this pass.
        BOX_RECORDER recorder;
        SQLDB_TABLE_OBJECT table("t");
        EXPECT_FALSE(test.create(&table));
        // Exactly one column, not merely a first column of that name: nothing may be added after
        // the unknown type is noticed.
        EXPECT_EQ(column_names(table), std::vector<std::string>{test.key});
        EXPECT_EQ(BOX_RECORDER::boxes(), std::vector<std::string>{test.box});
    }
}

// --- Rows ---

namespace {

// Gives each field a value no other field of the record has, and notes the
// text its column must show.
class DISTINCT_VALUES {
public:
    // The field's static type selects the branch at compile time. The test for floating types
    // precedes the one on size, and what remains after the one-byte case is taken as a wider
    // integer. A type that fits no branch fails to compile rather than getting a wrong value.
    template <typename T> void operator()(T *field, const std::string &column)
    {
        if constexpr (std::is_same_v<T, VOND_STRING>) {
            // The first text of a new object is t1000. The expected column text includes the
            // double quotes, because table objects hold values in the form in which they go into
            // the INSERT statement.
            const std::string text = "t" + std::to_string(next_large++);
            field->set(text.c_str());
            expected[column] = "\"" + text + "\"";
        } else if constexpr (std::is_same_v<T, CALENDAR_DATE>) {
            // Step 1 gives 1991-2-2 and step 12 gives 2002-1-13. The day stays within 1 to 28, so
            // the date exists in whichever month it lands, and the year alone already makes each
            // date different.
            const int step = next_small++;
            *field = date_of(1990 + step, 1 + step % 12, 1 + step % 28);
            // Month and day are written without leading zeros, so 2 February 1991 is expected as
            // "1991-2-2" and not as "1991-02-02".
            expected[column] = "\"" + std::to_string(1990 + step) + "-" + std::to_string(1 + step % 12) + "-" +
                               std::to_string(1 + step % 28) + "\"";
        } else if constexpr (std::is_floating_point_v<T>) {
            *field = next_large++ + 0.25;
            // A quarter is exact in binary, so float and double fields both print the same four
            // decimals, for example 1000.2500, and no rounding can blur the comparison.
            char text[64];
            std::snprintf(text, sizeof text, "%.4f", *field);
            expected[column] = text;
        } else if constexpr (sizeof(T) == 1) {
            *field = static_cast<T>(next_small++);
            // The value is read back from the field after the cast, so the expected text follows
            // what the field really holds. std::to_string promotes a one-byte type to int and so
            // writes a number, not a character.
            expected[column] = std::to_string(*field);
        } else {
            *field = static_cast<T>(next_large++);
            // Read back after the cast as well, so a narrower integer field is compared with its
            // stored value and not with the counter.
            expected[column] = std::to_string(*field);
        }
    }
    // Fills an array field whose elements have one column each, named by the stem and the index:
    // bases_x gives bases_x0, bases_x1 and so on. COUNT is deduced from the array itself, so a
    // resized array changes the expected columns with it and expect_row shows the difference.
    template <typename T, size_t COUNT> void numbered(T (&fields)[COUNT], const char *stem, int first = 0)
    {
        for (size_t index = 0; index < COUNT; ++index)
            (*this)(&fields[index], stem + std::to_string(first + int(index)));
    }

    // Column name to expected text. Tests add the columns that need special handling by hand and
    // clear the map between records. Clearing leaves the counters alone, so a second record does
    // not repeat the numbers of the first.
    std::map<std::string, std::string> expected;

private:
    int next_small = 1;      // bytes stay below 128 for the signed ones
    // Starts far above the small counter, so a wide field and a byte field cannot carry the same
    // number. It also leaves plenty of room below 32767 for 16-bit fields.
    int next_large = 1000;
};

// Turns the member name into the column name, so it fits only where the two are the same. Others
// call the object directly, as with capital and "capital_id". The parentheses let the record be an
// expression such as *league, and arrays go through numbered() instead.
#define DISTINCT(values, record, field) values(&(record).field, #field)

// The row of the record in a fresh table: every column set from a declared
// name, then the columns compared with the expected texts.
void expect_row(const std::function<bool(SQLDB_TABLE_OBJECT *)> &create,
                const std::function<bool(SQLDB_TABLE_OBJECT *)> &copy, const std::map<std::string, std::string> &expected)
{
    // A new table for each row, so no value from an earlier record can stand in for a column that
    // copy forgot. Its name plays no part in the checks.
    SQLDB_TABLE_OBJECT table("t");
    // ASSERT leaves only this function. The calling test carries on with its next record even when
    // this one could not be built.
    ASSERT_TRUE(create(&table));
    ASSERT_TRUE(copy(&table));
    expect_whole_row(table);
    // Gathered into a map so that the order in which a test sets its fields does not matter.
    // Column order is checked by the list tests.
    std::map<std::string, std::string> written;
    for (size_t index = 0; index < table.field_count(); ++index)
        written[table.get_field(index)->name] = table.get_field(index)->value;
    // Map equality works in both directions: a column without an expectation fails just like an
    // expectation without a column. A new dump column therefore has to be added to the row tests
    // before they pass again.
    EXPECT_EQ(written, expected);
}

} // namespace

// Base of the tests that need a loaded world: it supplies loaded, through which they set the date
// and the financial coefficient, and add_league() and add_coach() for the records that belong to
// that world.
class SqldbPlaceRows : public LoadedLeagueFixture {
protected:
    DUMP_SETTINGS settings{DB_DUMP_FORMAT::MYSQL};
};

// Checks four linked records in turn. Ids of parents are read through the pointers, the language
// comes from the record's own list, and the rest are plain fields with distinct values.
TEST_F(SqldbPlaceRows, EveryGeographicRowCarriesItsFields)
{
    CONTINENT continent;
    NATION nation;
    STATE state;
    CITY city;
    DISTINCT_VALUES values;
    // The base fields every kind shares, into the next row's expectations.
    const auto base = [&](GEOGRAPHIC_BASE &record) {
        // Empties the map of the previous record, so base() has to run before any other
        // expectation of a record is added.
        values.expected.clear();
        DISTINCT(values, record, name);
        DISTINCT(values, record, abbreviation);
        DISTINCT(values, record, population);
    };
    continent.id = 3;
    // The continent gets a language and the nation below gets none. That is what makes a language
    // inherited from the continent visible in the nation's row.
    continent.set_language_share(17, 60);
    nation.id = 4;
    // The records are joined by plain pointers to locals of this test, which all live until its
    // end. The continent_id of the nation's row is read from here.
    nation.continent = &continent;
    state.id = 5;
    state.nation = &nation;
    city.id = 6;
    city.nation = &nation;
    city.state = &state;
    city.set_language_share(23, 70);

    base(continent);
    // insert() does not replace an entry that is already there, so these columns must not have
    // been set earlier for the same record. The language is taken from the record itself instead
    // of being written as a fixed number.
    values.expected.insert({{"continent_id", "3"}, {"main_language_id", std::to_string(continent.own_main_language())}});
    DISTINCT(values, continent, demonym);
    // Guards the expectation itself: if own_main_language() gave 0, the row could show 0 too and
    // the comparison would prove nothing.
    EXPECT_NE(values.expected["main_language_id"], "0");
    expect_row(CONTINENT::sqldb_create_fields_list_in_table_object,
               [&](SQLDB_TABLE_OBJECT *t) { return continent.sqldb_copy_values_into_table_object(t); }, values.expected);

    // A nation without a language list gives 0, not its continent's.
    base(nation);
    values.expected.insert({{"nation_id", "4"}, {"continent_id", "3"}, {"main_language_id", "0"}});
    DISTINCT(values, nation, short_name);
    DISTINCT(values, nation, demonym);
    DISTINCT(values, nation, gender);
    DISTINCT(values, nation, baseball_quality);
    DISTINCT(values, nation, quality_total);
    // The field is called capital and its column capital_id, so the column name is given by hand.
    values(&nation.capital, "capital_id");
    DISTINCT(values, nation, use_hardcoded_ml_player_origins);
    DISTINCT(values, nation, this_is_the_usa);
    expect_row(NATION::sqldb_create_fields_list_in_table_object,
               [&](SQLDB_TABLE_OBJECT *t) { return nation.sqldb_copy_values_into_table_object(t); }, values.expected);

    base(state);
    // nation_id must be the id of the linked nation, 4. The state has no language share either, so
    // 0 is expected here as well.
    values.expected.insert({{"state_id", "5"}, {"nation_id", "4"}, {"main_language_id", "0"}});
    expect_row(STATE::sqldb_create_fields_list_in_table_object,
               [&](SQLDB_TABLE_OBJECT *t) { return state.sqldb_copy_values_into_table_object(t); }, values.expected);

    base(city);
    values.expected.insert({{"city_id", "6"}, {"nation_id", "4"}, {"state_id", "5"},
                            {"main_language_id", std::to_string(city.own_main_language())}});
    // Set by hand, not with DISTINCT, to cover a negative number and more decimals than the column
    // shows: -73.98765 must come out as -73.9877, rounded to four places and not cut to -73.9876.
    city.latitude = 40.75;
    city.longitude = -73.98765;
    values.expected["latitude"] = "40.7500";
    values.expected["longitude"] = "-73.9877";
    expect_row(CITY::sqldb_create_fields_list_in_table_object,
               [&](SQLDB_TABLE_OBJECT *t) { return city.sqldb_copy_values_into_table_object(t); }, values.expected);

    // Without its state and nation a city's ids are 0.
    city.nation = nullptr;
    // Both links are cleared, since each id is read through its own pointer and must fall back to
    // 0 separately.
    city.state = nullptr;
    // A separate table suffices here, as only the two id columns change and the full row has been
    // compared above.
    SQLDB_TABLE_OBJECT table("cities");
    CITY::sqldb_create_fields_list_in_table_object(&table);
    city.sqldb_copy_values_into_table_object(&table);
    EXPECT_EQ(value_of(table, "nation_id"), "0");
    EXPECT_EQ(value_of(table, "state_id"), "0");
}

// Three kinds of record share one DISTINCT_VALUES object. The map is cleared between them while
// the counters run on.
TEST_F(SqldbPlaceRows, GameParkAndEventRowsCarryTheirFields)
{
    SCHEDULED_GAME game;
    DISTINCT_VALUES values;
    DISTINCT(values, game, game_id);
    DISTINCT(values, game, league_id);
    DISTINCT(values, game, home_team);
    DISTINCT(values, game, away_team);
    DISTINCT(values, game, attendance);
    DISTINCT(values, game, time);
    DISTINCT(values, game, game_type);
    DISTINCT(values, game, played);
    DISTINCT(values, game, dh);
    DISTINCT(values, game, innings);
    DISTINCT(values, game, runs0);
    DISTINCT(values, game, runs1);
    DISTINCT(values, game, hits0);
    DISTINCT(values, game, hits1);
    DISTINCT(values, game, errors0);
    DISTINCT(values, game, errors1);
    DISTINCT(values, game, winning_pitcher);
    DISTINCT(values, game, losing_pitcher);
    DISTINCT(values, game, save_pitcher);
    DISTINCT(values, game, starter0);
    DISTINCT(values, game, starter1);
    // The game keeps its date as three numbers that a single column joins, so the date is set and
    // expected by hand. July gives 7, not 07, which shows the missing zero padding.
    game.day = 14;
    game.month = 7;
    game.year = 2026;
    values.expected["date"] = "\"2026-7-14\"";
    expect_row([](SQLDB_TABLE_OBJECT *t) { return SCHEDULED_GAME::sqldb_create_fields_list_in_table_object(t, 0); },
               [&](SQLDB_TABLE_OBJECT *t) { return game.sqldb_copy_values_into_table_object(t, 0); }, values.expected);

    PARK park;
    // Without this the game's columns would still be expected in the park's row, and the map
    // comparison would fail.
    values.expected.clear();
    DISTINCT(values, park, park_id);
    // The geometry is read from the park's day block, but the columns carry no prefix:
    // park.day.dimensions_x fills dimensions_x.
    DISTINCT(values, park.day, dimensions_x);
    DISTINCT(values, park.day, dimensions_y);
    DISTINCT(values, park.day, batter_left_x);
    DISTINCT(values, park.day, batter_left_y);
    DISTINCT(values, park.day, batter_right_x);
    DISTINCT(values, park.day, batter_right_y);
    // Arrays become numbered columns from 0, so bases_x[0] is expected in bases_x0.
    values.numbered(park.day.bases_x, "bases_x");
    values.numbered(park.day.bases_y, "bases_y");
    values.numbered(park.day.positions_x, "positions_x");
    values.numbered(park.day.positions_y, "positions_y");
    DISTINCT(values, park, avg);
    DISTINCT(values, park, avg_l);
    DISTINCT(values, park, avg_r);
    DISTINCT(values, park, d);
    DISTINCT(values, park, t);
    DISTINCT(values, park, hr);
    DISTINCT(values, park, hr_r);
    DISTINCT(values, park, hr_l);
    values.numbered(park.temperature, "temperature");
    values.numbered(park.rain, "rain");
    DISTINCT(values, park, wind);
    DISTINCT(values, park, wind_direction);
    values.numbered(park.distances, "distances");
    values.numbered(park.wall_heights, "wall_heights");
    DISTINCT(values, park, name);
    DISTINCT(values, park, picture_night);
    DISTINCT(values, park, nation_id);
    DISTINCT(values, park, capacity);
    DISTINCT(values, park, type);
    DISTINCT(values, park, foul_ground);
    DISTINCT(values, park, turf);
    DISTINCT(values, park, gender);
    // The night block has a member of the same name. If the copy read that one, 9999 would appear
    // instead of the much smaller or differently numbered day value.
    park.night.dimensions_x = 9999;   // the night block stays out
    // A 250-character path is cut to 200 between its quotes.
    const std::string long_path(250, 'p');
    // DISTINCT makes only short texts, which would never reach the limit, so this path is set by
    // hand. The limit is the size of 200 declared for the picture column.
    park.picture.set(long_path.c_str());
    // The 200 characters do not include the quotes, so the whole value is 202 characters long.
    // Cutting after quoting would lose the closing quote and break the INSERT statement.
    values.expected["picture"] = "\"" + std::string(200, 'p') + "\"";
    expect_row(PARK::sqldb_create_fields_list_in_table_object,
               [&](SQLDB_TABLE_OBJECT *t) { return park.sqldb_copy_values_into_table_object(t); }, values.expected);

    LEAGUE_EVENT event;
    values.expected.clear();
    DISTINCT(values, event, league_id);
    DISTINCT(values, event, start_date);
    DISTINCT(values, event, type);
    DISTINCT(values, event, event_over);
    DISTINCT(values, event, deleted);
    DISTINCT(values, event, name);
    DISTINCT(values, event, gender);
    DISTINCT(values, event, needs_human_action);
    expect_row(LEAGUE_EVENT::sqldb_create_fields_list_in_table_object,
               [&](SQLDB_TABLE_OBJECT *t) { return event.sqldb_copy_values_into_table_object(t); }, values.expected);
}

// The current salary is multiplied by the world's financial coefficient, the extension salary is
// written as it stands. The test also covers the age, a negative value and a birth date that is
// not set.
TEST_F(SqldbPlaceRows, CoachRowScalesOnlyTheCurrentSalary)
{
    // One day before the coach's birthday. Born on 2 June 1970, he is still 55 on 1 June 2026,
    // while a plain subtraction of the years would give 56.
    loaded.world->current_date = date_of(2026, 6, 1);
    loaded.world->financial_coefficient = 1.5;
    COACH *coach = add_coach();
    coach->player_id = 12;
    coach->date_of_birth = date_of(1970, 6, 2);
    // Both salaries get the same amount on purpose, so that only the scaling can make their
    // columns differ: 1000000 * 1.5 = 1500000 against an unchanged 1000000.
    coach->contract_salary = 1000000;
    coach->contract_extension_salary = 1000000;
    coach->experience = 9;
    coach->current_task.type = 5;
    coach->current_task.days_left = 4;
    coach->heal_rest = 77;
    // A negative value must keep its sign, so the field may not be written as an unsigned byte.
    coach->shift_of = -3;
    SQLDB_TABLE_OBJECT table("coaches");
    ASSERT_TRUE(COACH::sqldb_create_fields_list_in_table_object(&table));
    ASSERT_TRUE(coach->sqldb_copy_values_into_table_object(&table));
    expect_whole_row(table);
    // Only the columns this test is about. EveryLeagueAndCoachColumnCarriesItsField compares the
    // full coach row.
    const std::map<std::string, std::string> expected = {
        {"coach_id", "12"}, {"age", "55"}, {"date_of_birth", "\"1970-6-2\""}, {"contract_salary", "1500000"},
        {"contract_extension_salary", "1000000"}, {"experience", "9"}, {"type", "5"}, {"days_left", "4"},
        {"heal_rest", "77"}, {"shift_of", "-3"}};
    for (const auto &[column, text] : expected)
        EXPECT_EQ(value_of(table, column.c_str()), text) << column;
    // A day of 0 marks a date that is not set. Its column must hold the bare word NULL, without
    // the quotes that a real date has.
    coach->date_of_birth.day = 0;
    // Removes the first row's texts. Otherwise a copy that skipped the column would leave the old
    // birth date in place, and the check would read a stale value.
    table.clear_values();
    coach->sqldb_copy_values_into_table_object(&table);
    EXPECT_EQ(value_of(table, "date_of_birth"), "NULL");
}

// Covers the league columns that are not simple copies: colours, dates, one field that feeds two
// columns, and values taken from the world. The failing calls and their message boxes follow at
// the end.
TEST_F(SqldbPlaceRows, LeagueRowsTakeTheWorldsValuesAndTheirColours)
{
    loaded.world->current_date = date_of(2026, 8, 9);
    loaded.world->start_year = 2001;
    loaded.world->financial_coefficient = 1.25;
    LEAGUE *first = add_league();
    // Keeps its default values, so its row shows both the world's values repeated for each league
    // and what the fields changed in the first league look like untouched.
    LEAGUE *second = add_league();
    // Colours are written as # and six upper-case hex digits, and the top byte is dropped:
    // 0xFF1A2B3C gives #1A2B3C, and 0x00abcdef gives #ABCDEF. The _a value fills
    // background_color_id and the _b value text_color_id.
    first->league_value_v16_a = 0xFF1A2B3C;
    first->league_value_v16_b = 0x00abcdef;
    first->start_date = date_of(2026, 4, 1);
    // Only the day is cleared, month and year stay valid. The date must still become NULL, so the
    // day alone decides whether it is set.
    first->start_date.day = 0;
    // This one field fills both allstar_game and rules_allstar_game.
    first->allstar_game = 0;
    // An element well inside the array shows that the number in the column name is the index
    // itself, counted from 0.
    first->rules_player_salary[7] = 8888;
    first->avg_rating_fielding[9] = 99;
    first->name.set("First");
    // The texts are copied out because each table object ends with its pass of the loop, while the
    // checks below need both rows.
    std::vector<std::map<std::string, std::string>> rows;
    for (LEAGUE *league : {first, second}) {
        SQLDB_TABLE_OBJECT table("leagues");
        ASSERT_TRUE(LEAGUE::sqldb_create_fields_list_in_table_object(&table, 0));
        ASSERT_TRUE(league->sqldb_copy_values_into_table_object(&table, 0));
        expect_whole_row(table);
        std::map<std::string, std::string> row;
        for (size_t index = 0; index < table.field_count(); ++index)
            row[table.get_field(index)->name] = table.get_field(index)->value;
        rows.push_back(row);
    }
    EXPECT_EQ(rows[0]["league_id"], "1");
    EXPECT_EQ(rows[0]["name"], "\"First\"");
    EXPECT_EQ(rows[0]["background_color_id"], "\"#1A2B3C\"");
    EXPECT_EQ(rows[0]["text_color_id"], "\"#ABCDEF\"");
    EXPECT_EQ(rows[0]["start_date"], "NULL");
    EXPECT_EQ(rows[0]["allstar_game"], "0");
    EXPECT_EQ(rows[0]["rules_allstar_game"], "0");
    EXPECT_EQ(rows[0]["rules_player_salary7"], "8888");
    EXPECT_EQ(rows[0]["avg_rating_fielding9"], "99");
    // The date, start year and coefficient belong to the world, not to a league, so both rows must
    // show the same three values.
    for (const auto &row : rows) {
        EXPECT_EQ(row.at("current_date"), "\"2026-8-9\"");
        EXPECT_EQ(row.at("world_start_year"), "2001");
        EXPECT_EQ(row.at("financial_coefficient"), "1.2500");
    }
    // The untouched league shows 1, so the 0 of the first league's row comes from its own field
    // and is not a fixed value.
    EXPECT_EQ(rows[1]["rules_allstar_game"], "1");

    // Created only now, after the successful copies, so that the list checked at the end holds
    // just the boxes of the calls that follow.
    BOX_RECORDER recorder;
    SQLDB_TABLE_OBJECT table("leagues");
    LEAGUE::sqldb_create_fields_list_in_table_object(&table, 0);
    // The list was created as type 0 and the copy is asked for type 1. As with the column lists,
    // the key is written before the type is refused, so league_id is filled while name stays
    // empty.
    EXPECT_FALSE(first->sqldb_copy_values_into_table_object(&table, 1));
    EXPECT_EQ(value_of(table, "league_id"), "1");
    EXPECT_EQ(value_of(table, "name"), "");
    EXPECT_FALSE(first->sqldb_copy_values_into_table_object(nullptr, 0));
    SCHEDULED_GAME game;
    // SCHEDULED_GAME can create the column list of type 1 but does not copy a row for it. The
    // server test therefore fills its games_score row by hand.
    EXPECT_FALSE(game.sqldb_copy_values_into_table_object(&table, 1));
    EXPECT_FALSE(LEAGUE_EVENT().sqldb_copy_values_into_table_object(nullptr));
    EXPECT_FALSE(PARK().sqldb_copy_values_into_table_object(nullptr));
    EXPECT_FALSE(CITY().sqldb_copy_values_into_table_object(nullptr));
    // One box for each of the six refused calls, in call order, so a call that fails silently or
    // reports twice shows up. The extra parentheses keep the commas of the braces from splitting
    // the macro's arguments.
    EXPECT_EQ(BOX_RECORDER::boxes(),
              (std::vector<std::string>{"LEAGUE::sqldb_copy_values_into_table_object - unknown table type",
                                        "LEAGUE::sqldb_copy_values_into_table_object - empty table object",
                                        "SCHEDULED_GAME::sqldb_copy_values_into_table_object - unknown table type",
                                        "LEAGUE_EVENT::sqldb_copy_values_into_table_object - empty table object",
                                        "PARK::sqldb_copy_values_into_table_object - empty table object",
                                        "CITY::sqldb_copy_values_into_table_object - empty table object"}));
}

// Every league and coach field distinct, so a column filled from another
// field shows.
TEST_F(SqldbPlaceRows, EveryLeagueAndCoachColumnCarriesItsField)
{
    LEAGUE *league = add_league();
    // One object serves the league and then the coach, so the coach's values go on from where the
    // league's stopped.
    DISTINCT_VALUES values;
    DISTINCT(values, *league, league_id); DISTINCT(values, *league, name); DISTINCT(values, *league, abbr);
    DISTINCT(values, *league, nation_id); DISTINCT(values, *league, language_id); DISTINCT(values, *league, gender);
    DISTINCT(values, *league, historical_league); DISTINCT(values, *league, logo_file);
    DISTINCT(values, *league, players_path); DISTINCT(values, *league, start_date);
    DISTINCT(values, *league, preferred_start_date); DISTINCT(values, *league, pitcher_award_name);
    DISTINCT(values, *league, hitter_award_name); DISTINCT(values, *league, rookie_award_name);
    DISTINCT(values, *league, defense_award_name); DISTINCT(values, *league, fictional_players);
    DISTINCT(values, *league, start_fantasy_draft); DISTINCT(values, *league, trading_deadline);
    DISTINCT(values, *league, winter_meetings); DISTINCT(values, *league, arbitration_offering);
    DISTINCT(values, *league, show_draft_pool); DISTINCT(values, *league, rosters_expanded);
    DISTINCT(values, *league, draft_date); DISTINCT(values, *league, rule_5_draft_date);
    DISTINCT(values, *league, roster_expand_date); DISTINCT(values, *league, trade_deadline_date);
    DISTINCT(values, *league, allstar_date); DISTINCT(values, *league, days_until_deadline);
    DISTINCT(values, *league, next_draft_type); DISTINCT(values, *league, parent_league_id);
    DISTINCT(values, *league, league_state); DISTINCT(values, *league, season_year);
    DISTINCT(values, *league, historical_year); DISTINCT(values, *league, league_level);
    DISTINCT(values, *league, stats_detail); DISTINCT(values, *league, historical_import_path);
    DISTINCT(values, *league, foreigner_percentage); DISTINCT(values, *league, was_kvrn6);
    DISTINCT(values, *league, was_65); DISTINCT(values, *league, allstar_game);
    DISTINCT(values, *league, auto_schedule_allstar); DISTINCT(values, *league, schedule_file_1);
    DISTINCT(values, *league, schedule_file_2); DISTINCT(values, *league, rules_rule_5);
    DISTINCT(values, *league, rules_minor_league_options); DISTINCT(values, *league, rules_trading);
    DISTINCT(values, *league, rules_draft_pick_trading); DISTINCT(values, *league, rules_financials);
    DISTINCT(values, *league, rules_amateur_draft); DISTINCT(values, *league, rules_fa_compensation);
    DISTINCT(values, *league, rules_schedule_balanced); DISTINCT(values, *league, rules_schedule_inter_league);
    DISTINCT(values, *league, rules_schedule_force_start_day); DISTINCT(values, *league, rules_trades_other_leagues);
    DISTINCT(values, *league, rules_free_agents_from_other_leagues);
    DISTINCT(values, *league, rules_free_agents_leave_other_leagues);
    DISTINCT(values, *league, rules_spring_training); DISTINCT(values, *league, rules_active_roster_limit);
    DISTINCT(values, *league, rules_secondary_roster_limit); DISTINCT(values, *league, rules_expanded_roster_limit);
    DISTINCT(values, *league, rules_min_service_days); DISTINCT(values, *league, rules_waiver_period_length);
    DISTINCT(values, *league, rules_dfa_period_length); DISTINCT(values, *league, rules_fa_minimum_years);
    DISTINCT(values, *league, rules_salary_arbitration_minimum_years);
    DISTINCT(values, *league, rules_minor_league_fa_minimum_years); DISTINCT(values, *league, rules_foreigner_limit);
    DISTINCT(values, *league, rules_foreigner_pitcher_limit);
    DISTINCT(values, *league, rules_foreigner_hitter_limit);
    DISTINCT(values, *league, rules_schedule_games_per_team);
    DISTINCT(values, *league, rules_schedule_typical_series);
    DISTINCT(values, *league, rules_schedule_preferred_start_day);
    DISTINCT(values, *league, rules_amateur_draft_rounds); DISTINCT(values, *league, rules_minimum_salary);
    DISTINCT(values, *league, rules_salary_cap); DISTINCT(values, *league, rules_average_coach_salary);
    DISTINCT(values, *league, rules_average_attendance);
    DISTINCT(values, *league, rules_average_national_media_contract); DISTINCT(values, *league, rules_cash_maximum);
    DISTINCT(values, *league, rules_average_ticket_price); DISTINCT(values, *league, rules_revenue_sharing);
    DISTINCT(values, *league, rules_national_media_contract_fixed);
    DISTINCT(values, *league, rules_owner_decides_budget);
    DISTINCT(values, *league, rules_schedule_auto_adjust_dates);
    DISTINCT(values, *league, rules_historical_import_rookies); DISTINCT(values, *league, hof_hits);
    DISTINCT(values, *league, hof_homeruns); DISTINCT(values, *league, hof_wins);
    DISTINCT(values, *league, hof_saves); DISTINCT(values, *league, hof_vorp);
    DISTINCT(values, *league, hof_era_wins); DISTINCT(values, *league, hof_avg_hits);
    DISTINCT(values, *league, hof_era); DISTINCT(values, *league, hof_avg);
    DISTINCT(values, *league, avg_rating_contact); DISTINCT(values, *league, avg_rating_gap);
    DISTINCT(values, *league, avg_rating_power); DISTINCT(values, *league, avg_rating_eye);
    DISTINCT(values, *league, avg_rating_strikeouts); DISTINCT(values, *league, avg_rating_stuff);
    DISTINCT(values, *league, avg_rating_movement); DISTINCT(values, *league, avg_rating_control);
    DISTINCT(values, *league, avg_rating_overall); DISTINCT(values, *league, avg_rating_age);
    DISTINCT(values, *league, league_totals_ab); DISTINCT(values, *league, league_totals_h);
    DISTINCT(values, *league, league_totals_d); DISTINCT(values, *league, league_totals_t);
    DISTINCT(values, *league, league_totals_hr); DISTINCT(values, *league, league_totals_bb);
    DISTINCT(values, *league, league_totals_hp); DISTINCT(values, *league, league_totals_k);
    DISTINCT(values, *league, league_totals_pa); DISTINCT(values, *league, league_totals_babip);
    DISTINCT(values, *league, league_totals_mod_h); DISTINCT(values, *league, league_totals_mod_d);
    DISTINCT(values, *league, league_totals_mod_t); DISTINCT(values, *league, league_totals_mod_hr);
    DISTINCT(values, *league, league_totals_mod_bb); DISTINCT(values, *league, league_totals_mod_hp);
    DISTINCT(values, *league, league_totals_mod_k); DISTINCT(values, *league, league_totals_mod_babip);
    DISTINCT(values, *league, ml_equivalencies_avg); DISTINCT(values, *league, ml_equivalencies_hr);
    DISTINCT(values, *league, ml_equivalencies_eb); DISTINCT(values, *league, ml_equivalencies_bb);
    DISTINCT(values, *league, ml_equivalencies_k); DISTINCT(values, *league, ml_equivalencies_hp);
    DISTINCT(values, *league, player_creation_modifier_contact);
    DISTINCT(values, *league, player_creation_modifier_gap);
    DISTINCT(values, *league, player_creation_modifier_power);
    DISTINCT(values, *league, player_creation_modifier_eye);
    DISTINCT(values, *league, player_creation_modifier_strikeouts);
    DISTINCT(values, *league, player_creation_modifier_stuff);
    DISTINCT(values, *league, player_creation_modifier_movement);
    DISTINCT(values, *league, player_creation_modifier_control);
    DISTINCT(values, *league, player_creation_modifier_speed);
    DISTINCT(values, *league, player_creation_modifier_fielding); DISTINCT(values, *league, allstar_team_id0);
    DISTINCT(values, *league, allstar_team_id1);
    // The two array fields have one column per element and cannot go through DISTINCT, which takes
    // the address of a single value.
    values.numbered(league->rules_player_salary, "rules_player_salary");
    values.numbered(league->avg_rating_fielding, "avg_rating_fielding");
    // The columns without a league field of the same name. at() throws if allstar_game has no
    // expectation yet, so this has to come after the block above. The world is still untouched
    // here, so the coefficient, start year and date are its defaults, and a date that is not set
    // gives NULL.
    values.expected.insert({{"rules_allstar_game", values.expected.at("allstar_game")},
                            {"financial_coefficient", "1.0000"}, {"world_start_year", "2012"},
                            {"current_date", "NULL"}, {"background_color_id", "\"#000000\""},
                            {"text_color_id", "\"#000000\""}});
    expect_row([](SQLDB_TABLE_OBJECT *t) { return LEAGUE::sqldb_create_fields_list_in_table_object(t, 0); },
               [&](SQLDB_TABLE_OBJECT *t) { return league->sqldb_copy_values_into_table_object(t, 0); },
               values.expected);

    COACH *coach = add_coach();
    // The league's expectations have to go first. type, name and similar columns of one table have
    // no place in the row of another.
    values.expected.clear();
    // The coach's id column is filled from player_id, so it needs its own name.
    values(&coach->player_id, "coach_id");
    DISTINCT(values, *coach, date_of_birth); DISTINCT(values, *coach, city_of_birth_id);
    DISTINCT(values, *coach, nation_id); DISTINCT(values, *coach, weight); DISTINCT(values, *coach, height);
    DISTINCT(values, *coach, position); DISTINCT(values, *coach, experience); DISTINCT(values, *coach, occupation);
    DISTINCT(values, *coach, team_id); DISTINCT(values, *coach, former_player_id);
    // The contract_salary column is the field times the financial coefficient. The unscaled number
    // is the right expectation only because the coefficient is still 1 in this test; with 1.5, as
    // in the coach test above, it would not match.
    DISTINCT(values, *coach, quick_left); DISTINCT(values, *coach, contract_salary);
    DISTINCT(values, *coach, contract_years); DISTINCT(values, *coach, contract_extension_salary);
    DISTINCT(values, *coach, contract_extension_years); DISTINCT(values, *coach, scout_major);
    DISTINCT(values, *coach, scout_minor); DISTINCT(values, *coach, scout_international);
    DISTINCT(values, *coach, scout_amateur); DISTINCT(values, *coach, scout_amateur_preference);
    DISTINCT(values, *coach, teach_hitting); DISTINCT(values, *coach, teach_pitching);
    DISTINCT(values, *coach, teach_fielding); DISTINCT(values, *coach, handle_veterans);
    DISTINCT(values, *coach, handle_rookies); DISTINCT(values, *coach, handle_players);
    DISTINCT(values, *coach, strategy_knowledge); DISTINCT(values, *coach, heal_legs);
    DISTINCT(values, *coach, heal_arms); DISTINCT(values, *coach, heal_back); DISTINCT(values, *coach, heal_other);
    DISTINCT(values, *coach, heal_rest); DISTINCT(values, *coach, stealing); DISTINCT(values, *coach, running);
    DISTINCT(values, *coach, pinchrun); DISTINCT(values, *coach, pinchhit_pos);
    DISTINCT(values, *coach, pinchhit_pitch); DISTINCT(values, *coach, hook_start);
    DISTINCT(values, *coach, hook_relief); DISTINCT(values, *coach, closer); DISTINCT(values, *coach, lr_matchup);
    DISTINCT(values, *coach, bunt_hit); DISTINCT(values, *coach, bunt); DISTINCT(values, *coach, hit_run);
    DISTINCT(values, *coach, run_hit); DISTINCT(values, *coach, squeeze); DISTINCT(values, *coach, pitch_around);
    DISTINCT(values, *coach, intentional_walk); DISTINCT(values, *coach, hold_runner);
    DISTINCT(values, *coach, guard_lines); DISTINCT(values, *coach, infield_in);
    DISTINCT(values, *coach, outfield_in); DISTINCT(values, *coach, corners_in); DISTINCT(values, *coach, shift_if);
    DISTINCT(values, *coach, shift_of); DISTINCT(values, *coach, num_pitchers);
    DISTINCT(values, *coach, num_hitters); DISTINCT(values, *coach, favor_speed_to_power);
    DISTINCT(values, *coach, favor_avg_to_obp); DISTINCT(values, *coach, favor_defense_to_offense);
    DISTINCT(values, *coach, favor_pitching_to_hitting); DISTINCT(values, *coach, favor_veterans_to_prospects);
    DISTINCT(values, *coach, manager_value); DISTINCT(values, *coach, pitching_coach_value);
    DISTINCT(values, *coach, hitting_coach_value); DISTINCT(values, *coach, scout_value);
    DISTINCT(values, *coach, doctor_value);
    // The task is a nested record whose members appear as plain columns at the end of the coach's
    // row, with no prefix in their names.
    values(&coach->current_task.busy, "busy");
    values(&coach->current_task.type, "type");
    values(&coach->current_task.data, "data");
    values(&coach->current_task.days_left, "days_left");
    // Has to stay after the league's row, which expects current_date to be NULL, and before the
    // age expectation below, which reads this date.
    loaded.world->current_date = date_of(2070, 12, 31);   // after the distinct birth date
    // The birth date depends on the counter, so the age is calculated with years_between() and not
    // written as a number. A fixed case, 55, is checked in CoachRowScalesOnlyTheCurrentSalary.
    values.expected.insert({{"first_name", "\"\""}, {"last_name", "\"\""}, {"nick_name", "\"\""},
                            {"age", std::to_string(years_between(coach->date_of_birth, loaded.world->current_date))}});
    expect_row(COACH::sqldb_create_fields_list_in_table_object,
               [&](SQLDB_TABLE_OBJECT *t) { return coach->sqldb_copy_values_into_table_object(t); }, values.expected);
}

// --- The statements in the real server ---

namespace {

// The MySQL form of a column type, as the dump's CREATE statements give it.
std::string mysql_type(const SQLDB_FIELD &field)
{
    switch (field.type) {
    case PLACE_TYPE::BIT:
        return "TINYINT";
    case PLACE_TYPE::TEXT:
        // The size matters only here. A column of size 50 becomes VARCHAR(50), the same limit to
        // which the row's texts are cut.
        return "VARCHAR(" + std::to_string(field.size) + ")";
    case PLACE_TYPE::LONG:
        return "INT";
    // A byte needs SMALLINT because a signed TINYINT ends at 127, while an unsigned byte goes up
    // to 255. The sample game of the server test uses exactly that value.
    case PLACE_TYPE::BYTE:
    case PLACE_TYPE::SHORT:
        return "SMALLINT";
    case PLACE_TYPE::DOUBLE:
        return "DOUBLE";
    case PLACE_TYPE::DATE:
        return "DATE";
    }
    // Reached only with a type outside the cases above. The column would then have no type and the
    // server would refuse the CREATE statement.
    return "";
}

// A small test writer over the table object: CREATE with the key clause,
// and INSERT of the current row.
std::string create_statement(const SQLDB_TABLE_OBJECT &table, const std::string &name)
{
    // The key names are gathered in the same pass as the columns, but they go into the statement
    // only after the last column.
    std::string statement = "CREATE TABLE `" + name + "` (", keys;
    for (size_t index = 0; index < table.field_count(); ++index) {
        const SQLDB_FIELD *field = table.get_field(index);
        // The comma stands before each column but the first, giving for instance `name`
        // VARCHAR(80), `abbreviation` VARCHAR(10).
        statement += (index ? ", `" : "`") + field->name + "` " + mysql_type(*field);
        if (field->primary_key)
            keys += (keys.empty() ? "`" : ", `") + field->name + "`";
    }
    // league_events has no key column, and an empty PRIMARY KEY () is a syntax error, so the
    // clause is left out. For games_score it reads PRIMARY KEY (`game_id`, `team`, `inning`).
    if (!keys.empty())
        statement += ", PRIMARY KEY (" + keys + ")";
    return statement + ") ENGINE=InnoDB";
}

// Names the columns explicitly and in the same order as the values, so each value is tied to its
// column whatever order the server's table has.
std::string insert_statement(const SQLDB_TABLE_OBJECT &table, const std::string &name)
{
    std::string columns, values;
    for (size_t index = 0; index < table.field_count(); ++index) {
        const SQLDB_FIELD *field = table.get_field(index);
        columns += (index ? ", `" : "`") + field->name + "`";
        // Values go in exactly as the table object holds them, so the quotes, the escaping and the
        // word NULL must already be there. A column that was never set has an empty text and would
        // leave a gap between two commas, which is a syntax error.
        values += (index ? ", " : "") + field->value;
    }
    return "INSERT INTO `" + name + "` (" + columns + ") VALUES (" + values + ")";
}

} // namespace

// Creates each table in a real server, inserts one row and reads the column names back. This
// covers what comparing strings cannot: reserved words, escaping, value ranges and text lengths as
// the server sees them.
TEST_F(SqldbPlaceRows, TheServerAcceptsEveryTableAndItsSampleRow)
{
    std::string skip_reason;
    const std::unique_ptr<MYSQL_DATABASE> server = open_test_server(&skip_reason);
    // No server means a skipped test with its reason, not a failure, so the other tests can be run
    // on a machine without one.
    if (!server)
        GTEST_SKIP() << skip_reason;
    MYSQL_DATABASE &database = *server;

    // Set before the coach's row is made, since the age is worked out from it.
    loaded.world->current_date = date_of(2026, 8, 9);
    LEAGUE *league = add_league();
    // Holds both kinds of quote. The double quotes would end the text early in the INSERT
    // statement if the table object did not escape them.
    league->name.set("It's \"the\" league");
    COACH *coach = add_coach();
    coach->date_of_birth = date_of(1960, 1, 31);
    SCHEDULED_GAME game;
    game.innings = 255;   // a byte past the signed range
    PARK park;
    // Longer than the column's VARCHAR(200). A server in strict mode refuses a text that is too
    // long, so the cut must happen before the statement is written.
    park.picture.set(std::string(250, 'p').c_str());
    CONTINENT continent;
    NATION nation;
    nation.this_is_the_usa = 1;
    STATE state;
    CITY city;
    city.latitude = -33.8688;
    LEAGUE_EVENT event;
    // One function per table, in the order of place_lists(), since the loop below pairs them by
    // index. A function in the wrong place would set columns that its table does not have.
    const std::function<bool(SQLDB_TABLE_OBJECT *)> rows[] = {
        [&](SQLDB_TABLE_OBJECT *t) { return league->sqldb_copy_values_into_table_object(t, 0); },
        [&](SQLDB_TABLE_OBJECT *t) { return game.sqldb_copy_values_into_table_object(t, 0); },
        [&](SQLDB_TABLE_OBJECT *t) {
            // Written by hand because SCHEDULED_GAME refuses to copy a row of type 1.
            t->set_long("game_id", 1);
            t->set_uchar("team", 1);
            t->set_uchar("inning", 39);
            return t->set_uchar("score", 12);
        },
        [&](SQLDB_TABLE_OBJECT *t) { return coach->sqldb_copy_values_into_table_object(t); },
        [&](SQLDB_TABLE_OBJECT *t) { return park.sqldb_copy_values_into_table_object(t); },
        [&](SQLDB_TABLE_OBJECT *t) {
            // A sample row for language_data, set column by column, as this test has no record
            // that copies one. The same number in each column is enough, since only the server's
            // acceptance counts here.
            for (const char *column : {"parent_table", "parent_id", "language_id", "percentage"})
                t->set_long(column, 7);
            return true;
        },
        [&](SQLDB_TABLE_OBJECT *t) { return continent.sqldb_copy_values_into_table_object(t); },
        [&](SQLDB_TABLE_OBJECT *t) { return nation.sqldb_copy_values_into_table_object(t); },
        [&](SQLDB_TABLE_OBJECT *t) { return state.sqldb_copy_values_into_table_object(t); },
        [&](SQLDB_TABLE_OBJECT *t) { return city.sqldb_copy_values_into_table_object(t); },
        [&](SQLDB_TABLE_OBJECT *t) { return event.sqldb_copy_values_into_table_object(t); },
    };
    const std::vector<PLACE_LIST> lists = place_lists();
    // Compares the lengths only. It catches a table added to one list and not to the other, but
    // the matching order is up to whoever edits them.
    ASSERT_EQ(lists.size(), std::size(rows));
    for (size_t index = 0; index < lists.size(); ++index) {
        SCOPED_TRACE(lists[index].table);
        // The prefix keeps the DROP statements below away from tables with the plain dump names in
        // the same database.
        const std::string name = std::string("kvrn_places_") + lists[index].table;
        SQLDB_TABLE_OBJECT table(lists[index].table);
        lists[index].create(&table);
        ASSERT_TRUE(rows[index](&table));
        // Comes before the statements are built, so a column left unset is reported as such and
        // not just as a syntax error from the server.
        expect_whole_row(table);
        const std::string drop = "DROP TABLE IF EXISTS `" + name + "`";
        // Removes a table left by an earlier run: an ASSERT that fails below leaves the test
        // before the DROP at the end of the loop, and CREATE would then fail on the existing name.
        ASSERT_TRUE(database.run_mysql_query(drop.c_str(), nullptr, nullptr));
        const std::string create = create_statement(table, name);
        ASSERT_TRUE(database.run_mysql_query(create.c_str(), nullptr, nullptr)) << create;
        const std::string insert = insert_statement(table, name);
        // Receives the number of affected rows. Exactly 1 is expected for the single row of the
        // INSERT.
        int64_t inserted = 0;
        ASSERT_TRUE(database.run_mysql_query(insert.c_str(), &inserted, nullptr)) << insert;
        EXPECT_EQ(inserted, 1);

        // Reads the names back from the server's own catalogue. DATABASE() limits the search to
        // the current schema, and ORDINAL_POSITION puts the columns in the order of the CREATE
        // statement, which a query without ORDER BY does not promise.
        const std::string query = "SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                                  "AND TABLE_NAME = '" + name + "' ORDER BY ORDINAL_POSITION";
        MYSQL_RESULT result;
        ASSERT_TRUE(database.run_mysql_query(query.c_str(), nullptr, &result));
        std::vector<std::string> listed;
        // Each text is built from pointer and length, so it does not depend on a terminating zero
        // in the result.
        for (int row = 0; row < result.rows; ++row)
            listed.emplace_back(result.text(row, 0), result.length(row, 0));
        // Compares names and order at once, so a column that the server lists differently from the
        // table object fails here.
        EXPECT_EQ(listed, column_names(table));
        // The result is not checked: if this fails, the table stays behind and the DROP at the
        // start of the next run removes it.
        database.run_mysql_query(drop.c_str(), nullptr, nullptr);
    }
}
