// draft_slot_bonus.h - the suggested signing bonus of each draft pick, and
// the draft-eligible players' bonus demands priced from it.
#pragma once

#include <cstdint>

class LEAGUE;

// Bonus round 1 is the draft's first round, 2 the supplemental round (or
// the first round once more without supplemental picks), r from 3 draft
// round r - 1; picks count from 1. 0 for a round without slot bonuses.
int32_t get_draft_slot_bonus(const LEAGUE *league, int bonus_round, int pick);

// Rebuilds the first-year draft's pool and gives its players, and the
// league's later draftees, the slot bonus of the pick their value points at,
// raised by their greed. Every demand is cleared without financials or
// advanced draftee signing.
void set_draft_pool_bonus_demands(LEAGUE *league);
