// sqldb_teams_test.cpp - the dump's team, team-history and human-manager
// tables: their column lists and keys, the rows of a team, of one season and
// of a manager, money in the world's currency, and the tables as a real
// MariaDB server sees them.
#include "model/links/sqldb_table_object.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/sqldb_server.h"
#include "support/sqldb_test_helpers.h"
#include "model/teams/team_history.h"
#include "platform/config_file.h"
#include "support/loaded_league.h"

namespace {

using CREATE = std::function<bool(SQLDB_TABLE_OBJECT *, int32_t)>;
// These objects also serve as identities. A case stores the address of one of the three, and the
// tests compare those addresses, because two std::function values can't be compared with each
// other. Passing a copy of TEAM_LIST to table_case would therefore find no case.
const CREATE TEAM_LIST = TEAM::sqldb_create_fields_list_in_table_object;
const CREATE HISTORY_LIST = TEAM_HISTORY::sqldb_create_fields_list_in_table_object;
const CREATE MANAGER_LIST = HUMAN_MANAGER::sqldb_create_fields_list_in_table_object;

// One dump table and what is expected of its column list. The creator and the type number together
// identify the table, and table_case searches by that pair.
struct TABLE_CASE {
    const char *name;
    const CREATE *create;
    int32_t type;
    // The count guards the list's length and the name of the last column guards its end, so a
    // column added, lost or moved behind the last one shows up without the whole list being
    // spelled out here.
    size_t count;
    const char *last;
    // Key columns in the order in which they stand in the column list, since key_names collects
    // them that way. An empty list means that the table has no primary key.
    std::vector<std::string> keys;
};

// The list is built on the first call and lives until the program ends, so callers may keep
// references to its elements, as table_case does.
const std::vector<TABLE_CASE> &table_cases()
{
    static const std::vector<std::string> TEAM_KEY = {"team_id"}, SEASON_KEY = {"team_id", "year"}, NO_KEY = {};
    static const std::vector<TABLE_CASE> cases = {
        {"teams", &TEAM_LIST, 0, 25, "historical_id", TEAM_KEY},
        {"team_batting_stats", &TEAM_LIST, 1, 40, "vorp", TEAM_KEY},
        {"team_pitching_stats", &TEAM_LIST, 2, 71, "vorp", TEAM_KEY},
        {"team_bullpen_pitching_stats", &TEAM_LIST, 3, 71, "vorp", TEAM_KEY},
        {"team_starting_pitching_stats", &TEAM_LIST, 4, 71, "vorp", TEAM_KEY},
        {"team_fielding_stats_stats", &TEAM_LIST, 5, 24, "cera", TEAM_KEY},
        {"team_record", &TEAM_LIST, 6, 9, "magic_number", TEAM_KEY},
        {"team_financials", &TEAM_LIST, 7, 29, "player_payroll_offered", TEAM_KEY},
        {"team_last_financials", &TEAM_LIST, 8, 26, "owner_expectation", TEAM_KEY},
        {"team_affiliations", &TEAM_LIST, 9, 2, "affiliated_team_id", {"team_id", "affiliated_team_id"}},
        {"team_roster", &TEAM_LIST, 10, 3, "list_id", {"team_id", "player_id", "list_id"}},
        {"team_roster_staff", &TEAM_LIST, 11, 14, "doctor", TEAM_KEY},
        {"team_history", &HISTORY_LIST, 0, 16, "position_in_division", SEASON_KEY},
        {"team_history_batting_stats", &HISTORY_LIST, 1, 42, "vorp", SEASON_KEY},
        {"team_history_pitching_stats", &HISTORY_LIST, 2, 73, "vorp", SEASON_KEY},
        {"team_history_fielding_stats_stats", &HISTORY_LIST, 3, 26, "cera", SEASON_KEY},
        {"team_history_record", &HISTORY_LIST, 4, 13, "magic_number", SEASON_KEY},
        {"team_history_financials", &HISTORY_LIST, 5, 35, "scouting_international", SEASON_KEY},
        {"human_managers", &MANAGER_LIST, 0, 33, "personality_leader", NO_KEY},
        {"human_manager_history", &MANAGER_LIST, 1, 14, "position_in_division", NO_KEY},
        {"human_manager_history_batting_stats", &MANAGER_LIST, 2, 44, "vorp", NO_KEY},
        {"human_manager_history_pitching_stats", &MANAGER_LIST, 3, 75, "vorp", NO_KEY},
        {"human_manager_history_fielding_stats_stats", &MANAGER_LIST, 4, 27, "cera", NO_KEY},
        {"human_manager_history_record", &MANAGER_LIST, 5, 14, "magic_number", NO_KEY},
        {"human_manager_history_financials", &MANAGER_LIST, 6, 24, "owner_expectation", NO_KEY},
    };
    return cases;
}

// A failing creator is reported with EXPECT_TRUE and not with an ASSERT, because the fatal
// assertions of GoogleTest only work in functions that return void. The caller gets the table in
// either case.
std::unique_ptr<SQLDB_TABLE_OBJECT> make_table(const TABLE_CASE &test)
{
    auto table = std::make_unique<SQLDB_TABLE_OBJECT>(test.name);
    EXPECT_TRUE((*test.create)(table.get(), test.type)) << test.name;
    return table;
}

// Walks the columns from first to last, so the result follows the column order. For
// team_affiliations it gives team_id, then affiliated_team_id.
std::vector<std::string> key_names(const SQLDB_TABLE_OBJECT &table)
{
    std::vector<std::string> keys;
    for (size_t index = 0; index < table.field_count(); ++index)
        if (table.get_field(index)->primary_key)
            keys.push_back(table.get_field(index)->name);
    return keys;
}

// Positions count from one, as a person would count the columns, which leaves zero free to mean
// that the column is missing. The first column of a table gives 1.
size_t position_of(const SQLDB_TABLE_OBJECT &table, const char *column)
{
    for (size_t index = 0; index < table.field_count(); ++index)
        if (table.get_field(index)->name == column)
            return index + 1;
    return 0;
}

// The order matters. It is the expected column order of a season's common columns, the block that
// follows human_manager_id in the manager season tables, and the list that is paired index by
// index with the expected values of a season.
const std::vector<std::string> SEASON_PLACE = {"team_id", "year", "league_id", "sub_league_id", "division_id"};

} // namespace

