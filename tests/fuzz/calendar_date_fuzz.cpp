// calendar_date_fuzz.cpp - server date texts and stored dates from arbitrary
// bytes: whatever is read back is a valid date, and every operation on it,
// and on fields written directly, stays in bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/message.h"
#include "utilities/calendar_date.h"
#include "utilities/date_text.h"

namespace {

bool is_valid(const CALENDAR_DATE &date)
{
    if (!date.is_set())
        return true;
    return date.month >= 1 && date.month <= 12 && date.year >= 1 && date.day >= 1
        && date.day <= get_days_in_month(CALENDAR_YEAR(date.year), CALENDAR_MONTH(date.month))
        && date.hour >= 0 && date.hour <= 23 && date.minute >= 0 && date.minute <= 59
        && date.second >= 0 && date.second <= 59;
}

void format_every_style(const CALENDAR_DATE &date)
{
    static DATE_TEXT_RING ring;
    for (int style = 0; style <= 19; ++style) {
        if (std::strlen(ring.get_date_string(date, style)) >= DATE_TEXT_LENGTH)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), strnlen(reinterpret_cast<const char *>(data), size));
    CALENDAR_DATE parsed;
    parse_date_text(text.c_str(), &parsed);
    if (!is_valid(parsed))
        std::abort();

    MESSAGE device(data, static_cast<int32_t>(size));
    CALENDAR_DATE stored;
    if (device.get_client(&stored)) {
        if (!is_valid(stored))
            std::abort();
        format_every_style(stored);
        if (stored.is_set() && parsed.is_set()) {
            const int days = stored.days_between(parsed);
            CALENDAR_DATE moved = parsed;
            moved.add_days(days);
            if (!moved.same_day(stored) && stored.seconds_of_day() >= parsed.seconds_of_day())
                std::abort();
        }
    }

    // Fields written directly are trusted, never checked: they must still
    // format and step without leaving their buffers.
    if (size >= 9) {
        CALENDAR_DATE raw;
        raw.day = static_cast<int8_t>(data[0]);
        raw.month = static_cast<int8_t>(data[1]);
        raw.year = static_cast<int16_t>(data[2] | data[3] << 8);
        raw.hour = static_cast<int8_t>(data[4]);
        raw.minute = static_cast<int8_t>(data[5]);
        raw.second = static_cast<int8_t>(data[6]);
        format_every_style(raw);
        raw.get_day_of_week();
        get_week_of_year(raw);
        years_between(raw, parsed);
        raw.add_days(data[7]);
        raw.subtract_days(data[8]);
        format_every_style(raw);
    }
    return 0;
}
