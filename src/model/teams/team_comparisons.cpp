// team_comparisons.cpp - how teams order by name, sort key and statistic.
#include "model/teams/team_comparisons.h"

#include "model/people/statistic_code_comparators.h"
#include "model/people/statistic_codes.h"
#include "model/teams/team.h"

namespace {

constexpr int BULLPEN_ERA_CODE = 635;
constexpr int STARTERS_ERA_CODE = 636;
constexpr int COMPARISONS_DEFENSIVE_EFFICIENCY_CODE = 718;

// The cast checks nothing: an element must have been stored as a TEAM pointer. Null stays null,
// which lets some comparators cast first and test afterwards.
const TEAM *comparisons_as_team(const void *element) { return static_cast<const TEAM *>(element); }

// These ranges hold exactly the codes of KVRN_TEAM_STATISTIC_COMPARATORS, so a change to one
// belongs in the other. The gaps matter: 523, 605, 621 and 651 are skipped, and the fielding codes
// begin at 703 and end at 717.
bool has_team_comparator(int code)
{
    return (code >= 501 && code <= 522) || (code >= 524 && code <= 535) || (code >= 601 && code <= 604)
           || (code >= 606 && code <= 620) || (code >= 622 && code <= 650) || (code >= 652 && code <= 668)
           || (code >= 703 && code <= 717);
}

}   // namespace

int compare_teams_by_name(const TEAM *a, const TEAM *b, bool ascending)
{
    if (!a || !b)
        return 0;
    const int bytes = a->name.compare(b->name);
    // The id settles equal names, so two teams with different ids never compare equal here and
    // their order does not hang on the sort being stable.
    if (bytes == 0)
        return compare_values(a->team_id, b->team_id, ascending);
    // The comparison's result is cut to -1 or 1, since it may be any int and the callers narrow it
    // to 16 bits. For names "B" and "A" bytes is positive and later_first is -1: B leads with a
    // false flag, and the negation to 1 puts A first with a true one.
    const int later_first = bytes > 0 ? -1 : 1;
    return ascending ? -later_first : later_first;
}

int16_t compare_teams_by_name(const void *a, const void *b, intptr_t ascending)
{
    // The casts also pick the overload: with TEAM pointers the call reaches the typed function
    // above, while the untyped pointers would make this function call itself.
    return static_cast<int16_t>(compare_teams_by_name(comparisons_as_team(a), comparisons_as_team(b), ascending != 0));
}

int16_t compare_teams_by_id(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    return static_cast<int16_t>(
        compare_values(comparisons_as_team(a)->team_id, comparisons_as_team(b)->team_id, ascending != 0));
}

int16_t compare_teams_by_sort_value(const void *a, const void *b, intptr_t ascending)
{
    const TEAM *team_a = comparisons_as_team(a);
    const TEAM *team_b = comparisons_as_team(b);
    if (!team_a || !team_b)
        return 0;
    const int order = compare_values(team_a->sort_value, team_b->sort_value, ascending != 0);
    // The id tie-break takes the same flag, so turning the flag reverses the whole order, ties
    // included.
    return static_cast<int16_t>(order != 0 ? order : compare_values(team_a->team_id, team_b->team_id, ascending != 0));
}

bool get_team_statistic(const TEAM &team, int code, double *value)
{
    // The three single codes are answered before the range tests, because 635 and 636 also lie
    // among the pitching codes and 718 among the fielding ones. Tested later, 635 would be looked
    // up in the whole staff's line instead of the bullpen's.
    if (code == BULLPEN_ERA_CODE) {
        *value = team.season_stats.bullpen_pitching.era;
        return true;
    }
    if (code == STARTERS_ERA_CODE) {
        *value = team.season_stats.starting_pitching.era;
        return true;
    }
    if (code == COMPARISONS_DEFENSIVE_EFFICIENCY_CODE) {
        *value = team.get_defensive_efficiency();
        return true;
    }
    if (is_batting_code(code))
        return get_batting_statistic(team.season_stats.batting, code, value);
    if (is_pitching_code(code))
        return get_pitching_statistic(team.season_stats.pitching, code, value);
    // The last fielding code falls through to false although is_team_list_code accepts it, so a
    // list on that code needs its figure from elsewhere.
    if (is_fielding_code(code) && code != LAST_FIELDING_CODE)
        return get_fielding_statistic(team.season_stats.fielding, code, value);
    return false;
}

bool is_team_list_code(int code)
{
    return has_team_comparator(code) || code == COMPARISONS_DEFENSIVE_EFFICIENCY_CODE || code == LAST_FIELDING_CODE;
}

bool is_ascending_team_code(int code)
{
    // 643 and 648 lie between the ranges and stay out, so they count as larger first. The
    // comparators do not consult this function: the caller turns its answer into their flag.
    return code == 506 || (code >= 615 && code <= 620) || (code >= 622 && code <= 624)
           || (code >= 634 && code <= 642) || (code >= 644 && code <= 647) || code == 649 || code == 717;
}

int compare_teams_by_statistic(const TEAM *a, const TEAM *b, int code, bool ascending)
{
    double value_a = 0;
    double value_b = 0;
    // The null tests must stay ahead of the dereferences. A code without a figure gives 0 at once,
    // without the tie-break by name, so sorting by such a code orders nothing.
    if (!a || !b || !get_team_statistic(*a, code, &value_a) || !get_team_statistic(*b, code, &value_b))
        return 0;
    const int order = compare_values(value_a, value_b, ascending);
    return order != 0 ? order : compare_teams_by_name(a, b, ascending);
}

