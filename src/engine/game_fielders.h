// game_fielders.h - the fielding side's players read in place, for the
// checks the engine makes on most pitches (get_fielder_at is a call).
#pragma once

#include "engine/game.h"
#include "model/teams/team.h"

inline const PLAYER *fielding_catcher(const GAME *game)
{
    const TEAM *team = game->teams[game->fielding_side];
    return team ? team->position_player[GP_CATCHER] : nullptr;
}
