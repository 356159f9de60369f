// engine_draw.h - the engine's inline uniform draw, and the raw-draw bounds
// that answer a test of get_random_number's draw without scaling it.
#pragma once

#include <cstdint>
#include <numeric>

#include "utilities/game_random.h"

// A draw of n: 1 + trunc(n x r / 32767) for a raw draw r of the game's
// generator, so n + 1 when r is at its maximum.
int32_t engine_draw(int32_t n);
// A draw 1..n+1 whose two end values are half as likely as the others:
// 1 + round(n x r / 32767).
int32_t half_end_draw(int32_t n);

namespace engine_draw_detail {

// The draw of 1..range that get_random_number makes of a raw draw.
constexpr int draw_of_raw(int raw, int range)
{
    const int value = static_cast<int>(raw / static_cast<double>(GAME_RAND_MAX) * range) + 1;
    return value > range ? range : value;
}

}   // namespace engine_draw_detail

// The highest raw draw whose draw of 1..range is at most the value: -1 when
// none is. The draw grows with the raw draw, so it passes the value exactly
// when the raw draw passes this.
constexpr int32_t raw_draw_bound(int range, int32_t value)
{
    int low = 0;                    // the first raw draw above the value lies in low..high
    int high = GAME_RAND_MAX + 1;   // none: past the last
    while (low < high) {
        const int middle = (low + high) / 2;
        if (engine_draw_detail::draw_of_raw(middle, range) > value)
            high = middle;
        else
            low = middle + 1;
    }
    return low - 1;
}

// get_random_number(RANGE) <= VALUE with one draw, read from the raw draw
// against its bound worked out at compile time instead of scaled.
template <int RANGE, int VALUE> bool random_number_at_most()
{
    static_assert(RANGE >= 1, "get_random_number draws nothing for a range below 1");
    constexpr int32_t BOUND = raw_draw_bound(RANGE, VALUE);
    return game_rand() <= BOUND;
}

namespace engine_draw_detail {

// raw_draw_bound(RANGE, value) for each value 0..MOST, worked out at
// compile time.
template <int RANGE, int MOST> struct RAW_DRAW_BOUNDS {
    int16_t bound[MOST + 1];
    constexpr RAW_DRAW_BOUNDS() : bound()
    {
        for (int value = 0; value <= MOST; ++value)
            bound[value] = static_cast<int16_t>(raw_draw_bound(RANGE, value));
    }
};

template <int RANGE, int MOST> constexpr RAW_DRAW_BOUNDS<RANGE, MOST> RAW_DRAW_BOUNDS_OF{};

}   // namespace engine_draw_detail

// get_random_number(RANGE) <= value for a value 0..MOST known only at run
// time, with one draw: the raw draw against its bound from a table made at
// compile time.
template <int RANGE, int MOST> bool random_number_at_most(int value)
{
    static_assert(RANGE >= 1 && MOST >= 0 && MOST <= RANGE, "the bounds cover the range's draws at most");
    return game_rand() <= engine_draw_detail::RAW_DRAW_BOUNDS_OF<RANGE, MOST>.bound[value];
}

// The tests of a draw of a range with no factor in common with
// GAME_RAND_MAX (7 x 31 x 151), in whole numbers. No raw draw r but 0 and
// GAME_RAND_MAX makes r x RANGE a multiple of GAME_RAND_MAX, so
// r x RANGE / GAME_RAND_MAX is never a whole number that the scaled double
// could fall just short of, and is nowhere near enough to one for its
// rounding to cross it: the scaled draw's whole part is the whole quotient.
// Below the range's last draw, the quotient is below a value exactly when
// the product is below the value's multiple. The same one draw, without the
// conversions and the division of the scaling.
namespace engine_draw_detail {

template <int RANGE> constexpr bool whole_numbers_draw()
{
    return RANGE >= 1 && std::gcd(RANGE, GAME_RAND_MAX) == 1;
}

template <int RANGE> bool drawn_at_most_wide(int64_t value)
{
    static_assert(whole_numbers_draw<RANGE>(), "the range shares a factor with the raw draw's");
    const int64_t raw = game_rand();
    return value >= RANGE || raw * RANGE < value * GAME_RAND_MAX;
}

}   // namespace engine_draw_detail

// get_random_number(RANGE) <= value, for any value.
template <int RANGE> bool drawn_at_most(int value)
{
    return engine_draw_detail::drawn_at_most_wide<RANGE>(value);
}

// get_random_number(RANGE) < value, for any value.
template <int RANGE> bool drawn_below(int value)
{
    return engine_draw_detail::drawn_at_most_wide<RANGE>(int64_t{value} - 1);
}

// random_chance_percent(value, RANGE, percent): the figure the draw is set
// against, then the one draw.
template <int RANGE> bool chance_percent_of(int value, int percent)
{
    if (percent == 100)
        return drawn_at_most<RANGE>(value);
    const double x = static_cast<double>(static_cast<int64_t>(value) * percent) / 100;
    // No draw of the range is 0 or less.
    return drawn_at_most<RANGE>(x != 0 ? round_to_int(x) : 0);
}

// random_chance_if_positive(value, RANGE, percent): no draw for a value of 0
// or less.
template <int RANGE> bool chance_if_positive_of(int value, int percent)
{
    return value > 0 && chance_percent_of<RANGE>(value, percent);
}
