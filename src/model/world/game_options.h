// game_options.h - GAME_OPTIONS, the settings a game of the real-time
// simulation starts with. It has no stored form.
#pragma once

#include <cstdint>

#include "platform/data_device.h"

class GAME_OPTIONS : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE *) override { return true; }
    bool put_to_data_device(DATA_DEVICE *) override { return true; }

    uint8_t human_managed[2] = {0, 0};   // per side, from the in-game settings
    uint8_t automation[2] = {0, 0};
    uint8_t designated_hitter = 0;
    uint8_t automatic_play = 1;
    uint8_t spare_option = 0;
    int32_t ballpark_id = 0;
};
