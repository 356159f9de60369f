// fielding_credits.h - the outs of a half inning and the fielders' credits:
// putouts, assists, errors, double and triple plays, steal attempts and the
// zone chances, into the players' game and season lines and the league's
// totals. A position outside 1..9, or one with nobody at it, gets nothing.
#pragma once

class GAME;
class PLAYER;

void record_out(GAME *game);
// The thirds of an inning a game played to its end owes its fielders' game
// and season lines and the league's fielding lines (record_out), added; the
// step does so once the game is over.
void settle_owed_outs(GAME *game);
void credit_assist(GAME *game, int position);
void credit_putout(GAME *game, int position);
void credit_error(GAME *game, int position, bool batter_reached);
void credit_double_play(GAME *game, int position);
void credit_passed_ball(GAME *game);   // the catcher's
void credit_earned_run(GAME *game);    // the catcher's game and season lines
void credit_triple_play(GAME *game, int position);
void credit_steal_attempt(GAME *game, PLAYER *runner, bool caught);
// The play step's zone chance of the game's fielder: without a change both
// counts grow; with one, a hit counts only as expected and an out only as
// made.
void credit_fielder_plays_by_outcome(GAME *game, bool changed);
// mode 0 expected only, 1 both, any other made only.
void credit_fielder_plays(GAME *game, int mode);
