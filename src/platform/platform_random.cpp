// platform_random.cpp - the platform's Mersenne Twister.
#include "platform/platform_random.h"

#include <ctime>

namespace {

// Produces MT19937 pseudo-random words and scales them into ranges. Seeding fills and twists the
// state, next_random_word tempers and hands out words from index down to 0, and a spent state
// seeds itself again. The process-wide generator shares one instance, seeded on first use.
constexpr int MIDDLE_WORD = 397;
constexpr uint32_t MATRIX = 0x9908B0DFu;
constexpr uint32_t UPPER_BIT = 0x80000000u;
constexpr uint32_t LOWER_BITS = 0x7FFFFFFFu;
constexpr uint32_t SEED_INDEX_BITS = 1023;

void twist(uint32_t *state)
{
    constexpr int N = RANDOM_GENERATOR::STATE_WORDS;
    for (int i = 0; i < N; ++i) {
        // Works in place, so late words mix in new ones: for i = 623 the wrapped indices are 0 and
        // 396.
        const uint32_t y = (state[i] & UPPER_BIT) | (state[(i + 1) % N] & LOWER_BITS);
        state[i] = state[(i + MIDDLE_WORD) % N] ^ (y >> 1) ^ ((y & 1) ? MATRIX : 0);
    }
}

uint32_t temper(uint32_t y)
{
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

struct PROCESS_GENERATOR {
    RANDOM_GENERATOR generator;
    bool is_seeded = false;
};

PROCESS_GENERATOR &process_generator()
{
    static PROCESS_GENERATOR instance;
    return instance;
}

} // namespace

void seed_random_generator(RANDOM_GENERATOR *generator, uint32_t value)
{
    generator->seed = value & ~SEED_INDEX_BITS;
    const uint32_t first = value & SEED_INDEX_BITS;
    // Ten bits reach 1023 but the state ends at 623, so 700 becomes 623.
    generator->index = first > 623 ? 623 : static_cast<int32_t>(first);
    uint32_t *state = generator->state;
    state[0] = generator->seed;
    for (uint32_t i = 1; i < RANDOM_GENERATOR::STATE_WORDS; ++i)
        state[i] = 1812433253u * (state[i - 1] ^ (state[i - 1] >> 30)) + i;
    twist(state);
}

uint32_t next_random_word(RANDOM_GENERATOR *generator)
{
    // Setting the ten low bits gives index 623, so all 624 words get used.
    if (generator->index < 0)
        seed_random_generator(generator, generator->state[MIDDLE_WORD] | SEED_INDEX_BITS);
    return temper(generator->state[generator->index--]);
}

int32_t random_in_range(int32_t high, RANDOM_GENERATOR *generator, int32_t low)
{
    if (low >= high)
        return 0;
    // With 31 bits the scaled product stays below span. For low 1, high 7 and y = 2^30, 6 * 2^30
    // >> 31 is 3 and the result 4.
    const uint64_t y = next_random_word(generator) & LOWER_BITS;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low);
    return static_cast<int32_t>(low + static_cast<int64_t>((y * span) >> 31));
}

RANDOM_GENERATOR *platform_random()
{
    PROCESS_GENERATOR &process = process_generator();
    if (!process.is_seeded)
        seed_platform_random(static_cast<uint32_t>(std::time(nullptr)) << 10);
    return &process.generator;
}

void seed_platform_random(uint32_t value)
{
    PROCESS_GENERATOR &process = process_generator();
    seed_random_generator(&process.generator, value);
    process.is_seeded = true;
}
