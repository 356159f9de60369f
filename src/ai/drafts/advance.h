// advance.h - from one pick to the next, and the end of a draft.
#pragma once

class DRAFT;

// Moves to the next pick through the regular rounds, the supplemental
// round and the reversed even rounds of a serpentine draft; ends the draft
// when it has run out of rounds or of players.
void advance_pick(DRAFT *draft);
