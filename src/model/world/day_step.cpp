// day_step.cpp - the world's day step; it refuses every day until it is
// built, so a multi-day loop stops at once.
#include "model/world/day_step.h"

bool advance_world(WORLD *, bool)
{
    return false;
}
