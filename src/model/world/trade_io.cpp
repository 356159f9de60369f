// trade_io.cpp - a trade's stored form in trades.dat.
#include "model/links/trade.h"

#include "model/world/record_versions.h"

// Field order on disk: id, the four flags, the date, the days pending, then
// side 0 and side 1 each as team, cash, 5 picks and 10 players, the waiver
// and computer marks and RESERVED_BYTES zeros. The layout is the same in
// every record version. Reading and writing stop at the first failure.

namespace {

// One side's 17 values: team, cash, picks, players.
template <typename MOVE> bool trade_io_move_side(MOVE &move, int32_t &team_id, int32_t &cash,
                                                 int32_t (&picks)[TRADE::PICK_SLOTS],
                                                 int32_t (&players)[TRADE::PLAYER_SLOTS])
{
    if (!move(team_id) || !move(cash))
        return false;
    for (int32_t &pick : picks)
        if (!move(pick))
            return false;
    for (int32_t &player_id : players)
        if (!move(player_id))
            return false;
    return true;
}

// The reserved bytes, which carry nothing; a failure marks the device as
// the typed operations do.
bool skip_reserved(DATA_DEVICE *device)
{
    uint8_t reserved[TRADE::RESERVED_BYTES];
    device->failed = !device->read_exact(reserved, TRADE::RESERVED_BYTES);
    return !device->failed;
}

bool put_reserved(DATA_DEVICE *device)
{
    const uint8_t reserved[TRADE::RESERVED_BYTES] = {};
    device->failed = !device->write_exact(reserved, TRADE::RESERVED_BYTES);
    return !device->failed;
}

}   // namespace

bool TRADE::get_from_data_device(DATA_DEVICE *device)
{
    int version = 0;
    if (!get_readable_record_version(RECORD_KIND::TRADE, device, &version))
        return false;
    auto get = [device](int32_t &value) { return device->get_int32(&value); };
    return device->get_int32(&trade_id)
        && device->get_uint8(&deleted)
        && device->get_uint8(&offered)
        && device->get_uint8(&answered)
        && device->get_uint8(&accepted)
        && date.get_from_data_device(device)
        && device->get_int32(&days_pending)
        && trade_io_move_side(get, team_a_id, cash[0], draft_picks[0], players[0])
        && trade_io_move_side(get, team_b_id, cash[1], draft_picks[1], players[1])
        && device->get_uint8(&pending_waivers)
        && device->get_uint8(&pending_computer_offer)
        && skip_reserved(device);
}

bool TRADE::put_to_data_device(DATA_DEVICE *device)
{
    auto put = [device](int32_t &value) { return device->put_int32(value); };
    return device->put_int32(trade_id)
        && device->put_uint8(deleted)
        && device->put_uint8(offered)
        && device->put_uint8(answered)
        && device->put_uint8(accepted)
        && date.put_to_data_device(device)
        && device->put_int32(days_pending)
        && trade_io_move_side(put, team_a_id, cash[0], draft_picks[0], players[0])
        && trade_io_move_side(put, team_b_id, cash[1], draft_picks[1], players[1])
        && device->put_uint8(pending_waivers)
        && device->put_uint8(pending_computer_offer)
        && put_reserved(device);
}