// --- Column lists ---

TEST(SqldbTeamLists, CountsLastColumnsAndKeys)
{
    for (const TABLE_CASE &test : table_cases()) {
        SCOPED_TRACE(test.name);
        const auto table = make_table(test);
        // This has to stop the case when it fails, because the check of the last column below
        // reads at count - 1 and would otherwise look at the wrong place or past the end.
        ASSERT_EQ(table->field_count(), test.count);
        EXPECT_EQ(table->get_field(0)->name, std::string(test.create == &MANAGER_LIST ? "human_manager_id" : "team_id"));
        EXPECT_EQ(table->get_field(test.count - 1)->name, test.last);
        EXPECT_EQ(key_names(*table), test.keys);
        // Inserting a name that is already in the set returns false in second, so a column
        // declared twice fails here by name. A server would refuse such a table as a whole.
        std::set<std::string> names;
        for (size_t index = 0; index < table->field_count(); ++index)
            EXPECT_TRUE(names.insert(table->get_field(index)->name).second) << "twice: " << table->get_field(index)->name;
    }
}

TEST(SqldbTeamLists, TheLayoutsThatDifferFromTheirNeighbours)
{
    // Turns a column list into texts of name, type number and size, so that two lists can be
    // compared in one step. Equal results mean the same columns in the same order with the same
    // types and sizes. Key flags are not part of the text.
    const auto list = [](const CREATE &create, int32_t type) {
        SQLDB_TABLE_OBJECT table("t");
        EXPECT_TRUE(create(&table, type));
        std::vector<std::string> described;
        for (size_t index = 0; index < table.field_count(); ++index) {
            const SQLDB_FIELD *field = table.get_field(index);
            described.push_back(field->name + ":" + std::to_string(int(field->type)) + ":" +
                                std::to_string(field->size));
        }
        return described;
    };
    // The three pitching tables of teams are one list.
    EXPECT_EQ(list(TEAM_LIST, 2), list(TEAM_LIST, 3));
    EXPECT_EQ(list(TEAM_LIST, 2), list(TEAM_LIST, 4));

    SQLDB_TABLE_OBJECT teams("teams"), financials("team_financials"), history("team_history_financials"),
        managers("human_managers"), batting("hm_batting"), pitching("hm_pitching"), team_history("team_history");
    // The type number picks the columns, not the name of the table object, which is why names such
    // as hm_batting that belong to no dump table can be used here.
    TEAM_LIST(&teams, 0);
    TEAM_LIST(&financials, 7);
    HISTORY_LIST(&history, 5);
    HISTORY_LIST(&team_history, 0);
    MANAGER_LIST(&managers, 0);
    MANAGER_LIST(&batting, 2);
    MANAGER_LIST(&pitching, 3);

    // Sizes: names 50, logo 200, colours 8; the payrolls stay long.
    EXPECT_EQ(teams.find_field("name")->size, 50);
    EXPECT_EQ(teams.find_field("logo_file")->size, 200);
    EXPECT_EQ(teams.find_field("jersey_pin_stripes_color_id")->size, 8);
    // Colours are stored as text such as #102030, which has seven characters and so fits the size
    // of eight.
    EXPECT_EQ(teams.find_field("jersey_pin_stripes_color_id")->type, SQLDB_FIELD_TYPE::TEXT);
    for (const char *payroll : {"player_payroll", "player_payroll_next_season", "player_payroll_offered"})
        EXPECT_EQ(financials.find_field(payroll)->type, SQLDB_FIELD_TYPE::LONG) << payroll;
    EXPECT_EQ(financials.find_field("ticket_price")->type, SQLDB_FIELD_TYPE::DOUBLE);

    // Season finances: scouting_budget after previous_balance, then the four shares.
    const std::vector<std::string> tail = {"previous_balance", "scouting_budget", "scouting_amateur",
                                           "scouting_major", "scouting_minor", "scouting_international"};
    // The last six of the 35 columns stand at positions 30 to 35, which puts scouting_budget at
    // 31, behind draft_budget at 26.
    const std::vector<std::string> history_names = column_names(history);
    EXPECT_EQ(std::vector<std::string>(history_names.end() - 6, history_names.end()), tail);
    EXPECT_EQ(position_of(history, "draft_budget"), 26u);
    // In the table of the running season scouting_budget stands among the other budgets, ahead of
    // development_budget, and not near the end as in the season history.
    EXPECT_LT(position_of(financials, "scouting_budget"), position_of(financials, "development_budget"));
    EXPECT_EQ(position_of(team_history, "year"), 2u);
    EXPECT_EQ(team_history.find_field("year")->type, SQLDB_FIELD_TYPE::SHORT);

    // Managers: no history columns in type 0, tavg and cera where they stand.
    EXPECT_EQ(managers.find_field("year"), nullptr);
    EXPECT_EQ(managers.find_field("division_id"), nullptr);
    EXPECT_EQ(position_of(managers, "is_commish"), 2u);
    // The manager's own league_id and team_id stand deep in the list and not next to each other,
    // unlike the block of season columns that starts the other manager tables.
    EXPECT_EQ(position_of(managers, "league_id"), 15u);
    EXPECT_EQ(position_of(managers, "team_id"), 17u);
    // This column name has a space and capital letters. It has to be spelled the same way in the
    // list and in the copy, and it needs quoting in SQL.
    EXPECT_EQ(position_of(managers, "Uniform Number"), 23u);
    EXPECT_EQ(managers.find_field("date_of_birth")->type, SQLDB_FIELD_TYPE::DATE);
    // The two checks together pin tavg directly between iso and woba. The next two do the same for
    // cera between cgp and fip.
    EXPECT_EQ(position_of(batting, "tavg"), position_of(batting, "iso") + 1);
    EXPECT_EQ(position_of(batting, "woba"), position_of(batting, "tavg") + 1);
    EXPECT_EQ(position_of(pitching, "cera"), position_of(pitching, "cgp") + 1);
    EXPECT_EQ(position_of(pitching, "fip"), position_of(pitching, "cera") + 1);
    const std::vector<std::string> names = column_names(batting);
    // Skips human_manager_id at index 0 and takes the five names at indexes 1 to 5.
    EXPECT_EQ(std::vector<std::string>(names.begin() + 1, names.begin() + 6), SEASON_PLACE);
}

