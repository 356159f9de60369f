// post_game.h - posting a finished game: the result, standings and series
// first, then the pitchers of record, the players' feats, streaks and
// values and the team and manager season totals.
#pragma once

class GAME;

// The side with more runs; the home side on equal runs.
int game_winning_side(const GAME *game);
void post_game_result(GAME *game);
void post_game_statistics(GAME *game);
// For a detailed game: the players of the two teams among the top five of
// their sub-league in ten statistics get their rank in leader_rank.
void mark_league_leaders(GAME *game);
