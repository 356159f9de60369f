// play_calls.cpp - the shared readings and cues of the hit, out and error calls.
#include "engine/commentary/play_calls.h"

#include "engine/commentary/commentary_categories.h"
#include "engine/commentary/crowd.h"
#include "engine/commentary/game_sound.h"
#include "engine/commentary/mechanics.h"
#include "engine/game.h"
#include "engine/model/hit_zones.h"
#include "model/people/player.h"
#include "utilities/game_random.h"

namespace {

// Answers small questions about the ball in play and sends the crowd's and umpire's cues, so the
// callers share the same thresholds and sounds. The readings take the game as const and work from
// its current batter, runners and batted-ball fields. The crowd helpers first check which side
// bats and do nothing for the other one.
constexpr int32_t HIT_PLAY_KIND = 3;   // the texts' condition on the play just told

}   // namespace

int batter_speed(const GAME *game)
{
    return game->batter ? game->batter->running_ratings.speed : 0;
}

bool is_ball_in_the_air(const GAME *game)
{
    return game->batted_ball_type == BB_LINE_DRIVE || game->batted_ball_type == BB_FLYBALL
           || game->batted_ball_type == BB_POPUP;
}

bool is_fielded_by_outfielder(const GAME *game)
{
    return game->fielder >= FP_LEFT_FIELD && game->fielder <= FP_RIGHT_FIELD;
}

bool is_down_a_line(const GAME *game)
{
    return game->ball_direction == 0 || game->ball_direction == 6;
}

bool rolls_down_a_line(const GAME *game)
{
    // Any sector can qualify, since the test is on ball_column, unlike is_down_a_line.
    return ball_speed_class(game) >= 2 && (game->ball_column == 1 || game->ball_column == 9);
}

PLAYER *player_in_slot(const GAME *game, int slot)
{
    if (slot == 1)
        return game->batter;
    // Slot 2 maps to runner[0] and slot 4 to runner[2]; a slot outside 1 to 4 gives null rather
    // than reading past the array.
    return slot >= 2 && slot <= 4 ? game->runner[slot - 2] : nullptr;
}

void swell_when_home_bats(GAME *game, int amount)
{
    if (is_home_batting(game))
        queue_crowd_reaction(amount, game);
}

void boo_when_visitors_bat(GAME *game)
{
    if (!is_home_batting(game))
        queue_crowd_sound_held(game, GSC_BOO_LIGHT, 5);
}

void ooh_when_visitors_bat(GAME *game)
{
    if (!is_home_batting(game))
        queue_ooh_sound(game);
}

void ooh_when_home_bats(GAME *game)
{
    if (is_home_batting(game))
        queue_ooh_sound(game);
}

void write_tagged_out(GAME *game, PLAYER *runner)
{
    queue_out_sound(game);
    crowd_react_for_defense(game, 0);
    if (coin_flip()) {
        write_category(game, TC_TAGGED_OUT_2, runner);
        return;
    }
    // The play kind is set before the write because the texts are chosen by it; the other branch
    // leaves it alone.
    game->commentary_play_kind = HIT_PLAY_KIND;
    write_category(game, TC_TAGGED_OUT, runner);
    write_category(game, TC_VERY_HARD_PLAY);
}
