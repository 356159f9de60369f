// base_running.h - runners moving on batted balls: the mechanical move that
// pushes forced runners ahead, and the lead runner's try for one more base
// (tagging up, first to third, scoring from second or first) against the
// fielder's arm, with the throw that decides it.
#pragma once

class GAME;

// base 0..2, bases 1..3; the runners ahead are pushed first and always
// announced; silent skips the mover's own announcement and the walk-off
// test.
void advance_runner(GAME *game, int base, int bases, bool silent = false);
// The extra-base decision of the runner on that base after the play's own
// moves.
void advance_base_close(int base, GAME *game);
// A walk-off is decided: from the 9th inning the home side bats and leads,
// counting the runners who crossed the plate on this play.
bool walk_off_decided(const GAME *game);

// Double-play bookkeeping: the side's count, the league's season count in
// a regular-season game, one runner fewer left on base; the fielders' last
// names (positions, 0 for none) joined by "-" into the side's names.
void count_double_play(GAME *game);
void add_double_play_names(GAME *game, int first, int second, int third);
// The same for the triple plays, with no separator between plays.
void add_triple_play_names(GAME *game, int first, int second, int third);
