// advance.h - from one pick to the next, and the end of a draft.
#pragma once

class DRAFT;
struct DRAFT_SCOPE;

// Moves to the next pick through the regular rounds, the supplemental
// round and the reversed even rounds of a serpentine draft; ends the draft
// when it has run out of rounds or of players.
void advance_pick(DRAFT *draft);

// The answer to the end-of-draft question: every organisation of the draft
// leagues set up by the computer, the human-run ones too (their managers
// asked for it), with the waivers of the day settled between the passes so
// that no drafted player is left designated.
void set_up_rosters_after_draft(const DRAFT_SCOPE &scope);
