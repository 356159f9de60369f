// free_base_plays.h - the plays that end a plate appearance without a ball
// in play: the walk, the hit batter, the catcher's interference and the
// strikeout, with the brawls and the ejections they may bring.
#pragma once

class GAME;

// from_bunt: the bunt's own pitch ended the plate appearance; the bunt
// announces it and, for the strikeout, records the out.
void play_walk(GAME *game, bool intentional, bool from_bunt);
void play_hit_by_pitch(GAME *game);
void play_catcher_interference(GAME *game);
void play_strikeout(GAME *game, bool from_bunt);
