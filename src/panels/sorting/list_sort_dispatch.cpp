// list_sort_dispatch.cpp - the player and coach tables' column sorts.
#include "panels/sorting/list_sort_dispatch.h"

#include <array>

#include "app/app_state.h"
#include "model/people/coach_comparisons.h"
#include "model/people/person_comparisons.h"
#include "model/people/player_comparisons.h"
#include "model/people/player_rating_comparisons.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

// Sorts player and coach rows in place by a column id, using constant tables that pair each
// comparator with a rule for turning the view's direction byte into the comparator's flag. The
// player table is filled at compile time and read by index, while the sparse coach codes are found
// by a linear search. Both public sorts end in sort_rows, which refuses an entry without a
// comparator, so an unknown column returns false and leaves the rows alone. The one piece of
// runtime state consulted is the loaded world's hide_injury_rating, read again at each sort by
// injury history.
constexpr int INJURY_HISTORY_COLUMN = 40;

using PLAYER_SORT_TABLE = std::array<LIST_SORT_COLUMN, PLAYER_SORT_COLUMN_COUNT>;

// Being constexpr, this and inverted can fill the constant tables below. The direction byte
// reaches the comparator unchanged, whatever its value.
constexpr LIST_SORT_COLUMN as_is(PTRARRAY::COMPARE compare) { return {compare, SORT_FLAG_RULE::AS_IS}; }
// The comparator gets 1 for a direction byte of 0, and 0 for every other byte.
constexpr LIST_SORT_COLUMN inverted(PTRARRAY::COMPARE compare) { return {compare, SORT_FLAG_RULE::INVERTED}; }

// The general columns 1 to 40. The name columns are inverted; so are the
// team and league texts, whose comparators put Z first with a flag of 0
// while the table lists them A to Z with byte 0.
constexpr LIST_SORT_COLUMN GENERAL_COLUMNS[40] = {
    inverted(compare_players_by_first_name),          // 1 First Name
    inverted(compare_players_by_name),                // 2 Last Name
    inverted(compare_players_by_nickname),            // 3 Nickname
    inverted(compare_players_by_name),                // 4 Name
    inverted(compare_players_by_name),                // 5 Name (Short)
    as_is(compare_persons_by_birth_date),             // 6 Date of Birth
    as_is(compare_persons_by_age),                    // 7 Age
    as_is(compare_persons_by_birth_city_id),          // 8 City of Birth
    as_is(compare_persons_by_nation_id),              // 9 Nationality
    as_is(compare_persons_by_height),                 // 10 Height
    as_is(compare_persons_by_weight),                 // 11 Weight
    as_is(compare_persons_by_bats),                   // 12 Bats
    as_is(compare_persons_by_throws),                 // 13 Throws
    as_is(compare_persons_by_bats),                   // 14 Bats (Short)
    as_is(compare_persons_by_throws),                 // 15 Throws (Short)
    as_is(compare_players_by_position),               // 16 Position
    as_is(compare_players_by_role),                   // 17 Role
    as_is(compare_persons_by_experience),             // 18 Experience
    inverted(compare_players_by_team_name),           // 19 Team
    inverted(compare_players_by_team_abbreviation),   // 20 Team (Short)
    inverted(compare_players_by_league_name),         // 21 League
    inverted(compare_players_by_league_abbreviation), // 22 League (Short)
    as_is(compare_persons_by_league_level),           // 23 League Level
    as_is(compare_persons_by_league_level),           // 24 League Level (Short)
    as_is(compare_players_by_status_information),     // 25 Status Information
    as_is(compare_players_by_morale),                 // 26 Morale
    as_is(compare_players_by_national_popularity),    // 27 National Popularity
    as_is(compare_players_by_local_popularity),       // 28 Local Popularity
    as_is(compare_players_by_overall_rating),         // 29 Overall Rating
    as_is(compare_players_by_potential_rating),       // 30 Potential Rating
    as_is(compare_players_by_uniform_number),         // 31 Uniform Number
    as_is(compare_persons_by_leadership),             // 32 Leader Ability
    as_is(compare_persons_by_loyalty),                // 33 Loyalty
    as_is(compare_persons_by_play_for_winner),        // 34 Desire for Winner
    as_is(compare_persons_by_greed),                  // 35 Greed
    as_is(compare_persons_by_work_ethic),             // 36 Work Ethic
    as_is(compare_persons_by_intelligence),           // 37 Intelligence
    as_is(compare_players_by_competition),            // 38 Competition
    {},                                               // 39 Tag Controls
    as_is(compare_players_by_injury_proneness),       // 40 Injury History
};

