// game_random.cpp - the game's generator, the draws scaled from it, game formulas.
#include "utilities/game_random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/vond_string.h"

namespace game_random_detail {
// Holds the generator's one state and builds scaled draws, weighted picks and random texts on it,
// beside formulas that draw nothing. Every draw steps this shared state, so adding, dropping or
// reordering a draw changes all that follow for the same seed. It starts at 1, which gives a
// program that never sets a seed the same sequence on each run.
uint32_t state = 1;
}

namespace {

// trunc(u * range) + offset, never above limit (u = 1 would pass it).
int scaled_draw(double range, int offset, int limit)
{
    const int value = static_cast<int>(game_random_unit() * range) + offset;
    return value > limit ? limit : value;
}

} // namespace

void set_game_random_seed(uint32_t seed)
{
    game_random_detail::state = seed;
}

int get_random_in_range(int low, int high)
{
    // Computed as a double because high - low + 1 can exceed an int. For 3..7 the span is 5, and a
    // unit draw of exactly 1 gives 8, which is cut to 7. With high below low the result is high.
    const double span = static_cast<double>(high) - low + 1;
    const int64_t value = low + static_cast<int64_t>(game_random_unit() * span);
    if (value > high)
        return high;
    if (value < low)
        return low;
    return static_cast<int>(value);
}

// Picks one of 20 buckets by weight, then a place of 1..10 inside it with a second draw. With
// weights 1 and 3 and the rest 0, the shares are 100 and 300: tickets 1..100 give 1..10, tickets
// 101..400 give 11..20. The caller's table is scaled in place, so it must be filled afresh if the
// old weights are needed.
int pick_weighted_random_index(double (&weights)[20])
{
    int64_t shares[20];
    int64_t total = 0;
    for (int i = 0; i < 20; ++i) {
        weights[i] *= 100;
        shares[i] = round_to_int(weights[i]);
        total += shares[i];
    }
    // Tickets start at 1 so that a bucket with share 0 is not hit while others have weight. When
    // all weights are 0 the ticket is 0 and the first bucket is taken.
    const int64_t ticket = total > 0
        ? std::min<int64_t>(static_cast<int64_t>(game_random_unit() * total) + 1, total)
        : 0;
    int64_t sum = 0;
    for (int i = 0; i < 20; ++i) {
        if (sum <= ticket && ticket <= sum + shares[i])
            return i * 10 + scaled_draw(10, 1, 10);
        sum += shares[i];
    }
    return 1;   // only negative weights get here
}

VOND_STRING make_random_letters()
{
    VOND_STRING letters;
    const int length = 20 + scaled_draw(10, 1, 10);
    // Room for the longest text, 20 + 10 characters, and its terminator.
    char text[31];
    for (int i = 0; i < length; ++i)
        text[i] = static_cast<char>(65 + scaled_draw(55, 1, 55));
    text[length] = '\0';
    letters.set(text);
    return letters;
}

void make_random_key_string(VOND_STRING *text, int length)
{
    static constexpr char ALPHABET[] =
        "1234567890abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    text->set("");
    char piece[2] = {0, 0};
    for (int i = 0; i < length; ++i) {
        // The alphabet has 62 characters, so the cap of 61 keeps a unit draw of 1 off the
        // terminator.
        piece[0] = ALPHABET[scaled_draw(62, 0, 61)];
        text->append(piece);
    }
}

int two_to_the_power(int n)
{
    if (n < 2)
        return 2;
    // Unsigned, so doubling past the top bit wraps to 0 and ends the loop: 32 or more gives 0.
    uint32_t power = 1;
    for (int i = 0; i < n && power != 0; ++i)
        power *= 2;
    return static_cast<int>(power);
}

bool is_power_of_two(int n)
{
    // 64 bits wide so that the doubling can pass the largest int. Zero and negative numbers never
    // equal a power, since it starts at 1.
    int64_t power = 1;
    while (power < n)
        power *= 2;
    return power == n;
}

// Rounds down: 20 goes 10, 5, 2, 1 and gives 4. Anything up to 1 gives 0.
int int_log2(int n)
{
    int count = 0;
    while (n > 1) {
        n /= 2;
        ++count;
    }
    return count;
}

double pythagorean_win_pct(int runs_scored, int runs_allowed)
{
    // Tested first, so a team with no runs either way gets 0. Otherwise 800 scored and 700 allowed
    // give about 0.561.
    if (runs_scored == 0)
        return 0;
    if (runs_allowed == 0)
        return 1;
    const double scored = std::pow(runs_scored, 1.83);
    const double allowed = std::pow(runs_allowed, 1.83);
    return scored / (scored + allowed);
}

double rating_to_stars(int rating)
{
    if (rating >= 78) return 5.0;
    if (rating >= 72) return 4.5;
    if (rating >= 65) return 4.0;
    if (rating >= 60) return 3.5;
    if (rating >= 55) return 3.0;
    if (rating >= 45) return 2.5;
    if (rating >= 35) return 2.0;
    if (rating >= 25) return 1.5;
    if (rating >= 21) return 1.0;
    return 0.5;
}

// Changes *value in place. On scale 5, 20 becomes 0, 50 becomes 10 and 80 becomes 20; on scale 3,
// 8 gives 21 and is cut to 20. An unlisted scale leaves a positive value as it was, without the
// cap.
void convert_rating_scale(int scale, int *value)
{
    if (*value <= 0) {
        *value = 0;
        return;
    }
    int converted = 0;
    switch (scale) {
    case 1: converted = *value * 4; break;
    case 2: converted = *value * 2; break;
    case 3: converted = (*value - 1) * 3; break;
    case 5: converted = round_to_int((*value - 20) / 3.0); break;
    case 6: converted = *value / 5; break;
    default: return;   // already on the 1-to-20 scale, or unknown
    }
    *value = converted > 20 ? 20 : converted;
}

// Goes to the next multiple of the step strictly above a positive amount, so an exact multiple
// moves up too: 1000 uses step 50 and gives 1050. 1234 uses step 100 and gives 1300, or with finer
// step 20 and gives 1240.
int round_up_money_amount(int amount, bool finer)
{
    if (amount == 0)
        return 0;
    static constexpr struct { int above; int step; } STEPS[] = {
        {1000000000, 10000000}, {500000000, 5000000}, {100000000, 10000000},
        {50000000, 5000000},    {30000000, 2500000},  {15000000, 1000000},
        {5000000, 500000},      {2000000, 200000},    {1000000, 100000},
        {500000, 50000},        {100000, 10000},      {50000, 5000},
        {10000, 1000},          {5000, 500},          {1000, 100},
        {500, 50},
    };
    int step = 10;
    // The first band the amount exceeds wins, so the table must stay in falling order.
    for (const auto &band : STEPS) {
        if (amount > band.above) {
            step = band.step;
            break;
        }
    }
    if (finer)
        step /= 5;
    // Near the top of the range the next step would not fit: stay in range.
    const int64_t rounded = static_cast<int64_t>(step) * (amount / step + 1);
    return rounded > INT32_MAX ? INT32_MAX : static_cast<int>(rounded);
}
