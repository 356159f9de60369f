// pitching_development.h - the weekly development of a player's true pitches,
// control, movement, velocity, stamina, hold and ground/fly; every routine
// takes its player from the development context (development_context.h).
#pragma once

#include "model/ratings/batting_development.h"

void develop_pitching_growth(DEVELOPMENT_MODE mode);
void develop_pitching_prime();
void develop_pitching_aging();
