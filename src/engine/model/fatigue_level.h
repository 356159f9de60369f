// fatigue_level.h - how tired the game's pitcher is, from his pitches
// against the allowance he was given for the game.
#pragma once

class GAME;

// 0 fresh .. 6 spent, for the game's current pitcher; 0 without a pitcher
// or an allowance.
int pitcher_is_tired(const GAME *game);
