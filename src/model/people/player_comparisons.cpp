// player_comparisons.cpp - how players and leader entries order by each key.
#include "model/people/player_comparisons.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "model/people/person_comparisons.h"
#include "app/app_state.h"
#include "model/leagues/player_league_leader.h"
#include "model/people/comparator_parts.h"
#include "model/people/player.h"
#include "model/people/player_value_sort_key.h"
#include "model/people/statistic_code_comparators.h"
#include "model/people/statistic_codes.h"
#include "model/world/database.h"
#include "platform/text_services.h"

namespace {


// The figure of the code in the player's cached totals.
bool player_statistic(const PLAYER &player, int code, double *value)
{
    // The code decides which cached totals are read, and whatever is neither batting nor pitching
    // goes to fielding. The totals must have been calculated for the wanted season and league
    // beforehand, as nothing here refreshes them.
    if (is_batting_code(code))
        return get_batting_statistic(player.batting_totals, code, value);
    if (is_pitching_code(code))
        return get_pitching_statistic(player.pitching_totals, code, value);
    return get_fielding_statistic(player.fielding_totals, code, value);
}

// The further outs of an inning count, for the innings codes.
int32_t further_outs(const PLAYER &player, int code)
{
    // These outs break ties between equal innings figures. Other codes give 0 for both players, so
    // their ties pass straight on to the name.
    if (code == INNINGS_PITCHED_CODE)
        return player.pitching_totals.ipf;
    if (code == INNINGS_PLAYED_CODE)
        return player.fielding_totals.ipf;
    return 0;
}

int16_t value_field(const PLAYER_VALUES &values, PLAYER_VALUE_FIELD field)
{
    // A field without a member reads as 0 for everyone, so the players tie and the organization
    // decides.
    int16_t PLAYER_VALUES::*const member = player_value_member(field);
    return member ? values.*member : 0;
}

// A sort callback receives two elements and one flag, with no room for the field. The template
// therefore makes a separate function for each field, which get_player_value_comparator hands out.
template <PLAYER_VALUE_FIELD FIELD> int16_t compare_by_value_field(const void *a, const void *b, intptr_t ascending)
{
    return static_cast<int16_t>(compare_players_by_value(compared_player(a), compared_player(b), FIELD, ascending != 0));
}


// Folded text order: the sign of first minus second, negated for a
// non-zero flag.

// Last or first name first, then the other, then the higher id first
// either way. Missing entries read as the empty text.
int compare_names(const PLAYER *a, const PLAYER *b, bool first_name_first, bool descending)
{
    // The two member pointers swap the roles of first and last name, so one body serves both
    // orders. Both players must be non-null, as they are used without a test.
    const char *(PERSON::*first)() const = first_name_first ? &PERSON::get_first_name : &PERSON::get_last_name;
    const char *(PERSON::*second)() const = first_name_first ? &PERSON::get_last_name : &PERSON::get_first_name;
    // Names are compared in ascending order here and turned once by fold_order below; passing the
    // direction in as well would turn them twice.
    int order = compare_text_accent_folded((a->*first)(), (b->*first)(), true);
    if (order == 0)
        order = compare_text_accent_folded((a->*second)(), (b->*second)(), true);
    if (order != 0)
        return fold_order(order, descending);
    // The id ignores the direction. It separates players with the same name, so two different ids
    // do not compare equal.
    return compare_values(a->player_id, b->player_id, false);
}

// Later text first with a flag of 0; equal texts by name, A to Z in both
// directions. Thread-local buffers: a sort on another thread or a nested
// frame's sort never shares them mid-comparison.
template <PERSON_TEXT KIND> int16_t compare_by_text(const void *a, const void *b, intptr_t flag)
{
    const PLAYER *player_a = compared_player(a);
    const PLAYER *player_b = compared_player(b);
    if (!player_a || !player_b)
        return 0;
    thread_local std::string text_a;
    thread_local std::string text_b;
    get_person_sort_text(*player_a, KIND, &text_a);
    get_person_sort_text(*player_b, KIND, &text_b);
    const int bytes = text_a.compare(text_b);
    // The sign is reversed on purpose: the later text gets -1 and so comes first with a flag of 0.
    // A non-zero flag turns this round to A to Z.
    int order = bytes < 0 ? 1 : bytes > 0 ? -1 : 0;
    // The name order takes the flag here and is folded again on return, so the two reversals
    // cancel and names run A to Z. The id tie inside compare_names is not folded there, so it does
    // turn with the flag: higher id first for 0, lower id first otherwise.
    if (order == 0)
        order = compare_players_by_name(player_a, player_b, flag != 0);
    return comparator_result(fold_order(order, flag != 0));
}

}   // namespace

