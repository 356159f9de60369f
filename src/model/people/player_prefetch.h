// player_prefetch.h - asking memory for a player before a pass reaches him.
#pragma once

#include "model/people/player.h"
#include "platform/prefetch.h"

// The whole player. A daily pass over thousands of players, each far from
// the last, otherwise waits on every one's fields in turn; asked for a
// player or two ahead, they arrive while the pass works.
inline void prefetch_player(const PLAYER *player)
{
    if (player)
        prefetch_bytes(player, sizeof(PLAYER));
}
