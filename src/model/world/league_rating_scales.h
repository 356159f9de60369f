// league_rating_scales.h - every league's rating scales worked out again
// from its current players.
#pragma once

class WORLD;

// compute_average_ratings for every league of the world that is active.
void recalc_league_rating_scales(WORLD *world);
