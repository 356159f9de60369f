// fielding_ratings.h - true fielding ratings, position and experience from
// a player's fielding lines, measured against league fielding totals.
#pragma once

#include <cstdint>

class FIELDING_STATS;
class PLAYER;

// basis: 0 the season, 1 three seasons, 2 the career; neutralized reads the
// neutral lines. Writes default percentages into the totals' positions 1..9
// that have none; without fielding games the player is left as he is.
void compute_fielding_ratings_from_stats(PLAYER *player, int32_t season, int basis, bool neutralized,
                                         FIELDING_STATS *position_totals);
// Low random ratings (1..20) for an infield or outfield group still unrated.
void fill_missing_fielding_ratings(PLAYER *player);
