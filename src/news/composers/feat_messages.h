// feat_messages.h - single-game feats and hitting streaks become news, a
// team-news line, a history entry, an accomplishment and a morale boost.
#pragma once

#include <cstdint>

#include "engine/links/post_game_news.h"
#include "platform/vond_string.h"

class GAME;
class PLAYER;
class TEAM;

// Each takes the player, his team, the opposing team and the finished game.
void send_perfect_game_message(PLAYER *player, TEAM *team, TEAM *opponent, GAME *game);
void send_no_hitter_message(PLAYER *player, TEAM *team, TEAM *opponent, GAME *game);
void send_shutout_message(PLAYER *player, TEAM *team, TEAM *opponent, GAME *game);
void send_strikeout_game_message(PLAYER *player, TEAM *team, TEAM *opponent, GAME *game);
void send_multi_homer_message(PLAYER *player, TEAM *team, TEAM *opponent, GAME *game);
void send_three_homer_message(PLAYER *player, TEAM *team, TEAM *opponent, GAME *game);
void send_cycle_message(PLAYER *player, TEAM *team, TEAM *opponent, GAME *game);
void send_big_game_message(PLAYER *player, TEAM *team, TEAM *opponent, GAME *game);
void send_hitting_streak_message(PLAYER *player, TEAM *team, TEAM *opponent, GAME *game);
void send_hitting_streak_ended_message(PLAYER *player, TEAM *team, TEAM *opponent, GAME *game);

// The batter's plate appearances of the game as one sentence; a single
// blank when he had none worth telling.
VOND_STRING get_game_plate_appearances_text(const PLAYER &player);

// The post-game step's mail: the composer of the kind for the player, his
// side's team and the other; a career milestone by its kind and mark.
void send_post_game_mail(POST_GAME_MAIL mail, GAME *game, PLAYER *player, int kind, int32_t figure);
