// game_lineups.h - the pre-game half of the in-game manager: each side's
// starting pitcher, its nine batting-order slots with their positions, the
// depth chart's days off for regulars, and the starters registered in the
// game.
#pragma once

#include <cstdint>

class GAME;
class PLAYER;

// The planned starter: the 7-day plan's man of today, else the rotation's
// next starter, on occasion a spot starter.
void set_starting_pitcher(GAME *game, int side);
// A computer-managed side keeps or replaces the planned starter.
void choose_starting_pitcher(GAME *game, int side);
// The best player for a position (1 the starting pitcher) who is not in the
// batting order yet; a new player is made when the roster has none. Null
// only for position 1 with an empty roster.
PLAYER *find_player_for_position(GAME *game, int side, int position);
// The first position 2..10 (10 only with the designated hitter) that no
// slot of the batting order holds; 0 when all are held.
int first_unfilled_position(const GAME *game, int side);
void build_game_lineup(GAME *game, int side);
void check_manager_lineup(GAME *game, int side);
void complete_computer_lineup(GAME *game, int side);
// The utility player is due for a start at the position by his setting.
bool depth_player_due_to_start(GAME *game, int side, PLAYER *utility, int position, int setting);
void register_starting_pitchers(GAME *game);
void register_starting_lineups(GAME *game);
// A pitcher's limit of pitches for the day: the allowance by the league's
// starter stamina modifier, then by the game's temperature (101 F and
// above 85 %, 96..100 90 %, 91..95 and below 40 95 %).
int32_t starting_pitch_limit(int32_t allowance, double stamina_modifier, int32_t temperature);
