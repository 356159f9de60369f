// game_pitch.cpp - the pitch record and the game's store of pitches.
#include "engine/game_pitch.h"

#include <memory>
#include <new>

namespace {

constexpr int32_t PITCH_STORE_START = 16;   // most plate appearances need fewer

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
    pitches.reserve(PITCH_STORE_START);
    for (int32_t i = 0; i < PITCH_STORE_START; ++i)
        pitches.add(std::make_unique<GAME_PITCH>());
}

GAME_PITCH *GAME_PITCH_STORE::acquire()
{
    if (used == pitches.count()) {
        std::unique_ptr<GAME_PITCH> added(new (std::nothrow) GAME_PITCH);
        if (!added || !pitches.add(std::move(added)))
            return nullptr;
    }
    GAME_PITCH *pitch = pitches.get(used++);
    *pitch = GAME_PITCH();
    return pitch;
}
