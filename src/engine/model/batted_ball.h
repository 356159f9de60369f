// batted_ball.h - the shape and place of a ball in play: its type, hit zone,
// direction, depth, and infield column and row, drawn once the plate
// appearance's outcome is known. It works on the play's values, which the
// game's step copies in from the GAME and back.
#pragma once

#include <cstdint>

// Plate-appearance outcomes the draw reads and writes.
constexpr int32_t BALL_OUT_IN_PLAY = 3;
constexpr int32_t BALL_GROUND_OUT = 4;
constexpr int32_t BALL_FLY_OUT = 5;
constexpr int32_t BALL_SINGLE = 6;
constexpr int32_t BALL_DOUBLE = 7;
constexpr int32_t BALL_TRIPLE = 8;
constexpr int32_t BALL_HOME_RUN = 9;

struct BATTED_BALL {
    // Read.
    bool bats_left = false;
    bool runner_on_third = false;
    int32_t pitcher_ground_ball_percent = 0;
    double league_ground_ball_modifier = 1.0;
    int32_t ground_ball_factor_percent = 100;   // GAME_GROUNDBALL_FLYBALL_FACTOR
    int32_t hitting_tendency = 0;               // 0 normal, 1 spray, 2 pull
    int32_t batter_speed = 0;
    // Read and written.
    int32_t outcome = BALL_OUT_IN_PLAY;
    int32_t type = -1;
    int32_t zone = -1;
    int32_t fielder_range = 0;
    // Written.
    uint8_t infield_hit = 0;
    int32_t direction = 0;
    int32_t depth = 0;
    int32_t column = 0;
    int32_t row = 0;
};

// forced_zone 0 draws a zone; any other is taken as it stands, skipping the
// type draw and the pull and spray turns. The coordinates are the caller's
// next step.
void draw_batted_ball(int32_t forced_zone, BATTED_BALL *ball);
int32_t get_ball_depth(int32_t zone);   // may draw once
bool check_infield_hit(BATTED_BALL *ball);
void push_ball_through_infield(BATTED_BALL *ball);
void turn_ball_to_pull_side(BATTED_BALL *ball);
void turn_ball_to_opposite_field(BATTED_BALL *ball);
void set_ball_column_and_row(BATTED_BALL *ball);

// The ground-ball chance of an out in play in percent: the pitcher's share
// x the league modifier x the engine factor, rounded half away from zero.
int32_t ground_ball_chance(int32_t pitcher_percent, double league_modifier, int32_t factor_percent);
