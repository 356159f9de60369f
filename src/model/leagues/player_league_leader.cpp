// player_league_leader.cpp - the stored form of a player's league-leader entry.
#include "model/leagues/player_league_leader.h"

#include "model/world/stored_fields.h"

// Moves an entry's fields to or from a device through one shared list, so reading and writing keep
// the same order. That order is the stored layout, and changing it would misread entries already
// stored.
template <typename MOVE> bool PLAYER_LEAGUE_LEADER::move_fields(MOVE &move)
{
    return move(league_id)
        && move(sub_league)
        && move(category)
        && move(year)
        && move(rank)
        && move(value);
}

bool PLAYER_LEAGUE_LEADER::get_from_data_device(DATA_DEVICE *device)
{
    return get_plain_stored_fields(device, [this](auto &read) { return move_fields(read); });
}

bool PLAYER_LEAGUE_LEADER::put_to_data_device(DATA_DEVICE *device)
{
    return put_plain_stored_fields(device, [this](auto &write) { return move_fields(write); });
}
