// sqldb_tables_test.cpp - the dump's table object (value texts of every
// format, the cut, dates and numbers) and the column lists and rows of the
// player tables and of the statistics, award, streak and leader records.
#include "model/links/sqldb_table_object.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "support/sqldb_server.h"
#include "support/sqldb_test_helpers.h"
#include "support/loaded_league.h"
#include "support/run_program.h"
#include "utilities/program_log.h"

namespace {

using SQL_TYPE = SQLDB_FIELD_TYPE;

} // namespace

// --- The table object's value texts ---

TEST(SqldbTableObject, ValueTextsOfEveryFormat)
{
    // 49 characters leave one place in the 50-character column, so an escaped pair behind them
    // takes places 50 and 51 and straddles the cut. Sixty plain characters test the cut alone.
    const std::string sixty(60, 'x');
    const std::string forty_nine(49, 'a');
    // One row of the table: the dump settings, the column's type, a setter to run on a one-column
    // table, and the exact text wanted, quotes included. The setter is a std::function because the
    // rows call different set methods.
    struct CASE {
        const char *what;
        DB_DUMP_FORMAT format;
        bool accents;
        SQL_TYPE type;
        std::function<void(SQLDB_TABLE_OBJECT &)> set;
        std::string expected;
    };
    // The string is captured by value, so the setter still owns its text when the loop calls it
    // long after the argument has gone. It goes through set_string_bytes, which takes a
    // std::string and so can carry the zero byte of the MySQL escape row.
    const auto text = [](std::string value) {
        return [value](SQLDB_TABLE_OBJECT &table) { table.set_string_bytes("c", value); };
    };
    const DB_DUMP_FORMAT ACCESS = DB_DUMP_FORMAT::ACCESS, MYSQL = DB_DUMP_FORMAT::MYSQL, CSV = DB_DUMP_FORMAT::CSV;
    const SQL_TYPE TEXT = SQL_TYPE::TEXT;
    // The cut counts escaped characters, not source ones. With 49 letters and a quote, the escaped
    // form is 51 long; keeping 50 would leave a lone escape character that swallows the closing
    // quote, so the pair is dropped and 49 letters remain. With 48 letters and a backslash the
    // pair ends exactly at 50 and stays. Numbers that cannot be written, and an empty double text,
    // become 0.0, so that the column still holds a number.
    const CASE cases[] = {
        {"a 60-character name in a 50-character column", MYSQL, false, TEXT, text(sixty),
         "\"" + std::string(50, 'x') + "\""},
        {"one quote, Access", ACCESS, false, TEXT, text("\""), "\"\"\"\""},
        {"one quote, MySQL", MYSQL, false, TEXT, text("\""), "\"\\\"\""},
        {"one quote, CSV", CSV, false, TEXT, text("\""), "\"\\\"\""},
        {"a cut splitting a MySQL pair", MYSQL, false, TEXT, text(forty_nine + "\"bcd"), "\"" + forty_nine + "\""},
        {"a cut splitting an Access pair", ACCESS, false, TEXT, text(forty_nine + "\"bcd"), "\"" + forty_nine + "\""},
        {"a cut splitting a CSV pair", CSV, false, TEXT, text(forty_nine + "\\bcd"), "\"" + forty_nine + "\""},
        {"a cut after a whole pair", MYSQL, false, TEXT, text(std::string(48, 'a') + "\\xyz"),
         "\"" + std::string(48, 'a') + "\\\\\""},
        {"MySQL escapes as the server does", MYSQL, false, TEXT, text(std::string("\\'\"\0\r\n\x1a", 7)),
         "\"\\\\'\\\"\\0\\r\\n\\Z\""},
        {"CSV doubles a backslash", CSV, false, TEXT, text("end\\"), "\"end\\\\\""},
        {"CSV keeps delimiters inside the quotes", CSV, false, TEXT, text("a,b;c"), "\"a,b;c\""},
        {"Access keeps backslashes", ACCESS, false, TEXT, text("a\\b"), "\"a\\b\""},
        {"an empty text", MYSQL, false, TEXT, text(""), "\"\""},
        {"a null text", MYSQL, false, TEXT, [](SQLDB_TABLE_OBJECT &t) { t.set_string("c", nullptr); }, "\"\""},
        {"Replace accents folds", MYSQL, true, TEXT, text("M\xfcller"), "\"Muller\""},
        {"accents kept without the option", MYSQL, false, TEXT, text("M\xfcller"), "\"M\xfcller\""},
        {"a date with day 0", MYSQL, false, SQL_TYPE::DATE,
         [](SQLDB_TABLE_OBJECT &t) {
             // A valid date is built first and only its day is zeroed, so the day alone decides
             // the result: NULL without quotes, which SQL reads as no value and not as a text.
             CALENDAR_DATE date = date_of(2000, 5, 1);
             date.day = 0;
             t.set_date("c", date);
         },
         "NULL"},
        {"31 December 1999", MYSQL, false, SQL_TYPE::DATE,
         [](SQLDB_TABLE_OBJECT &t) { t.set_date("c", date_of(1999, 12, 31)); }, "\"1999-12-31\""},
        {"1 January 2000", CSV, false, SQL_TYPE::DATE, [](SQLDB_TABLE_OBJECT &t) { t.set_date("c", date_of(2000, 1, 1)); },
         "\"2000-1-1\""},
        {"not a number", MYSQL, false, SQL_TYPE::DOUBLE,
         [](SQLDB_TABLE_OBJECT &t) { t.set_double("c", std::numeric_limits<double>::quiet_NaN()); }, "0.0"},
        {"infinity", MYSQL, false, SQL_TYPE::DOUBLE,
         [](SQLDB_TABLE_OBJECT &t) { t.set_double("c", -std::numeric_limits<double>::infinity()); }, "0.0"},
        {"an empty double text", MYSQL, false, SQL_TYPE::DOUBLE, [](SQLDB_TABLE_OBJECT &t) { t.set_value("c", ""); },
         "0.0"},
        {"a negative double", MYSQL, false, SQL_TYPE::DOUBLE, [](SQLDB_TABLE_OBJECT &t) { t.set_double("c", -0.5); },
         "-0.5000"},
        {"a large double", MYSQL, false, SQL_TYPE::DOUBLE, [](SQLDB_TABLE_OBJECT &t) { t.set_double("c", 1e15); },
         "1000000000000000.0000"},
        {"set_char -1", MYSQL, false, SQL_TYPE::BYTE, [](SQLDB_TABLE_OBJECT &t) { t.set_char("c", -1); }, "-1"},
        {"set_uchar 255", MYSQL, false, SQL_TYPE::BYTE, [](SQLDB_TABLE_OBJECT &t) { t.set_uchar("c", 255); }, "255"},
        {"set_short lowest", MYSQL, false, SQL_TYPE::SHORT, [](SQLDB_TABLE_OBJECT &t) { t.set_short("c", -32768); },
         "-32768"},
        {"set_ushort highest", MYSQL, false, SQL_TYPE::SHORT, [](SQLDB_TABLE_OBJECT &t) { t.set_ushort("c", 65535); },
         "65535"},
        {"set_long lowest", MYSQL, false, SQL_TYPE::LONG,
         [](SQLDB_TABLE_OBJECT &t) { t.set_long("c", std::numeric_limits<int32_t>::min()); }, "-2147483648"},
        {"set_ulong highest", MYSQL, false, SQL_TYPE::LONG,
         [](SQLDB_TABLE_OBJECT &t) { t.set_ulong("c", 4294967295u); }, "4294967295"},
    };
    // Each row gets its own settings and table, so no value or format carries over to the next.
    // The settings come first and stay in scope while the value is set and read, since the
    // expected text depends on the format and the accent option.
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.what);
        DUMP_SETTINGS settings(test.format, test.accents);
        SQLDB_TABLE_OBJECT table("t");
        // Only the text column has a size. The 50 is what the cut rows measure against; the number
        // and date columns get 0.
        table.add_field("c", test.type, test.type == TEXT ? 50 : 0);
        test.set(table);
        EXPECT_EQ(value_of(table, "c"), test.expected);
    }
}

