// player_sql.cpp - the database dump's eight player tables: their column
// lists and one player's row in each. The lists are a file format: names
// ("Uniform Number" with its blank and capitals), order and types stay.
#include <array>
#include <cstdint>
#include <string>

#include "model/links/sqldb_table_object.h"
#include "model/people/person_league.h"
#include "model/people/player.h"
#include "model/people/sqldb_shared_columns.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

using SQL_TYPE = SQLDB_FIELD_TYPE;
// Table types run from 0 to 7. The value copy tests against this count before its switch, so a
// ninth table needs the count raised as well as a case in both PLAYER methods; until then type 8
// is reported as unknown.
constexpr int32_t PLAYER_TABLE_COUNT = 8;
// Size handed over with the TEXT columns, the three person names and the two historical ids alike.
constexpr int16_t NAME_SIZE = 50;

// The numbered names are built once at program start, and both the column lists and the row
// setters read them from here, so the name a column is declared under and the name its value is
// set under cannot drift apart. The setters pass c_str() of these strings, which stay valid until
// the program ends.
const auto LANGUAGE_COLUMNS = sqldb_numbered_names<2>("language_ids");
const auto FATIGUE_COLUMNS = sqldb_numbered_names<FATIGUE_DAYS>("fatigue_pitches");
const auto EXPERIENCE_COLUMNS = sqldb_numbered_names<FIELDING_POSITION_COUNT>("fielding_experience");
// Element 0 belongs to position 1, because this numbering starts at 1. The setter therefore
// indexes with at - 1 while it asks for the rating of position at.
const auto POSITION_RATING_COLUMNS = sqldb_numbered_names<9>("fielding_rating_pos", 1);
// One name per contract year. The setter walks the same CONTRACT_MAX_YEARS, so a column and its
// salary slot share an index.
const auto SALARY_COLUMNS = sqldb_numbered_names<CONTRACT_MAX_YEARS>("salary");

// --- Batting ratings: four groups of seven, power the one short column ---

const char *const RATING_GROUPS[4] = {"overall", "vsr", "vsl", "talent"};
// The order counts twice: set_batting_columns writes the members of a rating set in this order,
// and add_batting_columns finds power by its place, index 5. Moving a name here means changing
// both.
const char *const BATTING_SET_NAMES[7] = {"contact", "gap", "eye", "strikeouts", "hp", "power", "babip"};
const char *const BATTING_MISC_NAMES[4] = {"bunt", "bunt_for_hit", "hitter_type", "groundball_pct"};

// The first 28 names sit at group * 7 + rating, and the four misc names follow: 4 * 7 + 4 = 32.
// For example vsr is group 1 and power is rating 5, so batting_ratings_vsr_power lands at 12. The
// array size is written by hand and names[index++] is not bounds-checked, so a longer name list
// needs a larger array.
std::array<std::string, 32> make_batting_columns()
{
    std::array<std::string, 32> names;
    size_t index = 0;
    for (const char *group : RATING_GROUPS)
        for (const char *rating : BATTING_SET_NAMES)
            names[index++] = std::string("batting_ratings_") + group + "_" + rating;
    for (const char *rating : BATTING_MISC_NAMES)
        names[index++] = std::string("batting_ratings_misc_") + rating;
    return names;
}
// Filled during static initialisation. Code that runs in another source file's static
// initialisation must not count on the names being there yet.
const auto BATTING_COLUMNS = make_batting_columns();

void add_batting_columns(SQLDB_TABLE_OBJECT *table)
{
    // The remainder test picks columns 5, 12, 19 and 26, the power column of each group, as SHORT;
    // the others are BYTE. The bound at 28 keeps the misc block out of the pattern: its present
    // columns, 28 to 31, give remainders 0 to 3, but a sixth misc name at 33 would give 5.
    for (size_t index = 0; index < BATTING_COLUMNS.size(); ++index)
        table->add_field(BATTING_COLUMNS[index], index < 28 && index % 7 == 5 ? SQL_TYPE::SHORT : SQL_TYPE::BYTE);
}

