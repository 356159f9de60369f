// database_name_functions.cpp - the names database read again and every
// player renamed at random, as the league options page asks.
#include "model/world/database.h"

#include "model/people/player.h"
#include "model/world/world.h"

bool DATABASE::reimport_name_database()
{
    const bool names_read = import_names_from_text_files();
    if (!world)
        return false;
    const int32_t old_count = world->ethnicities.count();
    if (!load_ethnicities()) {
        // A part read before the failure goes; the old list stays whole.
        while (world->ethnicities.count() > old_count)
            world->ethnicities.remove(world->ethnicities.count() - 1);
        return false;
    }
    for (int32_t i = 0; i < old_count; ++i)
        world->ethnicities.remove(0);
    return names_read;
}

void DATABASE::randomize_player_names()
{
    for (int32_t slot = 0; slot < players_by_id.count(); ++slot) {
        PLAYER *player = players_by_id.get(slot);
        if (!player || player->deleted)
            continue;
        assign_random_name(player->language_ids[1], player, player->language_ids[0]);
        player->changed = 1;
    }
}