// The escape step has a length limit of its own, apart from the column size. 1020 letters fit, but
// the escaped quote would need places 1021 and 1022, so the pair is left out whole. The "bc"
// behind it must not slip into the gap either: the text ends at the first thing that does not fit.
TEST(SqldbTableObject, LongTextsStopAtTheEscapeLimitOnAWholePair)
{
    DUMP_SETTINGS settings(DB_DUMP_FORMAT::MYSQL);
    SQLDB_TABLE_OBJECT table("t");
    table.add_field("c", SQL_TYPE::BIT);   // no cut by a column size
    table.set_string_bytes("c", std::string(1020, 'a') + "\"bc");
    EXPECT_EQ(value_of(table, "c"), "\"" + std::string(1020, 'a') + "\"");
}

// The typed setters and set_value report an unknown column differently: set_long and set_string
// still return true, set_value returns false. A caller that checks only the typed setters' results
// will not notice a misspelt column; the counter is what shows it.
TEST(SqldbTableObject, UnknownColumnsChangeNothingAndTheFirstOfANameTakesTheValue)
{
    SQLDB_TABLE_OBJECT table("t");
    table.add_field("a", SQL_TYPE::LONG);
    table.add_field("a", SQL_TYPE::LONG);
    EXPECT_TRUE(table.set_long("missing", 5));
    EXPECT_TRUE(table.set_string("missing", "x"));
    EXPECT_FALSE(table.set_value("missing", "5"));
    // A null value for a known column is refused too, but it is not an unknown name: the count
    // below is 3, one for each "missing" call, and not 4.
    EXPECT_FALSE(table.set_value("a", nullptr));
    EXPECT_EQ(table.unknown_name_count(), 3);
    EXPECT_TRUE(table.set_long("a", 7));
    // With two columns of one name, the setter stops at the first match and the second keeps its
    // empty value. This is why the column lists must not repeat a name.
    EXPECT_EQ(table.get_field(0)->value, "7");
    EXPECT_EQ(table.get_field(1)->value, "");
}

// The mend: a row no longer shows the previous row's value in a column its
// copy leaves alone.
TEST(SqldbTableObject, ClearedValuesDoNotLeakIntoTheNextRow)
{
    SQLDB_TABLE_OBJECT table("t");
    table.add_fields(SQL_TYPE::LONG, {"always", "sometimes"});
    table.set_long("always", 1);
    table.set_long("sometimes", 99);
    // The columns stay and only their values go, so one table object can serve row after row
    // without its list being built again.
    table.clear_values();
    table.set_long("always", 2);
    EXPECT_EQ(value_of(table, "always"), "2");
    // A cleared column reads as an empty text, not as 0 or NULL, so a row has to set each of its
    // columns before it can be written as valid SQL.
    EXPECT_EQ(value_of(table, "sometimes"), "");
}

// --- Column lists ---