// Fills the row by walking BATTING_COLUMNS with one running index, so the values must come in
// exactly the order in which make_batting_columns wrote the names. One value left out or added
// would shift the ones after it into their neighbours' columns.
void set_batting_columns(SQLDB_TABLE_OBJECT *table, const BATTING_RATINGS &ratings)
{
    size_t index = 0;
    // The sets follow the order of RATING_GROUPS. Swapping two of them here would put one group's
    // values under the other group's names.
    for (const BATTING_RATING_SET *set : {&ratings.overall, &ratings.vsr, &ratings.vsl, &ratings.talent}) {
        table->set(BATTING_COLUMNS[index++].c_str(), set->contact);
        table->set(BATTING_COLUMNS[index++].c_str(), set->gap);
        table->set(BATTING_COLUMNS[index++].c_str(), set->eye);
        table->set(BATTING_COLUMNS[index++].c_str(), set->strikeouts);
        table->set(BATTING_COLUMNS[index++].c_str(), set->hp);
        // Power is the rating with a SHORT column. The members are passed one by one with their
        // own types; a uint8_t loop such as the pitching setter uses could not carry a value above
        // 255.
        table->set(BATTING_COLUMNS[index++].c_str(), set->power);
        table->set(BATTING_COLUMNS[index++].c_str(), set->babip);
    }
    // The index stands at 28 here, after four sets of seven, which is where the misc names begin.
    const BATTING_MISC_RATINGS &misc = ratings.misc;
    for (const uint8_t value : {misc.bunt, misc.bunt_for_hit, misc.hitter_type, misc.groundball_pct})
        table->set(BATTING_COLUMNS[index++].c_str(), value);
}

// --- Pitching ratings: four groups of six, the pitches twice, four misc ---

const char *const PITCHING_SET_NAMES[6] = {"stuff", "control", "movement", "balk", "hp", "wild_pitch"};
// The order has to follow the index of PITCH_SET::rating, since set_pitching_columns walks that
// array and the names side by side. PITCH_COUNT must also equal the number of names: a larger
// count would leave null pointers at the end, and make_pitching_columns builds strings from these
// entries.
const char *const PITCH_NAMES[PITCH_COUNT] = {"fastball", "slider",  "curveball",   "screwball",
                                              "forkball", "changeup", "sinker",      "splitter",
                                              "knuckleball", "cutter", "circlechange", "knucklecurve"};
const char *const PITCHING_MISC_NAMES[4] = {"velocity", "stamina", "ground_fly", "hold"};

// Four groups of six give columns 0 to 23, the twelve pitches 24 to 35, the same pitches as talent
// 36 to 47, and the misc names 48 to 51. So pitching_ratings_pitches_talent_slider, with slider as
// pitch 1, is column 36 + 1 = 37.
std::array<std::string, 52> make_pitching_columns()
{
    std::array<std::string, 52> names;
    size_t index = 0;
    for (const char *group : RATING_GROUPS)
        for (const char *rating : PITCHING_SET_NAMES)
            names[index++] = std::string("pitching_ratings_") + group + "_" + rating;
    for (const char *kind : {"pitching_ratings_pitches_", "pitching_ratings_pitches_talent_"})
        for (const char *pitch : PITCH_NAMES)
            names[index++] = std::string(kind) + pitch;
    for (const char *rating : PITCHING_MISC_NAMES)
        names[index++] = std::string("pitching_ratings_misc_") + rating;
    return names;
}
// Unlike the batting list this one has no wider column, so the field list for table type 2 adds
// the whole array as BYTE in a single call.
const auto PITCHING_COLUMNS = make_pitching_columns();

// The counterpart of make_pitching_columns: groups, pitches, talent pitches and misc must be
// visited in the same order as there, because the running index alone decides which column a value
// goes to.
void set_pitching_columns(SQLDB_TABLE_OBJECT *table, const PITCHING_RATINGS &ratings)
{
    size_t index = 0;
    for (const PITCHING_RATING_SET *set : {&ratings.overall, &ratings.vsr, &ratings.vsl, &ratings.talent})
        for (const uint8_t value : {set->stuff, set->control, set->movement, set->balk, set->hp, set->wild_pitch})
            table->set(PITCHING_COLUMNS[index++].c_str(), value);
    // Each pass has to yield PITCH_COUNT values, one per pitch name. If rating held a different
    // number, the second pass and the misc ratings would start at the wrong column.
    for (const PITCH_SET *pitches : {&ratings.pitches, &ratings.pitches_talent})
        for (const uint8_t value : pitches->rating)
            table->set(PITCHING_COLUMNS[index++].c_str(), value);
    const PITCHING_MISC_RATINGS &misc = ratings.misc;
    for (const uint8_t value : {misc.velocity, misc.stamina, misc.ground_fly, misc.hold})
        table->set(PITCHING_COLUMNS[index++].c_str(), value);
}