// Batting ratings 101 to 120, in column order.
constexpr PTRARRAY::COMPARE BATTING_RATING_COLUMNS[20] = {
    compare_players_by_contact,           compare_players_by_gap_power,
    compare_players_by_power,             compare_players_by_eye,
    compare_players_by_avoid_strikeouts,  compare_players_by_contact_vs_lhp,
    compare_players_by_gap_power_vs_lhp,  compare_players_by_power_vs_lhp,
    compare_players_by_eye_vs_lhp,        compare_players_by_avoid_strikeouts_vs_lhp,
    compare_players_by_contact_vs_rhp,    compare_players_by_gap_power_vs_rhp,
    compare_players_by_power_vs_rhp,      compare_players_by_eye_vs_rhp,
    compare_players_by_avoid_strikeouts_vs_rhp, compare_players_by_contact_potential,
    compare_players_by_gap_power_potential, compare_players_by_power_potential,
    compare_players_by_eye_potential,     compare_players_by_avoid_strikeouts_potential,
};

// Pitching ratings 201 to 241; 215 does not exist.
constexpr PTRARRAY::COMPARE PITCHING_RATING_COLUMNS[41] = {
    compare_players_by_stuff,                   compare_players_by_movement,
    compare_players_by_control,                 compare_players_by_stuff_vs_lhb,
    compare_players_by_movement_vs_lhb,         compare_players_by_control_vs_lhb,
    compare_players_by_stuff_vs_rhb,            compare_players_by_movement_vs_rhb,
    compare_players_by_control_vs_rhb,          compare_players_by_stuff_potential,
    compare_players_by_movement_potential,      compare_players_by_control_potential,
    compare_players_by_velocity,                compare_players_by_stamina,
    nullptr,                                    compare_players_by_groundball_tendency,
    compare_players_by_hold_runners,            compare_players_by_fastball,
    compare_players_by_slider,                  compare_players_by_curveball,
    compare_players_by_screwball,               compare_players_by_forkball,
    compare_players_by_changeup,                compare_players_by_sinker,
    compare_players_by_splitter,                compare_players_by_knuckleball,
    compare_players_by_cutter,                  compare_players_by_circle_change,
    compare_players_by_knuckle_curve,           compare_players_by_fastball_potential,
    compare_players_by_slider_potential,        compare_players_by_curveball_potential,
    compare_players_by_screwball_potential,     compare_players_by_forkball_potential,
    compare_players_by_changeup_potential,      compare_players_by_sinker_potential,
    compare_players_by_splitter_potential,      compare_players_by_knuckleball_potential,
    compare_players_by_cutter_potential,        compare_players_by_circle_change_potential,
    compare_players_by_knuckle_curve_potential,
};

// Fielding ratings 301 to 319; 310 does not exist.
constexpr PTRARRAY::COMPARE FIELDING_RATING_COLUMNS[19] = {
    compare_players_by_infield_range,            compare_players_by_infield_arm,
    compare_players_by_turn_double_play,         compare_players_by_infield_error,
    compare_players_by_outfield_range,           compare_players_by_outfield_arm,
    compare_players_by_outfield_error,           compare_players_by_catcher_arm,
    compare_players_by_catcher_ability,          nullptr,
    compare_players_by_fielding_at_pitcher,      compare_players_by_fielding_at_catcher,
    compare_players_by_fielding_at_first_base,   compare_players_by_fielding_at_second_base,
    compare_players_by_fielding_at_third_base,   compare_players_by_fielding_at_shortstop,
    compare_players_by_fielding_at_left_field,   compare_players_by_fielding_at_center_field,
    compare_players_by_fielding_at_right_field,
};

// Column ids 401 to 403, in this order; the position in the array decides the id.
constexpr PTRARRAY::COMPARE RUNNING_RATING_COLUMNS[3] = {
    compare_players_by_speed, compare_players_by_stealing, compare_players_by_baserunning};

