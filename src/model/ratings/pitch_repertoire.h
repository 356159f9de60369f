// pitch_repertoire.h - a pitcher's stuff computed from his pitches and
// velocity; the repertoire generator and the queries on pitches are PLAYER
// operations (model/people/player.h).
#pragma once

#include "model/ratings/rating_sets.h"

class PLAYER;

// One pitch while a repertoire is ranked or fitted.
struct PITCH_ENTRY {
    int pitch = -1;         // code 1..12 (index + 1); -1 = empty slot
    double rating = -1.0;
    int pitch_class = 0;    // kept for the record; nothing reads it
    double multiplier = 0;
    double level = 0;
};

// 1..255, from the best pitches (starters weigh five and more, relievers
// four) blended with the player's true velocity, one faster for relievers.
int compute_stuff_from_pitches(const PLAYER &player, const PITCH_SET &pitches, bool reliever);
int compute_stuff_at_velocity(const PITCH_SET &pitches, int velocity, bool reliever);
// Empties the table of stuff kept by set: the next ask of each set works
// it out again.
void forget_kept_stuff();

int count_rated_pitches(const PITCH_SET &pitches);
// The rated pitches, highest first; equal ratings keep pitch order.
// Returns how many; the rest of the list holds empty slots.
int rank_pitches(const PITCH_SET &pitches, PITCH_ENTRY (&entries)[PITCH_COUNT]);
// "fastball" .. "knucklecurve" by pitch.
const char *get_pitch_name(PITCH pitch);