// Paired by index with the local ratings array in case 3 of sqldb_copy_values_into_table_object. A
// change of order here has to be made there too.
const char *const FIELDING_RATING_COLUMNS[9] = {
    "fielding_ratings_infield_range", "fielding_ratings_infield_arm",    "fielding_ratings_turn_doubleplay",
    "fielding_ratings_outfield_range", "fielding_ratings_outfield_arm",  "fielding_ratings_catcher_arm",
    "fielding_ratings_catcher_ability", "fielding_ratings_infield_error", "fielding_ratings_outfield_error"};

// --- The lists of the other tables ---

void add_person_columns(SQLDB_TABLE_OBJECT *table)
{
    // False leaves team_id and league_id out of the shared columns, since
    // sqldb_create_fields_list_in_table_object has already added them beside player_id. With true
    // they would be declared twice in this table.
    sqldb_add_person_columns(table, false);
    // From here on a new call starts wherever the type changes. Gathering the columns of one type
    // into a single call would look tidier but would change the column order.
    table->add_fields(SQL_TYPE::TEXT, {"historical_id", "historical_team_id"}, NAME_SIZE);
    table->add_fields(SQL_TYPE::LONG, {"best_contract_offer_id"});
    table->add_fields(SQL_TYPE::BIT, {"injury_is_injured", "injury_dtd_injury", "injury_career_ending"});
    table->add_fields(SQL_TYPE::SHORT, {"injury_dl_left", "injury_left", "dtd_injury_effect"});
    table->add_fields(SQL_TYPE::LONG, {"injury_id"});
    table->add_fields(SQL_TYPE::SHORT, {"prone_overall", "prone_leg", "prone_back", "prone_arm"});
    // One column per day slot, FATIGUE_DAYS in number; the row setter reads fatigue_pitches over
    // the same range.
    sqldb_add_numbered_fields(table, SQL_TYPE::SHORT, FATIGUE_COLUMNS);
    table->add_fields(SQL_TYPE::SHORT, {"fatigue_points"});
    table->add_fields(SQL_TYPE::BIT, {"fatigue_played_today"});
    table->add_fields(SQL_TYPE::SHORT, {"running_ratings_speed", "running_ratings_stealing", "running_ratings_baserunning",
                                    "position", "role"});
    table->add_fields(SQL_TYPE::BIT, {"college"});
    table->add_fields(SQL_TYPE::SHORT, {"draft_year", "draft_round"});
    table->add_fields(SQL_TYPE::BIT, {"draft_supplemental"});
    table->add_fields(SQL_TYPE::SHORT, {"draft_pick", "draft_overall_pick"});
    table->add_fields(SQL_TYPE::BIT, {"draft_eligible", "hidden"});
    table->add_fields(SQL_TYPE::LONG, {"draft_league_id", "draft_team_id"});
    table->add_fields(SQL_TYPE::BIT, {"turned_coach", "hall_of_fame"});
    table->add_fields(SQL_TYPE::SHORT, {"rust", "inducted"});
    table->add_fields(SQL_TYPE::BIT, {"strategy_override_team"});
    table->add_fields(SQL_TYPE::LONG, {"strategy_stealing", "strategy_running", "strategy_bunt_for_hit",
                                   "strategy_sac_bunt", "strategy_hit_run", "strategy_hook_start",
                                   "strategy_hook_relief", "strategy_pitch_count"});
    table->add_fields(SQL_TYPE::BIT, {"strategy_only_allow_single_inning_saves"});
    table->add_fields(SQL_TYPE::LONG, {"strategy_pitch_around"});
    table->add_fields(SQL_TYPE::BIT, {"strategy_sticky_lineup", "strategy_sticky_position", "strategy_no_pinch_if_rested",
                                  "strategy_never_pinch_hit", "strategy_defensive_sub",
                                  "strategy_never_defensive_sub_for"});
    table->add_fields(SQL_TYPE::BYTE, {"local_pop", "national_pop"});
    table->add_fields(SQL_TYPE::BIT, {"draft_protected"});
    table->add_fields(SQL_TYPE::SHORT, {"morale", "morale_player_performance", "morale_team_performance",
                                    "morale_team_transactions"});
    table->add_fields(SQL_TYPE::BYTE, {"expectation"});
    table->add_fields(SQL_TYPE::SHORT, {"morale_player_role"});
}

