// pitching_generation.h - a new player's true pitching ratings, pitches,
// velocity and ground/fly tendency: a pitcher's tier and a line per 550
// at-bats from percentile tables by role; a fixed poor line for fielders.
#pragma once

#include <cstdint>

#include "model/ratings/creation_state.h"

class PLAYER;
struct PITCHING_RATING_SET;
struct PITCH_SET;

// Every created player passes through it, after the batting generator.
// prospect: a draft prospect or a hidden player under 20, who may get a
// varied pitch mix.
void generate_pitching_ratings(PLAYER *player, const CREATION_CONTEXT &context, bool solid_talent, bool prospect);

// Every rated pitch and the stuff x the stuff modifier, movement and
// control by theirs; rounded and clamped 1..255.
void scale_pitching_ratings(PITCHING_RATING_SET *ratings, const CREATION_MODIFIERS &modifiers, PITCH_SET *pitches);
// Lowers stuff, movement and control above their limits; a capped stuff
// refits the pitches to it, as a pitcher's.
void cap_pitching_ratings(PLAYER *player, PITCHING_RATING_SET *ratings, const EQUIVALENCIES &factors,
                          const PITCHING_RATING_SET &targets, PITCH_SET *pitches);

// The steps of the generator before the line becomes ratings.
struct PITCHING_PERCENTILES {
    int strikeouts = 0;   // high is good
    int walks = 0;        // low is good
    int home_runs = 0;
};

// Per 550 at-bats.
struct PITCHING_LINE {
    int strikeouts = 0;
    int walks = 0;
    int home_runs = 0;
    int hit_batsmen = 0;
    int wild_pitches = 0;
    int balks = 0;
};

// By the tier in the creation state.
PITCHING_PERCENTILES draw_pitching_percentiles();
// The role line of a pitcher (a two-way player pitches as one), or the
// fixed line of a fielder, with its hit batsmen, balks and wild pitches.
void draw_pitching_line(const PLAYER &player, const PITCHING_PERCENTILES &percentiles, PITCHING_LINE *line);
// The highest band whose first percentile the percentile reaches; below
// them all the role's first band. Entries of 0 are bands the role lacks.
int pitching_band(const int16_t *first_percentiles, int band_count, int percentile);

// Rows by role 11 starter, 12 reliever, 13 closer: the first percentile of
// each band from band 0; 0 marks a band the role lacks.
constexpr int PITCHING_ROLE_ROWS = 3;
extern const int16_t PITCHING_STRIKEOUT_BANDS[PITCHING_ROLE_ROWS][15];
extern const int16_t PITCHING_WALK_BANDS[PITCHING_ROLE_ROWS][15];
extern const int16_t PITCHING_HOME_RUN_BANDS[PITCHING_ROLE_ROWS][14];
