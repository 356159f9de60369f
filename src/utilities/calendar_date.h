// calendar_date.h - the game's one date type: a calendar day and a time of day.
#pragma once

#include <cstdint>

#include "platform/data_device.h"

// Day, month and year travel in distinct types: callers across the program
// pass them in different orders, and these make a swap a compile error.
struct CALENDAR_DAY {
    constexpr explicit CALENDAR_DAY(int day_value) : value(day_value) {}
    int value;
};

struct CALENDAR_MONTH {
    constexpr explicit CALENDAR_MONTH(int month_value) : value(month_value) {}
    int value;
};

struct CALENDAR_YEAR {
    constexpr explicit CALENDAR_YEAR(int year_value) : value(year_value) {}
    int value;
};

// A date is set when day, month and year are all non-zero. The setters keep
// the fields valid; code that writes the fields directly is trusted.
// Stream form, 7 bytes: day, month, year (16-bit), hour, minute, second.
class CALENDAR_DATE : public DATA_DEVICE_CLIENT {
public:
    CALENDAR_DATE() = default;
    CALENDAR_DATE(const CALENDAR_DATE &other) = default;
    CALENDAR_DATE &operator=(const CALENDAR_DATE &other) = default;
    ~CALENDAR_DATE() override = default;

    void assign(const CALENDAR_DATE &other) { *this = other; }

    void set_date(CALENDAR_MONTH month_value, CALENDAR_YEAR year_value, CALENDAR_DAY day_value);
    void set_date_time(CALENDAR_MONTH month_value, CALENDAR_YEAR year_value, CALENDAR_DAY day_value,
                       int hour_value, int minute_value, int second_value);
    void set_month_and_year(CALENDAR_MONTH month_value, CALENDAR_YEAR year_value);
    void set_year(CALENDAR_YEAR year_value);
    void set_to_now();   // local time

    bool is_set() const { return day != 0 && month != 0 && year != 0; }
    int seconds_of_day() const { return hour * 3600 + minute * 60 + second; }

    bool is_after(const CALENDAR_DATE &other) const { return compare(other) > 0; }
    bool is_before(const CALENDAR_DATE &other) const { return compare(other) < 0; }
    bool same_day(const CALENDAR_DATE &other) const
    {
        return day == other.day && month == other.month && year == other.year;
    }
    bool is_before_or_same_day(const CALENDAR_DATE &other) const
    {
        return is_before(other) || same_day(other);
    }

    // Whole days from other to this date, positive when this one is later;
    // a time of day earlier than other's takes one day off.
    int days_between(const CALENDAR_DATE &other) const;

    int get_day_of_week() const;        // 1 = Sunday .. 7 = Saturday; date must be set
    int16_t get_day_of_year() const;    // 1 = 1 January; 0 when unset

    void add_days(int count);
    void subtract_days(int count);

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    int8_t day = 0;
    int8_t month = 0;
    int16_t year = 0;
    int8_t hour = 0;
    int8_t minute = 0;
    int8_t second = 0;

private:
    int compare(const CALENDAR_DATE &other) const;
    bool is_plain_gregorian() const;
    void step_forward();
    void step_back();
};

// Seconds since 1 January 1970, in UTC.
void set_date_from_time(int64_t seconds, CALENDAR_DATE *date);
void set_date_to_now(CALENDAR_DATE *date);   // UTC

inline bool calendar_dates_differ(const CALENDAR_DATE &a, const CALENDAR_DATE &b)
{
    return !a.same_day(b);
}

// The days of a common year before each month. Ages, days of the year and
// weeks are asked for every player of the day's walks, so they are answered
// here, inline.
inline constexpr int16_t DAYS_BEFORE_MONTH[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

inline bool is_leap_year(CALENDAR_YEAR year_value)
{
    const int year = year_value.value;
    return year > 0 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Whole years from one date to the other (an age): none when either is
// unset or the second comes first.
inline int years_between(const CALENDAR_DATE &from, const CALENDAR_DATE &to)
{
    if (!from.is_set() || !to.is_set())
        return 0;
    int years = to.year - from.year;
    if (to.month < from.month || (to.month == from.month && to.day < from.day))
        --years;
    return years < 0 ? 0 : years;
}

// day_of_year of a date whose fields were written directly: a month outside
// 1..12 or a year before 0 adds the month lengths get_days_in_month gives.
int16_t odd_day_of_year(const CALENDAR_DATE &date);

// Without the unset test.
inline int16_t day_of_year(const CALENDAR_DATE &date)
{
    const int month = date.month;
    if (date.year < 0 || month < 1 || month > 12)
        return odd_day_of_year(date);
    const int leap_day = month > 2 && is_leap_year(CALENDAR_YEAR(date.year)) ? 1 : 0;
    return static_cast<int16_t>(DAYS_BEFORE_MONTH[month - 1] + leap_day + date.day);
}

inline int16_t CALENDAR_DATE::get_day_of_year() const
{
    return is_set() ? day_of_year(*this) : 0;
}

int get_week_of_year(const CALENDAR_DATE &date);

// The weeks of one year (week 1 begins on its first Sunday, the days
// before it are week 0), that Sunday found once for a walk of many dates.
class WEEKS_OF_YEAR {
public:
    explicit WEEKS_OF_YEAR(int year);
    // get_week_of_year's answer for a date of the year given.
    int week_of(const CALENDAR_DATE &date) const;

private:
    int first_sunday;
};
int get_days_in_month(CALENDAR_YEAR year_value, CALENDAR_MONTH month_value);

// "Sun" .. "Sat" in one static string that the next call overwrites.
class VOND_STRING;
const VOND_STRING &get_weekday_abbreviation(const CALENDAR_DATE &date);
