// fielding_conversion.h - the defence's say on a ball in play whose outcome
// was drawn before it was placed: a good fielder near the ball turns hits
// into outs, a far or poor one lets outs drop, drawn-in or deep fielders
// open holes, and the wind carries fly balls out or knocks them down.
#pragma once

#include <cstdint>

struct FIELDING_PLAY {
    // Read.
    int32_t zone = 0;
    int32_t type = 0;                  // BATTED_BALL_TYPE
    int32_t depth = 0;
    int32_t ball_speed = 1;
    int32_t column = 0;
    int32_t row = 0;
    int32_t infield_alignment = 1;
    int32_t outfield_alignment = 1;
    bool first_runner_going = false;
    bool second_runner_going = false;
    int32_t quality = 0;               // the fielder's, rounded with the league's modifier
    int32_t bypassed_quality = 0;      // the bypassed infielder's rating
    int32_t draw_range = 1000;         // percent_to_scale of the defence-influence factor
    int32_t batter_power = 0;
    int32_t batter_speed = 0;
    int32_t wind_speed = 0;
    bool wind_blows_out = false;       // toward the ball
    bool wind_blows_in = false;
    int32_t wall_height = 0;           // feet, in the ball's direction
    // Read and written.
    int32_t outcome = 0;
    int32_t fielder = 0;
    int32_t fielder_range = 0;
    int32_t bypassed_infielder = 0;
    // Written.
    uint8_t count_chance = 0;
    uint8_t wind_changed = 0;
};

// True when the outcome was changed. A fielder outside 1..9 changes nothing.
bool convert_fielding_play(FIELDING_PLAY *play);
