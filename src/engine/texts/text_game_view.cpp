// text_game_view.cpp - the game's fields under the names of the texts.
#include "engine/texts/text_game_view.h"

#include "engine/game.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "platform/vond_string.h"
#include "utilities/game_value_text.h"

// Gives the commentary single facts about the running game, each read afresh from the GAME passed
// in, with no state kept. Inning and runs come from the scheduled game and fall back to inning 1
// and no runs when there is none. The batted-ball values are GAME's own fields, with the grounder
// zone cut to a range. The lead is built on the runs, and the batter's position is put into words.
int text_game_inning(const GAME &game)
{
    return game.scheduled_game ? game.scheduled_game->innings : 1;
}

int text_game_runs(const GAME &game, int side)
{
    if (!game.scheduled_game)
        return 0;
    return side == 1 ? game.scheduled_game->runs1 : game.scheduled_game->runs0;
}

// Both terms go through text_game_runs, so a game without a scheduled game is level at 0. With the
// home side at bat and behind 3 to 5 the result is -2.
int text_game_lead(const GAME &game)
{
    return text_game_runs(game, game.batting_side) - text_game_runs(game, game.fielding_side);
}

int text_game_play_code(const GAME &game)
{
    return game.batted_ball_type;
}

int text_game_flyball_direction(const GAME &game)
{
    return game.ball_direction;
}

int text_game_flyball_depth(const GAME &game)
{
    return game.ball_depth;
}

int text_game_grounder_zone(const GAME &game)
{
    // The hit zones near the mound (13, 15) and the plate (23, 25, 2L, 2R)
    // come first in the zone order.
    constexpr int LAST_NEAR_ZONE = 11;
    return game.hit_zone >= 0 && game.hit_zone <= LAST_NEAR_ZONE ? game.hit_zone : -1;
}

int text_game_grounder_direction(const GAME &game)
{
    return game.ball_column;
}

int text_game_reach_code(const GAME &game)
{
    return game.ball_speed;
}

int text_game_play_result(const GAME &game)
{
    return game.pa_outcome;
}

int text_game_fielder_position(const GAME &game)
{
    return game.fielder;
}

int text_game_second_fielder_position(const GAME &game)
{
    return game.throw_target;
}

int text_game_fielder_of_position(const GAME &game)
{
    return game.retrieving_outfielder;
}

bool text_game_batter_side(const GAME &game)
{
    return game.batter_bats_left != 0;
}

int text_game_series_flag(const GAME &)
{
    return 0;
}

int text_game_last_play_code(const GAME &game)
{
    return game.commentary_play_kind;
}

const char *text_batter_position(const GAME &game)
{
    if (!game.batter)
        return nullptr;
    // Above the designated hitter come pinch hitters and runners.
    constexpr int LAST_FIELD_POSITION = 10;
    const int position = game.batter->game_position;
    // Position 10 still gets its own word, while 11 and up read "pinch hitter". The pointer
    // reaches into the string get_position_player_text refers to, so that string has to outlive
    // this call.
    return position <= LAST_FIELD_POSITION ? get_position_player_text(false, position, false).c_str()
                                           : "pinch hitter";
}
