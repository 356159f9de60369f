// fatigue_level.cpp - the current pitcher's fatigue level.
#include "engine/model/fatigue_level.h"

#include "engine/game.h"
#include "model/people/player.h"

int pitcher_is_tired(const GAME *game)
{
    if (!game->pitcher)
        return 0;
    const PLAYER_GAME_BLOCK &block = game->pitcher->game_block;
    const int limit = block.pitch_limit_today;
    if (limit == 0)
        return 0;
    const int pitches = block.pitches_today;
    if (pitches < limit)
        return static_cast<double>(pitches) / limit >= 0.85 ? 1 : 0;
    // Over the allowance, a few pitches count for little on a small one.
    const int over = pitches - limit;
    const double ratio = static_cast<double>(over) / limit;
    if (ratio < 0.1 || over <= 5)
        return 2;
    if (ratio < 0.15 || over <= 10)
        return 3;
    if (ratio < 0.2)
        return 4;
    return ratio < 0.35 ? 5 : 6;
}
