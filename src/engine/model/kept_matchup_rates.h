// kept_matchup_rates.h - the plate appearance's pitcher and batter rates
// from their ratings of the day, kept beside each player from the last
// conversion of the same inputs: a pitcher faces each side of the plate
// with the same ratings batter after batter and game after game.
#pragma once

#include "model/ratings/rates.h"
#include "model/ratings/rating_sets.h"

class PLAYER;

// As convert_pitching_ratings_to_rates at REFERENCE_AT_BATS, neither plain
// nor movement only; the two fields no conversion sets are left as they are.
// Kept beside the pitcher in the given slot (0 to
// PLAYER::KEPT_PITCHING_CONVERSIONS - 1, the batter's side of the plate)
// with all it is worked out from; any slot gives the answer.
void kept_pitching_rates(PLAYER *pitcher, int slot, double base_babip, const PITCHING_RATING_SET &ratings,
                         PITCHING_RATES *rates);

// The batter's form applied to *ratings, the set chosen for the matchup
// (apply_batting_form), then convert_batting_ratings_to_rates at
// REFERENCE_AT_BATS, triples by the batter's ratio or speed; *ratings is
// left as the form and the conversion leave it (a babip byte of 0 filled
// in). Kept beside the batter in the given slot (0 to
// PLAYER::KEPT_BATTING_CONVERSIONS - 1) with all it is worked out from:
// his split sets and forms of the day come back game after game. The slot
// only guesses where the same inputs were kept; any slot gives the answer.
void kept_batting_rates(PLAYER *batter, int slot, double form, BATTING_RATING_SET *ratings, BATTING_RATES *rates);

// PLAYER::compute_morale, kept in his game block: asked for the batter and
// the pitcher of every plate appearance, and the same until a part or the
// event list changes. The level is worked again, its parts cut to their
// limits, whenever they or the list's revision differ from those it was
// last worked from.
int kept_morale_level(PLAYER *player);