namespace {

// What one table's column list must look like. Creation is a std::function so that both the static
// methods taking just a table and the player method, which also needs a table type, fit the same
// field.
struct LIST_CASE {
    const char *table;
    std::function<bool(SQLDB_TABLE_OBJECT *)> create;
    size_t count;
    const char *first;
    const char *last;
};

// Gathers the expected lists in one place. Adding or removing a column in a list means changing
// its count here, and the first or last name too if the change is at an end.
std::vector<LIST_CASE> list_cases()
{
    std::vector<LIST_CASE> cases;
    // These three arrays run in parallel and are indexed by the player table type, 0 to 7, so
    // their order must follow the type numbers. Index 5 and index 6, contract and extension, have
    // the same count and last column.
    const int counts[] = {99, 35, 55, 31, 38, 30, 30, 24};
    const char *lasts[] = {"morale_player_role", "batting_ratings_misc_groundball_pct", "pitching_ratings_misc_hold",
                           "fielding_rating_pos9", "trade_status", "allstar_bonus", "allstar_bonus", "ratings_value"};
    const char *names[] = {"players", "players_batting", "players_pitching", "players_fielding",
                           "players_roster_status", "players_contract", "players_contract_extension", "players_value"};
    // The lambda copies the type, since the loop variable is gone by the time the case is run.
    for (int type = 0; type < 8; ++type)
        cases.push_back({names[type],
                         [type](SQLDB_TABLE_OBJECT *t) { return PLAYER::sqldb_create_fields_list_in_table_object(t, type); },
                         size_t(counts[type]), "player_id", lasts[type]});
    cases.push_back({"players_career_batting_stats", BASIC_BATTING_STATS::sqldb_create_fields_list_in_table_object, 30,
                     "player_id", "vorp"});
    cases.push_back({"players_career_pitching_stats", BASIC_PITCHING_STATS::sqldb_create_fields_list_in_table_object,
                     49, "player_id", "vorp"});
    cases.push_back({"players_career_fielding_stats", BASIC_FIELDING_STATS::sqldb_create_fields_list_in_table_object,
                     24, "player_id", "roe"});
    cases.push_back({"players_at_bat_batting_stats", SHORT_BATTING_STATS::sqldb_create_fields_list_in_table_object, 20,
                     "player_id", "spot"});
    cases.push_back({"players_individual_batting_stats",
                     INDIVIDUAL_BATTING_STATS::sqldb_create_fields_list_in_table_object, 5, "player_id", "hr"});
    cases.push_back({"players_awards", PLAYER_AWARD::sqldb_create_fields_list_in_table_object, 10, "player_id", "month"});
    cases.push_back({"players_league_leader", PLAYER_LEAGUE_LEADER::sqldb_create_fields_list_in_table_object, 7,
                     "player_id", "amount"});
    cases.push_back({"players_streak", PLAYER_STREAK::sqldb_create_fields_list_in_table_object, 7, "player_id", "ended"});
    // The league history lists start with the year and not with a player id, as their rows belong
    // to a season of a league.
    cases.push_back({"league_history_batting_stats", BATTING_STATS::sqldb_create_fields_list_in_table_object, 41, "year",
                     "vorp"});
    cases.push_back({"league_history_pitching_stats", PITCHING_STATS::sqldb_create_fields_list_in_table_object, 72,
                     "year", "vorp"});
    cases.push_back({"league_history_fielding_stats", FIELDING_STATS::sqldb_create_fields_list_in_table_object, 30,
                     "year", "eff"});
    return cases;
}

} // namespace

TEST(SqldbColumnLists, CountsEndsAndNoKeys)
{
    for (const LIST_CASE &test : list_cases()) {
        SCOPED_TRACE(test.table);
        SQLDB_TABLE_OBJECT table(test.table);
        // These two checks are ASSERTs because the lines after them index the list: with a wrong
        // count, get_field(count - 1) could point past the end or at the wrong column.
        ASSERT_TRUE(test.create(&table));
        ASSERT_EQ(table.field_count(), test.count);
        EXPECT_EQ(table.get_field(0)->name, test.first);
        EXPECT_EQ(table.get_field(test.count - 1)->name, test.last);
        // A set drops duplicates, so it is smaller than the list as soon as one name occurs twice.
        // A repeated name would leave its second column unfilled, since setters find only the
        // first.
        const std::vector<std::string> names = column_names(table);
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "a repeated name";
        for (size_t index = 0; index < table.field_count(); ++index) {
            const SQLDB_FIELD *field = table.get_field(index);
            // No list marks a key column, and only text columns carry a size, 50 throughout. Text
            // longer than that is cut when it is set.
            EXPECT_EQ(field->primary_key, 0) << field->name;
            EXPECT_EQ(field->size, field->type == SQL_TYPE::TEXT ? 50 : 0) << field->name;
        }
        // A null table must be turned down with false and not be dereferenced.
        EXPECT_FALSE(test.create(nullptr));
    }
}

// Samples columns whose type or place breaks with their neighbours, which the check of counts and
// ends would not catch. For example, batting power is SHORT while babip beside it is BYTE, and
// "Uniform Number" is BYTE in table 0 but SHORT in table 4.
TEST(SqldbColumnLists, TypesAndNamesThatDifferFromThePattern)
{
    struct TYPED {
        int table_type;
        const char *column;
        // Counting from 1 makes the position the column's ordinal in the table; get_field counts
        // from 0, hence the "- 1" below.
        size_t position;   // from 1
        SQL_TYPE type;
    };
    const TYPED player_columns[] = {
        {0, "first_name", 4, SQL_TYPE::TEXT},        {0, "date_of_birth", 8, SQL_TYPE::DATE},
        {0, "Uniform Number", 22, SQL_TYPE::BYTE},   {0, "historical_team_id", 34, SQL_TYPE::TEXT},
        {0, "fatigue_pitches5", 52, SQL_TYPE::SHORT}, {0, "strategy_pitch_around", 84, SQL_TYPE::LONG},
        {1, "batting_ratings_overall_power", 9, SQL_TYPE::SHORT},
        {1, "batting_ratings_talent_power", 30, SQL_TYPE::SHORT},
        {1, "batting_ratings_talent_babip", 31, SQL_TYPE::BYTE},
        {2, "pitching_ratings_pitches_talent_fastball", 40, SQL_TYPE::BYTE},
        {3, "fielding_experience0", 13, SQL_TYPE::SHORT},   {3, "fielding_rating_pos1", 23, SQL_TYPE::SHORT},
        {4, "Uniform Number", 4, SQL_TYPE::SHORT},   {4, "claimed_team_id", 32, SQL_TYPE::LONG},
        {5, "salary0", 12, SQL_TYPE::LONG},          {5, "aceaward_bonus", 29, SQL_TYPE::LONG},
        {7, "season_performance", 21, SQL_TYPE::DOUBLE},
    };
    for (const TYPED &test : player_columns) {
        SCOPED_TRACE(test.column);
        SQLDB_TABLE_OBJECT table("t");
        PLAYER::sqldb_create_fields_list_in_table_object(&table, test.table_type);
        // Guards the two get_field calls below, which would have no column to return if the list
        // were too short.
        ASSERT_LT(test.position - 1, table.field_count());
        EXPECT_EQ(table.get_field(test.position - 1)->name, test.column);
        EXPECT_EQ(table.get_field(test.position - 1)->type, test.type);
    }

    // Contract and extension must give the same names in the same order. The comparison is on the
    // vectors, so a mere change of order fails as well.
    SQLDB_TABLE_OBJECT contract("players_contract"), extension("players_contract_extension");
    PLAYER::sqldb_create_fields_list_in_table_object(&contract, 5);
    PLAYER::sqldb_create_fields_list_in_table_object(&extension, 6);
    EXPECT_EQ(column_names(contract), column_names(extension));

    // The record lists look alike but differ in their leading columns. Compact fielding has no
    // game_id, history batting has game_id but no sub_league_id, and history fielding has
    // sub_league_id as its fourth column.
    SQLDB_TABLE_OBJECT basic_fielding("f"), history_fielding("h"), history_batting("b");
    BASIC_FIELDING_STATS::sqldb_create_fields_list_in_table_object(&basic_fielding);
    FIELDING_STATS::sqldb_create_fields_list_in_table_object(&history_fielding);
    BATTING_STATS::sqldb_create_fields_list_in_table_object(&history_batting);
    EXPECT_EQ(basic_fielding.get_field(6)->name, "position");
    EXPECT_EQ(basic_fielding.find_field("game_id"), nullptr);
    EXPECT_EQ(history_fielding.get_field(3)->name, "sub_league_id");
    EXPECT_EQ(history_batting.get_field(2)->name, "game_id");
    EXPECT_EQ(history_batting.find_field("sub_league_id"), nullptr);
}

