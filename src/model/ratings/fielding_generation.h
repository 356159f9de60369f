// fielding_generation.h - a new player's true fielding ratings, his
// experience at each position and his speed, stealing and baserunning, all
// from his position (a two-way player's second position).
#pragma once

#include "model/ratings/creation_state.h"

class PLAYER;

// Run in this order, after handedness and before the batting ratings.
void generate_fielding_ratings(PLAYER *player, const CREATION_CONTEXT &context);
void generate_fielding_experience(PLAYER *player, CREATION_KIND kind);
void generate_speed_and_stealing(PLAYER *player, const CREATION_CONTEXT &context);

// The weight tables: 20 weights per rating, drawn by
// pick_weighted_random_index from a fresh copy (the draw rounds in place).
using RATING_WEIGHTS = double[20];

// The rows of one position in the order it draws them; a null row is a
// rating the position does not draw.
struct FIELDING_WEIGHT_ROWS {
    const RATING_WEIGHTS *infield_range;
    const RATING_WEIGHTS *infield_error;
    const RATING_WEIGHTS *infield_arm;
    const RATING_WEIGHTS *turn_doubleplay;
    const RATING_WEIGHTS *outfield_range;
    const RATING_WEIGHTS *outfield_arm;
    const RATING_WEIGHTS *outfield_error;
    const RATING_WEIGHTS *catcher_arm;
    const RATING_WEIGHTS *catcher_ability;
};

// Rows of positions 1..9 (index 0 is the pitcher).
extern const FIELDING_WEIGHT_ROWS FIELDING_WEIGHTS[9];
// Speed weights of pitcher, catcher, first base, second base and
// shortstop, third base.
extern const RATING_WEIGHTS SPEED_WEIGHTS_PITCHER;
extern const RATING_WEIGHTS SPEED_WEIGHTS_CATCHER;
extern const RATING_WEIGHTS SPEED_WEIGHTS_FIRST_BASE;
extern const RATING_WEIGHTS SPEED_WEIGHTS_MIDDLE_INFIELD;
extern const RATING_WEIGHTS SPEED_WEIGHTS_THIRD_BASE;
