// player_prefetch.h - asking memory for a player before a pass reaches him.
#pragma once

#include <cstddef>

#include "model/people/player.h"

// The whole player, a cache line at a time. A daily pass over thousands of
// players, each far from the last, otherwise waits on every one's fields in
// turn; asked for a player or two ahead, they arrive while the pass works.
// Only a hint: nothing is read, so a null or stale pointer is harmless.
inline void prefetch_player(const PLAYER *player)
{
    if (!player)
        return;
    constexpr size_t CACHE_LINE = 64;
    const char *bytes = reinterpret_cast<const char *>(player);
    for (size_t offset = 0; offset < sizeof(PLAYER); offset += CACHE_LINE)
        __builtin_prefetch(bytes + offset);
}
