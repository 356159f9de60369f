// emergency_players.cpp - the one-game stand-ins leave after the game.
#include "ai/organization/emergency_players.h"

#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"

// Sweeps the game roster in place, dropping temporary players and skipping null entries; the index
// advances only past entries that stay, and the player's id is read before he is deleted.
void remove_emergency_players(TEAM *team)
{
    PTRARRAY &roster = team->game_players;
    for (int32_t i = 0; i < roster.count();) {
        PLAYER *player = roster.get_as<PLAYER>(i);
        if (!player || !player->temporary_player) {
            ++i;
            continue;
        }
        team->remove_player_from_lists(true, player->player_id, true);
        DATABASE::delete_player(player);
        roster.remove(i);
    }
}
