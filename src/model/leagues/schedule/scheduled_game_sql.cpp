// scheduled_game_sql.cpp - the database dump's games and games_score
// tables: their column lists and a game's games row. The lists are a file
// format: names, order, types and keys stay.
#include <cstdint>

#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/sqldb_table_object.h"

namespace {

using SQL_TYPE = SQLDB_FIELD_TYPE;
// Describes the dump's two game tables and fills a row of the first. The column list has to be
// made before values are set, since the copy addresses columns by the names given there. The table
// type picks the layout: 0 is one row per game, 1 is one row per game, team and inning.
constexpr uint8_t KEY = 1;
constexpr const char *CLASS_NAME = "SCHEDULED_GAME";

} // namespace

bool SCHEDULED_GAME::sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table, int32_t table_type)
{
    if (!table)
        return false;
    // Both tables begin with the game id as a key, so it is added before the type is looked at. An
    // unknown type therefore fails with this column already in the table.
    table->add_field("game_id", SQL_TYPE::LONG, 0, KEY);
    switch (table_type) {
    case 0:
        // Columns of one type are added in groups; a type that comes up twice, such as LONG, has
        // separate calls to keep the column order.
        table->add_fields(SQL_TYPE::LONG, {"league_id", "home_team", "away_team", "attendance"});
        table->add_fields(SQL_TYPE::DATE, {"date"});
        table->add_fields(SQL_TYPE::SHORT, {"time"});
        table->add_fields(SQL_TYPE::BYTE, {"game_type"});
        table->add_fields(SQL_TYPE::BIT, {"played", "dh"});
        table->add_fields(SQL_TYPE::BYTE, {"innings", "runs0", "runs1", "hits0", "hits1", "errors0", "errors1"});
        table->add_fields(SQL_TYPE::LONG, {"winning_pitcher", "losing_pitcher", "save_pitcher", "starter0",
                                       "starter1"});
        return true;
    case 1:
        // One team's runs in one inning: the key runs over game, team, inning.
        table->add_field("team", SQL_TYPE::BYTE, 0, KEY);
        table->add_field("inning", SQL_TYPE::BYTE, 0, KEY);
        table->add_fields(SQL_TYPE::BYTE, {"score"});
        return true;
    default:
        return sqldb_report_unknown_table_type(CLASS_NAME, "sqldb_create_fields_list_in_table_object");
    }
}

bool SCHEDULED_GAME::sqldb_copy_values_into_table_object(SQLDB_TABLE_OBJECT *table, int32_t table_type) const
{
    if (!table)
        return sqldb_report_empty_table_object(CLASS_NAME);
    table->set("game_id", game_id);
    // Type 1 is refused here although its columns can be created, because one game has many
    // line-score rows and this call fills one.
    if (table_type != 0)
        return sqldb_report_unknown_table_type(CLASS_NAME, "sqldb_copy_values_into_table_object");
    table->set("league_id", league_id);
    table->set("home_team", home_team);
    table->set("away_team", away_team);
    table->set("attendance", attendance);
    // Day, month and year become one date column; a game with a part of 0 passes an unset date.
    table->set("date", get_date());
    table->set("time", time);
    table->set("game_type", game_type);
    table->set("played", played);
    table->set("dh", dh);
    table->set("innings", innings);
    // In these pairs 0 is the away side and 1 the home side.
    table->set("runs0", runs0);
    table->set("runs1", runs1);
    table->set("hits0", hits0);
    table->set("hits1", hits1);
    table->set("errors0", errors0);
    table->set("errors1", errors1);
    table->set("winning_pitcher", winning_pitcher);
    table->set("losing_pitcher", losing_pitcher);
    table->set("save_pitcher", save_pitcher);
    table->set("starter0", starter0);
    table->set("starter1", starter1);
    return true;
}
