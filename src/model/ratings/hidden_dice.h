// hidden_dice.h - a player's hidden numbers used as fixed dice.
#pragma once

#include <cstdint>

// The largest hidden number a player draws.
constexpr int HIDDEN_NUMBER_MAX = 10000000;

// number mod divisor, never negative, so a damaged negative number still
// lands inside the range its callers index with.
inline int hidden_mod(int64_t number, int divisor)
{
    const int64_t rest = number % divisor;
    return static_cast<int>(rest < 0 ? rest + divisor : rest);
}
