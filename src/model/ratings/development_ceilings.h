// development_ceilings.h - breakouts and busts: the weekly draw that may
// raise or lower a player's development ceilings, the two changes
// themselves (injuries, suspensions and storylines call them too) and the
// choice of a new pitch. The player comes from the development context
// (development_context.h).
#pragma once

#include <optional>

#include "model/ratings/rating_sets.h"

void check_breakout_and_bust();
void raise_development_ceilings(bool strong);
// event: an injury, illness or suspension causes it (the eye is spared).
void lower_development_ceilings(bool severe, bool event);
// A random pitch the player does not throw (never the knuckleball), or none.
std::optional<PITCH> choose_new_pitch();
