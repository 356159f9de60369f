// text_game_view.h - the running game as the commentary texts read it: the
// score from the scheduled game, the play from the batted ball's fields,
// each under the name the texts give it.
#pragma once

#include <cstdint>

class GAME;

int text_game_inning(const GAME &game);             // from 1
int text_game_runs(const GAME &game, int side);     // 0 away, 1 home
// Runs of the side at bat minus runs of the side in the field.
int text_game_lead(const GAME &game);

// The current batted ball.
int text_game_play_code(const GAME &game);          // 0 ground ball .. 3 pop-up; -1 none
int text_game_flyball_direction(const GAME &game);  // 0 left-field line .. 6 right-field line
int text_game_flyball_depth(const GAME &game);      // 0 short .. 4 deep
// 0..11 for a ball near the mound or the plate; -1 otherwise.
int text_game_grounder_zone(const GAME &game);
int text_game_grounder_direction(const GAME &game); // 1 toward third .. 9 toward first
// 0 keeps a grounder off the holes: a soft ball reaches none.
int text_game_reach_code(const GAME &game);
// The plate appearance's outcome; 9, a home run, never finds a gap.
int text_game_play_result(const GAME &game);

// Fielders of the play as positions 1..9; 0 or less for none.
int text_game_fielder_position(const GAME &game);
int text_game_second_fielder_position(const GAME &game);   // the throw's target
int text_game_fielder_of_position(const GAME &game);       // the outfielder retrieving it

// The batter's position in the game in words ("catcher", "pinch hitter");
// null without a batter. Valid until two more position texts are made.
const char *text_batter_position(const GAME &game);

// Horizontal zones 0 and 1 are on the batter's side: a left-handed batter's.
bool text_game_batter_side(const GAME &game);
// The game keeps no series flag yet: a game is outside a series.
int text_game_series_flag(const GAME &game);
// The kind of play the commentary told last (0 none yet in this plate
// appearance).
int text_game_last_play_code(const GAME &game);
