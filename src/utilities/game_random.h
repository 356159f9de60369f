// game_random.h - the game's random numbers and its small shared formulas.
#pragma once

#include <cmath>
#include <cstdint>

class VOND_STRING;

// The game's own generator: a 32-bit state stepped by
// state = state * 214013 + 2531011, each draw giving bits 16..30 (0..32767).
// A seed fixes the whole sequence on any machine.
constexpr int GAME_RAND_MAX = 32767;

void set_game_random_seed(uint32_t seed);

// The generator's state, read and stepped only by the draws below: they are
// in line because the engine draws several times a pitch.
namespace game_random_detail {
extern uint32_t state;
}

// The state the next draw steps from; in line too, as the engine asks for it
// around a batting call every pitch.
inline uint32_t get_game_random_state()
{
    return game_random_detail::state;
}

// Puts the generator back, when it goes, where it stood when made: for a
// question whose answer rests on code that draws for parts it does not read,
// so that asking moves nothing.
class GAME_RANDOM_STATE_KEEPER {
public:
    GAME_RANDOM_STATE_KEEPER() : state_(get_game_random_state()) {}
    ~GAME_RANDOM_STATE_KEEPER() { set_game_random_seed(state_); }
    GAME_RANDOM_STATE_KEEPER(const GAME_RANDOM_STATE_KEEPER &) = delete;
    GAME_RANDOM_STATE_KEEPER &operator=(const GAME_RANDOM_STATE_KEEPER &) = delete;

private:
    uint32_t state_;
};

// One raw draw, 0..GAME_RAND_MAX.
inline int game_rand()
{
    game_random_detail::state = game_random_detail::state * 214013u + 2531011u;
    return static_cast<int>((game_random_detail::state >> 16) & 0x7FFF);
}

// game_rand() / 32767.0: 0..1, both ends included.
inline double game_random_unit()
{
    return game_rand() / static_cast<double>(GAME_RAND_MAX);
}

// 1..n; 0 when n <= 0.
inline int get_random_number(int n)
{
    if (n <= 0)
        return 0;
    // trunc(u * n) + 1, never above n (u = 1 would pass it).
    const int value = static_cast<int>(game_random_unit() * n) + 1;
    return value > n ? n : value;
}

int get_random_in_range(int low, int high);   // low..high inclusive
// True when the whole part of 100 * draw / 32767 is below n: n in 100, never
// for n <= 0, always for n > 100. In line: with n known where it is asked,
// the compiler turns the test into one compare of the draw.
inline bool chance_in_100(int n)
{
    // Whole numbers throughout, so no draw lands on the wrong side of a step.
    return 100 * game_rand() / GAME_RAND_MAX < n;
}
// chance_in_100(50): true for the draws 0..16383. In line: the engine
// flips several a pitch.
inline bool coin_flip()
{
    return chance_in_100(50);
}
// get_random_number(n) gives 1.
inline bool one_in(int n)
{
    return get_random_number(n) == 1;
}
// Writes weight * 100 back into the table; returns 1..200, its tens bucket
// drawn in proportion to the weights.
int pick_weighted_random_index(double (&weights)[20]);
VOND_STRING make_random_letters();            // 21..30 characters "B".."x"
void make_random_key_string(VOND_STRING *text, int length);

// Half away from zero; out-of-range values saturate instead of overflowing
// the conversion, NaN gives 0. In line: the pitch model rounds at every step.
// Below the limits the conversion's own truncation gives trunc(value +- 0.5)
// without the library's general trunc.
constexpr int round_to_int(double value)
{
    if (value > 0) {
        const double shifted = value + 0.5;
        return shifted >= 2147483647.0 ? INT32_MAX : static_cast<int>(shifted);
    }
    if (value < 0) {
        const double shifted = value - 0.5;
        return shifted <= -2147483648.0 ? INT32_MIN : static_cast<int>(shifted);
    }
    return 0;   // zero and NaN
}
// True when round(value * percent / 100) reaches a draw of 1..range; with
// value * percent 0, only for range <= 0.
inline bool random_chance_percent(int value, int range, int percent)
{
    const int threshold = get_random_number(range);
    // At 100 percent the figure is the value itself, exactly (a whole number
    // below 2^53 divided back by 100), and rounds to itself: most asks are
    // at 100, and take neither the division nor the rounding.
    if (percent == 100)
        return value >= threshold;
    const double x = static_cast<double>(static_cast<int64_t>(value) * percent) / 100;
    // round_to_int saturates where trunc(x +- 0.5) leaves the int range, and
    // a saturated value compares with any threshold as the unsaturated one.
    if (x != 0)
        return round_to_int(x) >= threshold;
    return threshold <= 0;
}
// random_chance_percent for a value above 0; no chance, and no draw, for
// any other value.
inline bool random_chance_if_positive(int value, int range, int percent)
{
    return value > 0 && random_chance_percent(value, range, percent);
}
int two_to_the_power(int n);      // 2 for n < 2
bool is_power_of_two(int n);
int int_log2(int n);

double pythagorean_win_pct(int runs_scored, int runs_allowed);
double rating_to_stars(int rating);             // 20..80 scale to 0.5..5.0
void convert_rating_scale(int scale, int *value);   // a display scale to 1..20
int round_up_money_amount(int amount, bool finer);
