// human_manager_sql.cpp - the database dump's seven human-manager tables:
// the managers themselves and the seasons of their histories, their column
// lists and rows. The lists are a file format: names, order and types stay;
// no column is a key, since a manager repeats once per season.
#include <utility>

#include "model/links/sqldb_table_object.h"
#include "model/people/human_manager.h"
#include "model/people/sqldb_shared_columns.h"
#include "model/teams/team_history.h"
#include "model/teams/team_sql_columns.h"

namespace {

using SQL_TYPE = SQLDB_FIELD_TYPE;
constexpr const char *MANAGER_CLASS_NAME = "HUMAN_MANAGER";

} // namespace

bool HUMAN_MANAGER::sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table, int32_t table_type)
{
    if (!table)
        return false;
    table->add_fields(SQL_TYPE::LONG, {"human_manager_id"});
    if (table_type != 0)
        sqldb_add_season_place_columns(table, false);
    switch (table_type) {
    case 0:   // human_managers
        table->add_fields(SQL_TYPE::BIT, {"is_commish"});
        sqldb_add_person_columns(table, true);
        return true;
    case 1:   // human_manager_history: no names, unlike team_history
        sqldb_add_season_outcome_columns(table);
        return true;
    case 2:   // human_manager_history_batting_stats
        table->add_fields(SQL_TYPE::BYTE, {"level_id", "split_id"});
        sqldb_add_batting_line_columns(table, true);
        return true;
    case 3:   // human_manager_history_pitching_stats
        table->add_fields(SQL_TYPE::BYTE, {"level_id", "split_id"});
        sqldb_add_pitching_line_columns(table, true);
        return true;
    case 4:   // human_manager_history_fielding_stats_stats
        table->add_fields(SQL_TYPE::BYTE, {"level_id", "split_id"});
        sqldb_add_fielding_line_columns(table);
        return true;
    case 5:   // human_manager_history_record
        sqldb_add_record_columns(table);
        return true;
    case 6:   // human_manager_history_financials
        sqldb_add_revenue_columns(table);
        table->add_fields(SQL_TYPE::LONG, {"budget"});
        table->add_fields(SQL_TYPE::SHORT, {"market", "owner_expectation"});
        return true;
    default:
        return sqldb_report_unknown_table_type(MANAGER_CLASS_NAME, "sqldb_create_fields_list_in_table_object");
    }
}

bool HUMAN_MANAGER::sqldb_copy_values_into_table_object(const TEAM_HISTORY *season, int32_t table_type,
                                                        SQLDB_TABLE_OBJECT *table) const
{
    if (!table)
        return sqldb_report_empty_table_object(MANAGER_CLASS_NAME);
    table->set("human_manager_id", player_id);
    if (table_type == 0) {
        table->set_uchar("is_commish", is_commissioner() ? 1 : 0);
        sqldb_set_person_columns(table, *this, true);
        return true;
    }
    if (table_type < 1 || table_type > 6)
        return sqldb_report_unknown_table_type(MANAGER_CLASS_NAME, "sqldb_copy_values_into_table_object");
    // A season row without its season would be written from nothing.
    if (!season)
        return sqldb_report_empty_table_object(MANAGER_CLASS_NAME);
    sqldb_set_season_place_columns(table, *season);
    switch (table_type) {
    case 1:
        sqldb_set_season_outcome_columns(table, *season);
        break;
    case 2:
        sqldb_set_batting_line_values(table, season->batting);
        table->set("tavg", season->batting.avg);
        break;
    case 3:
        sqldb_set_pitching_line_values(table, season->pitching);   // cera stays empty
        break;
    case 4:
        sqldb_set_fielding_line_values(table, season->fielding);
        break;
    case 5:
        sqldb_set_record_columns(table, *season);
        break;
    default:   // 6: the amounts as stored
        sqldb_set_revenue_columns(table, season->finances, 1.0);
        table->set("budget", season->finances.budget);
        table->set("market", season->finances.market);
        table->set("owner_expectation", season->finances.owner_expectation);
        break;
    }
    return true;
}
