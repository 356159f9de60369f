// league_rating_scales.cpp - the rating scales of every league.
#include "model/world/league_rating_scales.h"

#include "model/leagues/league.h"
#include "model/world/world.h"

// Has each active league of the world compute its average ratings again; a null world, empty slots
// and inactive leagues are skipped.
void recalc_league_rating_scales(WORLD *world)
{
    if (!world)
        return;
    for (int32_t i = 0; i < world->leagues.count(); ++i)
        if (LEAGUE *league = world->leagues.get(i); league && !league->league_inactive)
            league->compute_average_ratings();
}
