// hit_plays.h - the plays of a hit: the runners and the batter moved, the
// extra-base and out-on-the-bases events of its kind, its announcement and
// its statistics.
#pragma once

class GAME;

// bunt_single: the bunt play has announced it; only the forced runner
// moves.
bool play_single(GAME *game, bool bunt_single = false);
bool play_double(GAME *game);
bool play_triple(GAME *game);
bool play_home_run(GAME *game);