// 8 and -1 lie just outside the known types 0 to 7. The three id columns are added before the type
// is looked at, so they remain even though the call returns false; a caller must not take a
// non-empty list for success.
TEST(SqldbColumnLists, AnUnknownPlayerTableLeavesTheCommonColumnsAndShowsTheBox)
{
    for (const int type : {8, -1}) {
        SCOPED_TRACE(type);
        // A new recorder for each pass: exactly one box is expected each time, so the box of the
        // first pass must not be counted in the second.
        BOX_RECORDER recorder;
        SQLDB_TABLE_OBJECT table("t");
        EXPECT_FALSE(PLAYER::sqldb_create_fields_list_in_table_object(&table, type));
        EXPECT_EQ(column_names(table), (std::vector<std::string>{"player_id", "team_id", "league_id"}));
        // An ASSERT, since the next line reads the first box and there may be none.
        ASSERT_EQ(BOX_RECORDER::boxes().size(), 1u);
        EXPECT_EQ(BOX_RECORDER::boxes()[0], "PLAYER::sqldb_create_fields_list_in_table_object - unknown table type");
    }
}

// --- Rows ---

class SqldbPlayerRows : public LoadedLeagueFixture {
protected:
    // Gives fields that are easily confused different values, so a row shows which one was copied:
    // uniform number 12 against roster number 34, true power 180 against shown power 90, knuckle
    // curve talent 77 against 33, catcher arm 150 against 50. The tests below rely on these
    // numbers.
    PLAYER *sample_player()
    {
        // One day before the player's birthday on 2 June. Subtracting the years gives 26, but the
        // age must come out as 25, so a calculation that ignores month and day is caught.
        loaded.world->current_date = date_of(2026, 6, 1);
        // The last name holds both kinds of quote: in the MySQL format the double quotes get a
        // backslash and the single quote stays as it is.
        PLAYER *player = add_player("Ol'Brien \"Bo\"");
        player->player_id = 41;
        player->team_id = 7;
        player->league_id = 3;
        player->date_of_birth = date_of(2000, 6, 2);
        player->uniform_number = 12;
        player->roster_uniform_number = 34;
        player->bats = 2;
        player->historical_id = "obrieb01";
        player->fatigue_pitches[5] = 95;
        player->running_ratings.speed = 140;
        player->scouted_running_ratings.speed = 60;
        // A negative value shows that the column keeps its sign.
        player->morale_player_role = -3;
        player->true_batting_ratings.vsl.power = 180;
        player->batting_ratings.vsl.power = 90;
        player->true_pitching_ratings.pitches_talent[PITCH::KNUCKLECURVE] = 77;
        player->pitching_ratings.pitches_talent[PITCH::KNUCKLECURVE] = 33;
        player->true_fielding_ratings.catcher_arm = 150;
        player->fielding_ratings.catcher_arm = 50;
        player->fielding_experience[9] = 200;
        player->claimed_team_id = 88;
        // The expected contract row reads this as last_year_vesting_option 1 and
        // last_year_team_option 0.
        player->contract.option_type[1] = 3;
        // Money fields are multiplied by the world's financial coefficient on the way out. At 1.5,
        // 1000000 becomes 1500000, the bonus of 50000 becomes 75000 and the extension's 10 becomes
        // 15.
        player->contract.salary[0] = 1000000;
        player->contract.tallisk_bonus = 50000;
        player->contract_extension.salary[0] = 10;
        player->values.season_performance = 2.25;
        player->values.ratings_value = 61;
        return player;
    }

    // The player's row in one table, checked whole.
    std::unique_ptr<SQLDB_TABLE_OBJECT> row(PLAYER *player, int type)
    {
        // EXPECT is used and not ASSERT because an ASSERT returns without a value, which a
        // function returning a pointer cannot do. The table comes back even after a failure, so
        // callers may read it either way.
        auto table = std::make_unique<SQLDB_TABLE_OBJECT>("t");
        EXPECT_TRUE(PLAYER::sqldb_create_fields_list_in_table_object(table.get(), type));
        EXPECT_TRUE(player->sqldb_copy_values_into_table_object(type, table.get()));
        expect_whole_row(*table);
        return table;
    }
};

