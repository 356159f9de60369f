// team_sql.cpp - the database dump's twelve team tables: their column lists
// and one team's row in each but team_affiliations and team_roster, which
// the dump fills itself. The lists are a file format: names, order, types
// and keys stay.
#include <utility>

#include "model/links/ai_finances.h"
#include "model/links/sqldb_table_object.h"
#include "model/people/sqldb_shared_columns.h"
#include "model/teams/team.h"
#include "model/teams/team_sql_columns.h"
#include "platform/colour.h"

namespace {

using SQL_TYPE = SQLDB_FIELD_TYPE;
constexpr int16_t TEAM_NAME_SIZE = 50;
constexpr int16_t TEAM_LOGO_SIZE = 200;
constexpr int16_t TEAM_COLOUR_SIZE = 8;
constexpr const char *TEAM_CLASS_NAME = "TEAM";

const char *const TEAM_STAFF_COLUMNS[] = {"head_scout", "scouts0", "scouts1", "scouts2", "scouts3", "scouts4", "manager",
                                     "general_manager", "pitching_coach", "hitting_coach", "bench_coach", "owner",
                                     "doctor"};
constexpr int32_t TEAM::*TEAM_STAFF_FIELDS[] = {
    &TEAM::head_scout, &TEAM::scouts0,         &TEAM::scouts1,        &TEAM::scouts2,        &TEAM::scouts3,
    &TEAM::scouts4,    &TEAM::manager,         &TEAM::general_manager, &TEAM::pitching_coach, &TEAM::hitting_coach,
    &TEAM::bench_coach, &TEAM::owner,          &TEAM::doctor};
static_assert(std::size(TEAM_STAFF_COLUMNS) == std::size(TEAM_STAFF_FIELDS));

// The year, league and level columns every line table begins with.
void add_team_line_keys(SQLDB_TABLE_OBJECT *table)
{
    table->add_fields(SQL_TYPE::SHORT, {"year"});
    table->add_fields(SQL_TYPE::LONG, {"league_id"});
    table->add_fields(SQL_TYPE::BYTE, {"level_id", "split_id"});
}

template <typename LINE> void set_team_line_year(SQLDB_TABLE_OBJECT *table, const LINE &line)
{
    table->set("year", line.year);
    table->set("league_id", line.league_id);
}

// team_financials and team_last_financials, without the payrolls.
void add_team_finance_columns(SQLDB_TABLE_OBJECT *table)
{
    sqldb_add_revenue_columns(table);
    table->add_fields(SQL_TYPE::LONG, {"local_media_contract", "local_media_contract_expires",
                                   "national_media_contract", "national_media_contract_expires", "scouting_budget",
                                   "development_budget", "draft_budget", "budget"});
    table->add_fields(SQL_TYPE::SHORT, {"market", "owner_expectation"});
}

void set_team_finance_columns(SQLDB_TABLE_OBJECT *table, const TEAM_FINANCES &finances)
{
    sqldb_set_revenue_columns(table, finances, sqldb_money_coefficient());
    table->set("local_media_contract", sqldb_scaled_money(finances.local_media_contract));
    table->set("local_media_contract_expires", finances.local_media_contract_expires);
    table->set("national_media_contract", sqldb_scaled_money(finances.national_media_contract));
    table->set("national_media_contract_expires", finances.national_media_contract_expires);
    table->set("scouting_budget", sqldb_scaled_money(finances.scouting_budget));
    table->set("development_budget", sqldb_scaled_money(finances.development_budget));
    table->set("draft_budget", sqldb_scaled_money(finances.draft_budget));
    table->set("budget", sqldb_scaled_money(finances.budget));
    table->set("market", finances.market);
    table->set("owner_expectation", finances.owner_expectation);
}

void set_team_colour(SQLDB_TABLE_OBJECT *table, const char *column, uint32_t colour)
{
    char text[TEAM_COLOUR_SIZE + 8];
    table->set_string(column, colour_to_hex_text(colour, text));
}

} // namespace

