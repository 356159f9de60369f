// post_game_news.h - the mail and news the engine composes after a game:
// single-game feats, career milestones, hitting streaks, league records and
// champions. The
// mail subsystem installs its composers; until then nothing is sent.
// Storyline events go through the model's storyline trigger link.
#pragma once

#include <cstdint>

class GAME;
class PLAYER;

// Milestone kinds of a career total.
constexpr int MILESTONE_STRIKEOUT_GAME = 3;
constexpr int MILESTONE_CAREER_HITS = 10;
constexpr int MILESTONE_CAREER_HOME_RUNS = 11;
constexpr int MILESTONE_CAREER_RBI = 12;
constexpr int MILESTONE_CAREER_RUNS = 13;
constexpr int MILESTONE_CAREER_WINS = 14;
constexpr int MILESTONE_CAREER_STRIKEOUTS = 15;
constexpr int MILESTONE_CAREER_SAVES = 16;
constexpr int MILESTONE_HITTING_STREAK = 17;

// Each composer: the game, its player and the figure the message names
// (the milestone, the streak, the hits; 0 where it has none).
enum POST_GAME_MAIL : int {
    PGM_CAREER_MILESTONE,
    PGM_SHUTOUT,
    PGM_STRIKEOUT_GAME,
    PGM_NO_HITTER,
    PGM_PERFECT_GAME,
    PGM_MULTI_HOMER,
    PGM_THREE_HOMER,
    PGM_BIG_GAME,
    PGM_CYCLE,
    PGM_HITTING_STREAK,
    PGM_HITTING_STREAK_ENDED,
    PGM_KINDS,
};

struct POST_GAME_NEWS_LINK {
    // kind: the milestone kind for PGM_CAREER_MILESTONE, else 0.
    void (*send)(POST_GAME_MAIL mail, GAME *game, PLAYER *player, int kind, int32_t figure) = nullptr;
    // A league record taken during the game: the record list (0..10 season,
    // 11..21 career), the player now second, and the total that took it.
    void (*send_league_record_message)(PLAYER *player, GAME *game, int code, int32_t previous_holder_id,
                                       int32_t total) = nullptr;
    // The game that decided the final series of a top league's own playoffs
    // or of its association's.
    void (*send_league_champion_message)(GAME *game) = nullptr;
    void (*send_association_champion_message)(GAME *game) = nullptr;
};

const POST_GAME_NEWS_LINK &post_game_news_link();
void set_post_game_news_link(const POST_GAME_NEWS_LINK &link);