TEST_F(SqldbPlayerRows, EveryTableIsFilledFromTheRightFields)
{
    // The expected texts below are in the MySQL form, such as the backslash before a double quote
    // in the last name.
    DUMP_SETTINGS settings(DB_DUMP_FORMAT::MYSQL);
    // Set before any row is built, as the money columns of types 5 and 6 depend on it.
    loaded.world->financial_coefficient = 1.5;
    PLAYER *player = sample_player();
    // Keyed by table type, then by column. Only chosen columns are listed; expect_whole_row in the
    // helper looks at the row as a whole. The rating for position 2 is computed by the player's
    // own method and not written out, so this test checks where it lands and not how it is worked
    // out.
    const std::map<int, std::map<std::string, std::string>> expected = {
        {0, {{"player_id", "41"}, {"team_id", "7"}, {"league_id", "3"}, {"last_name", "\"Ol'Brien \\\"Bo\\\"\""},
             {"first_name", "\"\""}, {"nick_name", "\"\""}, {"age", "25"}, {"date_of_birth", "\"2000-6-2\""},
             {"Uniform Number", "12"}, {"bats", "2"}, {"historical_id", "\"obrieb01\""},
             {"historical_team_id", "\"\""}, {"fatigue_pitches5", "95"}, {"running_ratings_speed", "140"},
             {"morale_player_role", "-3"}, {"language_ids0", "-1"}}},
        {1, {{"batting_ratings_vsl_power", "180"}, {"batting_ratings_vsl_babip", "0"}}},
        {2, {{"pitching_ratings_pitches_talent_knucklecurve", "77"}}},
        {3, {{"fielding_ratings_catcher_arm", "150"}, {"fielding_experience9", "200"},
             {"fielding_rating_pos2", std::to_string(player->get_defensive_rating(false, true, 2))}}},
        {4, {{"Uniform Number", "34"}, {"claimed_team_id", "88"}}},
        {5, {{"salary0", "1500000"}, {"salary1", "0"}, {"aceaward_bonus", "75000"}, {"last_year_vesting_option", "1"},
             {"last_year_team_option", "0"}}},
        {6, {{"salary0", "15"}}},
        {7, {{"season_performance", "2.2500"}, {"ratings_value", "61"}}},
    };
    for (const auto &[type, columns] : expected) {
        SCOPED_TRACE(type);
        const auto table = row(player, type);
        for (const auto &[column, text] : columns)
            EXPECT_EQ(value_of(*table, column.c_str()), text) << column;
    }
    EXPECT_EQ(player->age, 25);   // brought up to the world's date
}

// Half amounts tell the rounding rules apart. 5 at 0.5 is 2.5 and must give 3, where rounding to
// even gives 2; -5 gives -2.5 and must become -3, where adding a half and flooring gives -2. 10 at
// 0.3333 is 3.333 and goes down to 3.
TEST_F(SqldbPlayerRows, MoneyIsScaledAndRoundedHalfAwayFromZero)
{
    PLAYER *player = sample_player();
    struct CASE {
        double coefficient;
        int32_t salary;
        const char *expected;
    };
    for (const CASE &test : {CASE{1.5, 1000000, "1500000"}, CASE{0.3333, 10, "3"}, CASE{0.5, 5, "3"},
                             CASE{0.5, -5, "-3"}}) {
        SCOPED_TRACE(test.coefficient);
        // Both the coefficient and the salary are changed on the same player between rows, so a
        // scaled amount must be worked out anew for each row and never stored back into the
        // contract.
        loaded.world->financial_coefficient = test.coefficient;
        player->contract.salary[0] = test.salary;
        EXPECT_EQ(value_of(*row(player, 5), "salary0"), test.expected);
    }
}

// The mend: the rows carry the true ratings and the shown ones stay.
TEST_F(SqldbPlayerRows, RatingRowsCarryTheTrueRatingsAndLeaveTheShownOnes)
{
    PLAYER *player = sample_player();
    // Copies, not references: they have to keep the state from before the rows are written, or the
    // comparisons below would compare the ratings with themselves.
    const BATTING_RATINGS shown_batting = player->batting_ratings;
    const PITCHING_RATINGS shown_pitching = player->pitching_ratings;
    const FIELDING_RATING_SET shown_fielding = player->fielding_ratings;
    const RUNNING_RATING_SET shown_running = player->scouted_running_ratings;
    // All eight tables are written, not just the rating ones, since a change made while filling
    // any of them would count.
    for (int type = 0; type < 8; ++type)
        row(player, type);
    EXPECT_EQ(player->batting_ratings, shown_batting);
    EXPECT_EQ(player->pitching_ratings, shown_pitching);
    EXPECT_EQ(player->fielding_ratings, shown_fielding);
    EXPECT_EQ(player->scouted_running_ratings, shown_running);
    // Read again after all the tables have been written once, so the true values must also have
    // survived. The shown values would give 90 and 50.
    EXPECT_EQ(value_of(*row(player, 1), "batting_ratings_vsl_power"), "180");
    EXPECT_EQ(value_of(*row(player, 3), "fielding_ratings_catcher_arm"), "150");
}