bool TEAM::sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table, int32_t table_type)
{
    if (!table)
        return false;
    table->add_field("team_id", SQL_TYPE::LONG, 0, 1);
    switch (table_type) {
    case 0:   // teams
        table->add_fields(SQL_TYPE::TEXT, {"name", "abbr", "nickname"}, TEAM_NAME_SIZE);
        table->add_fields(SQL_TYPE::TEXT, {"logo_file"}, TEAM_LOGO_SIZE);
        table->add_fields(SQL_TYPE::LONG, {"city_id", "park_id", "league_id", "sub_league_id", "nation_id",
                                       "parent_team_id", "level"});
        table->add_fields(SQL_TYPE::BIT, {"prevent_any_moves", "human_team"});
        table->add_fields(SQL_TYPE::LONG, {"human_id", "gender"});
        table->add_fields(SQL_TYPE::TEXT, {"background_color_id", "text_color_id", "ballcaps_main_color_id",
                                       "ballcaps_visor_color_id", "jersey_main_color_id",
                                       "jersey_secondary_color_id", "jersey_pin_stripes_color_id"},
                          TEAM_COLOUR_SIZE);
        table->add_fields(SQL_TYPE::BIT, {"allstar_team"});
        table->add_fields(SQL_TYPE::TEXT, {"historical_id"}, TEAM_NAME_SIZE);
        return true;
    case 1:   // team_batting_stats
        add_team_line_keys(table);
        sqldb_add_batting_line_columns(table, false);
        return true;
    case 2:   // team_pitching_stats
    case 3:   // team_bullpen_pitching_stats
    case 4:   // team_starting_pitching_stats
        add_team_line_keys(table);
        sqldb_add_pitching_line_columns(table, false);
        return true;
    case 5:   // team_fielding_stats_stats
        add_team_line_keys(table);
        sqldb_add_fielding_line_columns(table);
        return true;
    case 6:   // team_record
        sqldb_add_record_columns(table);
        return true;
    case 7:   // team_financials; the payrolls are declared long, set as decimals
        add_team_finance_columns(table);
        table->add_fields(SQL_TYPE::LONG, {"player_payroll", "player_payroll_next_season", "player_payroll_offered"});
        return true;
    case 8:   // team_last_financials
        add_team_finance_columns(table);
        return true;
    case 9:   // team_affiliations
        table->add_field("affiliated_team_id", SQL_TYPE::LONG, 0, 1);
        return true;
    case 10:   // team_roster
        table->add_field("player_id", SQL_TYPE::LONG, 0, 1);
        table->add_field("list_id", SQL_TYPE::BYTE, 0, 1);
        return true;
    case 11:   // team_roster_staff
        for (const char *column : TEAM_STAFF_COLUMNS)
            table->add_field(column, SQL_TYPE::LONG);
        return true;
    default:
        return sqldb_report_unknown_table_type(TEAM_CLASS_NAME, "sqldb_create_fields_list_in_table_object");
    }
}

bool TEAM::sqldb_copy_values_into_table_object(int32_t table_type, SQLDB_TABLE_OBJECT *table)
{
    if (!table)
        return sqldb_report_empty_table_object(TEAM_CLASS_NAME);
    table->set("team_id", team_id);
    switch (table_type) {
    case 0:
        table->set_string("name", get_name_copy(false).text());
        table->set_string("abbr", abbr.text());
        table->set_string("nickname", nickname.text());
        table->set_string("logo_file", logo_file.text());
        table->set("city_id", city_id);
        table->set("park_id", park_id);
        table->set("league_id", league_id);
        table->set("sub_league_id", sub_league_id);
        table->set("nation_id", nation_id);
        table->set("parent_team_id", parent_team_id);
        table->set("level", level);
        table->set("prevent_any_moves", prevent_any_moves);
        table->set("human_team", human_team);
        table->set("human_id", human_id);
        table->set("gender", gender);
        // The uniform getters store their defaults the first time.
        set_team_colour(table, "background_color_id", get_background_color());
        set_team_colour(table, "text_color_id", get_text_color());
        set_team_colour(table, "ballcaps_main_color_id", get_ballcaps_main_color());
        set_team_colour(table, "ballcaps_visor_color_id", get_ballcaps_visor_color());
        set_team_colour(table, "jersey_main_color_id", get_jersey_main_color());
        set_team_colour(table, "jersey_secondary_color_id", get_jersey_secondary_color());
        set_team_colour(table, "jersey_pin_stripes_color_id", get_jersey_pin_stripes_color());
        table->set("allstar_team", allstar_team);
        table->set_string("historical_id", historical_id.text());
        return true;
    case 1:
        set_team_line_year(table, season_stats.batting);
        sqldb_set_batting_line_values(table, season_stats.batting);
        return true;
    case 2:
    case 3:
    case 4: {
        const PITCHING_STATS &line = table_type == 2   ? season_stats.pitching
                                     : table_type == 3 ? season_stats.bullpen_pitching
                                                       : season_stats.starting_pitching;
        set_team_line_year(table, line);
        sqldb_set_pitching_line_values(table, line);
        return true;
    }
    case 5:
        set_team_line_year(table, season_stats.fielding);
        sqldb_set_fielding_line_values(table, season_stats.fielding);
        return true;
    case 6:
        sqldb_set_record_columns(table, *this);
        return true;
    case 7: {
        set_team_finance_columns(table, finances);
        // Payrolls in the world's currency, unrounded. The offers' share is
        // what they add to this season's payroll: their first-year salaries.
        const double rate = sqldb_money_coefficient();
        const int32_t payroll = get_payroll(false, true);
        table->set("player_payroll", payroll * rate);
        table->set("player_payroll_next_season", ai_finance_link.get_next_season_payroll(this, false) * rate);
        table->set("player_payroll_offered", (double(get_payroll(true, true)) - payroll) * rate);
        return true;
    }
    case 8:
        set_team_finance_columns(table, last_finances);
        return true;
    case 11:
        for (size_t slot = 0; slot < std::size(TEAM_STAFF_COLUMNS); ++slot)
            table->set(TEAM_STAFF_COLUMNS[slot], this->*TEAM_STAFF_FIELDS[slot]);
        return true;
    default:
        // 9 and 10 included: the dump writes those rows itself.
        return sqldb_report_unknown_table_type(TEAM_CLASS_NAME, "sqldb_copy_values_into_table_object");
    }
}
