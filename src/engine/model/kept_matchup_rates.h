// kept_matchup_rates.h - the plate appearance's pitcher rates from his
// ratings of the day, kept from the last conversion of the same inputs: a
// pitcher faces each side of the plate with the same ratings batter after
// batter, and the conversion reads only the bytes its slot holds.
#pragma once

#include "model/ratings/rates.h"
#include "model/ratings/rating_sets.h"

class PLAYER;

// As convert_pitching_ratings_to_rates at REFERENCE_AT_BATS, neither plain
// nor movement only; the two fields no conversion sets are left as they are.
void kept_pitching_rates(const PLAYER &pitcher, double base_babip, const PITCHING_RATING_SET &ratings,
                         PITCHING_RATES *rates);

// As convert_batting_ratings_to_rates at REFERENCE_AT_BATS, triples by the
// batter's ratio or speed, kept in his game block from his latest plate
// appearance: he meets the same pitcher with the same form of the day two
// or three times a game. A babip byte of 0 in *ratings is filled in, as the
// conversion fills it.
void kept_batting_rates(PLAYER *batter, BATTING_RATING_SET *ratings, BATTING_RATES *rates);

// PLAYER::compute_morale, kept in his game block: asked for the batter and
// the pitcher of every plate appearance, and the same until a part or the
// event list changes. The level is worked again, its parts cut to their
// limits, whenever they or the list's revision differ from those it was
// last worked from.
int kept_morale_level(PLAYER *player);
