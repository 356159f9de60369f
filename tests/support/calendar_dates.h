// calendar_dates.h - a date and time in one call, for tests that need many.
#pragma once

#include "utilities/calendar_date.h"

inline CALENDAR_DATE make_date(int year, int month, int day, int hour = 0, int minute = 0,
                               int second = 0)
{
    CALENDAR_DATE date;
    date.set_date_time(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day), hour, minute,
                       second);
    return date;
}
