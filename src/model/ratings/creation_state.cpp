// creation_state.cpp - the program-wide creation state.
#include "model/ratings/creation_state.h"

#include "model/people/player.h"
#include "utilities/game_random.h"

// Holds the single creation record; position lookups read its two-way flag, so they suit only the
// player now being made.
CREATION_STATE creation_state;

int get_creation_position(const PLAYER &player)
{
    return creation_state.creation_two_way ? creation_state.creation_second_position : player.position;
}

int jitter(int step)
{
    if (coin_flip())
        return step;
    return coin_flip() ? step + 1 : step - 1;
}
