// game_stand_ins.h - the simple forms of the engine's Parts that are not
// built yet, which game_parts.cpp installs so that a game can be played
// from its first pitch to its end: the rotation's next starter and the
// team's stored lineup take the field, the pitch that ends a plate
// appearance carries its outcome, runners move up by force on walks and
// by the bases of a hit, every out in play is one out, and every pitch
// takes 20 seconds of game time.
#pragma once

class GAME;

void stand_in_choose_starting_pitcher(GAME *game, int side);
void stand_in_build_game_lineup(GAME *game, int side);
void stand_in_register_starting_pitchers(GAME *game);
void stand_in_register_starting_lineups(GAME *game);
bool stand_in_process_play(GAME *game);
void stand_in_score_runners(GAME *game);
void stand_in_next_batter(GAME *game);
void stand_in_change_sides(GAME *game);

// The simple play of an outcome: outs, forced runners, hits; the runners
// who cross the plate go to runners_scored and the plate appearance ends.
void apply_simple_outcome(GAME *game, int outcome);
