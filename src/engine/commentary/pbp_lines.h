// pbp_lines.h - commentary text into the game's play-by-play lines, each
// carrying the sound cues queued for it, and the debug dump of every line
// to in_game.txt in the league folder.
#pragma once

class GAME;

// Runs of spaces become one, the ends are trimmed, "..." is added unless
// the text ends in ".", ",", "!" or "?", and each "(nl)" starts a new line;
// the first line takes every queued cue. A text of fewer than two
// characters after cleaning, and any text of a game nobody reads (an
// automatic game without replay or dump), writes nothing.
void write_commentary_line(GAME *game, const char *text);
// Appends the text and a line end to in_game.txt; a file that can be
// neither opened nor created drops the line. Nothing for an empty text.
void append_in_game_txt(const char *text);