int compare_leader_entries(const PLAYER_LEAGUE_LEADER *a, const PLAYER_LEAGUE_LEADER *b, bool ascending)
{
    if (!a || !b)
        return 0;
    // Equal values give 0, with no further key, so the order of tied entries depends on the sort.
    return compare_values(a->value, b->value, ascending);
}

int16_t compare_leader_entries(const void *a, const void *b, intptr_t ascending)
{
    return static_cast<int16_t>(compare_leader_entries(static_cast<const PLAYER_LEAGUE_LEADER *>(a),
                                                       static_cast<const PLAYER_LEAGUE_LEADER *>(b),
                                                       ascending != 0));
}

int compare_players_by_name(const PLAYER *a, const PLAYER *b, bool ascending)
{
    if (!a || !b)
        return 0;
    // The flag is handed on as the descending one: true sorts names Z to A, whatever the parameter
    // is called. Comparators that use this for ties inherit that.
    return compare_names(a, b, false, ascending);
}

int16_t compare_players_by_name(const void *a, const void *b, intptr_t descending)
{
    if (!a || !b)
        return 0;
    return comparator_result(compare_names(compared_player(a), compared_player(b), false, descending != 0));
}

int16_t compare_players_by_first_name(const void *a, const void *b, intptr_t descending)
{
    if (!a || !b)
        return 0;
    return comparator_result(compare_names(compared_player(a), compared_player(b), true, descending != 0));
}

int16_t compare_players_by_nickname(const void *a, const void *b, intptr_t descending)
{
    if (!a || !b)
        return 0;
    const PLAYER *player_a = compared_player(a);
    const PLAYER *player_b = compared_player(b);
    // A player without a nickname is compared as "zzzzz", which puts him behind ordinary nicknames
    // from A to Z and ahead of them in the other direction. Two such players are equal, as no name
    // or id follows.
    const char *nick_a = player_a->nick_name_entry ? player_a->get_nick_name() : "zzzzz";
    const char *nick_b = player_b->nick_name_entry ? player_b->get_nick_name() : "zzzzz";
    return comparator_result(fold_order(compare_text_accent_folded(nick_a, nick_b, true), descending != 0));
}

int16_t compare_players_by_id(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    return comparator_result(compare_values(compared_player(a)->player_id, compared_player(b)->player_id, ascending != 0));
}

int16_t compare_players_by_team_id(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    // Teammates compare equal here, so their order among themselves is left to the sort.
    return comparator_result(compare_values(compared_player(a)->team_id, compared_player(b)->team_id, ascending != 0));
}

int16_t compare_players_by_organization_id(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    return comparator_result(compare_values(compared_player(a)->organization_id, compared_player(b)->organization_id, ascending != 0));
}

int16_t compare_players_by_last_organization_id(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    // Unlike the comparison by present organization, this one settles ties by name, and a non-zero
    // flag runs those names Z to A.
    const int order =
        compare_values(compared_player(a)->last_organization_id, compared_player(b)->last_organization_id, ascending != 0);
    return comparator_result(order != 0 ? order : compare_players_by_name(compared_player(a), compared_player(b), ascending != 0));
}

int16_t compare_players_by_team_name(const void *a, const void *b, intptr_t ascending)
{
    // Null players are handled in compare_by_text, so this and the three comparators after it need
    // no test of their own.
    return compare_by_text<PERSON_TEXT::TEAM_NAME>(a, b, ascending);
}

int16_t compare_players_by_team_abbreviation(const void *a, const void *b, intptr_t ascending)
{
    return compare_by_text<PERSON_TEXT::TEAM_ABBREVIATION>(a, b, ascending);
}

int16_t compare_players_by_league_name(const void *a, const void *b, intptr_t ascending)
{
    return compare_by_text<PERSON_TEXT::LEAGUE_NAME>(a, b, ascending);
}

int16_t compare_players_by_league_abbreviation(const void *a, const void *b, intptr_t ascending)
{
    return compare_by_text<PERSON_TEXT::LEAGUE_ABBREVIATION>(a, b, ascending);
}

int16_t compare_players_by_overall_value(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    // This reads the player's current values block, whereas compare_players_by_value reads
    // value_block_copy; the two can order players differently when the blocks differ.
    return static_cast<int16_t>(
        compare_values(compared_player(a)->values.overall_value, compared_player(b)->values.overall_value, ascending != 0));
}

