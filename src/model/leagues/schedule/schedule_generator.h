// schedule_generator.h - SCHEDULE_GENERATOR2, which builds one league's
// schedule of one game type straight into the world's list of games.
#pragma once

#include <cstdint>

#include "utilities/calendar_date.h"

class SCHEDULE_GENERATOR2 {
public:
    SCHEDULE_GENERATOR2(int32_t league_id, int32_t games_per_team, const CALENDAR_DATE &start_date,
                        int32_t typical_series, int16_t game_type);

    // True on success. The generator itself is not built yet: it schedules
    // nothing and reports failure.
    bool generate();
};
