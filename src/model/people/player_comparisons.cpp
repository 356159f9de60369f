// player_comparisons.cpp - how players and leader entries order by each key.
#include "model/people/player_comparisons.h"

#include "model/leagues/player_league_leader.h"
#include "model/people/player.h"
#include "model/people/statistic_code_comparators.h"
#include "model/people/statistic_codes.h"
#include "platform/text_services.h"

namespace {

const PLAYER *as_player(const void *element) { return static_cast<const PLAYER *>(element); }

// The figure of the code in the player's cached totals.
bool player_statistic(const PLAYER &player, int code, double *value)
{
    if (is_batting_code(code))
        return get_batting_statistic(player.batting_totals, code, value);
    if (is_pitching_code(code))
        return get_pitching_statistic(player.pitching_totals, code, value);
    return get_fielding_statistic(player.fielding_totals, code, value);
}

// The further outs of an inning count, for the innings codes.
int32_t further_outs(const PLAYER &player, int code)
{
    if (code == INNINGS_PITCHED_CODE)
        return player.pitching_totals.ipf;
    if (code == INNINGS_PLAYED_CODE)
        return player.fielding_totals.ipf;
    return 0;
}

int16_t value_field(const PLAYER_VALUES &values, PLAYER_VALUE_FIELD field)
{
    switch (field) {
    case PLAYER_VALUE_FIELD::OVERALL_VALUE: return values.overall_value;
    case PLAYER_VALUE_FIELD::TALENT_VALUE: return values.talent_value;
    case PLAYER_VALUE_FIELD::PITCHING_VALUE: return values.pitching_value;
    case PLAYER_VALUE_FIELD::PITCHING_VALUE_TALENT: return values.pitching_value_talent;
    case PLAYER_VALUE_FIELD::RELIEF_VALUE: return values.relief_value;
    case PLAYER_VALUE_FIELD::RELIEF_VALUE_TALENT: return values.relief_value_talent;
    case PLAYER_VALUE_FIELD::OVERALL_VALUE_VSL: return values.overall_value_vsl;
    case PLAYER_VALUE_FIELD::OVERALL_VALUE_VSR: return values.overall_value_vsr;
    case PLAYER_VALUE_FIELD::OFFENSIVE_VALUE_VSL: return values.offensive_value_vsl;
    case PLAYER_VALUE_FIELD::OFFENSIVE_VALUE_VSR: return values.offensive_value_vsr;
    }
    return 0;
}

template <PLAYER_VALUE_FIELD FIELD> int16_t compare_by_value_field(const void *a, const void *b, intptr_t ascending)
{
    return static_cast<int16_t>(compare_players_by_value(as_player(a), as_player(b), FIELD, ascending != 0));
}

}   // namespace

int compare_leader_entries(const PLAYER_LEAGUE_LEADER *a, const PLAYER_LEAGUE_LEADER *b, bool ascending)
{
    if (!a || !b)
        return 0;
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
    int order = compare_text_accent_folded(a->get_last_name(), b->get_last_name(), true);
    if (order == 0)
        order = compare_text_accent_folded(a->get_first_name(), b->get_first_name(), true);
    if (order != 0)
        return ascending ? -order : order;
    return compare_values(a->player_id, b->player_id, false);
}

int16_t compare_players_by_overall_value(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    return static_cast<int16_t>(
        compare_values(as_player(a)->values.overall_value, as_player(b)->values.overall_value, ascending != 0));
}

int compare_players_by_statistic(const PLAYER *a, const PLAYER *b, int code, bool ascending)
{
    double value_a = 0;
    double value_b = 0;
    if (!a || !b || !player_statistic(*a, code, &value_a) || !player_statistic(*b, code, &value_b))
        return 0;
    int order = compare_values(value_a, value_b, ascending);
    if (order == 0)
        order = compare_values(further_outs(*a, code), further_outs(*b, code), ascending);
    return order != 0 ? order : compare_players_by_name(a, b, ascending);
}

PTRARRAY::COMPARE get_player_statistic_comparator(int code)
{
    if (!is_player_statistic_code(code))
        return nullptr;
    return STATISTIC_CODE_COMPARATORS<PLAYER, compare_players_by_statistic>::get(code);
}

bool sort_players_by_statistic(PTRARRAY *players, int code)
{
    const PTRARRAY::COMPARE compare = get_player_statistic_comparator(code);
    if (!compare)
        return false;
    players->sort(compare, is_ascending_statistic_code(code) ? 1 : 0);
    return true;
}

int16_t compare_players_by_streak(const void *a, const void *b, intptr_t ascending)
{
    const PLAYER *player_a = as_player(a);
    const PLAYER *player_b = as_player(b);
    if (!player_a || !player_b)
        return 0;
    int order = compare_values(player_a->sort_value, player_b->sort_value, ascending != 0);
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
    return order != 0 ? order : compare_values(a->organization_id, b->organization_id, false);
}

PTRARRAY::COMPARE get_player_value_comparator(PLAYER_VALUE_FIELD field)
{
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
