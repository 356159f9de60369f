// game_replay.h - GAME_REPLAY, the replay a detailed game records: its
// snapshots (GAME_REPLAY_ENTRY), each with the play-by-play lines spoken
// at that moment (GAME_PBP) and their sound cues (GAME_PBP_SOUND). The
// same record is the ".rpl" file and a part of the game file; it has no
// version. Each record owns its list elements.
#pragma once

#include <cstdint>

#include "platform/data_device.h"
#include "platform/owned_ptr_array.h"
#include "platform/vond_string.h"

constexpr int REPLAY_FIELDERS = 10;       // entry 0 empty, 1 pitcher .. 9 right field
constexpr int REPLAY_BATTERS = 9;
constexpr int REPLAY_RUNNERS = 3;
constexpr int REPLAY_INNINGS = 40;
constexpr int REPLAY_RESERVED_BYTES = 10;

class GAME_PBP_SOUND : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    int32_t sound_id = 0;      // 0 or less plays nothing
    int32_t volume = 0;        // at most 99
    int32_t crowd_boost = 0;
    // Not stored: the replay screen's named effect instead of sound_id.
    uint8_t play_named_effect = 0;
    uint8_t effect_variant = 0;
    VOND_STRING effect_name;
};

class GAME_PBP : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    VOND_STRING text;
    OWNED_PTRARRAY<GAME_PBP_SOUND> sounds;
};

// One snapshot: the situation before the pitch, where the ball went, the
// lineups after it and the lines spoken about it.
class GAME_REPLAY_ENTRY : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    int8_t batting_side = 0;
    int8_t inning = 0;
    int16_t ball_x = 0;
    int16_t ball_y = 0;
    int8_t batted_ball_type = 0;
    int8_t ball_speed = 0;
    int8_t crowd_excitement = 0;
    VOND_STRING fielder_names[REPLAY_FIELDERS];
    VOND_STRING batter_names[REPLAY_BATTERS];
    int32_t fielder_ids[REPLAY_FIELDERS] = {};
    int32_t batter_ids[REPLAY_BATTERS] = {};
    int8_t batter_positions[REPLAY_BATTERS] = {};
    VOND_STRING runner_names[REPLAY_RUNNERS];
    int32_t runner_ids[REPLAY_RUNNERS] = {};
    int8_t batting_order_pos = 0;
    int8_t foul_ball = 0;
    int8_t batter_bats_left = 0;
    int8_t outs = 0;
    int8_t balls = 0;
    int8_t strikes = 0;
    int8_t runs[2] = {};
    int8_t hits[2] = {};
    int8_t errors[2] = {};
    int8_t line_score[2][REPLAY_INNINGS] = {};
    OWNED_PTRARRAY<GAME_PBP> pbp_lines;
    uint8_t top_half = 1;   // not stored: batting_side is not 1
};

class GAME_REPLAY : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    VOND_STRING title;
    VOND_STRING team_names[2];   // away, home
    VOND_STRING team_abbrs[2];
    VOND_STRING description;
    OWNED_PTRARRAY<GAME_REPLAY_ENTRY> entries;
    int32_t game_id = 0;
    int32_t crowd_base = 0;
    int32_t park_id = 0;
    int32_t away_team_id = 0;
    int32_t home_team_id = 0;
    int32_t playback_position = 0;   // not stored
};