// Every rating distinct, so a group, pitch or position copied into another's
// column shows.
TEST_F(SqldbPlayerRows, EveryRatingLandsInItsOwnColumn)
{
    // Fills the true ratings with running numbers, notes under which column each must appear, then
    // writes the three rating tables and compares complete maps.
    PLAYER *player = sample_player();
    std::map<std::string, std::string> expected;
    int next = 1;
    // Stores the next number in a field and records the text of what the field then holds, not of
    // the number itself, so the expectation follows the field's own type. The cast needs
    // remove_reference because decltype(*field) is a reference type.
    const auto take = [&](auto *field, const std::string &column) {
        *field = static_cast<std::remove_reference_t<decltype(*field)>>(next++);
        expected[column] = std::to_string(*field);
    };
    const char *groups[] = {"overall", "vsr", "vsl", "talent"};
    BATTING_RATINGS &batting = player->true_batting_ratings;
    // Must list the sets in the same order as the names in groups, since one index picks both the
    // column stem and the set.
    BATTING_RATING_SET *batting_sets[] = {&batting.overall, &batting.vsr, &batting.vsl, &batting.talent};
    for (int group = 0; group < 4; ++group) {
        const std::string stem = std::string("batting_ratings_") + groups[group] + "_";
        BATTING_RATING_SET &set = *batting_sets[group];
        take(&set.contact, stem + "contact");
        take(&set.gap, stem + "gap");
        take(&set.eye, stem + "eye");
        take(&set.strikeouts, stem + "strikeouts");
        take(&set.hp, stem + "hp");
        // Lifts power above 255 without disturbing the count. In the first group hp gets 5, power
        // 306 and babip 7. Copying power through a byte would turn 306 into 50 and fail the
        // comparison.
        next += 300;   // power is the one rating past a byte
        take(&set.power, stem + "power");
        next -= 300;
        take(&set.babip, stem + "babip");
    }
    take(&batting.misc.bunt, "batting_ratings_misc_bunt");
    take(&batting.misc.bunt_for_hit, "batting_ratings_misc_bunt_for_hit");
    take(&batting.misc.hitter_type, "batting_ratings_misc_hitter_type");
    take(&batting.misc.groundball_pct, "batting_ratings_misc_groundball_pct");

    PITCHING_RATINGS &pitching = player->true_pitching_ratings;
    PITCHING_RATING_SET *pitching_sets[] = {&pitching.overall, &pitching.vsr, &pitching.vsl, &pitching.talent};
    // Starting again at 1 is fine because batting and pitching go to different tables with
    // different column prefixes. Numbers need to be distinct within a table, and low ones fit the
    // narrow rating fields.
    next = 1;
    for (int group = 0; group < 4; ++group) {
        const std::string stem = std::string("pitching_ratings_") + groups[group] + "_";
        PITCHING_RATING_SET &set = *pitching_sets[group];
        take(&set.stuff, stem + "stuff");
        take(&set.control, stem + "control");
        take(&set.movement, stem + "movement");
        take(&set.balk, stem + "balk");
        take(&set.hp, stem + "hp");
        take(&set.wild_pitch, stem + "wild_pitch");
    }
    // The names stand in the order of the pitch indexes, one for each pitch, because the loop
    // below uses the same index for the name and the rating.
    const char *pitches[] = {"fastball", "slider",   "curveball", "screwball",   "forkball",    "changeup",
                             "sinker",   "splitter", "knuckleball", "cutter", "circlechange", "knucklecurve"};
    for (int pitch = 0; pitch < PITCH_COUNT; ++pitch) {
        // A pitch's current and talent ratings get consecutive numbers, so swapping the two
        // columns, or shifting by one pitch, changes the text.
        take(&pitching.pitches.rating[pitch], std::string("pitching_ratings_pitches_") + pitches[pitch]);
        take(&pitching.pitches_talent.rating[pitch], std::string("pitching_ratings_pitches_talent_") + pitches[pitch]);
    }
    take(&pitching.misc.velocity, "pitching_ratings_misc_velocity");
    take(&pitching.misc.stamina, "pitching_ratings_misc_stamina");
    take(&pitching.misc.ground_fly, "pitching_ratings_misc_ground_fly");
    take(&pitching.misc.hold, "pitching_ratings_misc_hold");

    FIELDING_RATING_SET &fielding = player->true_fielding_ratings;
    next = 100;   // high enough for the position ratings to be above 0
    take(&fielding.infield_range, "fielding_ratings_infield_range");
    take(&fielding.infield_arm, "fielding_ratings_infield_arm");
    take(&fielding.turn_doubleplay, "fielding_ratings_turn_doubleplay");
    take(&fielding.outfield_range, "fielding_ratings_outfield_range");
    take(&fielding.outfield_arm, "fielding_ratings_outfield_arm");
    take(&fielding.catcher_arm, "fielding_ratings_catcher_arm");
    take(&fielding.catcher_ability, "fielding_ratings_catcher_ability");
    take(&fielding.infield_error, "fielding_ratings_infield_error");
    take(&fielding.outfield_error, "fielding_ratings_outfield_error");
    for (int position = 0; position < FIELDING_POSITION_COUNT; ++position)
        take(&player->fielding_experience[position], "fielding_experience" + std::to_string(position));
    // Collects the position ratings to see how many differ. They are derived from the fielding
    // values, so nothing guarantees that they are distinct the way the running numbers are.
    std::set<int16_t> position_ratings;
    for (int at = 1; at <= 9; ++at) {
        // Has to come after the ratings and the experience have been filled in, or the expected
        // values would be those of the sample player and not of the one that is written.
        const int16_t rating = player->get_defensive_rating(false, true, at);
        position_ratings.insert(rating);
        expected["fielding_rating_pos" + std::to_string(at)] = std::to_string(rating);
    }
    EXPECT_GT(position_ratings.size(), 3u) << "too few distinct position ratings to show a mix-up";

    // Gathers the columns of all three tables in one map, which works because their prefixes
    // differ. Comparing whole maps finds a missing or an extra column as well as a wrong value.
    std::map<std::string, std::string> written;
    for (const int type : {1, 2, 3}) {
        const auto table = row(player, type);
        // Starts at 3 to pass over player_id, team_id and league_id, which open each player table
        // and are not ratings.
        for (size_t index = 3; index < table->field_count(); ++index)
            written[table->get_field(index)->name] = table->get_field(index)->value;
    }
    EXPECT_EQ(written, expected);
}

TEST_F(SqldbPlayerRows, ErrorsShowTheirBoxes)
{
    PLAYER *player = sample_player();
    BOX_RECORDER recorder;
    // Type 0 is valid, so the missing table is the only reason for this call to fail.
    EXPECT_FALSE(player->sqldb_copy_values_into_table_object(0, nullptr));
    SQLDB_TABLE_OBJECT table("t");
    PLAYER::sqldb_create_fields_list_in_table_object(&table, 0);
    // The table has the columns of type 0 but the copy is asked for type 8. The ids are written
    // before the type is rejected, so a failed copy leaves a half-filled row; its false result
    // must be heeded.
    EXPECT_FALSE(player->sqldb_copy_values_into_table_object(8, &table));
    EXPECT_EQ(value_of(table, "player_id"), "41");   // the common columns come first
    EXPECT_EQ(value_of(table, "last_name"), "");
    BASIC_BATTING_STATS line;
    EXPECT_FALSE(line.sqldb_copy_values_into_table_object(41, nullptr));
    // One box for each failing call, in the order of the calls. The successful column list above
    // adds none.
    EXPECT_EQ(BOX_RECORDER::boxes(),
              (std::vector<std::string>{"PLAYER::sqldb_copy_values_into_table_object - empty table object",
                                        "PLAYER::sqldb_copy_values_into_table_object - unknown table type",
                                        "BASIC_BATTING_STATS::sqldb_copy_values_into_table_object - empty table object"}));
}

