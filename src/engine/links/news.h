// news.h - the mail the engine sends of what happened in a game: the
// suspensions of ejected players. The mail subsystem installs its senders;
// until then nothing is sent. Storyline events go through the model's
// storyline trigger link.
#pragma once

#include <cstdint>

class GAME;
class PLAYER;
class TEAM;

struct ENGINE_NEWS_LINK {
    void (*send_brawl_suspension_message)(GAME *game) = nullptr;
    void (*send_arguing_suspension_message)(GAME *game) = nullptr;
    // kind 0: a suspension for what he did on the field.
    void (*send_suspension_message)(PLAYER *player, int kind) = nullptr;
    // The report of an injury on the play: the player, his team, the
    // opposing team; the game's injury_context names the cause.
    void (*send_injury_report_message)(PLAYER *player, TEAM *team, TEAM *opponent, GAME *game) = nullptr;
};

const ENGINE_NEWS_LINK &engine_news_link();
// Tests and the mail subsystem install theirs; a default link sends nothing.
void set_engine_news_link(const ENGINE_NEWS_LINK &link);
