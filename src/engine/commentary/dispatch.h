// dispatch.h - the commentary's switchboard: a game log event to its line
// routine, a commentary event to its routine, and the switch that sends
// log lines to the play-by-play display instead of the log.
#pragma once

#include "engine/links/commentary.h"

class GAME;

// GAME_LOG_CODE 0..36 with the event's values. Codes 10, 19, 31 and 35,
// and codes outside 0..36, write nothing; 29 is written only while the
// game keeps a log.
void write_game_log_values(GAME *game, int code, const PLAY_EVENT &event);
// The same with no values: the driver's half-inning and game-over lines.
void write_game_log_event(GAME *game, int code);
// COMMENTARY_CODE 1000..1038 to its routine; an empty slot, or a code
// outside the table, writes nothing.
void comment_play_event(GAME *game, int commentary_code, const PLAY_EVENT &event);
void set_log_line_to_display(GAME *game, bool raised);

// One commentary routine: the game and the event's values.
using COMMENTARY_ROUTINE = void (*)(GAME *game, const PLAY_EVENT &event);
// The routine of a code, null for an empty slot or a code outside.
COMMENTARY_ROUTINE commentary_routine(int commentary_code);
// Puts a routine into a code's slot and hands back the one it held; tests
// install scripted ones. Nothing for a code outside.
COMMENTARY_ROUTINE replace_commentary_routine(int commentary_code, COMMENTARY_ROUTINE routine);
