// schedule_series.h - SCHEDULE_SERIES, the series a team begins on a day:
// who is at home, who is away and how many games they play in a row.
#pragma once

#include <cstdint>

struct SCHEDULE_SERIES {
    int32_t home_team_id = 0;   // all three 0: no series begins
    int32_t away_team_id = 0;
    int32_t game_count = 0;
};
