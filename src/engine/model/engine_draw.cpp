// engine_draw.cpp - the engine's inline uniform draw.
#include "engine/model/engine_draw.h"

#include "utilities/game_random.h"

int32_t engine_draw(int32_t n)
{
    // Widened to 64 bits first: a zone draw's 100000 x 32767 is 3276700000, past int32_t's limit.
    return 1 + static_cast<int32_t>(static_cast<int64_t>(n) * game_rand() / GAME_RAND_MAX);
}

int32_t half_end_draw(int32_t n)
{
    return 1 + round_to_int(n * game_random_unit());
}
