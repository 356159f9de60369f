// game_replay.h - GAME_REPLAY, the replay a detailed game records. Only
// what the game's lifetime needs is declared so far: the replay's frames,
// its record and its file come with the replay recording.
#pragma once

#include "platform/data_device.h"

class GAME_REPLAY : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE *) override { return false; }
    bool put_to_data_device(DATA_DEVICE *) override { return false; }
};
