// association.h - ASSOCIATION, leagues that share rules, drafts and an
// interleague postseason. The league-file work completes it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/data_device.h"
#include "platform/vond_string.h"
#include "utilities/calendar_date.h"

// Stored so far: the id, name, abbreviation and member league ids.
class ASSOCIATION : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    bool has_league(int32_t league_id) const;

    VOND_STRING name;
    VOND_STRING abbr;
    CALENDAR_DATE draft_date;
    CALENDAR_DATE rule_5_draft_date;
    std::vector<int32_t> member_leagues;   // the first is the association's first league
    uint8_t playoffs_active = 0;
    int32_t association_id = 0;
    uint8_t deleted = 0;   // its slot stays in the world's list
};
