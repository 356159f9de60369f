// off_field_injury.h - OFF_FIELD_INJURY, one mishap away from the field as
// the league's off-field injury table holds it.
#pragma once

#include <cstdint>

#include "platform/vond_string.h"

// Read from "off_field_injuries.txt" at every league load; never stored.
struct OFF_FIELD_INJURY {
    uint8_t kind = 0;         // 1..5: an injury of that kind is drawn; 6: "undisclosed injury"
    uint8_t short_only = 0;   // only for callers that allow such entries
    int16_t first_year = 0;   // 0: always; else from that year of the world on
    VOND_STRING text;         // what happened
};
