// coach_sql.cpp - the database dump's coaches table: its column list and one
// coach's row. The list is a file format: names, order and types stay.
#include <cstdint>

#include "model/links/sqldb_table_object.h"
#include "model/people/coach.h"
#include "model/people/person_league.h"
#include "model/people/sqldb_shared_columns.h"
#include "model/world/world.h"

namespace {

using SQL_TYPE = SQLDB_FIELD_TYPE;
// Size handed over with the three name columns; the other add_fields calls pass none.
constexpr int16_t NAME_SIZE = 50;

} // namespace

// Builds the list in runs: each add_fields call takes one type and the names that share it, and a
// change of type starts a new call. That is why related columns are split over several calls. A
// column of another type can't join an existing run; the run has to be cut in two around it to
// keep the order.
bool COACH::sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table)
{
    // A null table ends quietly with false here, while the row method below hands the same case to
    // a reporting helper.
    if (!table)
        return false;
    table->add_field("coach_id", SQL_TYPE::LONG, 0, 1);
    table->add_fields(SQL_TYPE::TEXT, {"first_name", "last_name", "nick_name"}, NAME_SIZE);
    table->add_fields(SQL_TYPE::SHORT, {"age"});
    table->add_fields(SQL_TYPE::DATE, {"date_of_birth"});
    table->add_fields(SQL_TYPE::LONG, {"city_of_birth_id", "nation_id"});
    table->add_fields(SQL_TYPE::SHORT, {"weight", "height", "position", "experience", "occupation"});
    table->add_fields(SQL_TYPE::LONG, {"team_id", "former_player_id"});
    table->add_fields(SQL_TYPE::SHORT, {"quick_left"});
    // Salaries are LONG and contract lengths SHORT, so the four contract columns need separate
    // calls although they sit side by side.
    table->add_fields(SQL_TYPE::LONG, {"contract_salary"});
    table->add_fields(SQL_TYPE::SHORT, {"contract_years"});
    table->add_fields(SQL_TYPE::LONG, {"contract_extension_salary"});
    table->add_fields(SQL_TYPE::SHORT, {"contract_extension_years", "scout_major", "scout_minor",
                                    "scout_international", "scout_amateur", "scout_amateur_preference",
                                    "teach_hitting", "teach_pitching", "teach_fielding", "handle_veterans",
                                    "handle_rookies", "handle_players", "strategy_knowledge", "heal_legs",
                                    "heal_arms", "heal_back", "heal_other", "heal_rest"});
    table->add_fields(SQL_TYPE::LONG, {"stealing", "running", "pinchrun", "pinchhit_pos", "pinchhit_pitch",
                                   "hook_start", "hook_relief", "closer", "lr_matchup", "bunt_hit", "bunt",
                                   "hit_run", "run_hit", "squeeze", "pitch_around", "intentional_walk",
                                   "hold_runner", "guard_lines", "infield_in", "outfield_in", "corners_in",
                                   "shift_if", "shift_of"});
    table->add_fields(SQL_TYPE::SHORT, {"num_pitchers", "num_hitters"});
    table->add_fields(SQL_TYPE::LONG, {"favor_speed_to_power", "favor_avg_to_obp", "favor_defense_to_offense",
                                   "favor_pitching_to_hitting", "favor_veterans_to_prospects"});
    table->add_fields(SQL_TYPE::SHORT, {"manager_value", "pitching_coach_value", "hitting_coach_value",
                                    "scout_value", "doctor_value"});
    // The last four columns describe the coach's current task and are filled from one COACH_TASK.
    table->add_fields(SQL_TYPE::BIT, {"busy"});
    table->add_fields(SQL_TYPE::LONG, {"type", "data", "days_left"});
    return true;
}