void add_roster_status_columns(SQLDB_TABLE_OBJECT *table)
{
    // The same name also stands in the person table, but there it is a BYTE filled from
    // uniform_number. Here it is a SHORT filled from roster_uniform_number, so the two columns can
    // hold different numbers for one player.
    table->add_fields(SQL_TYPE::SHORT, {"Uniform Number", "playing_level"});
    table->add_fields(SQL_TYPE::BIT, {"is_active", "is_on_secondary", "is_on_dl", "is_on_dl60", "must_be_active",
                                  "just_signed", "was_on_active", "was_on_secondary", "was_on_dl"});
    table->add_fields(SQL_TYPE::SHORT, {"mlb_service_years", "secondary_service_years", "pro_service_years",
                                    "mlb_service_days", "secondary_service_days", "pro_service_days",
                                    "mlb_service_days_this_year", "secondary_service_days_this_year",
                                    "pro_service_days_this_year", "dl_days_this_year", "years_protected_from_rule_5"});
    table->add_fields(SQL_TYPE::BIT, {"is_on_waivers", "designated_for_assignment", "irrevocable_waivers"});
    table->add_fields(SQL_TYPE::SHORT, {"days_on_waivers", "days_on_waivers_left", "days_on_dfa_left"});
    table->add_fields(SQL_TYPE::LONG, {"claimed_team_id"});
    table->add_fields(SQL_TYPE::SHORT, {"last_day_on_waivers", "options_used"});
    table->add_fields(SQL_TYPE::BIT, {"option_used_this_year", "has_received_arbitration", "was_traded"});
    table->add_fields(SQL_TYPE::BYTE, {"trade_status"});
}

// Serves two tables of the same shape, type 5 for the contract and type 6 for the extension. A
// column added here appears in both and needs its value in set_contract_columns.
void add_contract_columns(SQLDB_TABLE_OBJECT *table)
{
    table->add_fields(SQL_TYPE::BIT, {"is_major", "no_trade", "last_year_team_option", "last_year_player_option",
                                  "last_year_vesting_option"});
    table->add_fields(SQL_TYPE::LONG, {"contract_team_id", "contract_league_id", "season_year"});
    sqldb_add_numbered_fields(table, SQL_TYPE::LONG, SALARY_COLUMNS);
    table->add_fields(SQL_TYPE::SHORT, {"years", "current_year", "minimum_pa"});
    table->add_fields(SQL_TYPE::LONG, {"minimum_pa_bonus"});
    table->add_fields(SQL_TYPE::SHORT, {"minimum_ip"});
    table->add_fields(SQL_TYPE::LONG, {"minimum_ip_bonus", "mvp_bonus", "aceaward_bonus", "allstar_bonus"});
}

// The columns are SHORT except season_performance, which is a DOUBLE and splits the list into
// three calls to keep its place. Each name has its counterpart in set_value_columns.
void add_value_columns(SQLDB_TABLE_OBJECT *table)
{
    table->add_fields(SQL_TYPE::SHORT, {"offensive_value", "offensive_value_talent", "offensive_value_vsl",
                                    "offensive_value_vsr", "pitching_value", "pitching_value_talent",
                                    "pitching_value_vsl", "pitching_value_vsr", "overall_value", "overall_value_vsl",
                                    "overall_value_vsr", "talent_value", "career_value", "leadoff_value_vsl",
                                    "leadoff_value_vsr", "running_value", "stealing_value"});
    table->add_fields(SQL_TYPE::DOUBLE, {"season_performance"});
    table->add_fields(SQL_TYPE::SHORT, {"stats_value", "stats_mod", "ratings_value"});
}

// Writes one contract into the row, whether the current one or the extension; the caller picks
// which. Money amounts pass through sqldb_scaled_money, while ids, years and the minimum counts go
// out as stored.
void set_contract_columns(SQLDB_TABLE_OBJECT *table, const PLAYER_CONTRACT &contract)
{
    const uint8_t last_option = contract.option_type[1];   // 1 player, 2 team, 3 vesting
    table->set("is_major", contract.is_major);
    table->set("no_trade", contract.no_trade);
    // The one option code is spread over three flags, of which at most one is 1. Code 2 gives team
    // 1, player 0, vesting 0; a code outside 1 to 3 leaves the three at 0.
    table->set_char("last_year_team_option", last_option == 2 ? 1 : 0);
    table->set_char("last_year_player_option", last_option == 1 ? 1 : 0);
    table->set_char("last_year_vesting_option", last_option == 3 ? 1 : 0);
    table->set("contract_team_id", contract.contract_team_id);
    table->set("contract_league_id", contract.contract_league_id);
    table->set("season_year", contract.season_year);
    // Every salary slot is written, including those beyond the length of the contract, so the row
    // has a value for each declared salary column.
    for (int year = 0; year < CONTRACT_MAX_YEARS; ++year)
        table->set(SALARY_COLUMNS[year].c_str(), sqldb_scaled_money(contract.salary[year]));
    table->set("years", contract.years);
    table->set("current_year", contract.current_year);
    // A threshold rather than money, so it is not scaled; the bonus on the next line is. The
    // innings pair below follows the same rule.
    table->set("minimum_pa", contract.minimum_pa);
    table->set("minimum_pa_bonus", sqldb_scaled_money(contract.minimum_pa_bonus));
    table->set("minimum_ip", contract.minimum_ip);
    table->set("minimum_ip_bonus", sqldb_scaled_money(contract.minimum_ip_bonus));
    table->set("mvp_bonus", sqldb_scaled_money(contract.mvp_bonus));
    // The pitcher award's bonus; the column keeps the table's old name.
    table->set("aceaward_bonus", sqldb_scaled_money(contract.tallisk_bonus));
    table->set("allstar_bonus", sqldb_scaled_money(contract.allstar_bonus));
}

