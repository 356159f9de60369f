// out_commentary.h - ground-ball and fly outs, double and triple plays and
// errors told as short radio calls.
#pragma once

#include "engine/links/commentary.h"

class GAME;
class PLAYER;

// values: the kind (1 ordinary, 2 the pitcher covers first, 4 off the
// pitcher, 5 the fielder takes the out himself, 6 a play on a runner), the
// runner's slot or throw kind, 1 when the runner is safe, 1 for a tag.
void comment_grounder(GAME *game, const PLAY_EVENT &event);
void comment_fly_out(GAME *game, const PLAY_EVENT &event);
// values: the kind (0, 1 a runner doubled off a liner, 17..22 and 24 on
// the ground), the base, 1 when the runner got back, 1 when only the first
// out was made, 1 when the runner broke it up.
void comment_double_play(GAME *game, const PLAY_EVENT &event);
// values: the kind (23 on the ground, 2 and 3 in the air), 1 when the
// batter beat the last throw.
void comment_triple_play(GAME *game, const PLAY_EVENT &event);
// values: the kind 0..6, the fielder's position, the base or thrower, and
// 1 when the ball went out of play (or the base of a dropped throw).
void comment_error(GAME *game, const PLAY_EVENT &event);

// The runner from first takes out the man at second.
void comment_double_play_breakup(GAME *game, PLAYER *fielder_at_second, PLAYER *runner_from_first);
// The batter reaches first ahead of the relay.
void comment_beat_the_throw(GAME *game);
