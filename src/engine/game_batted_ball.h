// game_batted_ball.h - the batted ball of the current play fed from the
// game and written back to it: its type and zone, the landing point, the
// fielder, the ball's speed, the fielder's range, the outfield backup, the
// bunted ball and the defence's conversion. GAME_PARTS installs the steps
// of the driver.
#pragma once

#include <cstdint>

class GAME;

// forced_zone 0 draws a zone; no_coordinates skips the landing point.
void draw_batted_ball(int32_t forced_zone, GAME *game, bool no_coordinates);
void choose_fielder(GAME *game);
void set_ball_speed(GAME *game);
void set_fielder_range(GAME *game);
void assign_outfield_backup(GAME *game);
void place_bunted_ball(GAME *game);
// The landing point of the game's hit zone, or of the zone given.
void compute_ball_coordinates(GAME *game, bool use_given_zone, int32_t zone);
// Whether compute_ball_coordinates sets a landing point: a background game
// without detail, or a game without a park, keeps none.
bool ball_coordinates_kept(const GAME *game);
// The game's hit zone lies in foul territory.
bool is_foul_zone(const GAME *game);
// The defence's say on the ball in play once its last pitch is hit: true
// when pa_outcome changed (previous_outcome keeps the old one).
bool convert_fielding_play(GAME *game);