// Contract and service 801 to 814.
constexpr PTRARRAY::COMPARE CONTRACT_COLUMNS[14] = {
    compare_players_by_salary,            compare_players_by_years_left,
    compare_players_by_contract_value,    compare_players_by_contract_years,
    compare_players_by_extension_value,   compare_players_by_extension_years,
    compare_players_by_major_league_years, compare_players_by_major_league_days,
    compare_players_by_secondary_days,    compare_players_by_secondary_years,
    compare_players_by_pro_years,         compare_players_by_options_used,
    compare_players_by_salary_demand,     compare_players_by_free_agent_type,
};

// COUNT is deduced from the array, so the range written always matches its length. Ids start at 1
// and the table at 0: first_id 201 with 41 comparators fills indexes 200 to 240. Every entry
// written here is AS_IS, so a column that needs the inverted flag cannot come through this helper.
template <size_t COUNT>
constexpr void put_range(PLAYER_SORT_TABLE &table, int first_id, const PTRARRAY::COMPARE (&compares)[COUNT])
{
    // A null comparator marks an id that does not exist. Skipping it keeps the default no-sort
    // entry, as for id 215 at index 214 and id 310 at index 309.
    for (size_t i = 0; i < COUNT; ++i)
        if (compares[i])
            table[first_id - 1 + i] = as_is(compares[i]);
}

// Runs in a constant expression, so an id that falls outside the 814 entries stops the build
// instead of writing past the array. Where two steps write the same id, the later one wins.
constexpr PLAYER_SORT_TABLE make_player_sort_table()
{
    // Value-initialised, so an id that no step below writes keeps a null comparator and the rule
    // NONE, and does not sort.
    PLAYER_SORT_TABLE table{};
    // These entries are copied whole because each carries its own rule, which put_range would
    // replace with AS_IS. The bound must stay equal to the length of GENERAL_COLUMNS.
    for (int i = 0; i < 40; ++i)
        table[i] = GENERAL_COLUMNS[i];
    put_range(table, 101, BATTING_RATING_COLUMNS);
    put_range(table, 201, PITCHING_RATING_COLUMNS);
    put_range(table, 301, FIELDING_RATING_COLUMNS);
    put_range(table, 401, RUNNING_RATING_COLUMNS);
// Each code and name pair of the comparator list becomes one assignment with its own semicolon,
// which is why the list below ends without one. The code is a column id counted from 1, hence the
// subtraction.
#define KVRN_STATISTIC_COLUMN(code, name) table[(code) - 1] = as_is(name);
    KVRN_PLAYER_STATISTIC_COMPARATORS(KVRN_STATISTIC_COLUMN)
#undef KVRN_STATISTIC_COLUMN
    put_range(table, 801, CONTRACT_COLUMNS);
    return table;
}

// A compile-time constant, so it is ready before any code runs, and references to its entries stay
// valid for the whole program.
constexpr PLAYER_SORT_TABLE PLAYER_SORT_TABLE_ENTRIES = make_player_sort_table();

// Ties a coach column code to its sort. The code is stored because, unlike in the player table,
// the position says nothing about it.
struct COACH_SORT_ENTRY {
    // Compared for equality with the code asked for, with no offset.
    int code;
    LIST_SORT_COLUMN column;
};

