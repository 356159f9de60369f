// player_game_block.cpp - the player's per-game block starts afresh.
#include "model/people/player_game_block.h"

#include "model/people/player.h"

void PLAYER::clear_game_block()
{
    game_block = PLAYER_GAME_BLOCK();
    game_position = 0;
    for (uint8_t &played : game_positions_played)
        played = 0;
}
