// league_trans.h - LEAGUE_TRANS, one line of a league's transaction log (and
// of a human manager's copy of it).
#pragma once

#include <cstdint>

#include "platform/data_device.h"
#include "platform/vond_string.h"
#include "utilities/calendar_date.h"

// The stored form comes with the league-history records' readers; until then
// the record is fields and constructor only.
class LEAGUE_TRANS {
public:
    LEAGUE_TRANS() = default;   // no date, kind 0, ids 0, empty text, flag 0
    virtual ~LEAGUE_TRANS() = default;

    CALENDAR_DATE date;           // world date and time when it was logged
    uint8_t trans_type = 0;
    int32_t player_id = 0;
    int32_t team_id = 0;          // the organization, 0 none
    int32_t other_team_id = 0;    // the other side of the move, 0 none
    VOND_STRING text;
    uint8_t other_side = 0;       // in a manager's copy: 1 when his team is other_team_id
};
