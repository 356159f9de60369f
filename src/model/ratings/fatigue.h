// fatigue.h - how rested a player is today, as PLAYER::get_fatigue_state
// fills it for the game engine and the lineup builders.
#pragma once

#include <cstdint>

constexpr int POSITION_PLAYER_PITCHES_AVAILABLE = 50;

// The condition codes lists show (PLAYER::update_condition_code).
enum CONDITION_CODE : int16_t {
    CONDITION_NORMAL = 0,
    CONDITION_HOT = 1,
    CONDITION_COLD = 2,
    CONDITION_TIRED = 3,        // rested below 80 %
    CONDITION_EXHAUSTED = 4,    // rested below 40 %
    CONDITION_INJURED = 5,
    CONDITION_DAY_TO_DAY = 6,
    CONDITION_BENCHED = 7,      // may not be used for some days
};

struct FATIGUE_STATE {
    int32_t pitches_available = 0;   // 50 for position players
    int32_t reserved = 0;
    double rested_percent = 0;
    int32_t capacity = 0;            // a fully rested pitcher's pitches; 0 for position players
    uint8_t tired = 0;               // should not be used today
};
