// world_retirements.cpp - the season's retirements of a league's players and
// coaches. Who retires is not decided yet, so nobody does.
#include "model/world/world.h"

void WORLD::retire_players(int32_t) {}

void WORLD::retire_coaches(int32_t) {}
