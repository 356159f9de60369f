// league_log_records.cpp - the stored forms of the league's small list records.
#include "model/leagues/league_log_records.h"

#include "model/people/stat_line_pool.h"
#include "model/world/stored_fields.h"

// The values are compared rather than subtracted, so far apart values cannot overflow. For 70
// against 50 the result is -1 with a flag of 0 and 1 with any other flag.
int16_t compare_league_values(const void *a, const void *b, intptr_t ascending)
{
    // A null element compares equal to anything.
    if (!a || !b)
        return 0;
    const int32_t value_a = static_cast<const LEAGUE_VALUE *>(a)->value;
    const int32_t value_b = static_cast<const LEAGUE_VALUE *>(b)->value;
    if (value_a == value_b)
        return 0;
    const int16_t larger_first = value_a > value_b ? -1 : 1;
    return ascending != 0 ? static_cast<int16_t>(-larger_first) : larger_first;
}

// A failed position read stops before the value, which then keeps what it held.
bool LEAGUE_VALUE::get_from_data_device(DATA_DEVICE *device)
{
    return device->get_uint8(&position) && device->get_int32(&value);
}

bool LEAGUE_VALUE::put_to_data_device(DATA_DEVICE *device)
{
    return device->put_uint8(position) && device->put_int32(value);
}

// One field list serves both reading and writing, so the two cannot drift apart. Its order is the
// stored form: moving, adding or dropping a field changes how existing data is read. The first
// failure ends the pass, leaving earlier fields already moved.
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

// The stored order differs from the order of the members in the class, so it must not be
// rearranged to match them.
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

// The references go c, a, d, b, not alphabetically.
template <typename MOVE> bool LEAGUE_HISTORICAL_LINEUP::move_fields(MOVE &move)
{
    if (!(move(date) && move(lineup_used) && move(game_number) && move(lineup_ref_c)
          && move(lineup_ref_a) && move(lineup_ref_d) && move(lineup_ref_b)))
        return false;
    // Both lineups are interleaved slot by slot, the second lineup first, so neither can be read
    // as one block.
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

// The target division keeps its default of -1, none chosen yet.
EXPANSION_TEAM_ENTRY::EXPANSION_TEAM_ENTRY() : name("New Team"), nickname("Stars"), abbr("NT") {}

void *LEAGUE_VALUE::operator new(std::size_t size)
{
    return stat_line_pool<LEAGUE_VALUE>().take(size);
}

// The block goes back to the pool that operator new took it from, with the size it was asked for.
void LEAGUE_VALUE::operator delete(void *block, std::size_t size) noexcept
{
    stat_line_pool<LEAGUE_VALUE>().give_back(block, size);
}
