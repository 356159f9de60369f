// game_random_test.cpp - the game generator against its formula, the scaled
// draws' ranges and edges, and the game formulas.
#include "utilities/game_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include "platform/vond_string.h"

namespace {

// The formula written out again: a 64-bit product reduced by hand.
int reference_draw(uint64_t *state)
{
    *state = (*state * 214013 + 2531011) % 4294967296ull;
    return static_cast<int>(*state / 65536 % 32768);
}

} // namespace

TEST(GameRandom, DrawsFollowTheFormulaForKnownSeeds)
{
    for (const uint32_t seed : {0u, 1u, 12345u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(seed);
        set_game_random_seed(seed);
        uint64_t state = seed;
        for (int i = 0; i < 1000; ++i) {
            ASSERT_EQ(game_rand(), reference_draw(&state)) << "draw " << i;
            ASSERT_EQ(get_game_random_state(), state);
        }
    }
    // Seed 1 is the well-known start of this generator.
    set_game_random_seed(1);
    EXPECT_EQ(game_rand(), 41);
    EXPECT_EQ(game_rand(), 18467);
    EXPECT_EQ(game_rand(), 6334);
}

TEST(GameRandom, ScaledDrawsStayInTheirRanges)
{
    set_game_random_seed(7);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const int number = get_random_number(6);
        ASSERT_GE(number, 1);
        ASSERT_LE(number, 6);
        seen.insert(number);
        const int ranged = get_random_in_range(-3, 3);
        ASSERT_GE(ranged, -3);
        ASSERT_LE(ranged, 3);
        ASSERT_EQ(get_random_in_range(5, 5), 5);
        ASSERT_EQ(get_random_number(1), 1);
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(get_random_number(0), 0);
    EXPECT_EQ(get_random_number(-5), 0);
    EXPECT_GE(get_random_in_range(INT32_MIN, INT32_MAX), INT32_MIN);   // no overflow
}

TEST(GameRandom, CoinFlipIsTrueForExactlyTheLowHalfOfTheDraws)
{
    // Seed so that the next draw is each raw value in turn: the seed is the
    // state one step before (raw << 16), found with the multiplier's inverse.
    uint32_t inverse = 214013u;
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - 214013u * inverse;
    int heads = 0;
    for (uint32_t raw = 0; raw <= GAME_RAND_MAX; ++raw) {
        set_game_random_seed(((raw << 16) - 2531011u) * inverse);
        const bool head = coin_flip();
        EXPECT_EQ(head, raw <= 16383) << raw;
        heads += head;
    }
    EXPECT_EQ(heads, 16384);

    set_game_random_seed(((32767u << 16) - 2531011u) * inverse);
    EXPECT_EQ(get_random_number(6), 6);   // u = 1 is held at the top
    set_game_random_seed(((32767u << 16) - 2531011u) * inverse);
    EXPECT_EQ(get_random_in_range(10, 19), 19);
    set_game_random_seed(((0u << 16) - 2531011u) * inverse);
    EXPECT_EQ(get_random_in_range(10, 19), 10);
}

TEST(GameRandom, ChanceIn100CountsWholeStepsOfTheDraw)
{
    uint32_t inverse = 214013u;
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - 214013u * inverse;
    // n -> how many of the 32768 raw draws hit: those with 100 * raw < n * 32767.
    const struct {
        int n;
        int hits;
    } cases[] = {{0, 0}, {-3, 0}, {1, 328}, {2, 656}, {20, 6554}, {50, 16384}, {100, 32767}, {101, 32768}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.n);
        int hits = 0;
        for (uint32_t raw = 0; raw <= GAME_RAND_MAX; ++raw) {
            set_game_random_seed(((raw << 16) - 2531011u) * inverse);
            hits += chance_in_100(c.n);
        }
        EXPECT_EQ(hits, c.hits);
    }
}

TEST(GameRandom, ChancePercentEdges)
{
    set_game_random_seed(11);
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(random_chance_percent(0, 0, 50));
        EXPECT_FALSE(random_chance_percent(0, 100, 50));
        EXPECT_TRUE(random_chance_percent(200, 100, 50));    // x = 100 reaches every threshold
        EXPECT_FALSE(random_chance_percent(-10, 100, 50));
    }
    int hits = 0;
    for (int i = 0; i < 10000; ++i)
        hits += random_chance_percent(30, 100, 100);
    EXPECT_NEAR(hits, 3000, 300);
}

