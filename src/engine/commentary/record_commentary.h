// record_commentary.h - records tied or set during a game: the single-game
// record told in the commentary, the league's season or career book told
// in the commentary and shown on the real-time scoreboard.
#pragma once

#include <cstdint>

class GAME;

// book_kind 0 the player's sub-league's book, otherwise his team's.
void comment_game_record(GAME *game, int32_t player_id, int statistic, int book_kind, bool tied, int value);
// list: the statistic, 11 and above its career book; place_code: 10 x
// place, plus 1 when he shares it with next_player_id.
void comment_league_season_record(GAME *game, int32_t player_id, int list, int place_code, int32_t total,
                                  int32_t next_player_id);
// The same entry as a highlight of the real-time scoreboard; nothing while
// the real-time simulation is off.
void comment_season_record(GAME *game, int list, int place_code, int32_t total, int32_t player_id,
                           int32_t next_player_id);