// Fills one row by column name. The names set here are the ones the list method adds, in the same
// order, so a column added, dropped or renamed in one method needs the same change in the other.
// The member behind a column can have another name, as with coach_id and the task columns.
bool COACH::sqldb_copy_values_into_table_object(SQLDB_TABLE_OBJECT *table) const
{
    if (!table)
        return sqldb_report_empty_table_object("COACH");
    // The age is worked out from the birth date and the world's current date, so the row doesn't
    // depend on the stored age being up to date. Without a world there is no date to count to, and
    // the stored age is written instead.
    const WORLD *world = get_person_world();
    const int16_t age_today = world ? static_cast<int16_t>(years_between(date_of_birth, world->current_date)) : age;
    // The coach's own id is held in player_id. It is a different value from former_player_id,
    // which has its own column further down.
    table->set("coach_id", player_id);
    // Names go through the getters and set_string, unlike the other columns, which pass a value to
    // set.
    table->set_string("first_name", get_first_name());
    table->set_string("last_name", get_last_name());
    table->set_string("nick_name", get_nick_name());
    table->set("age", age_today);
    table->set("date_of_birth", date_of_birth);
    table->set("city_of_birth_id", city_of_birth_id);
    table->set("nation_id", nation_id);
    table->set("weight", weight);
    table->set("height", height);
    table->set("position", position);
    table->set("experience", experience);
    table->set("occupation", occupation);
    table->set("team_id", team_id);
    table->set("former_player_id", former_player_id);
    table->set("quick_left", quick_left);
    // Only the current salary is scaled; the extension goes out as stored.
    table->set("contract_salary", sqldb_scaled_money(contract_salary));
    table->set("contract_years", contract_years);
    table->set("contract_extension_salary", contract_extension_salary);
    table->set("contract_extension_years", contract_extension_years);
    table->set("scout_major", scout_major);
    table->set("scout_minor", scout_minor);
    table->set("scout_international", scout_international);
    table->set("scout_amateur", scout_amateur);
    table->set("scout_amateur_preference", scout_amateur_preference);
    table->set("teach_hitting", teach_hitting);
    table->set("teach_pitching", teach_pitching);
    table->set("teach_fielding", teach_fielding);
    table->set("handle_veterans", handle_veterans);
    table->set("handle_rookies", handle_rookies);
    table->set("handle_players", handle_players);
    table->set("strategy_knowledge", strategy_knowledge);
    table->set("heal_legs", heal_legs);
    table->set("heal_arms", heal_arms);
    table->set("heal_back", heal_back);
    table->set("heal_other", heal_other);
    table->set("heal_rest", heal_rest);
    table->set("stealing", stealing);
    table->set("running", running);
    table->set("pinchrun", pinchrun);
    table->set("pinchhit_pos", pinchhit_pos);
    table->set("pinchhit_pitch", pinchhit_pitch);
    table->set("hook_start", hook_start);
    table->set("hook_relief", hook_relief);
    table->set("closer", closer);
    table->set("lr_matchup", lr_matchup);
    table->set("bunt_hit", bunt_hit);
    table->set("bunt", bunt);
    table->set("hit_run", hit_run);
    table->set("run_hit", run_hit);
    table->set("squeeze", squeeze);
    table->set("pitch_around", pitch_around);
    table->set("intentional_walk", intentional_walk);
    table->set("hold_runner", hold_runner);
    table->set("guard_lines", guard_lines);
    table->set("infield_in", infield_in);
    table->set("outfield_in", outfield_in);
    table->set("corners_in", corners_in);
    table->set("shift_if", shift_if);
    table->set("shift_of", shift_of);
    table->set("num_pitchers", num_pitchers);
    table->set("num_hitters", num_hitters);
    table->set("favor_speed_to_power", favor_speed_to_power);
    table->set("favor_avg_to_obp", favor_avg_to_obp);
    table->set("favor_defense_to_offense", favor_defense_to_offense);
    table->set("favor_pitching_to_hitting", favor_pitching_to_hitting);
    table->set("favor_veterans_to_prospects", favor_veterans_to_prospects);
    table->set("manager_value", manager_value);
    table->set("pitching_coach_value", pitching_coach_value);
    table->set("hitting_coach_value", hitting_coach_value);
    table->set("scout_value", scout_value);
    table->set("doctor_value", doctor_value);
    // Just the current task is written; queued and standing tasks have no columns, and neither has
    // the task's flag.
    table->set("busy", current_task.busy);
    table->set("type", current_task.type);
    // The number means nothing without the type beside it: with type 0 it is a player's id, with
    // type 1 a team's and with type 4 a league's.
    table->set("data", current_task.data);
    table->set("days_left", current_task.days_left);
    return true;
}