int compare_players_by_statistic(const PLAYER *a, const PLAYER *b, int code, bool ascending)
{
    double value_a = 0;
    double value_b = 0;
    // If either player lacks the statistic the pair counts as equal and the name is not consulted.
    // sort_by_statistic repeats this rule and has to change along with it.
    if (!a || !b || !player_statistic(*a, code, &value_a) || !player_statistic(*b, code, &value_b))
        return 0;
    int order = compare_values(value_a, value_b, ascending);
    if (order == 0)
        order = compare_values(further_outs(*a, code), further_outs(*b, code), ascending);
    // Lists with the highest figure first pass false, which gives tied players in name order A to
    // Z; ascending lists give them Z to A.
    return order != 0 ? order : compare_players_by_name(a, b, ascending);
}

// Defines one comparator for each code and name in the shared list. Null players need no test,
// because compare_players_by_statistic makes it.
#define KVRN_DEFINE_STATISTIC_COMPARATOR(code, name)                                                              \
    int16_t name(const void *a, const void *b, intptr_t ascending)                                                \
    {                                                                                                             \
        return comparator_result(compare_players_by_statistic(compared_player(a), compared_player(b), code, ascending != 0));            \
    }
KVRN_PLAYER_STATISTIC_COMPARATORS(KVRN_DEFINE_STATISTIC_COMPARATOR)
#undef KVRN_DEFINE_STATISTIC_COMPARATOR

int16_t compare_players_by_innings_pitched_outs(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    // The outs alone are compared, not the innings figure, so this suits a list where the innings
    // are ordered separately.
    const int order = compare_values(further_outs(*compared_player(a), INNINGS_PITCHED_CODE),
                                     further_outs(*compared_player(b), INNINGS_PITCHED_CODE), ascending != 0);
    return comparator_result(order != 0 ? order : compare_players_by_name(compared_player(a), compared_player(b), ascending != 0));
}

int16_t compare_players_by_innings_played_outs(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    const int order = compare_values(further_outs(*compared_player(a), INNINGS_PLAYED_CODE),
                                     further_outs(*compared_player(b), INNINGS_PLAYED_CODE), ascending != 0);
    return comparator_result(order != 0 ? order : compare_players_by_name(compared_player(a), compared_player(b), ascending != 0));
}

PTRARRAY::COMPARE get_player_statistic_comparator(int code)
{
    // Codes that are no player statistic get a null comparator, which sort_by_statistic uses as
    // its test for a valid code.
    if (!is_player_statistic_code(code))
        return nullptr;
    switch (code) {
// The cases come from the same list as the comparator definitions, so a new entry there gets both
// its function and its case. The same code listed twice would not compile.
#define KVRN_STATISTIC_COMPARATOR_CASE(code, name)                                                                \
    case code: return name;
        KVRN_PLAYER_STATISTIC_COMPARATORS(KVRN_STATISTIC_COMPARATOR_CASE)
#undef KVRN_STATISTIC_COMPARATOR_CASE
    }
    return nullptr;
}

namespace {

// The statistic is read once per player, not at every comparison: a
// leaders board sorts a league's players for each of its boxes. The order
// is the comparator's exactly (a player without the statistic is equal to
// every other, as there), and the sort as stable.
bool sort_by_statistic(PTRARRAY *players, int code, int32_t leading)
{
    // An unknown code returns false before anything is touched, so the caller's array keeps its
    // order.
    if (!get_player_statistic_comparator(code))
        return false;
    struct KEYED {
        void *element;
        double value;
        int32_t outs;
        bool known;
    };
    // The direction follows from the code, not from the caller, so each statistic has one natural
    // order here.
    const bool ascending = is_ascending_statistic_code(code);
    std::vector<KEYED> keyed;
    keyed.reserve(static_cast<size_t>(players->count()));
    // Every figure known and a number: value, outs, name and id order the
    // players totally, so the best places alone come out as the whole sort
    // would place them.
    bool total = true;
    for (int32_t i = 0; i < players->count(); ++i) {
        KEYED entry{players->get(i), 0.0, 0, false};
        if (const PLAYER *player = compared_player(entry.element)) {
            entry.known = player_statistic(*player, code, &entry.value);
            entry.outs = further_outs(*player, code);
        }
        // A single null element, unknown figure or NaN clears the flag for the whole list. NaN
        // equals nothing, and an unknown figure ties with everyone, so neither allows a clear
        // ranking.
        total = total && entry.element && entry.known && !std::isnan(entry.value);
        keyed.push_back(entry);
    }
    const auto before = [&](const KEYED &a, const KEYED &b) {
        // False both ways makes the two entries equal, matching the 0 that
        // compare_players_by_statistic returns.
        if (!a.known || !b.known)
            return false;
        int order = compare_values(a.value, b.value, ascending);
        if (order == 0)
            order = compare_values(a.outs, b.outs, ascending);
        if (order == 0)
            order = compare_players_by_name(compared_player(a.element), compared_player(b.element), ascending);
        return order < 0;
    };
    // A partial sort does not keep ties in place, so it is used when the keys leave none to keep.
    // For 5 leaders among 500 players it orders the first 5 and leaves the rest in no set order. A
    // count that is negative or reaches the whole list takes the stable sort.
    if (total && leading >= 0 && static_cast<size_t>(leading) < keyed.size())
        std::partial_sort(keyed.begin(), keyed.begin() + leading, keyed.end(), before);
    else
        std::stable_sort(keyed.begin(), keyed.end(), before);
    // The same pointers go back in their new order; none is added or dropped. An empty array
    // passes through and still returns true.
    for (size_t i = 0; i < keyed.size(); ++i)
        players->set(static_cast<int32_t>(i), keyed[i].element);
    return true;
}

}   // namespace

