// post_game.h - posting a finished game: the result, standings and series
// first, then the pitchers of record, the players' feats, streaks and
// values and the team and manager season totals.
#pragma once

#include <cstdint>

class ASSOCIATION;
class GAME;
class LEAGUE;
struct PLAYOFF_FIXTURE;

// The series a playoff game belongs to: the association's while its
// playoffs run (its members' own playoffs are over by then), else the
// league's own. The same two teams can meet in both, so the association's
// series is never looked for among the league's, nor the other way round.
struct PLAYED_SERIES {
    PLAYOFF_FIXTURE *fixture = nullptr;
    const ASSOCIATION *association = nullptr;   // null for the league's own playoffs
};
PLAYED_SERIES find_played_series(const LEAGUE &league, int32_t team_a, int32_t team_b);

// The side with more runs; the home side on equal runs.
int game_winning_side(const GAME *game);
void post_game_result(GAME *game);
void post_game_statistics(GAME *game);
// For a detailed game: the players of the two teams among the top five of
// their sub-league in ten statistics get their rank in leader_rank.
void mark_league_leaders(GAME *game);
