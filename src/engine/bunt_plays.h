// bunt_plays.h - the bunt of a batter ordered to bunt (sacrifice, squeeze,
// safety squeeze) and the four rare plays other plays try at fixed moments.
#pragma once

class GAME;

// The bunt's results as the engine's counters tally them.
enum BUNT_RESULT : int {
    BR_TAKEN = 0,             // the pitch taken for a ball
    BR_MISSED,
    BR_FOULED,
    BR_STRIKEOUT,
    BR_POPPED_UP,
    BR_HIT,
    BR_SACRIFICE,             // the batter out at first, the runners moved up
    BR_OUT_AT_FIRST,          // a bunt for a hit, thrown out
    BR_ALL_SAFE,              // the lead runner beat the throw
    BR_LEAD_RUNNER_OUT,
    BR_DOUBLE_PLAY,
    BR_SQUEEZE_SCORED,
    BR_SQUEEZE_OUT_AT_HOME,
    BR_ERROR,
    BR_RESULT_COUNT,
};

enum RARE_PLAY : int {
    RARE_HIDDEN_BALL = 0,
    RARE_APPEAL = 1,
    RARE_BATTER_RUNDOWN = 2,
    RARE_RUNNER_RUNDOWN = 3,
};

// False when the pitch is taken for a ball that is not ball four and when
// a foul bunt leaves the plate appearance going; true otherwise.
bool play_bunt(GAME *game);
bool play_rare_play(int kind, GAME *game);
