// ground_out_plays.h - a ground ball the defence fields for an out: the out
// at first, the force outs, the fielder's choices at third and at home, and
// the double and triple plays.
#pragma once

class GAME;

enum DOUBLE_PLAY_KIND : int {
    DP_HOME_TO_FIRST = 17,
    DP_SECOND_TO_FIRST = 18,
    DP_SECOND_TO_FIRST_ALONE = 19,   // the fielder steps on second himself; commentary only
    DP_FIRST_TO_SECOND_TO_FIRST = 20,
    DP_FIRST_THEN_SECOND = 21,
    DP_THIRD_TO_FIRST = 22,
    DP_FOUR_THREE_SIX = 24,
};

void play_ground_out(GAME *game);
// kind 1 thrown out at first, 4 off the pitcher's glove.
void ground_out_at_first(GAME *game, int kind);
// kinds 11, 13 the fielder at second himself, 12 at third himself; 14 to
// second, 15 to the shortstop covering second.
void force_out(int kind, GAME *game);
void fielders_choice_at_third(GAME *game);
void fielders_choice_at_home(GAME *game);
// third_holds: the runner on third does not try to score. True when turned.
bool turn_ground_double_play(GAME *game, int kind, bool third_holds);
void turn_ground_triple_play(GAME *game);