// Runs each record type through its own pair of list and copy methods, then checks the row as a
// whole and some chosen columns. Values left at their defaults must still give a complete row.
TEST(SqldbLineRows, EveryLineFillsItsWholeRow)
{
    DUMP_SETTINGS settings(DB_DUMP_FORMAT::CSV);
    // Copy is wrapped so that methods with different arguments fit one signature: most take a
    // player id, the leader also a league id, history fielding a year and two league ids, and
    // history batting and pitching only the table.
    struct CASE {
        const char *what;
        std::function<bool(SQLDB_TABLE_OBJECT *)> create;
        std::function<bool(SQLDB_TABLE_OBJECT *)> copy;
        std::map<std::string, std::string> expected;
    };
    BASIC_BATTING_STATS batting;
    batting.game_id = 9001;
    batting.position = 6;
    // Too large for a byte, so a run count narrowed on its way to the column would show.
    batting.r = 300;
    batting.vorp = -1.25;
    BASIC_PITCHING_STATS pitching;
    pitching.hld = 4;
    pitching.pi = 3000;
    BASIC_FIELDING_STATS fielding;
    fielding.position = 8;
    fielding.roe = 2;
    SHORT_BATTING_STATS appearance;
    // Above 32767, so a team id passed through a signed 16-bit setter would come out negative.
    appearance.team_id = 60000;
    appearance.spot = 9;
    appearance.result = 6;
    INDIVIDUAL_BATTING_STATS against;
    against.opponent_id = 512;
    against.hr = 3;
    PLAYER_AWARD award;
    award.award_id = 5;
    award.season = 2024;
    PLAYER_LEAGUE_LEADER leader;
    leader.league_id = 99;   // the caller's league id wins
    // The record's field names differ from the columns here: sub_league goes to sub_league_id,
    // rank to place and value to amount.
    leader.sub_league = 1;
    leader.rank = 2;
    leader.value = 0.3456;
    PLAYER_STREAK streak;
    // Only the start is set. The untouched end date must come out as NULL, the form for a streak
    // that has no end date.
    streak.started = date_of(2025, 4, 5);
    streak.value = 21;
    BATTING_STATS history_batting;
    history_batting.ebh = 70;
    history_batting.woba = 0.41;
    PITCHING_STATS history_pitching;
    history_pitching.kbb = 3.5;
    history_pitching.hld = 30;
    FIELDING_STATS history_fielding;
    // The history fielding row takes its year and league ids from the call, 1999, 4 and 1, and
    // only the statistics from the record.
    history_fielding.eff = 0.75;
    history_fielding.plays = 400;
    // The lambdas capture the records by reference, which holds because the records are locals of
    // this test and outlive the loop that calls them.
    const CASE cases[] = {
        {"compact batting", BASIC_BATTING_STATS::sqldb_create_fields_list_in_table_object,
         [&](SQLDB_TABLE_OBJECT *t) { return batting.sqldb_copy_values_into_table_object(41, t); },
         {{"player_id", "41"}, {"game_id", "9001"}, {"position", "6"}, {"r", "300"}, {"vorp", "-1.2500"}}},
        {"compact pitching", BASIC_PITCHING_STATS::sqldb_create_fields_list_in_table_object,
         [&](SQLDB_TABLE_OBJECT *t) { return pitching.sqldb_copy_values_into_table_object(41, t); },
         {{"hld", "4"}, {"pi", "3000"}}},
        {"compact fielding", BASIC_FIELDING_STATS::sqldb_create_fields_list_in_table_object,
         [&](SQLDB_TABLE_OBJECT *t) { return fielding.sqldb_copy_values_into_table_object(41, t); },
         {{"position", "8"}, {"roe", "2"}}},
        {"plate appearance", SHORT_BATTING_STATS::sqldb_create_fields_list_in_table_object,
         [&](SQLDB_TABLE_OBJECT *t) { return appearance.sqldb_copy_values_into_table_object(41, t); },
         {{"team_id", "60000"}, {"spot", "9"}, {"result", "6"}}},
        {"against a pitcher", INDIVIDUAL_BATTING_STATS::sqldb_create_fields_list_in_table_object,
         [&](SQLDB_TABLE_OBJECT *t) { return against.sqldb_copy_values_into_table_object(41, t); },
         {{"opponent_id", "512"}, {"hr", "3"}}},
        {"award", PLAYER_AWARD::sqldb_create_fields_list_in_table_object,
         [&](SQLDB_TABLE_OBJECT *t) { return award.sqldb_copy_values_into_table_object(41, t); },
         {{"award_id", "5"}, {"season", "2024"}}},
        {"leader", PLAYER_LEAGUE_LEADER::sqldb_create_fields_list_in_table_object,
         [&](SQLDB_TABLE_OBJECT *t) { return leader.sqldb_copy_values_into_table_object(41, 3, t); },
         {{"league_id", "3"}, {"sub_league_id", "1"}, {"place", "2"}, {"amount", "0.3456"}}},
        {"streak", PLAYER_STREAK::sqldb_create_fields_list_in_table_object,
         [&](SQLDB_TABLE_OBJECT *t) { return streak.sqldb_copy_values_into_table_object(41, t); },
         {{"started", "\"2025-4-5\""}, {"ended", "NULL"}, {"value", "21"}}},
        {"history batting", BATTING_STATS::sqldb_create_fields_list_in_table_object,
         [&](SQLDB_TABLE_OBJECT *t) { return history_batting.sqldb_copy_values_into_table_object(t); },
         {{"ebh", "70"}, {"woba", "0.4100"}}},
        {"history pitching", PITCHING_STATS::sqldb_create_fields_list_in_table_object,
         [&](SQLDB_TABLE_OBJECT *t) { return history_pitching.sqldb_copy_values_into_table_object(t); },
         {{"kbb", "3.5000"}, {"hld", "30"}}},
        {"history fielding", FIELDING_STATS::sqldb_create_fields_list_in_table_object,
         [&](SQLDB_TABLE_OBJECT *t) { return history_fielding.sqldb_copy_values_into_table_object(1999, 4, 1, t); },
         {{"year", "1999"}, {"league_id", "4"}, {"sub_league_id", "1"}, {"eff", "0.7500"}, {"plays", "400"}}},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.what);
        SQLDB_TABLE_OBJECT table(test.what);
        // Both steps are ASSERTs: without the columns or a finished copy, the checks below would
        // only add a string of follow-on failures.
        ASSERT_TRUE(test.create(&table));
        ASSERT_TRUE(test.copy(&table));
        expect_whole_row(table);
        for (const auto &[column, text] : test.expected)
            EXPECT_EQ(value_of(table, column.c_str()), text) << column;
    }
}

// --- The texts in the real readers ---