// Copies the values as stored, with no scaling or rounding. Names are matched by text, so a
// misspelt one would not be caught at compile time.
void set_value_columns(SQLDB_TABLE_OBJECT *table, const PLAYER_VALUES &values)
{
    table->set("offensive_value", values.offensive_value);
    table->set("offensive_value_talent", values.offensive_value_talent);
    table->set("offensive_value_vsl", values.offensive_value_vsl);
    table->set("offensive_value_vsr", values.offensive_value_vsr);
    table->set("pitching_value", values.pitching_value);
    table->set("pitching_value_talent", values.pitching_value_talent);
    table->set("pitching_value_vsl", values.pitching_value_vsl);
    table->set("pitching_value_vsr", values.pitching_value_vsr);
    table->set("overall_value", values.overall_value);
    table->set("overall_value_vsl", values.overall_value_vsl);
    table->set("overall_value_vsr", values.overall_value_vsr);
    table->set("talent_value", values.talent_value);
    table->set("career_value", values.career_value);
    table->set("leadoff_value_vsl", values.leadoff_value_vsl);
    table->set("leadoff_value_vsr", values.leadoff_value_vsr);
    table->set("running_value", values.running_value);
    table->set("stealing_value", values.stealing_value);
    table->set("season_performance", values.season_performance);
    table->set("stats_value", values.stats_value);
    table->set("stats_mod", values.stats_mod);
    table->set("ratings_value", values.ratings_value);
}

} // namespace

// --- The columns the players' and the managers' tables share ---

void sqldb_add_person_columns(SQLDB_TABLE_OBJECT *table, bool with_current_place)
{
    // These columns open the block common to both tables, so a change to names, order or types
    // here alters the managers' dump as well as the players'. The setter below must be changed
    // with it.
    table->add_fields(SQL_TYPE::TEXT, {"first_name", "last_name", "nick_name"}, NAME_SIZE);
    table->add_fields(SQL_TYPE::SHORT, {"age"});
    table->add_fields(SQL_TYPE::DATE, {"date_of_birth"});
    table->add_fields(SQL_TYPE::LONG, {"city_of_birth_id", "nation_id", "second_nation_id"});
    table->add_fields(SQL_TYPE::SHORT, {"weight", "height"});
    table->add_fields(SQL_TYPE::BIT, {"retired", "free_agent"});
    // The branch repeats the last_ columns instead of adding the current ones separately, because
    // with the current place the order is league_id, last_league_id, team_id, last_team_id: the
    // current and last columns alternate.
    if (with_current_place)
        table->add_fields(SQL_TYPE::LONG, {"league_id", "last_league_id", "team_id", "last_team_id"});
    else
        table->add_fields(SQL_TYPE::LONG, {"last_league_id", "last_team_id"});
    table->add_fields(SQL_TYPE::LONG, {"organization_id", "last_organization_id"});
    sqldb_add_numbered_fields(table, SQL_TYPE::LONG, LANGUAGE_COLUMNS);
    table->add_fields(SQL_TYPE::BYTE, {"Uniform Number"});
    table->add_fields(SQL_TYPE::SHORT, {"experience"});
    table->add_fields(SQL_TYPE::BYTE, {"person_type", "bats", "throws", "personality_greed", "personality_loyalty",
                                   "personality_play_for_winner", "personality_work_ethic",
                                   "personality_intelligence", "personality_leader"});
}

