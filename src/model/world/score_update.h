// score_update.h - SCORE_UPDATE, one line of the real-time scoreboard.
#pragma once

#include <cstdint>

#include "platform/vond_string.h"

class TEAM;

struct SCORE_UPDATE {
    VOND_STRING text;
    int16_t first_team_runs = 0;
    int16_t second_team_runs = 0;
    int16_t scoring_side = 0;   // 0 or 1: the side whose play made the update
    TEAM *first_team = nullptr;    // owned by the league
    TEAM *second_team = nullptr;
    int16_t game_type = 0;
    uint8_t flag = 0;
    int32_t league_id = 0;   // of the game; the ticker counts by it
};