TEST(SqldbTeamLists, UnknownTypesLeaveTheCommonColumnsAndShowTheBox)
{
    struct CASE {
        const CREATE *create;
        int32_t type;
        std::vector<std::string> common;
        const char *box;
    };
    // A manager table of an unknown type still gets the season block, because only type 0 goes
    // without it. The expected list is therefore human_manager_id followed by the five season
    // columns.
    std::vector<std::string> manager_common = {"human_manager_id"};
    manager_common.insert(manager_common.end(), SEASON_PLACE.begin(), SEASON_PLACE.end());
    // The types 12, 6 and 7 are each the first number after the last known one, as the known types
    // run from 0 to 11, 0 to 5 and 0 to 6. The negative numbers test the other end.
    const CASE cases[] = {
        {&TEAM_LIST, 12, {"team_id"}, "TEAM::sqldb_create_fields_list_in_table_object - unknown table type"},
        {&TEAM_LIST, -1, {"team_id"}, "TEAM::sqldb_create_fields_list_in_table_object - unknown table type"},
        {&HISTORY_LIST, 6, SEASON_PLACE, "TEAM_HISTORY::sqldb_create_fields_list_in_table_object - unknown table type"},
        {&MANAGER_LIST, 7, manager_common, "HUMAN_MANAGER::sqldb_create_fields_list_in_table_object - unknown table type"},
        {&MANAGER_LIST, -2, manager_common,
         "HUMAN_MANAGER::sqldb_create_fields_list_in_table_object - unknown table type"},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.box + std::to_string(test.type));
        // Each case needs a recorder of its own, because the check below expects exactly one box,
        // and the boxes of earlier cases would make the list longer.
        BOX_RECORDER recorder;
        SQLDB_TABLE_OBJECT table("t");
        EXPECT_FALSE((*test.create)(&table, test.type));
        // The creator adds the common columns before it looks at the type, so a false result
        // doesn't mean that the table is still empty.
        EXPECT_EQ(column_names(table), test.common);
        EXPECT_EQ(BOX_RECORDER::boxes(), std::vector<std::string>{test.box});
    }
    BOX_RECORDER recorder;   // a null table object: false and no box
    EXPECT_FALSE(TEAM_LIST(nullptr, 0));
    EXPECT_FALSE(HISTORY_LIST(nullptr, 0));
    EXPECT_FALSE(MANAGER_LIST(nullptr, 0));
    EXPECT_TRUE(BOX_RECORDER::boxes().empty());
}

// --- Rows ---

class SqldbTeamRows : public LoadedLeagueFixture {
protected:
    // Builds a team whose values mostly differ from each other, so that a value copied into the
    // wrong column shows up. The uniform colours are left unset on purpose: the type 0 copy has to
    // fill them from the background and text colours.
    TEAM *sample_team()
    {
        LEAGUE *league = add_league();
        // The sub-league and its division come before the team, which is then placed in them.
        add_sub_league(league, "East", "E", {"North"});
        TEAM *team = add_team(league, 0, 0, "Herons");
        team->abbr = "HER";
        team->nickname = "Flyers";
        team->logo_file = "herons.png";
        team->city_id = 11;
        team->park_id = 12;
        team->nation_id = 13;
        team->parent_team_id = 14;
        team->level = 2;
        team->prevent_any_moves = 1;
        team->human_id = 15;
        team->gender = 1;
        // The top byte is alpha and doesn't reach the dump: 0xFF102030 is written as #102030.
        team->background_color_id = 0xFF102030;
        team->text_color_id = 0xFFA0B0C0;
        team->allstar_team = 1;
        team->historical_id = "HER1901";
        team->season_stats.batting.year = 2026;
        team->season_stats.batting.league_id = league->league_id;
        team->season_stats.batting.split_id = 1;
        team->season_stats.batting.pa = 601;
        team->season_stats.batting.pitches_seen = 2401;
        team->season_stats.batting.iso = 0.25;
        // The three pitching tables have the same columns, so only the values can tell which
        // statistics a copy read. The numbers 31, 32 and 33 keep the whole staff, the bullpen and
        // the starters apart.
        team->season_stats.pitching.hld = 31;
        team->season_stats.bullpen_pitching.hld = 32;
        team->season_stats.starting_pitching.hld = 33;
        team->season_stats.starting_pitching.babip = 0.125;
        team->season_stats.fielding.position = 6;
        team->season_stats.fielding.ipf = 2;
        team->season_stats.fielding.cera = 3.5;
        team->w = 90;
        team->gb = 1.5;
        team->magic_number = 7;
        team->finances.gate_revenue = 1001;
        team->finances.attendance = 1002;
        team->finances.ticket_price = 20.5;
        team->finances.scouting_budget = 1003;
        team->finances.draft_budget = 1004;
        team->finances.owner_expectation = 4;
        // Last year's finances have the same field names as this year's. Amounts from 2001 up,
        // against those from 1001 up, show which of the two a table was filled from.
        team->last_finances.gate_revenue = 2001;
        team->last_finances.budget = 2002;
        team->head_scout = 21;
        team->scouts4 = 22;
        team->doctor = 23;
        return team;
    }

