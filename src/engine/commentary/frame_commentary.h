// frame_commentary.h - the lines that frame the play-by-play: a defensive
// change, the end of each half inning with its line and the state of the
// game, the end of the game, and in the postseason the state of the series.
// Each builds its own sentences; "the score" is the scoreboard's runs with
// the runs of the last play added for the batting side, as the engine has
// not booked them yet.
#pragma once

class GAME;
struct PLAY_EVENT;

// The event's first value is the position 1..9 newly filled.
void comment_defensive_change(GAME *game, const PLAY_EVENT &event);
void comment_inning_over(GAME *game);
void comment_game_over(GAME *game);
// Only for postseason games, and only when the two clubs play a series.
void comment_series_result(GAME *game);
