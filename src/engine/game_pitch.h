// game_pitch.h - GAME_PITCH, one pitch of a plate appearance, and the store
// a game draws its pitches from.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/data_device.h"

// PITCH_RESULT codes of a pitch.
enum PITCH_RESULT : int32_t {
    PR_BALL = 0,
    PR_SWINGING_STRIKE = 1,
    PR_CALLED_STRIKE = 2,
    PR_FOUL = 3,
    PR_IN_PLAY = 4,
};

// The pitch record. (The model's PITCH names the pitch kinds a pitcher is
// rated for, so the record that the game throws takes this name.) The game
// file stores its fields one by one; its own record form is the same
// fields in the same order.
class GAME_PITCH : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    int32_t pitch_type = 1;        // 1 fastball .. 12 knuckle curve
    int32_t location_x_cell = 3;   // 0..6
    int32_t location_y_cell = 4;   // 0..7
    int32_t location_x = 0;
    int32_t location_y = 0;
    uint8_t speed = 0;             // miles per hour
    uint8_t is_strike = 0;
    int32_t result = PR_BALL;
};

// The game's pitches come from here, so a plate appearance allocates none
// once the store has grown to the longest one seen. A pitch handed out
// stays valid until the store is reset.
class GAME_PITCH_STORE {
public:
    GAME_PITCH_STORE();
    ~GAME_PITCH_STORE();
    GAME_PITCH_STORE(const GAME_PITCH_STORE &) = delete;
    GAME_PITCH_STORE &operator=(const GAME_PITCH_STORE &) = delete;

    // A fresh pitch (constructor values); null only when memory runs out.
    // In line: every pitch takes one.
    GAME_PITCH *acquire()
    {
        if (used == room && !grow())
            return nullptr;
        // used is never negative: unsigned, the block and place are a shift
        // and a mask.
        const auto at = static_cast<uint32_t>(used);
        GAME_PITCH *pitch = &blocks[at / BLOCK_PITCHES][at % BLOCK_PITCHES];
        ++used;
        *pitch = GAME_PITCH();
        return pitch;
    }
    // Every pitch handed out may be used again.
    void reset() { used = 0; }
    int32_t count_in_use() const { return used; }

private:
    static constexpr uint32_t BLOCK_PITCHES = 16;   // most plate appearances need fewer

    [[gnu::noinline]] bool grow();   // one block more; false when memory runs out

    // Blocks of pitches, each block one allocation; a pitch never moves.
    std::vector<std::unique_ptr<GAME_PITCH[]>> blocks;
    int32_t room = 0;
    int32_t used = 0;
};
