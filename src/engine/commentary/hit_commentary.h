// hit_commentary.h - singles, doubles, triples and home runs told as short
// radio calls: the swing, the ball, the fielders, where it lands and the
// batter's way round the bases.
#pragma once

#include "engine/links/commentary.h"

class GAME;

// values[0]: 1 the batter is thrown out stretching it, 2 and 3 the ground
// ball hits the runner on first or second.
void comment_single(GAME *game, const PLAY_EVENT &event);
// values[0]: 1 the batter is thrown out trying for third, 2 a ground-rule
// double.
void comment_double(GAME *game, const PLAY_EVENT &event);
// The batter reaches second on his double; values[0] 1 when a runner was
// on third. Tells nothing unless the batter is the runner on second.
void comment_double_arrival(GAME *game, const PLAY_EVENT &event);
void comment_triple(GAME *game, const PLAY_EVENT &event);
// values[0]: 1 inside the park.
void comment_home_run(GAME *game, const PLAY_EVENT &event);
