// player_game_block.cpp - the player's per-game block starts afresh.
#include "model/people/player_game_block.h"

#include "model/people/player.h"
#include "platform/wide_copy.h"

namespace {

const PLAYER_GAME_BLOCK CLEAN_GAME_BLOCK{};

}   // namespace

// Every game-roster player's block is cleared as his game is set up and
// again as it ends: an assignment of a fresh block built it on the stack and
// copied it, each with a string instruction.
void PLAYER::clear_game_block()
{
    copy_record_wide(&game_block, CLEAN_GAME_BLOCK);
    game_position = 0;
    for (uint8_t &played : game_positions_played)
        played = 0;
}
