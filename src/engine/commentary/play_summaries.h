// play_summaries.h - the real-time scoreboard's lines of a game: a one-line
// summary of each play, with a scoring update when runs scored, and the
// batter's milestones and other highlights. Nothing is made, and nothing
// allocated, while the world's real-time simulation is off.
#pragma once

#include <cstdint>

class GAME;

// event: a plate appearance's outcome 1..11, or a COMMENTARY_CODE of a play
// between pitches (1017, 1021..1026, 1036); detail, sacrifice and
// alternative choose its sentence. Called before the play's hit is counted.
void make_play_summary(GAME *game, int32_t event, int detail, int sacrifice, int alternative);
// The side's team abbreviation, ": " and the text (a text beginning "Game
// over" stands alone) as a scoring update without runs of its own.
void add_game_highlight(GAME *game, int side, const char *text);