// Must be called with the same with_current_place as sqldb_add_person_columns was for this table.
// With true against a list made with false, it would set league_id and team_id columns that list
// did not declare. The values are addressed by name, and the order of calls differs in places from
// the column order: team_id is set before last_league_id, which is listed earlier.
void sqldb_set_person_columns(SQLDB_TABLE_OBJECT *table, const PERSON &person, bool with_current_place)
{
    table->set_string("first_name", person.get_first_name());
    table->set_string("last_name", person.get_last_name());
    table->set_string("nick_name", person.get_nick_name());
    table->set("age", person.age);
    table->set("date_of_birth", person.date_of_birth);
    table->set("city_of_birth_id", person.city_of_birth_id);
    table->set("nation_id", person.nation_id);
    table->set("second_nation_id", person.second_nation_id);
    table->set("weight", person.weight);
    table->set("height", person.height);
    table->set("retired", person.retired);
    table->set("free_agent", person.free_agent);
    if (with_current_place) {
        table->set("league_id", person.league_id);
        table->set("team_id", person.team_id);
    }
    table->set("last_league_id", person.last_league_id);
    table->set("last_team_id", person.last_team_id);
    table->set("organization_id", person.organization_id);
    table->set("last_organization_id", person.last_organization_id);
    // The bound is the number of names, two, so person.language_ids must have at least that many
    // slots.
    for (size_t slot = 0; slot < LANGUAGE_COLUMNS.size(); ++slot)
        table->set(LANGUAGE_COLUMNS[slot].c_str(), person.language_ids[slot]);
    table->set("Uniform Number", person.uniform_number);
    table->set("experience", person.experience);
    table->set("person_type", person.person_type);
    // bats and throws are cast explicitly to a signed byte for set_char, where the neighbouring
    // fields are passed as they are.
    table->set_char("bats", static_cast<int8_t>(person.bats));
    table->set_char("throws", static_cast<int8_t>(person.throws));
    table->set("personality_greed", person.personality_greed);
    table->set("personality_loyalty", person.personality_loyalty);
    table->set("personality_play_for_winner", person.personality_play_for_winner);
    table->set("personality_work_ethic", person.personality_work_ethic);
    table->set("personality_intelligence", person.personality_intelligence);
    table->set("personality_leader", person.personality_leader);
}

// Looks the world up on each call, so a changed financial_coefficient takes effect with the next
// amount written. With no world the factor is 1.0 and amounts pass unchanged.
double sqldb_money_coefficient()
{
    const WORLD *world = get_person_world();
    return world ? world->financial_coefficient : 1.0;
}

// The product is formed in double and then rounded back to a whole amount: 500000 with a
// coefficient of 1.5 becomes 750000. The result is again an int32_t, so the scaled amount has to
// stay below about 2.1 billion.
int32_t sqldb_scaled_money(int32_t amount)
{
    return round_to_int(amount * sqldb_money_coefficient());
}

// Declares the columns for one table type; sqldb_copy_values_into_table_object later fills the
// same columns, so the cases of the two methods have to agree. A null table simply gives false
// here, while the copy method reports it.
bool PLAYER::sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table, int32_t table_type)
{
    if (!table)
        return false;
    // The three ids lead every player table, which is why they are added before the type is
    // examined. For an unknown type they are therefore already in the table object when the method
    // reports the error.
    table->add_fields(SQL_TYPE::LONG, {"player_id", "team_id", "league_id"});
    switch (table_type) {
    case 0:
        add_person_columns(table);
        return true;
    case 1:
        add_batting_columns(table);
        return true;
    case 2:
        sqldb_add_numbered_fields(table, SQL_TYPE::BYTE, PITCHING_COLUMNS);
        return true;
    // Nine BYTE ratings come first, then the experience columns and the nine position ratings as
    // SHORT. The copy method writes its three loops in the same sequence.
    case 3:
        for (const char *column : FIELDING_RATING_COLUMNS)
            table->add_field(column, SQL_TYPE::BYTE);
        sqldb_add_numbered_fields(table, SQL_TYPE::SHORT, EXPERIENCE_COLUMNS);
        sqldb_add_numbered_fields(table, SQL_TYPE::SHORT, POSITION_RATING_COLUMNS);
        return true;
    case 4:
        add_roster_status_columns(table);
        return true;
    // Both contract tables share one list; which contract supplies the values is decided in the
    // copy method.
    case 5:
    case 6:
        add_contract_columns(table);
        return true;
    case 7:
        add_value_columns(table);
        return true;
    default:
        // The result of the report function is handed on as this method's own result.
        return sqldb_report_unknown_table_type("PLAYER", "sqldb_create_fields_list_in_table_object");
    }
}

