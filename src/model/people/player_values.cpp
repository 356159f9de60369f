// player_values.cpp - the player's values from his ratings. The values are
// worked out with fatigue and the value formulas; until then they keep what
// they hold.
#include "model/people/player.h"

void PLAYER::compute_values(const COACH *, PLAYER_VALUES *, bool, bool) {}
