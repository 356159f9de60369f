// database_shortlist.cpp - the players the user tagged in the player lists.
#include "model/world/database.h"

bool DATABASE::is_on_shortlist(const PLAYER *player) const
{
    for (int32_t i = 0; i < shortlist.count(); ++i)
        if (shortlist.get(i) == player)
            return true;
    return false;
}

void DATABASE::add_to_shortlist(PLAYER *player)
{
    if (player && !is_on_shortlist(player))
        shortlist.add(player);
}

void DATABASE::add_list_to_shortlist(const PTRARRAY &players)
{
    for (int32_t i = 0; i < players.count(); ++i)
        add_to_shortlist(players.get_as<PLAYER>(i));
}

void DATABASE::remove_from_shortlist(const PLAYER *player)
{
    // Every entry of the player goes; the search goes on at the same index.
    for (int32_t i = 0; i < shortlist.count();) {
        if (shortlist.get(i) == player)
            shortlist.remove(i);
        else
            ++i;
    }
}

void DATABASE::clear_shortlist() { shortlist.clear(); }
