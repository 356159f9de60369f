// date_text.h - dates, times, game start times and spans of days as English texts.
#pragma once

#include <cstdint>

#include "utilities/calendar_date.h"

class VOND_STRING;

constexpr int DATE_TEXT_RING_SIZE = 32;
constexpr int DATE_TEXT_LENGTH = 256;

// Styles of get_date_string, shown for Thursday 5 January 2012, 14:30:09:
//  1 "05/01/2012"                       2 "01/05/2012"
//  3 "5th Jan. 2012"                    4 "January 2012"
//  5 "5th Jan."                         6 "5th January 2012"
//  7 "Thursday 5th January 2012"        8 "Thursday, January 5th, 2012"
//  9 "Thu. 5th Jan. 14:30"             10 "on Thursday 5th January at 14:30"
// 11 "Thursday 5th January at 14:30"   12 and 14 "2012-01-05"
// 13 and 15 "2012-01-05 14:30:09"      16 "20120105"
// 17 "Thu. Jan. 5th, 2012"             18 "January 5th, 2012"
// Any other style is style 3. Unset dates give dashes, zeros or nothing.
constexpr int DATE_STYLE_MONTH_DAY_YEAR = 2;
constexpr int DATE_STYLE_WEEKDAY_MONTH_DAY_YEAR = 8;
class DATE_TEXT_RING {
public:
    // The text stays valid until this ring has served 32 further texts.
    const char *get_date_string(const CALENDAR_DATE &date, int style);

private:
    char buffers[DATE_TEXT_RING_SIZE][DATE_TEXT_LENGTH] = {};
    int8_t index = 0;
};

extern DATE_TEXT_RING stamp_date_text_ring;   // log lines and file stamps
extern DATE_TEXT_RING page_date_text_ring;    // pages that print dates directly

// A null ring takes page_date_text_ring.
const char *format_date(const CALENDAR_DATE &date, int style, DATE_TEXT_RING *ring);

VOND_STRING get_date_text(int style, CALENDAR_DATE date);   // empty when unset
VOND_STRING get_date_text_unchecked(int style, CALENDAR_DATE date);
VOND_STRING get_current_date_text(int style);   // local time
VOND_STRING get_date_text_mdy(CALENDAR_MONTH month, CALENDAR_DAY day, CALENDAR_YEAR year);
VOND_STRING date_time_to_stamp_text(CALENDAR_DATE date);   // "20120105_143009"

// Date texts of the online-league server: "YYYY-MM-DD", "DD.MM.YYYY", either
// with " hh:mm:ss", or "YYYYMMDD". False for an empty text or another length.
bool parse_date_text(const char *text, CALENDAR_DATE *date);

// The loaded league's human manager's time-zone offset in hours, when there
// is one; the league database installs the source.
using TIME_ZONE_SOURCE = bool (*)(float *offset_hours);
void set_game_time_zone_source(TIME_ZONE_SOURCE source);
TIME_ZONE_SOURCE game_time_zone_source();

// Strings from rings of 3 of their own.
VOND_STRING &get_game_time_text(int16_t start_time, bool without_zone);   // 1905 -> "7:05 pm"
VOND_STRING &get_time_zone_abbreviation(float offset_hours);
VOND_STRING &get_utc_offset_text(float offset_hours);   // "UTC+1", "UTC-4.50"
VOND_STRING &get_month_name(int month, bool long_form);
VOND_STRING &get_weekday_name(CALENDAR_DATE date, bool long_form);
VOND_STRING &get_duration_text(int days, bool capitalised);   // "1-2 Weeks"

VOND_STRING get_years_text(int count, bool lower_case);
VOND_STRING get_days_text(int count);
