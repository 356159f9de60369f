// development_step.h - one week of development for the player of the
// development context: the routines of his age band, the speed decline,
// the talent drift, the redraws of two hidden numbers and the breakout and
// bust draw.
#pragma once

void player_development_step();
