// league_log_records.cpp - the stored forms of the league's small list records.
#include "model/leagues/league_log_records.h"

#include "model/world/stored_fields.h"

bool LEAGUE_VALUE::get_from_data_device(DATA_DEVICE *device)
{
    return device->get_uint8(&position) && device->get_int32(&value);
}

bool LEAGUE_VALUE::put_to_data_device(DATA_DEVICE *device)
{
    return device->put_uint8(position) && device->put_int32(value);
}

template <typename MOVE> bool LEAGUE_ACCOMPLISHMENT::move_fields(MOVE &move)
{
    if (!(move(player_id) && move(team_id) && move(date) && move(kind) && move(year)))
        return false;
    for (int16_t &figure : values)
        if (!move(figure))
            return false;
    return true;
}

bool LEAGUE_ACCOMPLISHMENT::get_from_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_READER read(device);
    return move_fields(read);
}

bool LEAGUE_ACCOMPLISHMENT::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    return move_fields(write);
}

template <typename MOVE> bool LEAGUE_HISTORICAL_TRANSACTION::move_fields(MOVE &move)
{
    return move(player_ref)
        && move(from_team_ref)
        && move(to_team_ref)
        && move(kind)
        && move(date)
        && move(applied);
}

bool LEAGUE_HISTORICAL_TRANSACTION::get_from_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_READER read(device);
    return move_fields(read);
}

bool LEAGUE_HISTORICAL_TRANSACTION::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    return move_fields(write);
}

template <typename MOVE> bool LEAGUE_HISTORICAL_LINEUP::move_fields(MOVE &move)
{
    if (!(move(date) && move(lineup_used) && move(game_number) && move(lineup_ref_c)
          && move(lineup_ref_a) && move(lineup_ref_d) && move(lineup_ref_b)))
        return false;
    for (int k = 0; k < HISTORICAL_LINEUP_SLOTS; ++k)
        if (!(move(second_lineup[k].position) && move(second_lineup[k].player_ref)
              && move(first_lineup[k].position) && move(first_lineup[k].player_ref)))
            return false;
    return true;
}

bool LEAGUE_HISTORICAL_LINEUP::get_from_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_READER read(device);
    return move_fields(read);
}

bool LEAGUE_HISTORICAL_LINEUP::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    return move_fields(write);
}

EXPANSION_TEAM_ENTRY::EXPANSION_TEAM_ENTRY() : name("New Team"), nickname("Stars"), abbr("NT") {}
