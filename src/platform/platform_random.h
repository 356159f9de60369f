// platform_random.h - the platform's own Mersenne Twister, apart from the
// game's random numbers.
#pragma once

#include <cstdint>

// MT19937 state that hands its words out from index downwards and, once
// spent, reseeds itself from its own state.
struct RANDOM_GENERATOR {
    static constexpr int STATE_WORDS = 624;

    int32_t index = -1;   // next word to hand out; -1 when spent
    uint32_t seed = 0;    // last seed, low 10 bits cleared
    uint32_t state[STATE_WORDS] = {};
};

// seed = value with its low 10 bits cleared; the first word handed out is
// the low 10 bits of value (at most 623).
void seed_random_generator(RANDOM_GENERATOR *generator, uint32_t value);

// The next tempered 32-bit word, reseeding first when the state is spent.
uint32_t next_random_word(RANDOM_GENERATOR *generator);

// A value from low to high - 1; 0 without consuming anything when low >= high.
int32_t random_in_range(int32_t high, RANDOM_GENERATOR *generator, int32_t low);

// The process-wide generator; seeded from the clock on first use unless
// seed_platform_random has seeded it.
RANDOM_GENERATOR *platform_random();
// Seeds the process-wide generator (start-up passes the clock in seconds << 10).
void seed_platform_random(uint32_t value);