    // Needs no loaded league, so it is static and returns a plain value that each test may change.
    // The five numbers of the season's place are all different, so two swapped columns can't go
    // unnoticed.
    static TEAM_HISTORY sample_season()
    {
        TEAM_HISTORY season;
        season.team_id = 5;
        season.year = 2025;
        season.league_id = 2;
        season.sub_league_id = 1;
        season.division_id = 3;
        season.name = "Old Herons";
        season.abbr = "OHR";
        season.nickname = "Waders";
        season.best_hitter_id = 101;
        season.manager_id = 104;
        season.won_playoffs = 1;
        season.position_in_division = 2;
        season.batting.split_id = 2;
        season.batting.ebh = 55;
        season.batting.avg = 0.275;
        season.pitching.cgp = 0.1;
        season.pitching.hld = 44;
        season.fielding.rto = 9;
        season.fielding.cera = 4.25;
        season.streak = -3;
        season.pct = 0.5625;
        season.finances.gate_revenue = 3;
        season.finances.ticket_price = 12.5;
        season.finances.budget = 3001;
        // A negative amount checks that the sign survives the copy into the table.
        season.finances.previous_balance = -3002;
        season.finances.scouting_budget = 3003;
        season.finances.scouting_international = 3004;
        season.finances.development_budget = 3005;   // the season tables carry no value for it
        season.finances.market = 6;
        return season;
    }

    // One row through the given copy, checked to set only declared columns
    // and every one of them but the named empty ones.
    static std::unique_ptr<SQLDB_TABLE_OBJECT> row(const TABLE_CASE &test,
                                                  const std::function<bool(SQLDB_TABLE_OBJECT *)> &copy,
                                                  const std::set<std::string> &empty = {})
    {
        auto table = make_table(test);
        EXPECT_TRUE(copy(table.get())) << test.name;
        // Setting a column that the list doesn't declare has no field to land in and is only
        // counted, so a misspelled column name in a copy shows up here.
        EXPECT_EQ(table->unknown_name_count(), 0) << test.name;
        for (size_t index = 0; index < table->field_count(); ++index) {
            const SQLDB_FIELD *field = table->get_field(index);
            // Checks both directions: a column named in the empty set must have no value, and each
            // other column must have one. A zero counts as a value, because it is written as the
            // text 0. A column that a copy forgets therefore fails even if no test names it.
            EXPECT_EQ(field->value.empty(), empty.count(field->name) == 1) << test.name << "." << field->name;
        }
        return table;
    }

    // Compares the address of the creator, so the caller has to pass one of the three constants at
    // the top.
    static const TABLE_CASE &table_case(const CREATE *create, int32_t type)
    {
        for (const TABLE_CASE &test : table_cases())
            if (test.create == create && test.type == type)
                return test;
        // The function returns a reference and has nothing to refer to when no case matches.
        // GoogleTest reports the exception as a failure of the running test.
        throw std::logic_error("no such table");
    }
};

TEST_F(SqldbTeamRows, EveryTeamTableCarriesItsFields)
{
    // The settings have to exist before the first copy, because the copied values are already
    // texts in the format of the dump.
    DUMP_SETTINGS settings(DB_DUMP_FORMAT::MYSQL);
    TEAM *team = sample_team();
    const std::string id = std::to_string(team->team_id);
    // Lists only a sample of the columns per type, as row checks that the others are filled. Types
    // 9 and 10 are absent because the team's copy refuses them. The payroll columns are declared
    // as LONG, but their expected text is that of a double with four decimals.
    const std::map<int32_t, std::map<std::string, std::string>> expected = {
        {0, {{"name", "\"Herons\""}, {"abbr", "\"HER\""}, {"nickname", "\"Flyers\""}, {"logo_file", "\"herons.png\""},
             {"city_id", "11"}, {"park_id", "12"}, {"nation_id", "13"}, {"parent_team_id", "14"}, {"level", "2"},
             {"prevent_any_moves", "1"}, {"human_team", "0"}, {"human_id", "15"}, {"gender", "1"},
             {"background_color_id", "\"#102030\""}, {"text_color_id", "\"#A0B0C0\""},
             {"ballcaps_main_color_id", "\"#102030\""}, {"jersey_secondary_color_id", "\"#A0B0C0\""},
             {"allstar_team", "1"}, {"historical_id", "\"HER1901\""}}},
        {1, {{"year", "2026"}, {"split_id", "1"}, {"pa", "601"}, {"pitches_seen", "2401"}, {"iso", "0.2500"}}},
        {2, {{"hld", "31"}}},
        {3, {{"hld", "32"}}},
        {4, {{"hld", "33"}, {"babip", "0.1250"}}},
        {5, {{"position", "6"}, {"ipf", "2"}, {"cera", "3.5000"}}},
        {6, {{"w", "90"}, {"gb", "1.5000"}, {"magic_number", "7"}}},
        {7, {{"gate_revenue", "1001"}, {"attendance", "1002"}, {"ticket_price", "20.5000"},
             {"scouting_budget", "1003"}, {"draft_budget", "1004"}, {"owner_expectation", "4"},
             {"player_payroll", "0.0000"}, {"player_payroll_offered", "0.0000"}}},
        {8, {{"gate_revenue", "2001"}, {"budget", "2002"}}},
        {11, {{"head_scout", "21"}, {"scouts4", "22"}, {"doctor", "23"}, {"manager", "0"}}},
    };
    // A map runs through its keys in ascending order. The loop includes type 0, whose copy stores
    // the default uniform colours in the team that are checked after the loop.
    for (const auto &[table_type, columns] : expected) {
        const auto type = table_type;   // a lambda may not capture a structured binding in every compiler
        SCOPED_TRACE(type);
        const auto table =
            row(table_case(&TEAM_LIST, type), [&](SQLDB_TABLE_OBJECT *t) { return team->sqldb_copy_values_into_table_object(type, t); });
        EXPECT_EQ(value_of(*table, "team_id"), id);
        for (const auto &[column, text] : columns)
            EXPECT_EQ(value_of(*table, column.c_str()), text) << column;
    }
    // The uniform colours' defaults are stored by the first dump.
    EXPECT_EQ(team->ballcaps_main_color_id, 0xFF102030u);
    EXPECT_EQ(team->jersey_secondary_color_id, 0xFFA0B0C0u);
}

