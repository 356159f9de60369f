// body_generation.h - a new player's handedness, height and weight, the
// second position of a two-way player, his injury proneness, and his
// stamina and hold.
#pragma once

#include <cstdint>

#include "model/ratings/creation_state.h"

class PLAYER;

void choose_handedness(PLAYER *player);
// Needs true overall power and speed.
void generate_body_size(PLAYER *player);
// Marks the player two-way in the creation state and picks his second
// position (a pitcher's) or pitcher role (a fielder's).
void choose_two_way_position(PLAYER *player);
// import: adds 15 to every draw and skips the iron-man rule.
void generate_injury_proneness(PLAYER *player, bool import);
// draw_stamina: the stamina draws and the height rule (creation passes it;
// imports that carry a stamina do not); hold and the sinker bonus always.
// With it, a player neither pitcher nor two-way gets stamina and hold 1.
void generate_stamina_and_hold(bool draw_stamina, PLAYER *player, const CREATION_MODIFIERS &modifiers);

// Throws: left when random n >= t, per position 1..9 (the pitcher's row by
// role 11..13 apart); n = 0 always right.
struct THROWS_LEFT_DRAW {
    int16_t n;
    int16_t t;
};
extern const THROWS_LEFT_DRAW THROWS_LEFT_BY_ROLE[3];
extern const THROWS_LEFT_DRAW THROWS_LEFT_BY_POSITION[9];

// Heights by position: the first step whose bound the draw is below gives
// the height; the last step (bound HEIGHT_BEYOND) takes every draw beyond.
constexpr int16_t HEIGHT_BEYOND = 32767;
struct HEIGHT_STEP {
    int16_t bound;
    int8_t feet;
    int8_t inches;
};
constexpr int HEIGHT_STEPS_MAX = 16;
struct HEIGHT_TABLE {
    HEIGHT_STEP steps[HEIGHT_STEPS_MAX];
    int count;
};
// Rows: pitcher, catcher, first base and designated hitter, second base,
// third base with shortstop and center field, left and right field.
extern const HEIGHT_TABLE HEIGHT_TABLES[6];

// Stamina weights of starters and of relievers and closers.
extern const double STAMINA_WEIGHTS_STARTER[20];
extern const double STAMINA_WEIGHTS_RELIEVER[20];