// The codes have gaps, such as 1017 followed by 1101, so the rows are searched and not indexed.
// Several codes may share a comparator, as 1001 and 1002 do. The order of the rows matters only if
// a code is listed twice, when the first one is used.
constexpr COACH_SORT_ENTRY COACH_SORT_TABLE[] = {
    {1001, as_is(compare_coaches_by_position)},
    {1002, as_is(compare_coaches_by_position)},
    {1003, inverted(compare_coaches_by_name)},
    {1004, inverted(compare_coaches_by_name)},
    {1005, inverted(compare_coaches_by_nickname)},
    {1006, inverted(compare_coaches_by_last_name)},
    {1007, inverted(compare_coaches_by_first_name)},
    {1008, as_is(compare_persons_by_birth_date)},
    {1009, as_is(compare_coaches_by_age)},
    {1010, as_is(compare_coaches_by_birth_city)},
    {1011, as_is(compare_coaches_by_nationality)},
    {1012, as_is(compare_coaches_by_team_name)},
    {1013, as_is(compare_coaches_by_team_abbreviation)},
    {1014, as_is(compare_coaches_by_league_name)},
    {1015, as_is(compare_coaches_by_league_abbreviation)},
    {1016, as_is(compare_persons_by_league_level)},
    {1017, as_is(compare_persons_by_league_level)},
    {1101, as_is(compare_coaches_by_experience)},
    {1201, as_is(compare_coaches_by_scout_majors)},
    {1202, as_is(compare_coaches_by_scout_minors)},
    {1203, as_is(compare_coaches_by_scout_international)},
    {1204, as_is(compare_coaches_by_scout_amateurs)},
    {1205, as_is(compare_coaches_by_amateur_preference)},
    {1301, as_is(compare_coaches_by_teach_hitting)},
    {1302, as_is(compare_coaches_by_teach_pitching)},
    {1303, as_is(compare_coaches_by_teach_fielding)},
    {1304, as_is(compare_coaches_by_handle_veterans)},
    {1305, as_is(compare_coaches_by_handle_rookies)},
    {1306, as_is(compare_coaches_by_handle_players)},
    {1401, as_is(compare_coaches_by_heal_legs)},
    {1402, as_is(compare_coaches_by_heal_arms)},
    {1403, as_is(compare_coaches_by_heal_back)},
    {1404, as_is(compare_coaches_by_heal_other)},
    {1405, as_is(compare_coaches_by_fatigue_recovery)},
};

// Has static storage because the lookups return it by reference; a local entry would be gone by
// the time the caller read it.
constexpr LIST_SORT_COLUMN NO_SORT{};

// Without a loaded database or world the rating counts as shown, so the column then sorts by its
// own comparator.
bool is_injury_history_hidden()
{
    const DATABASE *database = app_state.database;
    return database && database->world && database->world->hide_injury_rating;
}

// One sort with the comparator and flag chosen once.
bool sort_rows(PTRARRAY *rows, const LIST_SORT_COLUMN &column, uint8_t direction)
{
    // NONE has to be turned away here, because the flag choice below treats every rule other than
    // INVERTED as AS_IS.
    if (!rows || !column.compare || column.rule == SORT_FLAG_RULE::NONE)
        return false;
    // For INVERTED, byte 0 gives flag 1 and byte 1 gives flag 0. For AS_IS, byte 1 gives flag 1.
    const intptr_t flag = column.rule == SORT_FLAG_RULE::INVERTED ? (direction == 0 ? 1 : 0) : direction;
    rows->sort(column.compare, flag);
    // True means that the sort was run, not that the order of the rows changed.
    return true;
}

}   // namespace

// Takes an index from 0, so id 40 is index 39. The hidden injury rating is not considered here;
// sort_player_list deals with it before calling.
const LIST_SORT_COLUMN &get_player_sort_column(int column_index)
{
    // Both ends are tested, so -1 and 814 get the no-sort entry while 813 is the last real index.
    if (column_index < 0 || column_index >= PLAYER_SORT_COLUMN_COUNT)
        return NO_SORT;
    return PLAYER_SORT_TABLE_ENTRIES[column_index];
}

// Takes the code itself, such as 1003, and not a code less one as the player lookup does.
const LIST_SORT_COLUMN &get_coach_sort_column(int column_code)
{
    for (const COACH_SORT_ENTRY &entry : COACH_SORT_TABLE)
        if (entry.code == column_code)
            return entry.column;
    return NO_SORT;
}

// The direction comes before the column here and after it in sort_coach_list. Both are integers,
// so swapped arguments would still compile.
bool sort_player_list(PTRARRAY *rows, uint8_t direction, int column_index)
{
    // The constant is an id and the argument an index, hence 39. Sorting by name keeps the row
    // order from revealing a hidden rating. The flag differs from that of the Name column: byte 0
    // passes 0 here but 1 there, where the entry is inverted.
    if (column_index == INJURY_HISTORY_COLUMN - 1 && is_injury_history_hidden())
        return sort_rows(rows, as_is(compare_players_by_name), direction);
    return sort_rows(rows, get_player_sort_column(column_index), direction);
}

// A code that the coach table lacks ends in the no-sort entry, so the result is false.
bool sort_coach_list(PTRARRAY *rows, int column_code, uint8_t direction)
{
    return sort_rows(rows, get_coach_sort_column(column_code), direction);
}
