// nation_pool.cpp - the nation's amateur pool as players of the league
// database.
#include "model/world/nation.h"

#include "model/people/player.h"
#include "model/people/player_creation.h"
#include "model/ratings/creation_state.h"
#include "model/world/database.h"

// Keeps the nation's id list and the database's player table in step: a new player goes to the
// database first, and his id then joins the pool.
void NATION::add_new_pool_player(DATABASE *database, uint8_t kind, bool high_tier)
{
    if (!database)
        return;
    std::unique_ptr<PLAYER> player = create_player(0, database, kind, nullptr, this, false, false, false, high_tier);
    if (!player)
        return;
    // The move empties the unique_ptr, so the plain pointer is taken first to read the id
    // afterwards.
    PLAYER *added = player.get();
    database->add_player(std::move(player));
    add_pool_player(added->player_id);
}

void NATION::delete_pool_players(DATABASE *database)
{
    if (database)
        for (int32_t player_id : amateur_pool)
            if (player_id >= 1 && player_id <= database->players_by_id.count())
                DATABASE::delete_player(database->get_player(player_id));
    amateur_pool.clear();
}
