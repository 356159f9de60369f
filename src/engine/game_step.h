// game_step.h - step_game, which advances a game by one pitch in six
// phases: substitutions, the snapshot, the fielding side's orders, the
// batting side's orders, the pitch, and what follows it.
#pragma once

class GAME;

// Phase 0 runs phases 1 to 6; 1..6 runs that phase alone (the plate
// appearance's decision between phases 3 and 4 and the call's opening and
// closing run on every call). True when something worth showing happened.
bool step_game(GAME *game, int phase);
// Steps of phase 0 until the game is over (play_to_the_end's loop): whether
// the game is quiet is asked once, not on every step, where nothing can
// change it.
void step_to_the_end(GAME *game);

// The batted ball of a ball-in-play outcome: its type and zone, the
// fielder, its speed, the fielder's range and the outfield backup.
void resolve_batted_ball(GAME *game);