// At 100 percent the chance is the value against the draw, as the rounded
// figure of any percent that gives the same whole figure: the same answer on
// the same draw, at the value's edges against the draw and its saturation.
TEST(GameRandom, ChancePercentAtAHundredIsTheValueItself)
{
    struct CASE {
        int value, range;
    };
    const CASE cases[] = {{0, 0},   {0, 1},   {0, -3},   {1, 1},   {-1, 0},  {3, 4},       {4, 4},
                          {5, 4},   {7, 10},  {10, 10},  {11, 10}, {-5, 10}, {999, 1000}, {1000, 1000},
                          {1, -1},  {-2, -1}, {250, 3500}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " of " << c.range);
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            set_game_random_seed(seed * 7919u);
            const bool at_hundred = random_chance_percent(c.value, c.range, 100);
            set_game_random_seed(seed * 7919u);
            const bool at_fifty = random_chance_percent(2 * c.value, c.range, 50);
            ASSERT_EQ(at_hundred, at_fifty) << seed;
        }
    }
    set_game_random_seed(5);
    EXPECT_TRUE(random_chance_percent(INT32_MAX, INT32_MAX, 100));
    EXPECT_FALSE(random_chance_percent(INT32_MIN, 1, 100));
}

// A value of 0 or less is no chance even where the plain chance would give
// one (a range of 0), and leaves the generator where it stood; a positive
// value takes the plain chance's one draw and answer.
TEST(GameRandom, ChanceIfPositiveDrawsOnlyForAPositiveValue)
{
    struct CASE {
        int value, range, percent;
    };
    const CASE cases[] = {{0, 0, 100}, {-5, 0, 50}, {0, 100, 100}, {INT32_MIN, 1, 100},
                          {1, 1, 100}, {30, 100, 100}, {30, 100, 37}, {2000, 3500, 150}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " of " << c.range << " at " << c.percent);
        for (uint32_t seed = 1; seed <= 50; ++seed) {
            set_game_random_seed(seed * 104729u);
            const bool kept = random_chance_if_positive(c.value, c.range, c.percent);
            const uint32_t after = get_game_random_state();
            set_game_random_seed(seed * 104729u);
            if (c.value <= 0) {
                ASSERT_FALSE(kept) << seed;
                ASSERT_EQ(after, seed * 104729u) << seed;
                continue;
            }
            ASSERT_EQ(kept, random_chance_percent(c.value, c.range, c.percent)) << seed;
            ASSERT_EQ(after, get_game_random_state()) << seed;
        }
    }
}

TEST(GameRandom, WeightedIndexFallsInTheWeightedBucket)
{
    set_game_random_seed(5);
    for (int i = 0; i < 500; ++i) {
        double weights[20] = {};
        weights[3] = 5;
        const int index = pick_weighted_random_index(weights);
        ASSERT_GE(index, 31);
        ASSERT_LE(index, 40);
        ASSERT_EQ(weights[3], 500);   // the scaled weight is written back
    }
    for (int i = 0; i < 100; ++i) {
        double zeros[20] = {};
        const int index = pick_weighted_random_index(zeros);
        ASSERT_GE(index, 1);
        ASSERT_LE(index, 10);
    }
    double negative[20] = {};
    negative[0] = -1;
    negative[1] = -1;
    EXPECT_EQ(pick_weighted_random_index(negative), 1);
}

