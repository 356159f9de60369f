// league_sql.cpp - the database dump's leagues and league_events tables:
// their column lists and one league's or event's row. The lists are a file
// format: names, order, types and sizes stay; "current_date" keeps its name,
// the dump quotes every name.
#include <cstdint>
#include <cstdio>

#include "model/leagues/league.h"
#include "model/links/sqldb_table_object.h"
#include "model/world/league_event.h"
#include "model/world/world.h"

namespace {

using SQL_TYPE = SQLDB_FIELD_TYPE;
// Shared by the league and event tables: a change here alters the declared width of name in both.
constexpr int16_t NAME_SIZE = 50;
// Width of every text column that holds a file or folder path: the logo, the players path, the
// import path and the two schedule files.
constexpr int16_t PATH_SIZE = 200;
// A colour text is a hash and six hex digits, 7 characters. set_colour also sizes its buffer from
// this constant, so a value below 7 would make it cut the last digits.
constexpr int16_t COLOUR_SIZE = 8;

// The numbered names are built once and used both for declaring the columns and for filling the
// row, so the two cannot drift apart. The arrays live as long as the program, which keeps the
// c_str() pointers taken from them valid.
const auto ALLSTAR_TEAM_COLUMNS = sqldb_numbered_names<2>("allstar_team_id");
// The row writer loops over the size of this array and reads rules_player_salary with the same
// index, so raising the 8 also needs that many elements in the league's array.
const auto PLAYER_SALARY_COLUMNS = sqldb_numbered_names<8>("rules_player_salary");
// Sized by the same constant that bounds the loop over avg_rating_fielding in the row writer, so a
// change of the constant moves names and values together.
const auto FIELDING_RATING_COLUMNS = sqldb_numbered_names<LEAGUE_FIELDING_POSITIONS>("avg_rating_fielding");

// Declares every league column after league_id, which the caller has added before. The order of
// the calls is the order of the columns. Each call takes one type and one size, so a new batch
// starts wherever the type or size changes. A column added here also needs a matching set call
// with the same name in sqldb_copy_values_into_table_object.
void add_league_columns(SQLDB_TABLE_OBJECT *table)
{
    table->add_fields(SQL_TYPE::TEXT, {"name", "abbr"}, NAME_SIZE);
    // Batches that carry no text leave the size out; only TEXT columns are given one here.
    table->add_fields(SQL_TYPE::LONG, {"nation_id", "language_id", "gender"});
    table->add_fields(SQL_TYPE::BIT, {"historical_league"});
    table->add_fields(SQL_TYPE::TEXT, {"logo_file", "players_path"}, PATH_SIZE);
    table->add_fields(SQL_TYPE::DATE, {"start_date", "preferred_start_date"});
    // Back to the short width after the two path columns above, which is why these four names are
    // not part of an earlier TEXT batch.
    table->add_fields(SQL_TYPE::TEXT, {"pitcher_award_name", "hitter_award_name", "rookie_award_name",
                                   "defense_award_name"},
                      NAME_SIZE);
    table->add_fields(SQL_TYPE::BIT, {"fictional_players", "start_fantasy_draft", "trading_deadline",
                                  "winter_meetings", "arbitration_offering", "show_draft_pool",
                                  "rosters_expanded"});
    table->add_fields(SQL_TYPE::DATE, {"draft_date", "rule_5_draft_date", "roster_expand_date",
                                   "trade_deadline_date", "allstar_date"});
    // The single-column batches that follow are not merged by type. Joining season_year to this
    // LONG batch, for example, would move it ahead of league_state and change the layout.
    table->add_fields(SQL_TYPE::LONG, {"days_until_deadline", "next_draft_type", "parent_league_id"});
    table->add_fields(SQL_TYPE::BYTE, {"league_state"});
    table->add_fields(SQL_TYPE::LONG, {"season_year"});
    table->add_fields(SQL_TYPE::SHORT, {"historical_year"});
    table->add_fields(SQL_TYPE::BYTE, {"league_level"});
    table->add_fields(SQL_TYPE::LONG, {"stats_detail"});
    table->add_fields(SQL_TYPE::TEXT, {"historical_import_path"}, PATH_SIZE);
    table->add_fields(SQL_TYPE::SHORT, {"foreigner_percentage"});
    table->add_fields(SQL_TYPE::BIT, {"was_kvrn6", "was_65", "allstar_game", "auto_schedule_allstar"});
    // Placed between auto_schedule_allstar and schedule_file_1: a numbered family takes its
    // position from where this call stands, just as the literal names do.
    sqldb_add_numbered_fields(table, SQL_TYPE::LONG, ALLSTAR_TEAM_COLUMNS);
    // Numbered from 1, unlike the other families.
    table->add_fields(SQL_TYPE::TEXT, {"schedule_file_1", "schedule_file_2"}, PATH_SIZE);
    // rules_allstar_game has no member of its own name behind it in the row writer, which fills it
    // from the same flag as the allstar_game column further up.
    table->add_fields(SQL_TYPE::BIT, {"rules_rule_5", "rules_minor_league_options", "rules_trading",
                                  "rules_draft_pick_trading", "rules_financials", "rules_amateur_draft",
                                  "rules_fa_compensation", "rules_schedule_balanced", "rules_schedule_inter_league",
                                  "rules_schedule_force_start_day", "rules_trades_other_leagues",
                                  "rules_free_agents_from_other_leagues", "rules_free_agents_leave_other_leagues",
                                  "rules_allstar_game", "rules_spring_training"});
    // Limits, periods, year counts and schedule settings are SHORT, while the money amounts after
    // them are LONG. Moving a rule between the two groups changes both its type and its position.
    table->add_fields(SQL_TYPE::SHORT, {"rules_active_roster_limit", "rules_secondary_roster_limit",
                                    "rules_expanded_roster_limit", "rules_min_service_days",
                                    "rules_waiver_period_length", "rules_dfa_period_length", "rules_fa_minimum_years",
                                    "rules_salary_arbitration_minimum_years", "rules_minor_league_fa_minimum_years",
                                    "rules_foreigner_limit", "rules_foreigner_pitcher_limit",
                                    "rules_foreigner_hitter_limit", "rules_schedule_games_per_team",
                                    "rules_schedule_typical_series", "rules_schedule_preferred_start_day",
                                    "rules_amateur_draft_rounds"});
    table->add_fields(SQL_TYPE::LONG, {"rules_minimum_salary", "rules_salary_cap"});
    // The eight salary columns stand between rules_salary_cap and rules_average_coach_salary, so
    // the LONG run is split in two around them.
    sqldb_add_numbered_fields(table, SQL_TYPE::LONG, PLAYER_SALARY_COLUMNS);
    table->add_fields(SQL_TYPE::LONG, {"rules_average_coach_salary", "rules_average_attendance",
                                   "rules_average_national_media_contract", "rules_cash_maximum"});
    // The ticket price is the one DOUBLE among the financial rules; the salaries, the attendance,
    // the media contract and the cash maximum beside it are LONG.
    table->add_fields(SQL_TYPE::DOUBLE, {"rules_average_ticket_price"});
    table->add_fields(SQL_TYPE::BIT, {"rules_revenue_sharing", "rules_national_media_contract_fixed",
                                  "rules_owner_decides_budget", "rules_schedule_auto_adjust_dates",
                                  "rules_historical_import_rookies"});
    table->add_fields(SQL_TYPE::SHORT, {"hof_hits", "hof_homeruns", "hof_wins", "hof_saves", "hof_vorp",
                                    "hof_era_wins", "hof_avg_hits"});
    // The two thresholds declared as DOUBLE come after the whole SHORT group, so hof_era and
    // hof_avg do not stand next to hof_era_wins and hof_avg_hits.
    table->add_fields(SQL_TYPE::DOUBLE, {"hof_era", "hof_avg"});
    table->add_fields(SQL_TYPE::LONG, {"avg_rating_contact", "avg_rating_gap", "avg_rating_power", "avg_rating_eye",
                                   "avg_rating_strikeouts", "avg_rating_stuff", "avg_rating_movement",
                                   "avg_rating_control"});
    // The fielding family sits between avg_rating_control and avg_rating_overall; its length
    // follows LEAGUE_FIELDING_POSITIONS, so changing that constant shifts every column after it.
    sqldb_add_numbered_fields(table, SQL_TYPE::LONG, FIELDING_RATING_COLUMNS);
    table->add_fields(SQL_TYPE::LONG, {"avg_rating_overall"});
    table->add_fields(SQL_TYPE::DOUBLE, {"avg_rating_age"});
    table->add_fields(SQL_TYPE::LONG, {"league_totals_ab", "league_totals_h", "league_totals_d", "league_totals_t",
                                   "league_totals_hr", "league_totals_bb", "league_totals_hp", "league_totals_k",
                                   "league_totals_pa"});
    // One long batch because the type stays DOUBLE across four groups: the league totals'
    // modifiers, the equivalencies, the player creation modifiers and, last,
    // financial_coefficient. That last one is read from the world and not from the league.
    table->add_fields(SQL_TYPE::DOUBLE, {"league_totals_babip", "league_totals_mod_h", "league_totals_mod_d",
                                     "league_totals_mod_t", "league_totals_mod_hr", "league_totals_mod_bb",
                                     "league_totals_mod_hp", "league_totals_mod_k", "league_totals_mod_babip",
                                     "ml_equivalencies_avg", "ml_equivalencies_hr", "ml_equivalencies_eb",
                                     "ml_equivalencies_bb", "ml_equivalencies_k", "ml_equivalencies_hp",
                                     "player_creation_modifier_contact", "player_creation_modifier_gap",
                                     "player_creation_modifier_power", "player_creation_modifier_eye",
                                     "player_creation_modifier_strikeouts", "player_creation_modifier_stuff",
                                     "player_creation_modifier_movement", "player_creation_modifier_control",
                                     "player_creation_modifier_speed", "player_creation_modifier_fielding",
                                     "financial_coefficient"});
    // This column and current_date are also taken from the world when the row is filled, so they
    // describe the moment of the dump and not a setting of the league.
    table->add_fields(SQL_TYPE::LONG, {"world_start_year"});
    table->add_fields(SQL_TYPE::DATE, {"current_date"});
    // Colours are stored as text and not as numbers; set_colour produces the form written to both.
    table->add_fields(SQL_TYPE::TEXT, {"background_color_id", "text_color_id"}, COLOUR_SIZE);
}

// "#RRGGBB" of an ARGB colour; the alpha byte is dropped.
void set_colour(SQLDB_TABLE_OBJECT *table, const char *column, uint32_t colour)
{
    // Holds COLOUR_SIZE characters and the terminating zero. The text needs 7 characters and the
    // zero, so it fits with one byte to spare.
    char text[COLOUR_SIZE + 1];
    // The mask keeps the low 24 bits: 0xFF1A2B3C becomes #1A2B3C. The padding to six digits
    // matters for dark colours, as 0xFF00000A has to give #00000A and not #A. The cast gives %X
    // the unsigned int it expects.
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour & 0xFFFFFFu));
    table->set_string(column, text);
}

} // namespace