TEST_F(SqldbTeamRows, LongNamesAreCutToTheirColumns)
{
    DUMP_SETTINGS settings(DB_DUMP_FORMAT::MYSQL);
    TEAM *team = sample_team();
    // Ten characters more than the column holds, so exactly 50 should remain. The logo name below
    // is cut from 250 to 200 in the same way.
    team->name = std::string(60, 'n').c_str();
    team->logo_file = std::string(250, 'l').c_str();
    team->background_color_id = 0x12345678;
    const auto table = row(table_case(&TEAM_LIST, 0), [&](SQLDB_TABLE_OBJECT *t) { return team->sqldb_copy_values_into_table_object(0, t); });
    // The limit applies to the text itself. The quotes around it come on top, so the stored value
    // is 52 characters long.
    EXPECT_EQ(value_of(*table, "name"), "\"" + std::string(50, 'n') + "\"");
    EXPECT_EQ(value_of(*table, "logo_file"), "\"" + std::string(200, 'l') + "\"");
    for (const char *colour : {"background_color_id", "text_color_id", "ballcaps_main_color_id",
                               "ballcaps_visor_color_id", "jersey_main_color_id", "jersey_secondary_color_id",
                               "jersey_pin_stripes_color_id"})
        EXPECT_LE(value_of(*table, colour).size(), 8u + 2u) << colour;   // the text and its quotes
    EXPECT_EQ(value_of(*table, "background_color_id"), "\"#345678\"");   // alpha dropped
}

TEST_F(SqldbTeamRows, TeamMoneyTakesTheRateAndSeasonsKeepTheirAmounts)
{
    TEAM *team = sample_team();
    // Not const, unlike in the other tests, because each round gives the season a new amount of
    // cash.
    TEAM_HISTORY season = sample_season();
    struct CASE {
        double rate;
        int32_t amount;
        const char *team_text;
    };
    // The amounts are odd so that a rate of one half ends exactly between two whole numbers: 3 x
    // 0.5 is 1.5 and becomes 2, and -3 x 0.5 is -1.5 and becomes -2. Halves are thus rounded away
    // from zero. At a rate of 1.0 the amounts stay as they are.
    for (const CASE &test : {CASE{1.0, 3, "3"}, CASE{1.0, -3, "-3"}, CASE{0.5, 3, "2"}, CASE{0.5, -3, "-2"}}) {
        SCOPED_TRACE(std::to_string(test.rate) + " x " + std::to_string(test.amount));
        // The copy reads the rate from the loaded world, so it has to be set before each row is
        // made.
        loaded.world->financial_coefficient = test.rate;
        team->finances.cash = test.amount;
        team->finances.budget = test.amount;
        team->last_finances.stadium_expenses = test.amount;
        season.finances.cash = test.amount;
        const auto now = row(table_case(&TEAM_LIST, 7), [&](SQLDB_TABLE_OBJECT *t) { return team->sqldb_copy_values_into_table_object(7, t); });
        EXPECT_EQ(value_of(*now, "cash"), test.team_text);
        EXPECT_EQ(value_of(*now, "budget"), test.team_text);
        EXPECT_EQ(value_of(*now, "attendance"), "1002");   // a count, not money
        // The ticket price takes the rate too, but it stays a fraction: 20.5 x 0.5 is 10.25, with
        // no rounding to whole units.
        EXPECT_EQ(value_of(*now, "ticket_price"), test.rate == 1.0 ? "20.5000" : "10.2500");
        const auto last = row(table_case(&TEAM_LIST, 8), [&](SQLDB_TABLE_OBJECT *t) { return team->sqldb_copy_values_into_table_object(8, t); });
        EXPECT_EQ(value_of(*last, "stadium_expenses"), test.team_text);
        const auto stored = row(table_case(&HISTORY_LIST, 5), [&](SQLDB_TABLE_OBJECT *t) { return season.sqldb_copy_values_into_table_object(5, t); },
                                {"development_budget", "draft_budget"});
        // The amount of a past season comes out unchanged at both rates, so the expected text is
        // made from the amount itself and not from team_text.
        EXPECT_EQ(value_of(*stored, "cash"), std::to_string(test.amount));
        EXPECT_EQ(value_of(*stored, "ticket_price"), "12.5000");
    }
}

