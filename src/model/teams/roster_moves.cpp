// roster_moves.cpp - the strategy block reset and the position abbreviation
// of transaction lines.
#include "model/teams/roster_moves.h"

#include "model/people/player.h"
#include "platform/vond_string.h"
#include "utilities/game_value_text.h"

void clear_strategy_block(PLAYER *player)
{
    player->strategy_override_team = 0;
    player->strategy_stealing = 0;
    player->strategy_running = 0;
    player->strategy_bunt_for_hit = 0;
    player->strategy_sac_bunt = 0;
    player->strategy_hit_run = 0;
    player->strategy_hook_start = 0;
    player->strategy_hook_relief = 0;
    player->strategy_pitch_count = 0;
    player->strategy_only_allow_single_inning_saves = 0;
    player->strategy_pitch_around = 0;
    player->strategy_sticky_lineup = 0;
    player->strategy_sticky_position = 0;
    player->strategy_no_pinch_if_rested = 0;
    player->strategy_never_pinch_hit = 0;
    player->strategy_defensive_sub = 0;
    player->strategy_never_defensive_sub_for = 0;
    player->strategy_bench_days = 0;
    player->strategy_force_position = 0;
    player->strategy_lock_to_team = 0;
}

const VOND_STRING &roster_position_abbreviation(const PLAYER &player)
{
    const int code = player.position == 1 ? player.role : player.position;
    // Code 1 stands for a pitcher without a role.
    return get_position_name(code >= 1 && code <= 13 ? code : 0, false, false);
}