// A sort callback receives two elements and a flag, with no room for a code, so each code needs a
// function of its own, taken from the template. Callers must test for null, which 523, 718 and 720
// give.
PTRARRAY::COMPARE get_team_statistic_comparator(int code)
{
    if (!has_team_comparator(code))
        return nullptr;
    return STATISTIC_CODE_COMPARATORS<TEAM, compare_teams_by_statistic>::get(code);
}

#define KVRN_DEFINE_TEAM_STATISTIC_COMPARATOR(code, name)                                                              \
    int16_t name(const void *a, const void *b, intptr_t ascending)                                                     \
    {                                                                                                                  \
        return static_cast<int16_t>(                                                                                   \
            compare_teams_by_statistic(comparisons_as_team(a), comparisons_as_team(b), code, ascending != 0));         \
    }
// Each pair in the header's list becomes one function with its code fixed in the body. The header
// declares them from the same list, so a new pair gets its declaration and definition together.
KVRN_TEAM_STATISTIC_COMPARATORS(KVRN_DEFINE_TEAM_STATISTIC_COMPARATOR)
#undef KVRN_DEFINE_TEAM_STATISTIC_COMPARATOR

int16_t compare_teams_by_second_sort_value(const void *a, const void *b, intptr_t ascending)
{
    const TEAM *team_a = comparisons_as_team(a);
    const TEAM *team_b = comparisons_as_team(b);
    if (!team_a || !team_b)
        return 0;
    const int order = compare_values(team_a->sort_value_2, team_b->sort_value_2, ascending != 0);
    return static_cast<int16_t>(order != 0 ? order : compare_values(team_a->team_id, team_b->team_id, ascending != 0));
}

// The last link of the standings chain: winning percentage falls to slot b, slot b to this one,
// and this one to the name and then the team id.
int16_t compare_teams_by_standings_slot_a(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    const int order = compare_values(comparisons_as_team(a)->g, comparisons_as_team(b)->g, ascending != 0);
    return static_cast<int16_t>(
        order != 0 ? order : compare_teams_by_name(comparisons_as_team(a), comparisons_as_team(b), ascending != 0));
}

int16_t compare_teams_by_standings_slot_b(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    const int order = compare_values(comparisons_as_team(a)->w, comparisons_as_team(b)->w, ascending != 0);
    // The flag is handed on unchanged, so games and name follow the direction of the wins.
    return static_cast<int16_t>(order != 0 ? order : compare_teams_by_standings_slot_a(a, b, ascending));
}

int16_t compare_teams_by_winning_percentage(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    const int order = compare_values(comparisons_as_team(a)->pct, comparisons_as_team(b)->pct, ascending != 0);
    return static_cast<int16_t>(order != 0 ? order : compare_teams_by_standings_slot_b(a, b, ascending));
}

int16_t compare_teams_by_standings_rank(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    int order = compare_values(comparisons_as_team(a)->gb, comparisons_as_team(b)->gb, ascending != 0);
    // The flag steers games behind alone; the later steps have their direction fixed. With a flag
    // of 1, 0 games behind comes before 2, yet among teams level at 0 a percentage of .600 still
    // leads .550.
    if (order == 0)
        order = compare_values(comparisons_as_team(a)->pct, comparisons_as_team(b)->pct, false);
    return static_cast<int16_t>(order != 0 ? order : compare_teams_by_standings_slot_b(a, b, 0));
}

int16_t compare_teams_by_level_and_sort_value(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    const TEAM &team_a = *comparisons_as_team(a);
    const TEAM &team_b = *comparisons_as_team(b);
    int order = compare_values(team_a.level, team_b.level, ascending != 0);
    // The test is turned round on purpose for the two inner keys. With a flag of 1, level 1
    // precedes level 2, but within a level a sort value of 80 precedes 50, and on equal values id
    // 9 precedes id 4.
    if (order == 0)
        order = compare_values(team_a.sort_value, team_b.sort_value, ascending == 0);
    if (order == 0)
        order = compare_values(team_a.team_id, team_b.team_id, ascending == 0);
    return static_cast<int16_t>(order);
}

int16_t compare_teams_by_level_and_name(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    const TEAM &team_a = *comparisons_as_team(a);
    const TEAM &team_b = *comparisons_as_team(b);
    int order = compare_values(team_a.level, team_b.level, ascending != 0);
    if (order == 0) {
        const int bytes = team_a.name.compare(team_b.name);
        // The flag is left out here, so names run A to Z within a level in either direction. The
        // signs are reduced to -1 and 1 before the result is narrowed to 16 bits.
        order = bytes < 0 ? -1 : bytes > 0 ? 1 : compare_values(team_a.team_id, team_b.team_id, true);
    }
    return static_cast<int16_t>(order);
}

int16_t compare_team_money_entries(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    // There is no tie-break by id or name, so the order of teams with equal keys is left to the
    // sort itself.
    return static_cast<int16_t>(
        compare_values(comparisons_as_team(a)->seed_key, comparisons_as_team(b)->seed_key, ascending != 0));
}

int16_t compare_team_finance_entries(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    // As with the first key, equal values return 0 and nothing else separates the teams.
    return static_cast<int16_t>(
        compare_values(comparisons_as_team(a)->seed_key_2, comparisons_as_team(b)->seed_key_2, ascending != 0));
}
