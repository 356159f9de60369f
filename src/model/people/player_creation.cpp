// player_creation.cpp - making a new random player.
#include "model/people/player_creation.h"

#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/nation.h"

// Only the nation id is set, and only when a nation is given; the caller owns the player.
std::unique_ptr<PLAYER> create_player(DATABASE *, int, const NATION *nation)
{
    auto player = std::make_unique<PLAYER>();
    if (nation)
        player->nation_id = nation->id;
    return player;
}

// Draws a name from the player's two language ids; does nothing without both database and player.
void choose_player_nationality(DATABASE *database, PLAYER *player, int32_t, LEAGUE *)
{
    if (database && player)
        database->assign_random_name(player->language_ids[1], player, player->language_ids[0]);
}
