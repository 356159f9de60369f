// fly_out_plays.h - a caught fly ball, line drive or pop-up: the line
// drive's triple play, the runner doubled off his base, the tag-up and the
// sacrifice fly.
#pragma once

class GAME;

enum DOUBLE_OFF_RESULT : int {
    DOUBLE_OFF_NOT_TRIED = 0,
    DOUBLE_OFF_MADE,
    DOUBLE_OFF_RUNNER_BACK,   // thrown at, he got back in time
};

void play_fly_out(GAME *game);
// Nobody out, a line drive, runners on first and second: true when all
// three outs were made.
bool turn_line_drive_triple_play(GAME *game);
// After the catch's out.
DOUBLE_OFF_RESULT double_off_runner(GAME *game);