// Builds the column list that sqldb_copy_values_into_table_object later fills by name. A null
// table gives false without a report, whereas the copying method does report it.
bool LEAGUE::sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table, int32_t table_type)
{
    if (!table)
        return false;
    // league_id is added by itself, because it alone passes the extra last argument, and it comes
    // first in the table. It is also added before table_type is looked at, so an unknown type
    // leaves a table with just this column.
    table->add_field("league_id", SQL_TYPE::LONG, 0, 1);
    // Type 0 is the only league table there is; for any other value the caller gets what the
    // report returns.
    if (table_type != 0)
        return sqldb_report_unknown_table_type("LEAGUE", "sqldb_create_fields_list_in_table_object");
    add_league_columns(table);
    return true;
}

// Writes one league into a table whose columns were declared by the method above. It changes
// nothing in the league. The checks run in the same order as there: the table first, then
// league_id, then the type.
bool LEAGUE::sqldb_copy_values_into_table_object(SQLDB_TABLE_OBJECT *table, int32_t table_type) const
{
    if (!table)
        return sqldb_report_empty_table_object("LEAGUE");
    // Set ahead of the type check, matching the column list, where league_id is likewise present
    // for every type.
    table->set("league_id", league_id);
    if (table_type != 0)
        return sqldb_report_unknown_table_type("LEAGUE", "sqldb_copy_values_into_table_object");

    // Each value is tied to its column by the string alone. The compiler does not notice a name
    // that differs from the column list, so a rename has to be made in both places. The calls
    // follow the column order, which makes the two lists easy to compare.
    table->set_string("name", name.text());
    table->set_string("abbr", abbr.text());
    table->set("nation_id", nation_id);
    table->set("language_id", language_id);
    table->set("gender", gender);
    table->set("historical_league", historical_league);
    table->set_string("logo_file", logo_file.text());
    table->set_string("players_path", players_path.text());
    // Dates, flags, integers and floating values all go through set, so the member's type decides
    // which form of it is called. Changing a member's type in the class can therefore change what
    // is written, even though this line stays the same.
    table->set("start_date", start_date);
    table->set("preferred_start_date", preferred_start_date);
    table->set_string("pitcher_award_name", pitcher_award_name.text());
    table->set_string("hitter_award_name", hitter_award_name.text());
    table->set_string("rookie_award_name", rookie_award_name.text());
    table->set_string("defense_award_name", defense_award_name.text());
    table->set("fictional_players", fictional_players);
    table->set("start_fantasy_draft", start_fantasy_draft);
    table->set("trading_deadline", trading_deadline);
    table->set("winter_meetings", winter_meetings);
    table->set("arbitration_offering", arbitration_offering);
    table->set("show_draft_pool", show_draft_pool);
    table->set("rosters_expanded", rosters_expanded);
    table->set("draft_date", draft_date);
    table->set("rule_5_draft_date", rule_5_draft_date);
    table->set("roster_expand_date", roster_expand_date);
    table->set("trade_deadline_date", trade_deadline_date);
    table->set("allstar_date", allstar_date);
    table->set("days_until_deadline", days_until_deadline);
    table->set("next_draft_type", next_draft_type);
    table->set("parent_league_id", parent_league_id);
    table->set("league_state", league_state);
    table->set("season_year", season_year);
    table->set("historical_year", historical_year);
    table->set("league_level", league_level);
    table->set("stats_detail", stats_detail);
    table->set_string("historical_import_path", historical_import_path.text());
    table->set("foreigner_percentage", foreigner_percentage);
    table->set("was_kvrn6", was_kvrn6);
    table->set("was_65", was_65);
    table->set("allstar_game", allstar_game);
    table->set("auto_schedule_allstar", auto_schedule_allstar);
    // The league keeps the two ids as separate members and not as an array, so they are paired
    // with their names by hand: entry 0 with allstar_team_id0, entry 1 with allstar_team_id1.
    table->set(ALLSTAR_TEAM_COLUMNS[0].c_str(), allstar_team_id0);
    table->set(ALLSTAR_TEAM_COLUMNS[1].c_str(), allstar_team_id1);
    // These two names are written out because their numbers start at 1; the generated families
    // cannot supply them.
    table->set_string("schedule_file_1", schedule_file_1.text());
    table->set_string("schedule_file_2", schedule_file_2.text());

    table->set("rules_rule_5", rules_rule_5);
    table->set("rules_minor_league_options", rules_minor_league_options);
    table->set("rules_trading", rules_trading);
    table->set("rules_draft_pick_trading", rules_draft_pick_trading);
    table->set("rules_financials", rules_financials);
    table->set("rules_amateur_draft", rules_amateur_draft);
    table->set("rules_fa_compensation", rules_fa_compensation);
    table->set("rules_schedule_balanced", rules_schedule_balanced);
    table->set("rules_schedule_inter_league", rules_schedule_inter_league);
    table->set("rules_schedule_force_start_day", rules_schedule_force_start_day);
    table->set("rules_trades_other_leagues", rules_trades_other_leagues);
    table->set("rules_free_agents_from_other_leagues", rules_free_agents_from_other_leagues);
    table->set("rules_free_agents_leave_other_leagues", rules_free_agents_leave_other_leagues);
    // The league keeps one all-star flag; both columns carry it.
    table->set("rules_allstar_game", allstar_game);
    table->set("rules_spring_training", rules_spring_training);
    table->set("rules_active_roster_limit", rules_active_roster_limit);
    table->set("rules_secondary_roster_limit", rules_secondary_roster_limit);
    table->set("rules_expanded_roster_limit", rules_expanded_roster_limit);
    table->set("rules_min_service_days", rules_min_service_days);
    table->set("rules_waiver_period_length", rules_waiver_period_length);
    table->set("rules_dfa_period_length", rules_dfa_period_length);
    table->set("rules_fa_minimum_years", rules_fa_minimum_years);
    table->set("rules_salary_arbitration_minimum_years", rules_salary_arbitration_minimum_years);
    table->set("rules_minor_league_fa_minimum_years", rules_minor_league_fa_minimum_years);
    table->set("rules_foreigner_limit", rules_foreigner_limit);
    table->set("rules_foreigner_pitcher_limit", rules_foreigner_pitcher_limit);
    table->set("rules_foreigner_hitter_limit", rules_foreigner_hitter_limit);
    table->set("rules_schedule_games_per_team", rules_schedule_games_per_team);
    table->set("rules_schedule_typical_series", rules_schedule_typical_series);
    table->set("rules_schedule_preferred_start_day", rules_schedule_preferred_start_day);
    table->set("rules_amateur_draft_rounds", rules_amateur_draft_rounds);
    table->set("rules_minimum_salary", rules_minimum_salary);
    table->set("rules_salary_cap", rules_salary_cap);
    // Level 0 goes to the first generated name and level 7 to the eighth. The bound comes from the
    // names, so no column of the family is left unset.
    for (size_t level = 0; level < PLAYER_SALARY_COLUMNS.size(); ++level)
        table->set(PLAYER_SALARY_COLUMNS[level].c_str(), rules_player_salary[level]);
    table->set("rules_average_coach_salary", rules_average_coach_salary);
    table->set("rules_average_attendance", rules_average_attendance);
    table->set("rules_average_national_media_contract", rules_average_national_media_contract);
    table->set("rules_cash_maximum", rules_cash_maximum);
    table->set("rules_average_ticket_price", rules_average_ticket_price);
    table->set("rules_revenue_sharing", rules_revenue_sharing);
    table->set("rules_national_media_contract_fixed", rules_national_media_contract_fixed);
    table->set("rules_owner_decides_budget", rules_owner_decides_budget);
    table->set("rules_schedule_auto_adjust_dates", rules_schedule_auto_adjust_dates);
    table->set("rules_historical_import_rookies", rules_historical_import_rookies);

    table->set("hof_hits", hof_hits);
    table->set("hof_homeruns", hof_homeruns);
    table->set("hof_wins", hof_wins);
    table->set("hof_saves", hof_saves);
    table->set("hof_vorp", hof_vorp);
    table->set("hof_era_wins", hof_era_wins);
    table->set("hof_avg_hits", hof_avg_hits);
    table->set("hof_era", hof_era);
    table->set("hof_avg", hof_avg);
    table->set("avg_rating_contact", avg_rating_contact);
    table->set("avg_rating_gap", avg_rating_gap);
    table->set("avg_rating_power", avg_rating_power);
    table->set("avg_rating_eye", avg_rating_eye);
    table->set("avg_rating_strikeouts", avg_rating_strikeouts);
    table->set("avg_rating_stuff", avg_rating_stuff);
    table->set("avg_rating_movement", avg_rating_movement);
    table->set("avg_rating_control", avg_rating_control);
    // Position 0 of the array belongs to the first generated column. The index is the array's own,
    // with no shift to a position number that starts at 1.
    for (int position = 0; position < LEAGUE_FIELDING_POSITIONS; ++position)
        table->set(FIELDING_RATING_COLUMNS[position].c_str(), avg_rating_fielding[position]);
    table->set("avg_rating_overall", avg_rating_overall);
    table->set("avg_rating_age", avg_rating_age);
    table->set("league_totals_ab", league_totals_ab);
    table->set("league_totals_h", league_totals_h);
    table->set("league_totals_d", league_totals_d);
    table->set("league_totals_t", league_totals_t);
    table->set("league_totals_hr", league_totals_hr);
    table->set("league_totals_bb", league_totals_bb);
    table->set("league_totals_hp", league_totals_hp);
    table->set("league_totals_k", league_totals_k);
    table->set("league_totals_pa", league_totals_pa);
    table->set("league_totals_babip", league_totals_babip);
    table->set("league_totals_mod_h", league_totals_mod_h);
    table->set("league_totals_mod_d", league_totals_mod_d);
    table->set("league_totals_mod_t", league_totals_mod_t);
    table->set("league_totals_mod_hr", league_totals_mod_hr);
    table->set("league_totals_mod_bb", league_totals_mod_bb);
    table->set("league_totals_mod_hp", league_totals_mod_hp);
    table->set("league_totals_mod_k", league_totals_mod_k);
    table->set("league_totals_mod_babip", league_totals_mod_babip);
    table->set("ml_equivalencies_avg", ml_equivalencies_avg);
    table->set("ml_equivalencies_hr", ml_equivalencies_hr);
    table->set("ml_equivalencies_eb", ml_equivalencies_eb);
    table->set("ml_equivalencies_bb", ml_equivalencies_bb);
    table->set("ml_equivalencies_k", ml_equivalencies_k);
    table->set("ml_equivalencies_hp", ml_equivalencies_hp);
    table->set("player_creation_modifier_contact", player_creation_modifier_contact);
    table->set("player_creation_modifier_gap", player_creation_modifier_gap);
    table->set("player_creation_modifier_power", player_creation_modifier_power);
    table->set("player_creation_modifier_eye", player_creation_modifier_eye);
    table->set("player_creation_modifier_strikeouts", player_creation_modifier_strikeouts);
    table->set("player_creation_modifier_stuff", player_creation_modifier_stuff);
    table->set("player_creation_modifier_movement", player_creation_modifier_movement);
    table->set("player_creation_modifier_control", player_creation_modifier_control);
    table->set("player_creation_modifier_speed", player_creation_modifier_speed);
    table->set("player_creation_modifier_fielding", player_creation_modifier_fielding);

    // The world's values, the same in every league's row; a league outside
    // a world gives the neutral coefficient, no year and no date.
    table->set("financial_coefficient", world ? world->financial_coefficient : 1.0);
    // Year 0 stands for a league without a world, so a reader of the dump should not take it for a
    // real year.
    table->set("world_start_year", world ? world->start_year : 0);
    // The default-constructed date fills the place of the missing one and gives both branches the
    // same type.
    table->set("current_date", world ? world->current_date : CALENDAR_DATE());
    // The colours come through the getters and not from members, so the row shows whatever colour
    // the league reports at the time of the dump.
    set_colour(table, "background_color_id", get_background_color());
    set_colour(table, "text_color_id", get_text_color());
    return true;
}