// Fills one row of the given table type from this player. It is not const: for type 0 the player's
// age is brought up to date before it is written. Note that the parameters come in the opposite
// order to those of the field list method.
bool PLAYER::sqldb_copy_values_into_table_object(int32_t table_type, SQLDB_TABLE_OBJECT *table)
{
    if (!table)
        return sqldb_report_empty_table_object("PLAYER");
    // Set for whichever table is asked for, matching the three columns that start each list. The
    // type is checked only afterwards.
    table->set("player_id", player_id);
    table->set("team_id", team_id);
    table->set("league_id", league_id);
    // The check has to stand before the switch. Type 0 has no case of its own and is handled by
    // the code after the switch, so without this test a type such as 8 would reach default and be
    // written as a person row.
    if (table_type < 0 || table_type >= PLAYER_TABLE_COUNT)
        return sqldb_report_unknown_table_type("PLAYER", "sqldb_copy_values_into_table_object");

    switch (table_type) {
    case 1:
        set_batting_columns(table, true_batting_ratings);
        return true;
    case 2:
        set_pitching_columns(table, true_pitching_ratings);
        return true;
    case 3: {
        const FIELDING_RATING_SET &fielding = true_fielding_ratings;
        // Same order as FIELDING_RATING_COLUMNS: infield range, infield arm, double play and so
        // on. The loop below pairs the two arrays by index and nothing else ties them together.
        const uint8_t ratings[9] = {fielding.infield_range,  fielding.infield_arm,     fielding.turn_doubleplay,
                                    fielding.outfield_range, fielding.outfield_arm,    fielding.catcher_arm,
                                    fielding.catcher_ability, fielding.infield_error, fielding.outfield_error};
        for (int index = 0; index < 9; ++index)
            table->set(FIELDING_RATING_COLUMNS[index], ratings[index]);
        for (int index = 0; index < FIELDING_POSITION_COUNT; ++index)
            table->set(EXPERIENCE_COLUMNS[index].c_str(), fielding_experience[index]);
        // The position rating is asked of get_defensive_rating for positions 1 to 9 instead of
        // being read from a field. Position 1 goes to name 0, position 9 to name 8.
        for (int at = 1; at <= 9; ++at)
            table->set(POSITION_RATING_COLUMNS[at - 1].c_str(), get_defensive_rating(false, true, at));
        return true;
    }
    case 4:
        // Taken from roster_uniform_number, not from the uniform_number that the person table
        // writes.
        table->set("Uniform Number", roster_uniform_number);
        table->set("playing_level", playing_level);
        table->set("is_active", is_active);
        table->set("is_on_secondary", is_on_secondary);
        table->set("is_on_dl", is_on_dl);
        table->set("is_on_dl60", is_on_dl60);
        table->set("must_be_active", must_be_active);
        table->set("just_signed", just_signed);
        table->set("was_on_active", was_on_active);
        table->set("was_on_secondary", was_on_secondary);
        table->set("was_on_dl", was_on_dl);
        table->set("mlb_service_years", mlb_service_years);
        table->set("secondary_service_years", secondary_service_years);
        table->set("pro_service_years", pro_service_years);
        table->set("mlb_service_days", mlb_service_days);
        table->set("secondary_service_days", secondary_service_days);
        table->set("pro_service_days", pro_service_days);
        table->set("mlb_service_days_this_year", mlb_service_days_this_year);
        table->set("secondary_service_days_this_year", secondary_service_days_this_year);
        table->set("pro_service_days_this_year", pro_service_days_this_year);
        table->set("dl_days_this_year", dl_days_this_year);
        table->set("years_protected_from_rule_5", years_protected_from_rule_5);
        table->set("is_on_waivers", is_on_waivers);
        table->set("designated_for_assignment", designated_for_assignment);
        table->set("irrevocable_waivers", irrevocable_waivers);
        table->set("days_on_waivers", days_on_waivers);
        table->set("days_on_waivers_left", days_on_waivers_left);
        table->set("days_on_dfa_left", days_on_dfa_left);
        table->set("claimed_team_id", claimed_team_id);
        table->set("last_day_on_waivers", last_day_on_waivers);
        table->set("options_used", options_used);
        table->set("option_used_this_year", option_used_this_year);
        table->set("has_received_arbitration", has_received_arbitration);
        table->set("was_traded", was_traded);
        table->set("trade_status", trade_status);
        return true;
    case 5:
        set_contract_columns(table, contract);
        return true;
    case 6:
        // The same setter as for type 5, given the extension, so the two tables differ in their
        // values but not in how these are worked out.
        set_contract_columns(table, contract_extension);
        return true;
    case 7:
        set_value_columns(table, values);
        return true;
    // After the range check above, type 0 is the one value that arrives here; it leaves the switch
    // for the person row below.
    default:
        break;
    }

    // players: the person.
    if (const WORLD *world = get_person_world())
        age = static_cast<int16_t>(years_between(date_of_birth, world->current_date));
    // Reads person.age, so it has to follow the age update just above. With no world that update
    // is skipped and the age stored earlier is written. False matches the call in
    // add_person_columns: league_id and team_id were set at the top.
    sqldb_set_person_columns(table, *this, false);
    table->set_string("historical_id", historical_id.text());
    table->set_string("historical_team_id", historical_team_id.text());
    table->set("best_contract_offer_id", best_contract_offer_id);
    table->set("injury_is_injured", injury_is_injured);
    table->set("injury_dtd_injury", injury_dtd_injury);
    table->set("injury_career_ending", injury_career_ending);
    table->set("injury_dl_left", injury_dl_left);
    table->set("injury_left", injury_left);
    table->set("dtd_injury_effect", dtd_injury_effect);
    table->set("injury_id", injury_id);
    table->set("prone_overall", prone_overall);
    table->set("prone_leg", prone_leg);
    table->set("prone_back", prone_back);
    table->set("prone_arm", prone_arm);
    // Slot and column share the index, over the same FATIGUE_DAYS the column names were built for.
    for (int day = 0; day < FATIGUE_DAYS; ++day)
        table->set(FATIGUE_COLUMNS[day].c_str(), fatigue_pitches[day]);
    table->set("fatigue_points", fatigue_points);
    table->set("fatigue_played_today", fatigue_played_today);
    // The running ratings are a nested struct flattened into three columns of the person table;
    // they have no table of their own as batting, pitching and fielding have.
    table->set("running_ratings_speed", running_ratings.speed);
    table->set("running_ratings_stealing", running_ratings.stealing);
    table->set("running_ratings_baserunning", running_ratings.baserunning);
    table->set("position", position);
    table->set("role", role);
    table->set("college", college);
    table->set("draft_year", draft_year);
    table->set("draft_round", draft_round);
    table->set("draft_supplemental", draft_supplemental);
    table->set("draft_pick", draft_pick);
    table->set("draft_overall_pick", draft_overall_pick);
    table->set("draft_eligible", draft_eligible);
    table->set("hidden", hidden);
    table->set("draft_league_id", draft_league_id);
    table->set("draft_team_id", draft_team_id);
    table->set("turned_coach", turned_coach);
    table->set("hall_of_fame", hall_of_fame);
    table->set("rust", rust);
    table->set("inducted", inducted);
    // The strategy settings are written whether or not strategy_override_team is set, so a reader
    // of the dump has to look at that flag as well.
    table->set("strategy_override_team", strategy_override_team);
    table->set("strategy_stealing", strategy_stealing);
    table->set("strategy_running", strategy_running);
    table->set("strategy_bunt_for_hit", strategy_bunt_for_hit);
    table->set("strategy_sac_bunt", strategy_sac_bunt);
    table->set("strategy_hit_run", strategy_hit_run);
    table->set("strategy_hook_start", strategy_hook_start);
    table->set("strategy_hook_relief", strategy_hook_relief);
    table->set("strategy_pitch_count", strategy_pitch_count);
    table->set("strategy_only_allow_single_inning_saves", strategy_only_allow_single_inning_saves);
    table->set("strategy_pitch_around", strategy_pitch_around);
    table->set("strategy_sticky_lineup", strategy_sticky_lineup);
    table->set("strategy_sticky_position", strategy_sticky_position);
    table->set("strategy_no_pinch_if_rested", strategy_no_pinch_if_rested);
    table->set("strategy_never_pinch_hit", strategy_never_pinch_hit);
    table->set("strategy_defensive_sub", strategy_defensive_sub);
    table->set("strategy_never_defensive_sub_for", strategy_never_defensive_sub_for);
    table->set("local_pop", local_pop);
    table->set("national_pop", national_pop);
    table->set("draft_protected", draft_protected);
    table->set("morale", morale);
    table->set("morale_player_performance", morale_player_performance);
    table->set("morale_team_performance", morale_team_performance);
    table->set("morale_team_transactions", morale_team_transactions);
    table->set("expectation", expectation);
    // Written after expectation, following the column list, where its different place in the order
    // keeps it apart from the other morale columns.
    table->set("morale_player_role", morale_player_role);
    return true;
}
