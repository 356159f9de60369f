// global_options.h - the world-wide options of both option pages: the
// league options page's "Global Setup", "Player & Picture Options" and "AI
// Options" tabs (two grids, two grids, one grid) and the new-game page's
// "Game Options" view, with the effects the league options page runs after
// the shared table stored a value.
#pragma once

#include <cstdint>

class DATABASE;
class WORLD;

// The view builders of both pages and the league options page's effects.
void register_global_options();

// Every player's cached value parts marked stale, so the next use computes
// them with the current weights.
void clear_player_value_caches(DATABASE &database);
// "Apply Changes Now": the caches cleared and every live league's rating
// scales recalculated, twice.
void apply_value_weights_now(WORLD &world);
