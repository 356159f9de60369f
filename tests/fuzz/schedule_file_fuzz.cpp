// schedule_file_fuzz.cpp - arbitrary bytes through the schedule file reader:
// the highest team number and day it reports cover every item it kept, the
// weekday stays in range, and a parse error always comes with its text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "model/leagues/schedule/schedule_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::vector<SCHEDULE_GAME_ITEM> items;
    SCHEDULE_PARSER parser(&items);
    const bool parsed = parser.parse_text(reinterpret_cast<const char *>(data), static_cast<int32_t>(size));
    if (parsed == parser.failed && size > 0)
        std::abort();
    if (parser.failed && parser.error_text.empty())
        std::abort();
    if (parser.start_weekday < 0 || parser.start_weekday > 7)
        std::abort();
    int16_t highest_team = -1;
    int16_t highest_day = 0;
    for (const SCHEDULE_GAME_ITEM &item : items) {
        highest_team = std::max({highest_team, item.home, item.away});
        highest_day = std::max(highest_day, item.day);
    }
    if (highest_team != parser.highest_team || highest_day != parser.highest_day)
        std::abort();
    return 0;
}
