// storyline_consequences.h - what an article does to its subjects, as its
// record stores it.
#pragma once

#include <cstdint>

#include "platform/data_device.h"
#include "platform/vond_string.h"

// Article record versions that changed the consequences' stored form.
constexpr int ARTICLE_VERSION_CONSEQUENCE_EXTRAS = 5;   // popularity, fan and market pairs, four flags
constexpr int ARTICLE_VERSION_TEAM_CHEMISTRY = 7;
constexpr int ARTICLE_VERSION_WIDE_MODIFIERS = 8;       // int16 modifiers, the fine, the fifteen ratings

// A plain record inside an article record; its layout follows the
// article's version, read(device, version). Written always in the current
// form. Every field starts at 0 except team chemistry (-1: unchanged).
class STORYLINE_CONSEQUENCES {
public:
    bool read(DATA_DEVICE *device, int article_version);
    bool write(DATA_DEVICE *device);

    uint8_t retirement = 0;
    uint8_t injury = 0;
    VOND_STRING injury_description;
    int16_t injury_length = 0;
    uint8_t career_ending_injury = 0;
    int16_t morale_modifier = 0;
    uint8_t suspension_games = 0;
    uint8_t talent_increase = 0;
    uint8_t talent_decrease = 0;
    int16_t local_popularity_modifier = 0;
    int16_t national_popularity_modifier = 0;
    int16_t weight_modifier = 0;
    int16_t fan_interest_modifier = 0;
    int16_t fan_loyalty_modifier = 0;
    int16_t market_size_modifier = 0;
    bool team_focus_changes = false;
    bool placed_on_trading_block = false;
    bool released = false;
    bool waives_no_trade_clause = false;
    int8_t team_chemistry = -1;
    bool fine_player = false;
    int16_t intelligence_modifier = 0;
    int16_t leader_modifier = 0;
    int16_t work_ethic_modifier = 0;
    int16_t greed_modifier = 0;
    int16_t loyalty_modifier = 0;
    int16_t play_for_winner_modifier = 0;
    int16_t speed_modifier = 0;
    int16_t defense_modifier = 0;
    int16_t stamina_modifier = 0;
    int16_t control_modifier = 0;
    int16_t movement_modifier = 0;
    int16_t velocity_modifier = 0;
    int16_t contact_modifier = 0;
    int16_t power_modifier = 0;
    int16_t eye_modifier = 0;
};

// The least a consequences record of any version takes.
constexpr int64_t STORYLINE_CONSEQUENCES_MIN_STORED_SIZE = 1 + 1 + 4 + 2 + 1 + 2 + 1 + 1 + 1;
