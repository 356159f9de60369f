// team_history_sql.cpp - the database dump's six team-history tables: their
// column lists and one season's row in each, and the column runs that the
// team and manager tables share with them. The lists are a file format:
// names, order, types and keys stay.
#include <utility>

#include "model/links/sqldb_table_object.h"
#include "model/people/sqldb_shared_columns.h"
#include "model/teams/team_history.h"
#include "model/teams/team_sql_columns.h"
#include "utilities/game_random.h"

namespace {

using SQL_TYPE = SQLDB_FIELD_TYPE;
// The size given to each of the three text columns. It belongs to the dumped table layout, so
// changing it changes the format.
constexpr int16_t HISTORY_NAME_SIZE = 50;
constexpr const char *HISTORY_CLASS_NAME = "TEAM_HISTORY";

} // namespace

// --- The shared runs ---

void sqldb_add_season_place_columns(SQLDB_TABLE_OBJECT *table, bool keyed)
{
    // Callers choose with keyed whether team_id and year form the key of their table. The columns
    // and their order are the same either way, and the three ids after them carry no key.
    const uint8_t key = keyed ? 1 : 0;
    table->add_field("team_id", SQL_TYPE::LONG, 0, key);
    table->add_field("year", SQL_TYPE::SHORT, 0, key);
    table->add_fields(SQL_TYPE::LONG, {"league_id", "sub_league_id", "division_id"});
}

// Fills the five columns that sqldb_add_season_place_columns declares. Values find their column by
// name, so a name changed in one function has to change in the other.
void sqldb_set_season_place_columns(SQLDB_TABLE_OBJECT *table, const TEAM_HISTORY &season)
{
    table->set("team_id", season.team_id);
    table->set("year", season.year);
    table->set("league_id", season.league_id);
    table->set("sub_league_id", season.sub_league_id);
    table->set("division_id", season.division_id);
}

// Declares what sqldb_set_season_outcome_columns fills. The order of these calls is the order of
// the columns in the dump, so a column moved to sit with others of its type would change the file
// format.
void sqldb_add_season_outcome_columns(SQLDB_TABLE_OBJECT *table)
{
    table->add_fields(SQL_TYPE::LONG, {"best_hitter_id", "best_pitcher_id", "best_rookie_id", "manager_id"});
    table->add_fields(SQL_TYPE::BIT, {"made_playoffs", "won_playoffs", "fired"});
    table->add_fields(SQL_TYPE::BYTE, {"position_in_division"});
}

void sqldb_set_season_outcome_columns(SQLDB_TABLE_OBJECT *table, const TEAM_HISTORY &season)
{
    table->set("best_hitter_id", season.best_hitter_id);
    table->set("best_pitcher_id", season.best_pitcher_id);
    table->set("best_rookie_id", season.best_rookie_id);
    table->set("manager_id", season.manager_id);
    table->set("made_playoffs", season.made_playoffs);
    table->set("won_playoffs", season.won_playoffs);
    table->set("fired", season.fired);
    table->set("position_in_division", season.position_in_division);
}

// The eight standing columns. The history table takes them through case 4 below, where
// sqldb_set_record_columns writes the values.
void sqldb_add_record_columns(SQLDB_TABLE_OBJECT *table)
{
    table->add_fields(SQL_TYPE::SHORT, {"g", "w", "l", "pos"});
    table->add_fields(SQL_TYPE::DOUBLE, {"pct", "gb"});
    table->add_fields(SQL_TYPE::SHORT, {"streak", "magic_number"});
}

// Money is kept in whole units as LONG, except ticket_price, which is a DOUBLE so that its
// fraction survives. attendance sits in the LONG run but is a head count, and the setter leaves it
// unconverted.
void sqldb_add_revenue_columns(SQLDB_TABLE_OBJECT *table)
{
    table->add_fields(SQL_TYPE::LONG, {"gate_revenue", "media_revenue", "merchandising_revenue", "other_revenue",
                                   "revenue_sharing", "playoff_revenue", "cash", "player_expenses",
                                   "staff_expenses", "stadium_expenses", "attendance"});
    table->add_fields(SQL_TYPE::SHORT, {"fan_interest", "fan_loyalty", "fan_modifier"});
    table->add_fields(SQL_TYPE::DOUBLE, {"ticket_price"});
}

// Writes one finances record, with its money multiplied by rate. A rate of 1.25 turns a
// gate_revenue of 1000 into 1250, while attendance and the three fan columns stay as they are.
void sqldb_set_revenue_columns(SQLDB_TABLE_OBJECT *table, const TEAM_FINANCES &finances, double rate)
{
    const std::pair<const char *, int32_t> amounts[] = {
        {"gate_revenue", finances.gate_revenue},       {"media_revenue", finances.media_revenue},
        {"merchandising_revenue", finances.merchandising_revenue}, {"other_revenue", finances.other_revenue},
        {"revenue_sharing", finances.revenue_sharing}, {"playoff_revenue", finances.playoff_revenue},
        {"cash", finances.cash},                       {"player_expenses", finances.player_expenses},
        {"staff_expenses", finances.staff_expenses},   {"stadium_expenses", finances.stadium_expenses},
    };
    // Each amount is converted and rounded by itself, so converted columns need not add up exactly
    // to a converted total. At a rate of 1.0 nothing changes, since a double holds every int32_t
    // exactly.
    for (const auto &[column, amount] : amounts)
        table->set(column, round_to_int(amount * rate));
    table->set("attendance", finances.attendance);
    table->set("fan_interest", finances.fan_interest);
    table->set("fan_loyalty", finances.fan_loyalty);
    table->set("fan_modifier", finances.fan_modifier);
    // The price is scaled like the other money but not rounded, because its column takes
    // fractions.
    table->set("ticket_price", finances.ticket_price * rate);
}

