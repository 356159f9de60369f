// platform_random_test.cpp - the platform generator against std::mt19937,
// its ranges and its self-reseeding.
#include "platform/platform_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

// A seed splits in two: the bits above the low ten seed the twister, and the low ten choose the
// index where drawing starts. Words are drawn from that index downwards, so the tests compare
// against the reference sequence reversed. After the word at index 0 the index stands at -1, and
// the next draw reseeds the generator from its own state.
TEST(PlatformRandom, AgreesWithStandardTwisterFromTheTop)
{
    // Low bits of 1023 lie beyond the 624-word state and must start at 623, just as 623 itself
    // does.
    for (uint32_t value : {5489u << 10 | 1023, 0xDEADBEEFu | 1023, 123u << 10 | 623}) {
        SCOPED_TRACE(value);
        std::mt19937 reference(value & ~1023u);
        std::vector<uint32_t> expected(624);
        for (uint32_t &word : expected)
            word = reference();
        std::reverse(expected.begin(), expected.end());
        RANDOM_GENERATOR generator;
        seed_random_generator(&generator, value);
        EXPECT_EQ(generator.index, 623);
        EXPECT_EQ(generator.seed, value & ~1023u);
        std::vector<uint32_t> handed_out(624);
        for (uint32_t &word : handed_out)
            word = next_random_word(&generator);
        EXPECT_EQ(handed_out, expected);
    }
}

TEST(PlatformRandom, ReseedsFromWord397OfSpentState)
{
    RANDOM_GENERATOR generator;
    seed_random_generator(&generator, 3);
    for (int i = 0; i < 4; ++i)
        next_random_word(&generator);
    EXPECT_EQ(generator.index, -1);
    // Read before the next draw, because reseeding overwrites the state.
    const uint32_t word = generator.state[397];
    const uint32_t next = next_random_word(&generator);
    RANDOM_GENERATOR fresh;
    // Setting the low ten bits makes the fresh generator start at the top, as a reseed does.
    seed_random_generator(&fresh, word | 1023);
    EXPECT_EQ(next, next_random_word(&fresh));
    EXPECT_EQ(generator.index, 622);
}

TEST(PlatformRandom, RangesAndEmptyRanges)
{
    RANDOM_GENERATOR generator;
    seed_random_generator(&generator, 77u << 10 | 623);
    std::vector<int> seen(257, 0);
    for (int i = 0; i < 5000; ++i) {
        const int32_t value = random_in_range(256, &generator, 1);
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 255);
        ++seen[value];
    }
    EXPECT_GT(*std::min_element(seen.begin() + 1, seen.begin() + 256), 0);
    const int32_t index = generator.index;
    // An empty range gives 0 and uses up no word.
    EXPECT_EQ(random_in_range(5, &generator, 5), 0);
    EXPECT_EQ(random_in_range(4, &generator, 5), 0);
    EXPECT_EQ(generator.index, index);
    // The span here is 2^32 - 1, too wide for a signed 32-bit difference.
    const int32_t wide = random_in_range(INT32_MAX, &generator, INT32_MIN);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(PlatformRandom, SameSeedSameSequenceLowBitsOnlyMoveTheStart)
{
    RANDOM_GENERATOR a, b, c;
    seed_random_generator(&a, 4096 + 10);
    seed_random_generator(&b, 4096 + 10);
    seed_random_generator(&c, 4096 + 11);
    EXPECT_TRUE(std::equal(a.state, a.state + 624, c.state));
    EXPECT_EQ(c.index, a.index + 1);
    // Index 10 leaves 11 words, so 2000 draws pass through four reseeds.
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(next_random_word(&a), next_random_word(&b));
}
