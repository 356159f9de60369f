// ghost_players.cpp - ghosts leave after their game.
#include "ai/roster/ghost_players.h"

#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"

void remove_ghost_players(TEAM *team)
{
    if (!team)
        return;
    // Backwards, so that removing one leaves the others' places alone.
    for (int32_t i = team->game_players.count(); i-- > 0;) {
        PLAYER *player = team->game_players.get_as<PLAYER>(i);
        if (!player || !player->temporary_player)
            continue;
        team->remove_player(player->player_id);   // every list, the playoff roster too
        team->game_players.remove(i);
        DATABASE::delete_player(player);
    }
}
