// calendar_date.cpp - CALENDAR_DATE: validation, day steps, differences, weekdays.
#include "utilities/calendar_date.h"

#include <cstdint>
#include <ctime>

#include "platform/vond_string.h"

namespace {

constexpr int DAYS_IN_MONTH[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// The header's table of month starts is these lengths summed.
static_assert([] {
    int before = 0;
    for (int m = 0; m < 12; ++m) {
        if (DAYS_BEFORE_MONTH[m] != before)
            return false;
        before += DAYS_IN_MONTH[m];
    }
    return true;
}());
constexpr int MAX_YEAR = 32767;
constexpr int DAYS_PER_400_YEARS = 146097;
constexpr int DAYS_PER_100_YEARS = 36524;
constexpr int DAYS_PER_4_YEARS = 1461;

int month_or_zero(int month)
{
    return month >= 1 && month <= 12 ? month : 0;
}

int year_or_zero(int year)
{
    // The stored year is 16-bit: a year it cannot hold is no year at all.
    return year >= 0 && year <= MAX_YEAR ? year : 0;
}

int days_before_month(int year, int month)
{
    // A plain month reads its days from the table (day numbers, days of
    // the year and weeks ask this for every date they see); anything else
    // adds the lengths get_days_in_month gives, whatever they are.
    if (year >= 0 && month >= 1 && month <= 12)
        return DAYS_BEFORE_MONTH[month - 1] + (month > 2 && is_leap_year(CALENDAR_YEAR(year)) ? 1 : 0);
    int days = 0;
    for (int m = 1; m < month; ++m)
        days += get_days_in_month(CALENDAR_YEAR(year), CALENDAR_MONTH(m));
    return days;
}

// Days from 1 January of year 1 in the proleptic Gregorian calendar.
// Only for plain dates: year >= 1, month 1..12, day within its month.
int64_t day_number(int year, int month, int day)
{
    const int64_t before = year - 1;
    return before * 365 + before / 4 - before / 100 + before / 400
         + days_before_month(year, month) + day - 1;
}

int64_t last_day_number()
{
    return day_number(MAX_YEAR, 12, 31);
}

void date_from_day_number(int64_t number, CALENDAR_DATE *date)
{
    int year = 1 + static_cast<int>(number / DAYS_PER_400_YEARS) * 400;
    int64_t rest = number % DAYS_PER_400_YEARS;
    // The last day of a 400-year cycle would give a fourth 100-year block.
    int64_t centuries = rest / DAYS_PER_100_YEARS;
    if (centuries == 4)
        centuries = 3;
    year += static_cast<int>(centuries) * 100;
    rest -= centuries * DAYS_PER_100_YEARS;
    year += static_cast<int>(rest / DAYS_PER_4_YEARS) * 4;
    rest %= DAYS_PER_4_YEARS;
    int64_t years = rest / 365;
    if (years == 4)
        years = 3;
    year += static_cast<int>(years);
    rest -= years * 365;

    int month = 1;
    for (;;) {
        const int length = get_days_in_month(CALENDAR_YEAR(year), CALENDAR_MONTH(month));
        if (rest < length)
            break;
        rest -= length;
        ++month;
    }
    date->year = static_cast<int16_t>(year);
    date->month = static_cast<int8_t>(month);
    date->day = static_cast<int8_t>(rest + 1);
}

// Weekday by Sakamoto's method, 0 = Sunday; the modulo is kept non-negative
// for the years before 1 that a trusted direct write may leave.
int sakamoto_weekday(int year, int month, int day)
{
    static constexpr int OFFSETS[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    const int y = month < 3 ? year - 1 : year;
    const int offset = month >= 1 && month <= 12 ? OFFSETS[month - 1] : 0;
    const int sum = y + y / 4 - y / 100 + y / 400 + offset + day;
    return ((sum % 7) + 7) % 7;
}

} // namespace

int get_days_in_month(CALENDAR_YEAR year_value, CALENDAR_MONTH month_value)
{
    const int month = month_value.value;
    if (month < 1 || month > 12 || year_value.value < 0)
        return 31;
    if (month == 2 && is_leap_year(year_value))
        return 29;
    return DAYS_IN_MONTH[month - 1];
}

void CALENDAR_DATE::set_date(CALENDAR_MONTH month_value, CALENDAR_YEAR year_value, CALENDAR_DAY day_value)
{
    const int new_month = month_or_zero(month_value.value);
    const int new_year = year_or_zero(year_value.value);
    month = static_cast<int8_t>(new_month);
    year = static_cast<int16_t>(new_year);
    const int length = get_days_in_month(CALENDAR_YEAR(new_year), CALENDAR_MONTH(new_month));
    const int new_day = day_value.value;
    day = static_cast<int8_t>(new_day < 1 || new_day > length ? 0 : new_day);
}

void CALENDAR_DATE::set_date_time(CALENDAR_MONTH month_value, CALENDAR_YEAR year_value,
                                  CALENDAR_DAY day_value, int hour_value, int minute_value,
                                  int second_value)
{
    set_date(month_value, year_value, day_value);
    if (day == 0)
        day = 1;   // unlike set_date, a day that does not fit becomes the first
    hour = static_cast<int8_t>(hour_value >= 0 && hour_value <= 23 ? hour_value : 0);
    minute = static_cast<int8_t>(minute_value >= 0 && minute_value <= 59 ? minute_value : 0);
    second = static_cast<int8_t>(second_value >= 0 && second_value <= 59 ? second_value : 0);
}

void CALENDAR_DATE::set_month_and_year(CALENDAR_MONTH month_value, CALENDAR_YEAR year_value)
{
    month = static_cast<int8_t>(month_or_zero(month_value.value));
    year = static_cast<int16_t>(year_or_zero(year_value.value));
    if (day < 1 || day > get_days_in_month(CALENDAR_YEAR(year), CALENDAR_MONTH(month)))
        day = 1;
}

void CALENDAR_DATE::set_year(CALENDAR_YEAR year_value)
{
    year = static_cast<int16_t>(year_or_zero(year_value.value));
    if (day < 1 || day > get_days_in_month(CALENDAR_YEAR(year), CALENDAR_MONTH(month)))
        day = 0;
}

void CALENDAR_DATE::set_to_now()
{
    const std::time_t now = std::time(nullptr);
    std::tm fields{};
    if (localtime_r(&now, &fields) == nullptr) {
        *this = CALENDAR_DATE();
        return;
    }
    set_date_time(CALENDAR_MONTH(fields.tm_mon + 1), CALENDAR_YEAR(fields.tm_year + 1900),
                  CALENDAR_DAY(fields.tm_mday), fields.tm_hour, fields.tm_min, fields.tm_sec);
}

void set_date_from_time(int64_t seconds, CALENDAR_DATE *date)
{
    const std::time_t moment = static_cast<std::time_t>(seconds);
    std::tm fields{};
    if (gmtime_r(&moment, &fields) == nullptr) {
        *date = CALENDAR_DATE();
        return;
    }
    date->set_date_time(CALENDAR_MONTH(fields.tm_mon + 1), CALENDAR_YEAR(fields.tm_year + 1900),
                        CALENDAR_DAY(fields.tm_mday), fields.tm_hour, fields.tm_min,
                        fields.tm_sec);
}

void set_date_to_now(CALENDAR_DATE *date)
{
    set_date_from_time(static_cast<int64_t>(std::time(nullptr)), date);
}

int CALENDAR_DATE::compare(const CALENDAR_DATE &other) const
{
    if (year != other.year)
        return year < other.year ? -1 : 1;
    if (month != other.month)
        return month < other.month ? -1 : 1;
    if (day != other.day)
        return day < other.day ? -1 : 1;
    const int mine = seconds_of_day();
    const int theirs = other.seconds_of_day();
    return mine == theirs ? 0 : (mine < theirs ? -1 : 1);
}

bool CALENDAR_DATE::is_plain_gregorian() const
{
    return year >= 1 && month >= 1 && month <= 12 && day >= 1
        && day <= get_days_in_month(CALENDAR_YEAR(year), CALENDAR_MONTH(month));
}

void CALENDAR_DATE::step_forward()
{
    ++day;
    if (day > get_days_in_month(CALENDAR_YEAR(year), CALENDAR_MONTH(month))) {
        day = 1;
        ++month;
        if (month > 12) {
            month = 1;
            ++year;
        }
    }
}

void CALENDAR_DATE::step_back()
{
    --day;
    if (day < 1) {
        --month;
        if (month < 1) {
            month = 12;
            --year;
        }
        day = static_cast<int8_t>(get_days_in_month(CALENDAR_YEAR(year), CALENDAR_MONTH(month)));
    }
}

// Plain dates jump through day numbers; anything else (fields written
// directly, or a step past the calendar's ends) goes one day at a time, which
// is the rule both ways agree on.
void CALENDAR_DATE::add_days(int count)
{
    if (!is_set() || count == 0)
        return;
    if (count < 0) {
        subtract_days(count == INT32_MIN ? INT32_MAX : -count);
        return;
    }
    while (count > 0 && !is_plain_gregorian()) {
        step_forward();
        --count;
    }
    if (count == 0)
        return;
    // A step that stays in the month (most of the day-by-day walks) is the
    // day number's own answer without the trip through it.
    if (count < 31 && day + count <= get_days_in_month(CALENDAR_YEAR(year), CALENDAR_MONTH(month))) {
        day = static_cast<int8_t>(day + count);
        return;
    }
    const int64_t target = day_number(year, month, day) + count;
    if (target <= last_day_number()) {
        date_from_day_number(target, this);
        return;
    }
    for (; count > 0; --count)
        step_forward();
}

void CALENDAR_DATE::subtract_days(int count)
{
    if (!is_set() || count == 0)
        return;
    if (count < 0) {
        add_days(count == INT32_MIN ? INT32_MAX : -count);
        return;
    }
    while (count > 0 && !is_plain_gregorian()) {
        step_back();
        --count;
    }
    if (count == 0)
        return;
    const int64_t target = day_number(year, month, day) - count;
    if (target >= 0) {
        date_from_day_number(target, this);
        return;
    }
    for (; count > 0; --count)
        step_back();
}

int CALENDAR_DATE::days_between(const CALENDAR_DATE &other) const
{
    if (!is_set() || !other.is_set())
        return 0;
    if (is_plain_gregorian() && other.is_plain_gregorian()) {
        int64_t days = day_number(year, month, day) - day_number(other.year, other.month, other.day);
        if (seconds_of_day() < other.seconds_of_day())
            --days;
        return static_cast<int>(days);
    }
    CALENDAR_DATE copy = *this;
    int days = 0;
    while (other.is_before(copy)) {
        copy.step_back();
        ++days;
    }
    while (other.is_after(copy)) {
        copy.step_forward();
        --days;
    }
    return days;
}

int CALENDAR_DATE::get_day_of_week() const
{
    return sakamoto_weekday(year, month, day) + 1;
}

int16_t odd_day_of_year(const CALENDAR_DATE &date)
{
    return static_cast<int16_t>(days_before_month(date.year, date.month) + date.day);
}

WEEKS_OF_YEAR::WEEKS_OF_YEAR(int year)
{
    const int first_weekday = sakamoto_weekday(year < 0 ? 0 : year, 1, 1);   // 0 = Sunday
    first_sunday = 1 + (7 - first_weekday) % 7;
}

int WEEKS_OF_YEAR::week_of(const CALENDAR_DATE &date) const
{
    const int day = day_of_year(date);
    if (day < first_sunday)
        return 0;
    return (day - first_sunday) / 7 + 1;
}

int get_week_of_year(const CALENDAR_DATE &date)
{
    return WEEKS_OF_YEAR(date.year).week_of(date);
}

const VOND_STRING &get_weekday_abbreviation(const CALENDAR_DATE &date)
{
    static constexpr const char *NAMES[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static VOND_STRING text;
    text.clear();
    const int weekday = date.get_day_of_week();
    text.set(NAMES[weekday - 1]);
    return text;
}

// The fields as a read gives them back (get_from_data_device passes them
// through set_date_time): what is written once reads and writes again to
// the same bytes. Only an unset or damaged date changes: an unset date's
// day is written as 1.
bool CALENDAR_DATE::put_to_data_device(DATA_DEVICE *device)
{
    CALENDAR_DATE stored;
    stored.set_date_time(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day), hour, minute, second);
    return device->put_int8(stored.day)
        && device->put_int8(stored.month)
        && device->put_int16(stored.year)
        && device->put_int8(stored.hour)
        && device->put_int8(stored.minute)
        && device->put_int8(stored.second);
}

// Read into locals so that a short stream leaves the date as it was; a
// complete read passes through set_date_time, so a stored day of 0 reads
// back as 1 (the date stays unset through its month and year).
bool CALENDAR_DATE::get_from_data_device(DATA_DEVICE *device)
{
    int8_t stored_day = 0;
    int8_t stored_month = 0;
    int16_t stored_year = 0;
    int8_t stored_hour = 0;
    int8_t stored_minute = 0;
    int8_t stored_second = 0;
    if (!(device->get_int8(&stored_day)
          && device->get_int8(&stored_month)
          && device->get_int16(&stored_year)
          && device->get_int8(&stored_hour)
          && device->get_int8(&stored_minute)
          && device->get_int8(&stored_second)))
        return false;
    set_date_time(CALENDAR_MONTH(stored_month), CALENDAR_YEAR(stored_year), CALENDAR_DAY(stored_day),
                  stored_hour, stored_minute, stored_second);
    return true;
}