// The event table has a single form, so there is no table_type here. As with leagues, the calls
// fix the column order and a null table gives false without a report.
bool LEAGUE_EVENT::sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table)
{
    if (!table)
        return false;
    // league_id goes in as an ordinary column, without the extra argument it gets in the league
    // table, since many events can belong to one league.
    table->add_fields(SQL_TYPE::LONG, {"league_id"});
    table->add_fields(SQL_TYPE::DATE, {"start_date"});
    table->add_fields(SQL_TYPE::LONG, {"type"});
    // Deleted events have a column of their own, so an event's row can be written with the mark
    // set; nothing in the copying method leaves such an event out.
    table->add_fields(SQL_TYPE::BIT, {"event_over", "deleted"});
    table->add_fields(SQL_TYPE::TEXT, {"name"}, NAME_SIZE);
    table->add_fields(SQL_TYPE::LONG, {"gender"});
    table->add_fields(SQL_TYPE::BIT, {"needs_human_action"});
    return true;
}

// Fills the columns declared above, one event per call. The names must match that list exactly,
// and a null table is reported under the event's own class name.
bool LEAGUE_EVENT::sqldb_copy_values_into_table_object(SQLDB_TABLE_OBJECT *table) const
{
    if (!table)
        return sqldb_report_empty_table_object("LEAGUE_EVENT");
    table->set("league_id", league_id);
    table->set("start_date", start_date);
    table->set("type", type);
    table->set("event_over", event_over);
    table->set("deleted", deleted);
    table->set_string("name", name.text());
    table->set("gender", gender);
    table->set("needs_human_action", needs_human_action);
    return true;
}
