// game_stand_ins.h - the simple forms of the engine's Parts that are not
// built yet, which game_parts.cpp installs so that a game can be played
// from its first pitch to its end: the rotation's next starter and the
// team's stored lineup take the field.
#pragma once

class GAME;

void stand_in_choose_starting_pitcher(GAME *game, int side);
void stand_in_build_game_lineup(GAME *game, int side);
void stand_in_register_starting_pitchers(GAME *game);
void stand_in_register_starting_lineups(GAME *game);
