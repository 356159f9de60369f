// ball_coordinates.h - where a ball in play lands in the park picture in
// use, for the live screen and the replays; no game decision reads it.
#pragma once

#include <cstdint>

class PARK;

// The flight's points in picture pixels.
struct BALL_FLIGHT {
    int16_t home_plate_x = 0;
    int16_t home_plate_y = 0;
    int16_t ball_start_x = 0;   // home plate less 6 in both coordinates
    int16_t ball_start_y = 0;
    int16_t ball_x = 0;         // where the ball lands
    int16_t ball_y = 0;
};

// What the landing point is drawn from.
struct BALL_LANDING {
    bool night_game = false;        // the night picture's coordinates
    bool is_home_run = false;
    int32_t direction = 3;
    int32_t zone = 0;               // the hit zone, or the zone given
    bool use_given_zone = false;    // a zone of the caller's: no home-run flight
    int32_t home_run_distance = 0;  // feet
};

// A background game that records no replay calls nothing. A zone outside
// 0..90 leaves the landing point and the start as they were.
void compute_ball_coordinates(const PARK &park, const BALL_LANDING &landing, BALL_FLIGHT *flight);
