// day_step.cpp - the world's day step; it refuses every day until it is
// built, so a multi-day loop stops at once. Its first step, clearing the
// day's transient marks, already runs.
#include "model/world/day_step.h"

#include "model/world/world.h"

bool advance_world(WORLD *world, bool)
{
    if (world)
        world->world_data_exported = 0;
    return false;
}
