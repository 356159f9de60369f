// post_game.h - posting a finished game: the result, standings and series
// first, then the pitchers of record, the players' feats, streaks and
// values and the team and manager season totals.
#pragma once

class GAME;

// The side with more runs; the home side on equal runs.
int game_winning_side(const GAME *game);
void post_game_result(GAME *game);
void post_game_statistics(GAME *game);
