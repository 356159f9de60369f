// game_options.h - GAME_OPTIONS, the settings a game is played with: who
// manages each side and which decisions the human takes, the designated
// hitter, whether the computer plays it all, and the park. Whoever makes a
// game makes and owns its options; the world makes them for the real-time
// games it rebuilds.
#pragma once

#include <cstdint>

#include "platform/data_device.h"

// It has no stored form of its own: the game file writes its fields one by
// one, so its read and write do nothing and succeed.
class GAME_OPTIONS : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE *) override { return true; }
    bool put_to_data_device(DATA_DEVICE *) override { return true; }

    // Per side, 0 away and 1 home.
    uint8_t human_managed[2] = {0, 0};
    uint8_t human_offense[2] = {0, 0};        // 0: the computer decides
    uint8_t human_defense[2] = {0, 0};
    uint8_t human_pitching[2] = {0, 0};
    uint8_t human_substitutions[2] = {0, 0};
    uint8_t human_baserunning[2] = {0, 0};
    uint8_t uses_dh = 0;          // the home team's sub-league rule
    uint8_t automatic = 1;        // the computer plays the whole game
    uint8_t pitcher_warmup = 0;   // the live screen's bullpen warm-up
    int32_t park_id = 0;
};