TEST(GameRandom, RandomTexts)
{
    set_game_random_seed(9);
    for (int i = 0; i < 200; ++i) {
        const VOND_STRING letters = make_random_letters();
        ASSERT_GE(letters.length(), 21);
        ASSERT_LE(letters.length(), 30);
        for (const char *c = letters.c_str(); *c; ++c) {
            ASSERT_GE(*c, 'B');
            ASSERT_LE(*c, 'x');
        }
    }
    VOND_STRING key("old text");
    make_random_key_string(&key, 10);
    EXPECT_EQ(key.length(), 10);
    for (const char *c = key.c_str(); *c; ++c)
        EXPECT_TRUE((*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z'));
    make_random_key_string(&key, 0);
    EXPECT_STREQ(key.c_str(), "");
}

TEST(GameFormulas, RoundingAndPowers)
{
    EXPECT_EQ(round_to_int(2.5), 3);
    EXPECT_EQ(round_to_int(-2.5), -3);
    EXPECT_EQ(round_to_int(2.4999), 2);
    EXPECT_EQ(round_to_int(0), 0);
    EXPECT_EQ(round_to_int(1e300), INT32_MAX);

    // Against trunc(value +- 0.5) with its saturation, where a conversion
    // shortcut could differ: just below halves, the largest doubles below
    // an integer's limit, the limits themselves, infinities and NaN.
    const auto by_trunc = [](double value) {
        const double rounded = value > 0 ? std::trunc(value + 0.5) : value < 0 ? std::trunc(value - 0.5) : 0.0;
        if (rounded != rounded)
            return 0;
        if (rounded >= 2147483647.0)
            return INT32_MAX;
        if (rounded <= -2147483648.0)
            return INT32_MIN;
        return static_cast<int>(rounded);
    };
    const double infinity = std::numeric_limits<double>::infinity();
    const double values[] = {0.49999999999999994, -0.49999999999999994, 0.5, -0.5, 1.5, -1.5,
                             std::nextafter(2.5, 0.0), std::nextafter(-2.5, 0.0), 4503599627370497.0,
                             -4503599627370497.0, 2147483646.5, std::nextafter(2147483646.5, 0.0), 2147483647.0,
                             -2147483647.5, std::nextafter(-2147483647.5, 0.0), -2147483648.0, -2147483648.5,
                             -2147483649.0, 1e-320, -1e-320, -0.0, infinity, -infinity,
                             std::numeric_limits<double>::quiet_NaN()};
    for (const double value : values)
        EXPECT_EQ(round_to_int(value), by_trunc(value)) << value;

    EXPECT_EQ(two_to_the_power(0), 2);
    EXPECT_EQ(two_to_the_power(1), 2);
    EXPECT_EQ(two_to_the_power(10), 1024);
    EXPECT_TRUE(is_power_of_two(1));
    EXPECT_TRUE(is_power_of_two(1 << 30));
    EXPECT_FALSE(is_power_of_two(0));
    EXPECT_FALSE(is_power_of_two(-4));
    EXPECT_FALSE(is_power_of_two(12));
    EXPECT_EQ(int_log2(1), 0);
    EXPECT_EQ(int_log2(8), 3);
    EXPECT_EQ(int_log2(9), 3);
    EXPECT_EQ(int_log2(-3), 0);
}

TEST(GameFormulas, WinShareStarsScalesAndMoney)
{
    EXPECT_EQ(pythagorean_win_pct(0, 0), 0);
    EXPECT_EQ(pythagorean_win_pct(5, 0), 1);
    EXPECT_DOUBLE_EQ(pythagorean_win_pct(700, 700), 0.5);

    // Both edges of every band, and values beyond the scale.
    struct STAR_CASE { int rating; double stars; };
    for (const STAR_CASE &c : {STAR_CASE{99, 5.0}, {80, 5.0}, {78, 5.0}, {77, 4.5}, {72, 4.5},
                               {71, 4.0}, {65, 4.0}, {64, 3.5}, {60, 3.5}, {59, 3.0}, {55, 3.0},
                               {54, 2.5}, {45, 2.5}, {44, 2.0}, {35, 2.0}, {34, 1.5}, {25, 1.5},
                               {24, 1.0}, {21, 1.0}, {20, 0.5}, {0, 0.5}, {-5, 0.5}}) {
        EXPECT_EQ(rating_to_stars(c.rating), c.stars) << "rating " << c.rating;
    }

    struct SCALE_CASE { int scale, value, want; };
    for (const SCALE_CASE &c : {SCALE_CASE{5, 80, 20}, {5, 50, 10}, {3, 8, 20}, {4, 15, 15},
                                {1, 3, 12}, {2, 11, 20}, {6, 100, 20}, {6, 47, 9}, {1, -2, 0}}) {
        int value = c.value;
        convert_rating_scale(c.scale, &value);
        EXPECT_EQ(value, c.want) << "scale " << c.scale << " value " << c.value;
    }

    struct MONEY_CASE { int amount; bool finer; int want; };
    for (const MONEY_CASE &c : {MONEY_CASE{499, false, 500}, {501, false, 550}, {501, true, 510},
                                {750000000, false, 755000000}, {1000000, false, 1050000},
                                {0, false, 0}, {2147000000, false, INT32_MAX}}) {
        EXPECT_EQ(round_up_money_amount(c.amount, c.finer), c.want) << c.amount;
    }
}
