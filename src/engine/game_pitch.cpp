// game_pitch.cpp - the pitch record and the game's store of pitches.
#include "engine/game_pitch.h"

#include <memory>
#include <new>
#include <vector>

namespace {

using PITCH_BLOCKS = std::vector<std::unique_ptr<GAME_PITCH[]>>;

// The blocks of the last store to go, taken by the next one, as the
// plate-appearance records are. Never destroyed.
PITCH_BLOCKS &spare_pitch_blocks()
{
    static PITCH_BLOCKS *spare = new PITCH_BLOCKS;
    return *spare;
}

}   // namespace

bool GAME_PITCH::get_from_data_device(DATA_DEVICE *device)
{
    return device->get_int32(&pitch_type) && device->get_int32(&location_x_cell)
        && device->get_int32(&location_y_cell) && device->get_int32(&location_x)
        && device->get_int32(&location_y) && device->get_int8(&speed) && device->get_int8(&is_strike)
        && device->get_int32(&result);
}

bool GAME_PITCH::put_to_data_device(DATA_DEVICE *device)
{
    return device->put_int32(pitch_type) && device->put_int32(location_x_cell)
        && device->put_int32(location_y_cell) && device->put_int32(location_x)
        && device->put_int32(location_y) && device->put_uint8(speed) && device->put_uint8(is_strike)
        && device->put_int32(result);
}

GAME_PITCH_STORE::GAME_PITCH_STORE()
{
    if (PITCH_BLOCKS &spare = spare_pitch_blocks(); !spare.empty()) {
        blocks.swap(spare);
        room = static_cast<int32_t>(blocks.size() * BLOCK_PITCHES);
        return;
    }
    blocks.reserve(4);
    blocks.push_back(std::make_unique<GAME_PITCH[]>(BLOCK_PITCHES));
    room = static_cast<int32_t>(BLOCK_PITCHES);
}

GAME_PITCH_STORE::~GAME_PITCH_STORE()
{
    if (PITCH_BLOCKS &spare = spare_pitch_blocks(); spare.empty())
        spare.swap(blocks);
}

// Apart from acquire, which every pitch calls: its quick way then keeps no
// registers for the allocation.
bool GAME_PITCH_STORE::grow()
{
    std::unique_ptr<GAME_PITCH[]> added(new (std::nothrow) GAME_PITCH[BLOCK_PITCHES]);
    if (!added)
        return false;
    blocks.push_back(std::move(added));
    room += static_cast<int32_t>(BLOCK_PITCHES);
    return true;
}