TEST_F(SqldbTeamRows, EverySeasonTableCarriesItsFields)
{
    // The season rows are checked in the CSV format, where texts have to come out in double quotes
    // as well.
    DUMP_SETTINGS settings(DB_DUMP_FORMAT::CSV);
    const TEAM_HISTORY season = sample_season();
    const std::map<int32_t, std::map<std::string, std::string>> expected = {
        {0, {{"name", "\"Old Herons\""}, {"abbr", "\"OHR\""}, {"nickname", "\"Waders\""}, {"best_hitter_id", "101"},
             {"manager_id", "104"}, {"won_playoffs", "1"}, {"made_playoffs", "0"}, {"position_in_division", "2"}}},
        {1, {{"split_id", "2"}, {"ebh", "55"}, {"avg", "0.2750"}}},
        {2, {{"cgp", "0.1000"}, {"hld", "44"}}},
        {3, {{"rto", "9"}, {"cera", "4.2500"}}},
        {4, {{"streak", "-3"}, {"pct", "0.5625"}}},
        {5, {{"gate_revenue", "3"}, {"budget", "3001"}, {"previous_balance", "-3002"}, {"scouting_budget", "3003"},
             {"scouting_international", "3004"}, {"market", "6"}}},
    };
    for (const auto &[table_type, columns] : expected) {
        const auto type = table_type;   // a lambda may not capture a structured binding in every compiler
        SCOPED_TRACE(type);
        // Two budget columns of the season finances are declared but get no value from the copy.
        // They must be named here, or row would report them as forgotten.
        const std::set<std::string> empty =
            type == 5 ? std::set<std::string>{"development_budget", "draft_budget"} : std::set<std::string>{};
        const auto table = row(table_case(&HISTORY_LIST, type),
                               [&](SQLDB_TABLE_OBJECT *t) { return season.sqldb_copy_values_into_table_object(type, t); },
                               empty);
        // In the order of SEASON_PLACE: team, year, league, sub-league and division. Each season
        // type has to carry all five, as they are written before the part that depends on the
        // type.
        const std::vector<std::string> place = {"5", "2025", "2", "1", "3"};
        for (size_t index = 0; index < SEASON_PLACE.size(); ++index)
            EXPECT_EQ(value_of(*table, SEASON_PLACE[index].c_str()), place[index]);
        for (const auto &[column, text] : columns)
            EXPECT_EQ(value_of(*table, column.c_str()), text) << column;
    }
}

TEST_F(SqldbTeamRows, EveryManagerTableCarriesItsFields)
{
    DUMP_SETTINGS settings(DB_DUMP_FORMAT::MYSQL);
    HUMAN_MANAGER manager;
    // The dump has no separate number for a manager. The player_id is what appears as
    // human_manager_id in all of the manager tables.
    manager.player_id = 61;
    manager.league_id = 62;
    manager.team_id = 63;
    manager.last_team_id = 64;
    manager.age = 45;
    // The arguments go month, year, day, while the text in the dump goes year, month, day without
    // leading zeros: 1981-3-4.
    manager.date_of_birth.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(1981), CALENDAR_DAY(4));
    manager.uniform_number = 9;
    manager.personality_leader = 180;
    manager.set_nick_name("Skip");
    const TEAM_HISTORY season = sample_season();
    // In the batting table tavg repeats the value of avg. In the pitching table cera stays empty,
    // while the fielding table has a cera of its own with the value 4.25.
    const std::map<int32_t, std::map<std::string, std::string>> expected = {
        {0, {{"is_commish", "0"}, {"league_id", "62"}, {"team_id", "63"}, {"last_team_id", "64"}, {"age", "45"},
             {"date_of_birth", "\"1981-3-4\""}, {"Uniform Number", "9"}, {"personality_leader", "180"},
             {"nick_name", "\"Skip\""}, {"language_ids1", "-1"}}},
        {1, {{"best_hitter_id", "101"}, {"manager_id", "104"}, {"position_in_division", "2"}}},
        {2, {{"avg", "0.2750"}, {"tavg", "0.2750"}, {"ebh", "55"}}},
        {3, {{"cgp", "0.1000"}, {"hld", "44"}, {"cera", ""}}},
        {4, {{"rto", "9"}, {"cera", "4.2500"}}},
        {5, {{"streak", "-3"}, {"pct", "0.5625"}}},
        {6, {{"gate_revenue", "3"}, {"ticket_price", "12.5000"}, {"budget", "3001"}, {"market", "6"}}},
    };
    for (const auto &[table_type, columns] : expected) {
        const auto type = table_type;   // a lambda may not capture a structured binding in every compiler
        SCOPED_TRACE(type);
        const auto table = row(table_case(&MANAGER_LIST, type),
                               [&](SQLDB_TABLE_OBJECT *t) {
                                   // Type 0 is about the manager alone and must work without a
                                   // season, so it gets null. The other types read their values
                                   // from the season and need it.
                                   return manager.sqldb_copy_values_into_table_object(type == 0 ? nullptr : &season,
                                                                                      type, t);
                               },
                               type == 3 ? std::set<std::string>{"cera"} : std::set<std::string>{});
        EXPECT_EQ(value_of(*table, "human_manager_id"), "61");
        // The type 0 table has no year column, so there is nothing to compare for it.
        if (type > 0) {
            EXPECT_EQ(value_of(*table, "year"), "2025");
        }
        for (const auto &[column, text] : columns)
            EXPECT_EQ(value_of(*table, column.c_str()), text) << column;
    }
}

TEST_F(SqldbTeamRows, TheCommissionerIsMarked)
{
    auto owned = std::make_unique<HUMAN_MANAGER>();
    // The plain pointer is taken before the ownership moves away. It stays valid because the
    // league data keeps the manager alive afterwards.
    HUMAN_MANAGER *manager = owned.get();
    loaded.add_human_manager(std::move(owned));
    // The settings file has to be in place before the rights code is set, and both steps come
    // before the row that reads the result.
    loaded.settings_file = std::make_unique<CONFIG_FILE>(home.folder(), "db.cfg");   // holds the key
    loaded.active_human_manager = manager;
    ASSERT_TRUE(manager->set_rights_code(true));
    const auto commissioner = row(table_case(&MANAGER_LIST, 0), [&](SQLDB_TABLE_OBJECT *t) {
        return manager->sqldb_copy_values_into_table_object(nullptr, 0, t);
    });
    EXPECT_EQ(value_of(*commissioner, "is_commish"), "1");
    // Takes the rights away from the same manager and makes a new row, which shows that the mark
    // follows the current state and isn't kept from the first row.
    ASSERT_TRUE(manager->set_rights_code(false));
    const auto general_manager = row(table_case(&MANAGER_LIST, 0), [&](SQLDB_TABLE_OBJECT *t) {
        return manager->sqldb_copy_values_into_table_object(nullptr, 0, t);
    });
    EXPECT_EQ(value_of(*general_manager, "is_commish"), "0");
}