// --- The team-history tables ---

bool TEAM_HISTORY::sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table, int32_t table_type)
{
    // A missing table is refused without a report here, while the copying method below does report
    // it.
    if (!table)
        return false;
    // Added before the type is looked at, so all six tables start with the same five columns and
    // are keyed by team and year. An unknown type therefore returns with these columns already in
    // the table.
    sqldb_add_season_place_columns(table, true);
    switch (table_type) {
    case 0:   // team_history
        table->add_fields(SQL_TYPE::TEXT, {"name", "abbr", "nickname"}, HISTORY_NAME_SIZE);
        sqldb_add_season_outcome_columns(table);
        return true;
    case 1:   // team_history_batting_stats
        // The level and split columns stand between the season's place and the batting line. The
        // pitching and fielding tables repeat this layout, each with its own line columns after
        // it.
        table->add_fields(SQL_TYPE::BYTE, {"level_id", "split_id"});
        sqldb_add_batting_line_columns(table, false);
        return true;
    case 2:   // team_history_pitching_stats
        table->add_fields(SQL_TYPE::BYTE, {"level_id", "split_id"});
        sqldb_add_pitching_line_columns(table, false);
        return true;
    case 3:   // team_history_fielding_stats_stats
        table->add_fields(SQL_TYPE::BYTE, {"level_id", "split_id"});
        sqldb_add_fielding_line_columns(table);
        return true;
    case 4:   // team_history_record
        sqldb_add_record_columns(table);
        return true;
    case 5:   // team_history_financials
        // The revenue run has to come first: the columns that follow belong to this table's own
        // tail and are filled by the second list in the copying method.
        sqldb_add_revenue_columns(table);
        // development_budget and draft_budget: no season sets them.
        table->add_fields(SQL_TYPE::LONG, {"local_media_contract", "local_media_contract_expires",
                                       "national_media_contract", "national_media_contract_expires",
                                       "development_budget", "draft_budget", "budget"});
        table->add_fields(SQL_TYPE::SHORT, {"market", "owner_expectation"});
        table->add_fields(SQL_TYPE::LONG, {"previous_balance", "scouting_budget", "scouting_amateur",
                                       "scouting_major", "scouting_minor", "scouting_international"});
        return true;
    default:
        return sqldb_report_unknown_table_type(HISTORY_CLASS_NAME, "sqldb_create_fields_list_in_table_object");
    }
}

// The counterpart of the method above, and it must be called with the same table_type, as the
// values are set into the columns that type declared. Note that the two parameters come in the
// opposite order here.
bool TEAM_HISTORY::sqldb_copy_values_into_table_object(int32_t table_type, SQLDB_TABLE_OBJECT *table) const
{
    // The copy's boxes name TEAM, whose rows these were first.
    if (!table)
        return sqldb_report_empty_table_object("TEAM");
    // Set ahead of the switch for every type, so the key of the row is in place before any type's
    // own values.
    sqldb_set_season_place_columns(table, *this);
    switch (table_type) {
    case 0:
        table->set_string("name", name.text());
        table->set_string("abbr", abbr.text());
        table->set_string("nickname", nickname.text());
        sqldb_set_season_outcome_columns(table, *this);
        return true;
    case 1:
        sqldb_set_batting_line_values(table, batting);
        return true;
    case 2:
        sqldb_set_pitching_line_values(table, pitching);
        return true;
    case 3:
        sqldb_set_fielding_line_values(table, fielding);
        return true;
    case 4:
        sqldb_set_record_columns(table, *this);
        return true;
    // The braces are needed: without them the jump to the default label would cross the
    // initialisation of amounts, which C++ does not allow.
    case 5: {
        // A season's amounts are written as stored, in no exchange rate.
        sqldb_set_revenue_columns(table, finances, 1.0);
        // These values go out without any rate. Two of them, the contracts' expiry values, are not
        // money at all and would be spoiled by one, so they must stay out of the revenue run's
        // list.
        const std::pair<const char *, int32_t> amounts[] = {
            {"local_media_contract", finances.local_media_contract},
            {"local_media_contract_expires", finances.local_media_contract_expires},
            {"national_media_contract", finances.national_media_contract},
            {"national_media_contract_expires", finances.national_media_contract_expires},
            {"budget", finances.budget},
            {"previous_balance", finances.previous_balance},
            {"scouting_budget", finances.scouting_budget},
            {"scouting_amateur", finances.scouting_amateur},
            {"scouting_major", finances.scouting_major},
            {"scouting_minor", finances.scouting_minor},
            {"scouting_international", finances.scouting_international},
        };
        for (const auto &[column, amount] : amounts)
            table->set(column, amount);
        table->set("market", finances.market);
        table->set("owner_expectation", finances.owner_expectation);
        return true;
    }
    // The row still holds the season's place when an unknown type ends here. The result is
    // whatever the reporting function returns.
    default:
        return sqldb_report_unknown_table_type("TEAM", "sqldb_copy_values_into_table_object");
    }
}
