// rate_conversions.h - a player's ratings turned into the rates the game
// draws against, and rates (from statistics) turned back into ratings.
#pragma once

#include "model/ratings/rates.h"
#include "model/ratings/rating_sets.h"

class PLAYER;

// The fewest strikeouts per 550 at-bats a batter's rating gives, however
// high his avoidance (about 5 % of his plate appearances against an
// average pitcher): a season's luck takes the best of the few hitters at
// this rate to about 4 %, the rate of the hardest qualified hitters to
// strike out in real seasons, and seldom below 3 % (at 25, 17 strikeouts in
// 614 plate appearances came up in one of six standard years). The scale
// ran on to 10 from an avoidance of 194 up, seasons of 1.5 %.
constexpr double FEWEST_BATTER_STRIKEOUTS = 30;

// Fills every field for an at-bat volume (below 1 taken as 1). A babip byte
// of 0 is first filled in from contact. Triples come from a fixed tenth of
// the extra-base hits, else the player's triples ratio, else his speed.
void convert_batting_ratings_to_rates(const PLAYER &player, BATTING_RATES *rates, BATTING_RATING_SET *ratings,
                                      int at_bats, bool fixed_triples_share);
// The inverse, from rates per 550 at-bats (whose babip is completed first).
// Contact comes back as the one babip, strikeouts and home runs imply.
void convert_batting_rates_to_ratings(BATTING_RATES *rates, BATTING_RATING_SET *ratings);

// Returns the rounded innings. plain leaves out the pitcher's own BABIP
// touches (knuckleball, height, ground/fly, hand); movement_only takes home
// runs from movement alone.
int convert_pitching_ratings_to_rates(int at_bats, bool plain, bool movement_only, double base_babip,
                                      const PITCHING_RATING_SET &ratings, PITCHING_RATES *rates,
                                      const PLAYER &player);
// The ERA alone of that conversion, neither plain nor movement only, which
// reads no BABIP: the values ask it six times for every pitcher.
double convert_pitching_ratings_to_era(int at_bats, const PITCHING_RATING_SET &ratings, const PLAYER &player);
// The inverse from rates per 550 at-bats; the stuff comes from a new
// repertoire (into *pitches) fitted to the strikeouts.
void convert_pitching_rates_to_ratings(PLAYER &player, const PITCHING_RATES &rates, PITCHING_RATING_SET *ratings,
                                       PITCH_SET *pitches);

// A ground/fly rating 35..75 (shifted by a fixed per-player -3..3) from a
// rate against its reference: the lower the rate, the higher the rating.
int rate_ratio_to_rating(const PLAYER &player, double rate, double reference_rate);
// A velocity index 2..20 from strikeouts per 550 at-bats.
int velocity_from_strikeout_rate(double strikeouts, const PLAYER &player);

// Whether the player throws the knuckleball with no fastball (true pitches).
bool is_knuckleball_pitcher(const PLAYER &player);