bool sort_players_by_statistic(PTRARRAY *players, int code)
{
    // The -1 asks for the whole list to be sorted.
    return sort_by_statistic(players, code, -1);
}

bool sort_leading_players_by_statistic(PTRARRAY *players, int code, int32_t leading)
{
    // A negative count is raised to 0, since below zero it would mean a full sort. Callers should
    // read no further than the leading places, though the other players are still in the array.
    return sort_by_statistic(players, code, std::max(leading, 0));
}

int16_t compare_players_by_streak(const void *a, const void *b, intptr_t ascending)
{
    const PLAYER *player_a = compared_player(a);
    const PLAYER *player_b = compared_player(b);
    if (!player_a || !player_b)
        return 0;
    // The streak is read from sort_value, which must be filled in for every player before the sort
    // starts.
    int order = compare_values(player_a->sort_value, player_b->sort_value, ascending != 0);
    // The flag turns the streak length alone. Among equal lengths a running streak comes first,
    // then the higher talent, then the higher id, in both directions.
    if (order == 0)
        order = compare_values(player_a->longest_streak_running != 0, player_b->longest_streak_running != 0, false);
    if (order == 0)
        order = compare_values(player_a->values.talent_value, player_b->values.talent_value, false);
    if (order == 0)
        order = compare_values(player_a->player_id, player_b->player_id, false);
    return static_cast<int16_t>(order);
}

int compare_players_by_value(const PLAYER *a, const PLAYER *b, PLAYER_VALUE_FIELD field, bool ascending)
{
    if (!a || !b)
        return 0;
    const int order =
        compare_values(value_field(a->value_block_copy, field), value_field(b->value_block_copy, field), ascending);
    // Ties go to the higher organization id whichever way the values run; players of one
    // organization with equal values compare as equal.
    return order != 0 ? order : compare_values(a->organization_id, b->organization_id, false);
}

PTRARRAY::COMPARE get_player_value_comparator(PLAYER_VALUE_FIELD field)
{
    // Each case names its field twice, and the two must match or a column would sort by another
    // value. A field not listed gives null, which the caller has to expect.
    switch (field) {
    case PLAYER_VALUE_FIELD::OVERALL_VALUE: return compare_by_value_field<PLAYER_VALUE_FIELD::OVERALL_VALUE>;
    case PLAYER_VALUE_FIELD::TALENT_VALUE: return compare_by_value_field<PLAYER_VALUE_FIELD::TALENT_VALUE>;
    case PLAYER_VALUE_FIELD::PITCHING_VALUE: return compare_by_value_field<PLAYER_VALUE_FIELD::PITCHING_VALUE>;
    case PLAYER_VALUE_FIELD::PITCHING_VALUE_TALENT:
        return compare_by_value_field<PLAYER_VALUE_FIELD::PITCHING_VALUE_TALENT>;
    case PLAYER_VALUE_FIELD::RELIEF_VALUE: return compare_by_value_field<PLAYER_VALUE_FIELD::RELIEF_VALUE>;
    case PLAYER_VALUE_FIELD::RELIEF_VALUE_TALENT:
        return compare_by_value_field<PLAYER_VALUE_FIELD::RELIEF_VALUE_TALENT>;
    case PLAYER_VALUE_FIELD::OVERALL_VALUE_VSL: return compare_by_value_field<PLAYER_VALUE_FIELD::OVERALL_VALUE_VSL>;
    case PLAYER_VALUE_FIELD::OVERALL_VALUE_VSR: return compare_by_value_field<PLAYER_VALUE_FIELD::OVERALL_VALUE_VSR>;
    case PLAYER_VALUE_FIELD::OFFENSIVE_VALUE_VSL:
        return compare_by_value_field<PLAYER_VALUE_FIELD::OFFENSIVE_VALUE_VSL>;
    case PLAYER_VALUE_FIELD::OFFENSIVE_VALUE_VSR:
        return compare_by_value_field<PLAYER_VALUE_FIELD::OFFENSIVE_VALUE_VSR>;
    }
    return nullptr;
}
