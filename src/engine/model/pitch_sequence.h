// pitch_sequence.h - the pitches of a plate appearance, one per step,
// drawn from real-count tables by the decided outcome and the count, so
// that the sequence always arrives at that outcome; each pitch is placed
// in the strike-zone grid and given a type and a speed.
#pragma once

#include <cstdint>

class GAME;
class GAME_PITCH;

// Outcome classes of the result tables.
enum PITCH_CLASS : int {
    PC_STRIKEOUT = 0,
    PC_WALK = 1,
    PC_OUT_IN_PLAY = 2,
    PC_HIT = 3,
    PC_HIT_BY_PITCH = 4,
    PC_COUNT = 5,
};

// One row of a result table: the draw's range and the widths of ball,
// swinging strike, called strike, foul and in play, in that order.
struct PITCH_RESULT_ROW {
    int32_t range;
    int32_t widths[5];
};

int pitch_class_of(int32_t outcome);
const PITCH_RESULT_ROW &pitch_result_row(int pitch_class, int balls, int strikes);
// A result drawn from the row of the class and count (the 3-0 rows of
// strong batters widened).
int draw_pitch_result(const GAME *game, int pitch_class);
// The result a draw gives in the row of the class and count: the first
// whose widths summed from the ball reach the draw; in play past them all.
int pitch_result_of_draw(int pitch_class, int balls, int strikes, int draw);

// get_random_number(100) <= chance, read from the raw draw: one draw.
bool draw_of_100_at_most(int chance);

// The next pitch of the plate appearance into the game's pitch; its result
// into pitch_result. The manager's orders may change the outcome.
void build_next_pitch(GAME *game);
// build_next_pitch for a quiet step (game_step.cpp): a game played to its end
// unseen, whose pitches are put nowhere.
void build_quiet_pitch(GAME *game);
void place_pitch(GAME *game, int location_class);
// True when the pitch was put on a cell's border.
bool pitch_coordinates_from_cells(GAME_PITCH *pitch);
// The pitch into the count and the players' counts; it joins the plate
// appearance's list. Made in game_step.cpp, whose quiet step makes it in
// line.
void count_pitch(GAME *game);
// The speed before its adjustments by the velocity class 0..20 (75 for any
// other class, which then skips the fast-pitch rule); the speed of an
// off-speed pitch type before its random spread.
int pitch_base_speed(int velocity_class, bool *adjust_fast);
// 1.2 times a velocity rating, rounded: 6v / 5 is never within a fifth of
// a half, so integers give it without the floating point.
inline int velocity_share(uint8_t velocity)
{
    return (6 * velocity + 2) / 5;
}
int off_speed_before_spread(int speed, int pitch_type, int hidden_number);
// The plate appearance's pitches go back to the store.
void free_pa_pitches(GAME *game);
