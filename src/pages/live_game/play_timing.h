// play_timing.h - the pacing both game screens share: the wait before the
// next play-by-play line, the crowd's one-unit steps, the ball marker's
// flight at one pixel per step, where a dragged field marker lands, and the
// typed keys a play holds.
#pragma once

#include <cstdint>

#include "platform/owned_ptr_array.h"

class GAME_PBP;
class LOCAL_USER;
struct PARK_COORDINATES;

// The wait after the line at index: per character (the line's length
// times the delay) when the user asks for it and the index names a line,
// else the delay itself; never below 0.
int32_t pbp_line_delay_ms(const LOCAL_USER &user, const OWNED_PTRARRAY<GAME_PBP> &lines,
                          int32_t index);

// One step of the crowd toward target: up at most every 60 ms, down every
// 150 ms. True when the level changed.
bool step_crowd_level(int32_t *level, int32_t target, uint64_t now, uint64_t *last_tick);

// The ball marker's text for a batted ball: "    FOUL", else by type
// "    G" (0), "    L" (1) or "    F".
const char *ball_marker_text(bool foul, int batted_ball_type);
// Milliseconds per pixel from the ball's strength (0, 1, 2) and type; r is
// 1 or 2. A line drive is always fast; another strength keeps previous.
int32_t ball_step_ms_for(int32_t previous, int strength, int batted_ball_type, int r);

// The state of one flight: the current point on the 640 x 480 picture and
// the straight line that leads to the target.
struct BALL_FLIGHT_STEP {
    int32_t &step_ms;
    int32_t &direction;        // octant 1..8; 0 not chosen yet
    double &slope;
    double &x_accumulator;
    double &y_accumulator;
    uint64_t &tick;            // 0: the flight's first step is due
    double &x;
    double &y;
};
// Moves the ball one pixel per step_ms elapsed since the last step toward
// the target; true when the marker must be placed again.
bool step_ball_flight(BALL_FLIGHT_STEP flight, double target_x, double target_y, uint64_t now);

// A field marker dropped after a drag of (dx, dy) screen pixels on a
// picture shown at field_width x field_height: its park point moves by the
// drag converted to the 640 x 480 picture. Values 1..9 are the fielders,
// 10 and 11 the left- and right-handed batter, 12..14 the runners. False
// for any other value or an empty field.
bool move_park_marker_point(PARK_COORDINATES &spots, intptr_t value, int dx, int dy,
                            int field_width, int field_height);

// The typed-key buffer, held for as long as the screen's loop runs.
struct KEY_BUFFER_USE {
    KEY_BUFFER_USE();
    ~KEY_BUFFER_USE();
    KEY_BUFFER_USE(const KEY_BUFFER_USE &) = delete;
    KEY_BUFFER_USE &operator=(const KEY_BUFFER_USE &) = delete;
};
// Drops every typed character still waiting in the buffer.
void discard_typed_characters();