namespace {

// Each text holds something a reader could trip over. The one ending in a backslash matters most:
// unescaped, it would swallow the closing quote and run on into the next value. They are plain C
// strings, so a text with a zero byte cannot be among them.
const char *const AWKWARD_TEXTS[] = {"back\\slash", "it's", "say \"hi\"", "line\nfeed", "end\\", "cr\rz\x1a"};

} // namespace

// Checks the escaping against the server's own parser and not against expected texts, so it holds
// only if writer and server agree. Without a test server it is skipped, not failed.
TEST(SqldbRealReaders, MysqlInsertsReadBackByteEqual)
{
    std::string skip_reason;
    const std::unique_ptr<MYSQL_DATABASE> server = open_test_server(&skip_reason);
    if (!server)
        GTEST_SKIP() << skip_reason;
    MYSQL_DATABASE &database = *server;

    DUMP_SETTINGS dump(DB_DUMP_FORMAT::MYSQL);
    std::vector<std::string> texts(std::begin(AWKWARD_TEXTS), std::end(AWKWARD_TEXTS));
    // The length is given because a C string would end at the zero byte: 4 letters, the zero and 4
    // letters make 9.
    texts.push_back(std::string("zero\0byte", 9));
    // Clears away a table left by a run that stopped before its final drop; a failing ASSERT below
    // leaves the test at once.
    ASSERT_TRUE(database.run_mysql_query("DROP TABLE IF EXISTS sqldb_escape_test", nullptr, nullptr));
    // VARBINARY stores and returns plain bytes, with no character set conversion, so byte-for-byte
    // comparison means something. Its 200 matches the column size below, so neither side cuts a
    // text.
    ASSERT_TRUE(database.run_mysql_query(
        "CREATE TABLE sqldb_escape_test (n INT, t VARBINARY(200)) ENGINE=InnoDB", nullptr, nullptr));
    SQLDB_TABLE_OBJECT table("sqldb_escape_test");
    table.add_field("n", SQL_TYPE::LONG);
    table.add_field("t", SQL_TYPE::TEXT, 200);
    for (size_t index = 0; index < texts.size(); ++index) {
        table.clear_values();
        table.set_long("n", int32_t(index));
        table.set_string_bytes("t", texts[index]);
        // The text value brings its own quotes, so none are added around it.
        const std::string insert =
            "INSERT INTO sqldb_escape_test (n, t) VALUES (" + value_of(table, "n") + ", " + value_of(table, "t") + ")";
        ASSERT_TRUE(database.run_mysql_query(insert.c_str(), nullptr, nullptr)) << insert;
    }
    MYSQL_RESULT result;
    // SQL promises no row order without ORDER BY; sorting by n makes row i hold texts[i].
    ASSERT_TRUE(database.run_mysql_query("SELECT t FROM sqldb_escape_test ORDER BY n", nullptr, &result));
    ASSERT_EQ(result.rows, int(texts.size()));
    // Each string is built with the length from the result, since reading up to a terminator would
    // cut the text with the zero byte.
    for (size_t index = 0; index < texts.size(); ++index)
        EXPECT_EQ(std::string(result.text(int(index), 0), result.length(int(index), 0)), texts[index]) << index;
    database.run_mysql_query("DROP TABLE sqldb_escape_test", nullptr, nullptr);
}

// Reads a written row back with Python's csv module, set to use the backslash as its escape
// character, and compares the fields with the source texts.
TEST(SqldbRealReaders, CsvRowsReadBackWithPythonsReader)
{
    if (!program_exists("python3"))
        GTEST_SKIP() << "no python3";
    DUMP_SETTINGS dump(DB_DUMP_FORMAT::CSV);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kvrn_sqldb_csv_test";
    std::filesystem::create_directories(folder);
    // Both delimiters are tried on the same texts. "a,b;c" contains the two of them, so one always
    // has to be protected by the quotes.
    for (const char delimiter : {',', ';'}) {
        SCOPED_TRACE(delimiter);
        SQLDB_TABLE_OBJECT table("t");
        std::vector<std::string> texts(std::begin(AWKWARD_TEXTS), std::end(AWKWARD_TEXTS));
        texts.push_back("a,b;c");
        std::string line;
        for (size_t index = 0; index < texts.size(); ++index) {
            const std::string column = "c" + std::to_string(index);
            table.add_field(column, SQL_TYPE::TEXT, 200);
            table.set_string(column.c_str(), texts[index].c_str());
            // The delimiter goes in front of every field but the first, so the line never starts
            // with one.
            line += (index ? std::string(1, delimiter) : "") + value_of(table, column.c_str());
        }
        table.add_field("number", SQL_TYPE::LONG);
        table.set_long("number", -7);
        // The number closes the row without quotes, which shows that quoted and bare fields can
        // stand side by side.
        line += std::string(1, delimiter) + value_of(table, "number") + "\n";
        const std::filesystem::path csv = folder / "row.csv", out = folder / "fields.txt";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Python opens the file. Binary mode keeps line ends as they were written.
        std::ofstream(csv, std::ios::binary) << line;
        // newline='' stops Python from changing line ends inside fields, and latin-1 maps each
        // byte to one character and back. The fields are joined with a zero character, which none
        // of the texts can contain. C++ halves the backslashes first, so Python sees '\\', a
        // single backslash.
        const std::string script = "import csv,sys\n"
                                   "rows=list(csv.reader(open(sys.argv[1],newline='',encoding='latin-1'),"
                                   "delimiter=sys.argv[3],escapechar='\\\\'))\n"
                                   "open(sys.argv[2],'w',encoding='latin-1',newline='').write('\\x00'.join(rows[0]))\n";
        ASSERT_EQ(run_program({"python3", "-c", script, csv.string(), out.string(), std::string(1, delimiter)}), 0);
        std::ifstream read(out, std::ios::binary);
        const std::string fields((std::istreambuf_iterator<char>(read)), std::istreambuf_iterator<char>());
        // Rebuilds the script's output: each text followed by a zero byte, then the number as the
        // last field with nothing after it.
        std::string wanted;
        for (const std::string &text : texts)
            wanted += text + std::string(1, '\0');
        EXPECT_EQ(fields, wanted + "-7");
    }
    std::filesystem::remove_all(folder);
}
