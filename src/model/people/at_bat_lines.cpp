// at_bat_lines.cpp - stored forms of the plate-appearance and batter-versus-
// pitcher lines.
#include "model/people/at_bat_lines.h"

#include "model/people/stat_line_pool.h"
#include "model/world/stored_fields.h"

// One field list serves both reading and writing: the caller's move either fills or emits each
// field, so the two directions cannot drift apart in order.
template <typename MOVE> bool SHORT_BATTING_STATS::move_fields(MOVE &move)
{
    // The order is the stored layout: two 4-byte ids, the 2-byte team and 16 single bytes make the
    // 26 of STORED_SIZE. The && chain stops at the first failed move, so a read that fails midway
    // can leave the earlier fields already overwritten.
    return move(game_id)
        && move(opponent_player_id)
        && move(team_id)
        && move(sac)
        && move(spot)
        && move(balls)
        && move(strikes)
        && move(result)
        && move(base1)
        && move(base2)
        && move(base3)
        && move(close)
        && move(pinch)
        && move(inning)
        && move(outs)
        && move(sb)
        && move(cs)
        && move(rbi)
        && move(r);
}

bool SHORT_BATTING_STATS::get_from_data_device(DATA_DEVICE *device)
{
    return get_plain_stored_fields(device, [this](auto &read) { return move_fields(read); });
}

bool SHORT_BATTING_STATS::put_to_data_device(DATA_DEVICE *device)
{
    return put_plain_stored_fields(device, [this](auto &write) { return move_fields(write); });
}

template <typename MOVE> bool INDIVIDUAL_BATTING_STATS::move_fields(MOVE &move)
{
    // 4 + 1 + 1 + 1 gives the 7 stored bytes; reordering these moves changes the stored form.
    return move(opponent_id) && move(ab) && move(h) && move(hr);
}

bool INDIVIDUAL_BATTING_STATS::get_from_data_device(DATA_DEVICE *device)
{
    return get_plain_stored_fields(device, [this](auto &read) { return move_fields(read); });
}

bool INDIVIDUAL_BATTING_STATS::put_to_data_device(DATA_DEVICE *device)
{
    return put_plain_stored_fields(device, [this](auto &write) { return move_fields(write); });
}

void *SHORT_BATTING_STATS::operator new(std::size_t size)
{
    return stat_line_pool<SHORT_BATTING_STATS>().take(size);
}

void SHORT_BATTING_STATS::operator delete(void *block, std::size_t size) noexcept
{
    // The block goes back to the pool of the same class that operator new took it from, along with
    // its size.
    stat_line_pool<SHORT_BATTING_STATS>().give_back(block, size);
}

void *INDIVIDUAL_BATTING_STATS::operator new(std::size_t size)
{
    return stat_line_pool<INDIVIDUAL_BATTING_STATS>().take(size);
}

void INDIVIDUAL_BATTING_STATS::operator delete(void *block, std::size_t size) noexcept
{
    stat_line_pool<INDIVIDUAL_BATTING_STATS>().give_back(block, size);
}
