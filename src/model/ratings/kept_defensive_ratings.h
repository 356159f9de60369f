// kept_defensive_ratings.h - a player's defensive ratings at every position
// (both forms), kept from their last weighing while his true fielding
// ratings and fielding experience, their only inputs, stand: the lineups and
// the positions players are best at ask for them many times a day.
#pragma once

#include <cstdint>

class PLAYER;

constexpr int KEPT_DEFENSE_POSITIONS = 10;   // by position number, 0 rated 0

struct KEPT_DEFENSIVE_RATINGS {
    int16_t scaled[KEPT_DEFENSE_POSITIONS] = {};     // get_defensive_rating(false, true, at)
    int16_t unscaled[KEPT_DEFENSE_POSITIONS] = {};   // get_defensive_rating(false, false, at)
};

// Valid until the next call for another player.
const KEPT_DEFENSIVE_RATINGS &kept_defensive_ratings(const PLAYER &player);
// Asks memory for the kept slot of that player id: a walk over many players
// otherwise waits on each one's slot, far from the last.
void prefetch_kept_defensive_ratings(int32_t player_id);
