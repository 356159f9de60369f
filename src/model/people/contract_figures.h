// contract_figures.h - small figures the contract and market rules share:
// a league's average value of a position class, and money in its steps.
#pragma once

#include <algorithm>
#include <cstdint>

#include "model/leagues/league.h"

class CALENDAR_DATE;

// A contract year's option_type: player, team or vesting option (0 none).
constexpr uint8_t CONTRACT_OPTION_PLAYER = 1;
constexpr uint8_t CONTRACT_OPTION_TEAM = 2;
constexpr uint8_t CONTRACT_OPTION_VESTING = 3;
// A vesting option's vesting_stat: what the player must reach.
constexpr uint8_t CONTRACT_VEST_PA = 0;
constexpr uint8_t CONTRACT_VEST_GAMES = 1;
constexpr uint8_t CONTRACT_VEST_STARTS = 2;
constexpr uint8_t CONTRACT_VEST_INNINGS = 3;
constexpr uint8_t CONTRACT_VEST_FINISHES = 4;

constexpr int CONTRACT_CLASS_DESIGNATED_HITTER = 10;
constexpr int CONTRACT_CLASS_FIRST_BASE = 3;

// The designated hitter is looked up as a first baseman.
inline int contract_lookup_class(int position_class)
{
    return position_class == CONTRACT_CLASS_DESIGNATED_HITTER ? CONTRACT_CLASS_FIRST_BASE : position_class;
}

// The average overall value of the league's regulars of the class, or
// their average talent value; 0 for a class outside the table.
inline int class_average_value(const LEAGUE &league, int position_class, bool talent = false)
{
    const int index = contract_lookup_class(position_class);
    if (index < 0 || index >= LEAGUE_VALUE_TABLE_SIZE)
        return 0;
    return talent ? league.potential_grade_table[index] : league.value_grade_table[index];
}

// A league without a usable rotation counts five starters.
inline int league_rotation_size(const LEAGUE &league)
{
    return league.strategy.strategy_rotation_size < 1 ? 5 : league.strategy.strategy_rotation_size;
}

inline int32_t money_step(const LEAGUE &league)
{
    return std::max<int32_t>(1, league.salary_step);
}

inline int32_t round_down_to_step(int64_t amount, int32_t step)
{
    return static_cast<int32_t>(amount / step * step);
}

// An asking factor held to its bounds: never below 1.1, and never above
// 1.5 for a player with little to show (a stats value of 5 or less), else
// never above 2.5.
inline double bounded_asking_factor(double factor, double stats_value)
{
    if (factor > 1.5 && stats_value <= 5)
        return 1.5;
    return std::clamp(factor, 1.1, 2.5);
}

// Days from the date to the world's today; 0 without a world or for an
// unset date.
int days_since(const CALENDAR_DATE &date);

// Raised while a league gives its players their first contracts: the
// markets then compare with the player's own league only.
void set_initial_contracts_being_created(bool active);
bool initial_contracts_being_created();
