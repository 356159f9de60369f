// game_log_lines.h - the line of the game log for each game log event:
// pitches with their count, plays with their fielders and the batted
// ball's location, runners, substitutions and the half inning's header and
// summary. Each routine hands its line to add_game_log_line; while the
// game's log lines go to the play-by-play display, the pitch lines add the
// new count and the batted balls queue the crowd's sound.
#pragma once

#include "engine/links/commentary.h"

class GAME;

using GAME_LOG_LINE_ROUTINE = void (*)(GAME *game, const PLAY_EVENT &event);

// The routine of GAME_LOG_CODE 0..36; null for a code without a line of its
// own (10, 19, 26, 31, 35) and for a code outside.
GAME_LOG_LINE_ROUTINE game_log_line_routine(int code);