// A row after a row of another table object type: the dump clears the
// values, and cera of the pitching table, which no season fills, stays empty.
TEST_F(SqldbTeamRows, ManagerPitchingCeraStaysEmptyAfterAnotherRow)
{
    HUMAN_MANAGER manager;
    const TEAM_HISTORY season = sample_season();
    SQLDB_TABLE_OBJECT table("human_manager_history_pitching_stats");
    ASSERT_TRUE(HUMAN_MANAGER::sqldb_create_fields_list_in_table_object(&table, 3));
    table.set_double("cera", 9.75);   // what a row of another kind left behind
    // The copy doesn't touch cera, so only clearing the values removes the 9.75. Without this step
    // the number would end up in the manager's row.
    table.clear_values();
    ASSERT_TRUE(manager.sqldb_copy_values_into_table_object(&season, 3, &table));
    EXPECT_EQ(value_of(table, "cera"), "");
    EXPECT_EQ(value_of(table, "hld"), "44");
    // The same table object is used for one row after another, so the second round checks that
    // clearing and copying again gives the same result.
    table.clear_values();
    ASSERT_TRUE(manager.sqldb_copy_values_into_table_object(&season, 3, &table));
    EXPECT_EQ(value_of(table, "cera"), "");
}

TEST_F(SqldbTeamRows, ErrorsShowTheirBoxesAfterTheCommonColumns)
{
    TEAM *team = sample_team();
    const TEAM_HISTORY season = sample_season();
    HUMAN_MANAGER manager;
    manager.player_id = 61;
    // Has to exist before the first failing call, because the last check compares the full list of
    // boxes in the order in which they were shown.
    BOX_RECORDER recorder;
    EXPECT_FALSE(team->sqldb_copy_values_into_table_object(0, nullptr));
    EXPECT_FALSE(season.sqldb_copy_values_into_table_object(0, nullptr));
    // The season is given here, so the missing table is the only error and the box can't come from
    // the season check.
    EXPECT_FALSE(manager.sqldb_copy_values_into_table_object(&season, 1, nullptr));
    // Types 9 and 10 have a column list but no copy, while 12 has neither.
    for (const int32_t type : {9, 10, 12}) {
        SQLDB_TABLE_OBJECT table("t");
        // Type 12 has no list to create, and trying would show a box of its own that the final
        // list doesn't expect. It borrows the columns of type 0 instead.
        TEAM::sqldb_create_fields_list_in_table_object(&table, type == 12 ? 0 : type);
        EXPECT_FALSE(team->sqldb_copy_values_into_table_object(type, &table)) << type;
        // The copy writes the common columns before it looks at the type, so team_id is filled
        // although the call returns false.
        EXPECT_EQ(value_of(table, "team_id"), std::to_string(team->team_id));
        EXPECT_EQ(table.unknown_name_count(), 0);
    }
    SQLDB_TABLE_OBJECT history("t");
    TEAM_HISTORY::sqldb_create_fields_list_in_table_object(&history, 0);
    // Type 6 is the first unknown one for a season. The place columns are written, but name, which
    // belongs to type 0, must stay empty.
    EXPECT_FALSE(season.sqldb_copy_values_into_table_object(6, &history));
    EXPECT_EQ(value_of(history, "division_id"), "3");
    EXPECT_EQ(value_of(history, "name"), "");
    SQLDB_TABLE_OBJECT managers("t");
    HUMAN_MANAGER::sqldb_create_fields_list_in_table_object(&managers, 1);
    EXPECT_FALSE(manager.sqldb_copy_values_into_table_object(&season, 7, &managers));
    EXPECT_EQ(value_of(managers, "human_manager_id"), "61");
    // A season table without its season: the box, nothing written from nothing.
    EXPECT_FALSE(manager.sqldb_copy_values_into_table_object(nullptr, 1, &managers));
    const std::string team_unknown = "TEAM::sqldb_copy_values_into_table_object - unknown table type";
    // Nine boxes in call order. The season's copy shows the same texts as the team's, which is why
    // the TEAM text for an empty table comes twice and the one for an unknown type four times:
    // types 9, 10 and 12 of the team and type 6 of the season. A missing season is reported with
    // the text for an empty table object.
    EXPECT_EQ(BOX_RECORDER::boxes(),
              (std::vector<std::string>{"TEAM::sqldb_copy_values_into_table_object - empty table object",
                                        "TEAM::sqldb_copy_values_into_table_object - empty table object",
                                        "HUMAN_MANAGER::sqldb_copy_values_into_table_object - empty table object",
                                        team_unknown, team_unknown, team_unknown, team_unknown,
                                        "HUMAN_MANAGER::sqldb_copy_values_into_table_object - unknown table type",
                                        "HUMAN_MANAGER::sqldb_copy_values_into_table_object - empty table object"}));
}

// --- The tables in a real server ---

