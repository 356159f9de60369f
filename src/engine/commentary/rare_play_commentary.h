// rare_play_commentary.h - the hidden ball trick, the appeal at first, the
// single that turns into an out and the rundown; and every bunt, from the
// ball taken to the squeeze and the pop-up.
#pragma once

#include "engine/links/commentary.h"

class GAME;

// values: the kind (0 hidden ball, 1 appeal, 2 a single in the air, 3 a
// rundown), 1 when the runner or batter is out.
void comment_rare_play(GAME *game, const PLAY_EVENT &event);
// values: the stage (0 a ball taken, 1 missed, 2 fouled, 3 in play), the
// play (0, 1 at first, 1 a sacrifice, 2 to second, 3 to third, 4 the
// squeeze, 5 popped up) and the result (0 safe, 1 out, 2 a second out).
void comment_bunt_play(GAME *game, const PLAY_EVENT &event);