namespace {

// A CREATE TABLE statement in the MySQL dialect, as the dump writes one.
std::string create_statement(const SQLDB_TABLE_OBJECT &table)
{
    std::string sql = "CREATE TABLE `" + table.get_name() + "` (";
    // The key names are collected during the walk over the columns and added after the last one,
    // since a key over several columns has to be declared in one clause. For team_history this
    // gives `team_id`, `year`.
    std::string keys;
    for (size_t index = 0; index < table.field_count(); ++index) {
        const SQLDB_FIELD *field = table.get_field(index);
        // The backticks are needed for names such as Uniform Number, which has a space in it.
        sql += (index ? ", `" : "`") + field->name + "` ";
        switch (field->type) {
        case SQLDB_FIELD_TYPE::BIT: sql += "TINYINT"; break;
        case SQLDB_FIELD_TYPE::TEXT: sql += "VARCHAR(" + std::to_string(field->size) + ")"; break;
        case SQLDB_FIELD_TYPE::LONG: sql += "INT"; break;
        // A signed TINYINT ends at 127, so an unsigned byte of up to 255 needs the next larger
        // type.
        case SQLDB_FIELD_TYPE::BYTE: sql += "SMALLINT"; break;
        case SQLDB_FIELD_TYPE::SHORT: sql += "SMALLINT"; break;
        case SQLDB_FIELD_TYPE::DOUBLE: sql += "DOUBLE"; break;
        case SQLDB_FIELD_TYPE::DATE: sql += "DATE"; break;
        }
        if (field->primary_key)
            keys += (keys.empty() ? "`" : ", `") + field->name + "`";
    }
    // The manager tables have no key, and an empty PRIMARY KEY clause would be a syntax error.
    if (!keys.empty())
        sql += ", PRIMARY KEY (" + keys + ")";
    return sql + ")";
}

// The row as an INSERT; an empty value is written as NULL.
std::string insert_statement(const SQLDB_TABLE_OBJECT &table)
{
    // The statement names no columns, so the values have to match the table one by one and in
    // order. That is why an empty value must still be written as NULL and can't be left out.
    std::string sql = "INSERT INTO `" + table.get_name() + "` VALUES (";
    for (size_t index = 0; index < table.field_count(); ++index) {
        const std::string &value = table.get_field(index)->value;
        // A value goes in as it stands, because the MySQL format has already put quotes around the
        // texts. The std::string around NULL gives both branches of the condition the same type.
        sql += (index ? ", " : "") + (value.empty() ? std::string("NULL") : value);
    }
    return sql + ")";
}

} // namespace

TEST_F(SqldbTeamRows, OneRowOfEveryTableLoadsIntoMariaDb)
{
    std::string skip_reason;
    const std::unique_ptr<MYSQL_DATABASE> server = open_test_server(&skip_reason);
    // Without a server the test counts as skipped and not as failed, and the reason is shown.
    if (!server)
        GTEST_SKIP() << skip_reason;
    MYSQL_DATABASE &database = *server;

    // Must be the MySQL format, since the values become part of the INSERT statement without
    // further conversion.
    DUMP_SETTINGS dump(DB_DUMP_FORMAT::MYSQL);
    TEAM *team = sample_team();
    const TEAM_HISTORY season = sample_season();
    HUMAN_MANAGER manager;
    manager.player_id = 61;
    manager.date_of_birth.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(1981), CALENDAR_DAY(4));
    for (const TABLE_CASE &test : table_cases()) {
        SCOPED_TRACE(test.name);
        const auto table = make_table(test);
        // The team's copy returns false for the affiliation and roster tables, so their few
        // columns are set by hand. The 77 is just a made-up id.
        if (test.create == &TEAM_LIST && (test.type == 9 || test.type == 10)) {
            table->set_long("team_id", team->team_id);   // the dump fills these two itself
            table->set_long(test.type == 9 ? "affiliated_team_id" : "player_id", 77);
            if (test.type == 10)
                table->set_short("list_id", 2);
        } else if (test.create == &TEAM_LIST) {
            ASSERT_TRUE(team->sqldb_copy_values_into_table_object(test.type, table.get()));
        } else if (test.create == &HISTORY_LIST) {
            ASSERT_TRUE(season.sqldb_copy_values_into_table_object(test.type, table.get()));
        } else {
            ASSERT_TRUE(
                manager.sqldb_copy_values_into_table_object(test.type ? &season : nullptr, test.type, table.get()));
        }
        const std::string drop = "DROP TABLE IF EXISTS `" + table->get_name() + "`";
        // A check that stops the test early also skips the drop at the end of the round, so a
        // table left over from an earlier run has to go before it is created again.
        ASSERT_TRUE(database.run_mysql_query(drop.c_str(), nullptr, nullptr));
        const std::string create = create_statement(*table);
        ASSERT_TRUE(database.run_mysql_query(create.c_str(), nullptr, nullptr)) << create;
        const std::string insert = insert_statement(*table);
        ASSERT_TRUE(database.run_mysql_query(insert.c_str(), nullptr, nullptr)) << insert;

        MYSQL_RESULT columns;
        // DATABASE() limits the answer to the schema in use, so a table with the same name in
        // another schema adds no rows. Sorting by position makes the order comparable with the
        // column list.
        const std::string ask = "SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                                "AND TABLE_NAME = '" + table->get_name() + "' ORDER BY ORDINAL_POSITION";
        ASSERT_TRUE(database.run_mysql_query(ask.c_str(), nullptr, &columns));
        std::vector<std::string> server_names;
        for (int index = 0; index < columns.rows; ++index)
            server_names.push_back(columns.text(index, 0));
        EXPECT_EQ(server_names, column_names(*table));

        MYSQL_RESULT keys;
        // A table without a primary key gives no rows here, which matches the empty key list of
        // the manager tables.
        const std::string show = "SHOW KEYS FROM `" + table->get_name() + "` WHERE Key_name = 'PRIMARY'";
        ASSERT_TRUE(database.run_mysql_query(show.c_str(), nullptr, &keys));
        std::vector<std::string> server_keys;
        for (int index = 0; index < keys.rows; ++index)
            server_keys.push_back(keys.text(index, 4));   // Column_name, in Seq_in_index order
        EXPECT_EQ(server_keys, test.keys);

        MYSQL_RESULT count;
        const std::string rows = "SELECT COUNT(*) FROM `" + table->get_name() + "`";
        ASSERT_TRUE(database.run_mysql_query(rows.c_str(), nullptr, &count));
        // Results arrive as text, so the count is compared with the text 1 and not with a number.
        EXPECT_STREQ(count.text(0, 0), "1");
        database.run_mysql_query(drop.c_str(), nullptr, nullptr);
    }
}
