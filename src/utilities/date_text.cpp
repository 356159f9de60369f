// date_text.cpp - the date-text rings, their styles and the other date and time texts.
#include "utilities/date_text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/vond_string.h"
#include "utilities/number_text.h"
#include "utilities/string_ring.h"

// Turns dates, times and spans of days into English texts and reads date texts back.
// get_date_string takes the next buffer of a ring and format_style writes into it through a
// TEXT_BUILDER, passing the worded styles on to format_worded, which joins weekday, day, month and
// year piece by piece. The get_date_text functions copy that result into a VOND_STRING, so it
// outlives the buffer. Functions that return a VOND_STRING reference use a ring of their own, so a
// later call of the same function can overwrite an earlier text.
DATE_TEXT_RING stamp_date_text_ring;
DATE_TEXT_RING page_date_text_ring;

namespace {

constexpr const char *LONG_MONTHS[12] = {"January", "February", "March", "April", "May", "June",
                                         "July", "August", "September", "October", "November",
                                         "December"};
constexpr const char *SHORT_MONTHS[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char *LONG_WEEKDAYS[7] = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
constexpr const char *SHORT_WEEKDAYS[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// While this is null, get_game_time_text leaves the zone out.
TIME_ZONE_SOURCE time_zone_source = nullptr;

// Appends into one fixed buffer, never past its end.
class TEXT_BUILDER {
public:
    TEXT_BUILDER(char *text, size_t size) : buffer(text), capacity(size) { buffer[0] = '\0'; }

    // The attribute counts the hidden this pointer as argument 1, so the format is argument 2 and
    // its values start at 3.
    void add(const char *format, ...) __attribute__((format(printf, 2, 3)))
    {
        if (length + 1 >= capacity)
            return;
        va_list arguments;
        va_start(arguments, format);
        const int written = std::vsnprintf(buffer + length, capacity - length, format, arguments);
        va_end(arguments);
        // vsnprintf returns the length the whole text would have had, even when it was cut.
        // Clamping to capacity - 1 keeps length on the terminator, so later calls stop at the
        // check above.
        if (written > 0)
            length = std::min(capacity - 1, length + static_cast<size_t>(written));
    }

    void drop_trailing_blank()
    {
        if (length > 0 && buffer[length - 1] == ' ')
            buffer[--length] = '\0';
    }

private:
    char *buffer;
    size_t capacity;
    size_t length = 0;
};

bool has_long_month(int style)
{
    return style == 4 || style == 6 || style == 7 || style == 8 || style == 10 || style == 11
        || style == 18;
}

// An unset date has no weekday to look up, so nothing is added, not even dashes. The 1 to 7 of
// get_day_of_week becomes a table index of 0 to 6.
void add_weekday(TEXT_BUILDER *text, const CALENDAR_DATE &date, int style)
{
    if (!date.is_set())
        return;
    const int weekday = date.get_day_of_week() - 1;
    switch (style) {
    case 7: case 11: text->add("%s ", LONG_WEEKDAYS[weekday]); break;
    case 8: text->add("%s, ", LONG_WEEKDAYS[weekday]); break;
    case 9: case 17: text->add("%s. ", SHORT_WEEKDAYS[weekday]); break;
    case 10: text->add("on %s ", LONG_WEEKDAYS[weekday]); break;
    default: break;
    }
}

void add_ordinal_day(TEXT_BUILDER *text, int day, const char *after)
{
    if (day == 0)
        text->add("----%s", after);
    else
        text->add("%d%s%s", day, ordinal_suffix(day), after);
}

// Each form ends in a blank, ready for the day or year that may follow. A month outside 1 to 12
// gives dashes instead of reading outside the tables.
void add_month(TEXT_BUILDER *text, int month, bool long_form)
{
    const bool known = month >= 1 && month <= 12;
    if (long_form)
        text->add("%s ", known ? LONG_MONTHS[month - 1] : "------");
    else if (!known)
        text->add("--- ");
    else if (month == 5)
        text->add("May ");   // the only month short enough to need no dot
    else
        text->add("%s. ", SHORT_MONTHS[month - 1]);
}

// Day, month and year turn into dashes one by one, so a date with day 0 can read "---- Jan. 2012"
// in style 3. Styles 8, 17 and 18 put the day after the month and style 4 leaves it out; style 17
// is built from "Thu. ", "Jan. ", "5th, " and "2012".
void format_worded(TEXT_BUILDER *text, const CALENDAR_DATE &date, int style)
{
    add_weekday(text, date, style);
    if (style != 4 && style != 8 && style != 17 && style != 18)
        add_ordinal_day(text, date.day, " ");
    add_month(text, date.month, has_long_month(style));
    if (style == 8 || style == 17 || style == 18)
        add_ordinal_day(text, date.day, ", ");
    if (style != 5 && style != 9 && style != 10 && style != 11) {
        if (date.year == 0)
            text->add("----");
        else
            text->add("%d", date.year);
    }
    // Styles 5, 9, 10 and 11 arrive here with the month's blank at the end. It has to go before a
    // time is added, since the time brings its own: "Thu. 5th Jan." plus " 14:30".
    text->drop_trailing_blank();
    if (style == 9) {
        if (date.is_set())
            text->add(" %02d:%02d", date.hour, date.minute);
        else
            text->add(" --:--");
    } else if (style == 10 || style == 11) {
        if (date.is_set())
            text->add(" at %02d:%02d", date.hour, date.minute);
        else
            text->add(" at --:--");
    }
}

// The numeric styles are all or nothing: a zero day, month or year makes the whole date unset.
// Styles 12 and 13 then write zeros while the others stay empty, which is all that sets 14 and 15
// apart from 12 and 13.
void format_style(TEXT_BUILDER *text, const CALENDAR_DATE &date, int style)
{
    const bool set = date.is_set();
    switch (style) {
    case 1:
        if (set)
            text->add("%02d/%02d/%04d", date.day, date.month, date.year);
        return;
    case 2:
        if (set)
            text->add("%02d/%02d/%04d", date.month, date.day, date.year);
        return;
    case 12:
    case 14:
        if (set)
            text->add("%04d-%02d-%02d", date.year, date.month, date.day);
        else if (style == 12)
            text->add("0000-00-00");
        return;
    case 13:
    case 15:
        if (set)
            text->add("%04d-%02d-%02d %02d:%02d:%02d", date.year, date.month, date.day,
                      date.hour, date.minute, date.second);
        else if (style == 13)
            text->add("0000-00-00 00:00:00");
        return;
    case 16:
        if (set)
            text->add("%04d%02d%02d", date.year, date.month, date.day);
        return;
    case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 17: case 18:
        format_worded(text, date, style);
        return;
    default:
        format_worded(text, date, 3);
        return;
    }
}

VOND_STRING make_string(const char *text)
{
    VOND_STRING result;
    result.set(text);
    return result;
}

// atoi of count characters starting at text + start.
int number_at(const char *text, int start, int count)
{
    // The zeroed array supplies the terminator atoi needs, so count can be 7 at most. A piece that
    // does not begin with a number gives 0.
    char piece[8] = {};
    std::memcpy(piece, text + start, static_cast<size_t>(count));
    return std::atoi(piece);
}

enum class DATE_LAYOUT { NONE, YEAR_FIRST, DAY_FIRST };

// Looks at the separators only, not at the digits between them. It reads as far as text[7], so the
// length must be checked first.
DATE_LAYOUT date_layout(const char *text)
{
    if (text[4] == '-' && text[7] == '-')
        return DATE_LAYOUT::YEAR_FIRST;
    if (text[2] == '.' && text[5] == '.')
        return DATE_LAYOUT::DAY_FIRST;
    return DATE_LAYOUT::NONE;
}

struct DATE_FIELDS {
    int year;
    int month;
    int day;
};

// Treats anything but YEAR_FIRST as day first, so the caller must deal with NONE beforehand. In
// "05.01.2012" the year starts at position 6, the month at 3 and the day at 0.
DATE_FIELDS read_date_fields(const char *text, DATE_LAYOUT layout)
{
    if (layout == DATE_LAYOUT::YEAR_FIRST)
        return {number_at(text, 0, 4), number_at(text, 5, 2), number_at(text, 8, 2)};
    return {number_at(text, 6, 4), number_at(text, 3, 2), number_at(text, 0, 2)};
}

// Name number (counted from 1) of a table, or "-" for a number outside it.
template <size_t COUNT>
VOND_STRING &set_table_name(VOND_STRING &text, const char *const (&names)[COUNT], int number)
{
    if (number < 1 || number > static_cast<int>(COUNT))
        text.set("-");
    else
        text.set(names[number - 1]);
    return text;
}

} // namespace

const char *DATE_TEXT_RING::get_date_string(const CALENDAR_DATE &date, int style)
{
    char *buffer = buffers[index];
    // With index at 31 this call uses the last buffer and the next one starts over at 0.
    index = static_cast<int8_t>(index + 1 >= DATE_TEXT_RING_SIZE ? 0 : index + 1);
    TEXT_BUILDER text(buffer, DATE_TEXT_LENGTH);
    format_style(&text, date, style);
    return buffer;
}

const char *format_date(const CALENDAR_DATE &date, int style, DATE_TEXT_RING *ring)
{
    // Without a ring of the caller's the texts come from the pages' ring.
    return (ring ? ring : &page_date_text_ring)->get_date_string(date, style);
}

// An unset date gives an empty text here; the dashes and zeros of format_style come through
// get_date_text_unchecked or format_date.
VOND_STRING get_date_text(int style, CALENDAR_DATE date)
{
    if (!date.is_set())
        return make_string("");
    return get_date_text_unchecked(style, date);
}

VOND_STRING get_date_text_unchecked(int style, CALENDAR_DATE date)
{
    return make_string(format_date(date, style, &stamp_date_text_ring));
}

VOND_STRING get_current_date_text(int style)
{
    CALENDAR_DATE now;
    now.set_to_now();
    return get_date_text_unchecked(style, now);
}

VOND_STRING get_date_text_mdy(CALENDAR_MONTH month, CALENDAR_DAY day, CALENDAR_YEAR year)
{
    CALENDAR_DATE date;
    date.set_date(month, year, day);
    return get_date_text(2, date);
}

VOND_STRING date_time_to_stamp_text(CALENDAR_DATE date)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%d%02d%02d_%02d%02d%02d", date.year, date.month,
                  date.day, date.hour, date.minute, date.second);
    return make_string(buffer);
}

// Clears the date first, so a false result leaves it unset. True does not promise a date either,
// because an unknown layout of 10 or 19 characters also gives true; a caller who needs a date must
// ask is_set as well.
bool parse_date_text(const char *text, CALENDAR_DATE *date)
{
    *date = CALENDAR_DATE();
    if (text == nullptr || text[0] == '\0')
        return false;
    const size_t length = std::strlen(text);
    // Eight characters are taken as YYYYMMDD by position alone: "20120105" gives year 2012, month
    // 1 and day 5.
    if (length == 8) {
        date->set_date(CALENDAR_MONTH(number_at(text, 4, 2)), CALENDAR_YEAR(number_at(text, 0, 4)),
                       CALENDAR_DAY(number_at(text, 6, 2)));
        return true;
    }
    if (length != 10 && length != 19)
        return false;
    const DATE_LAYOUT layout = date_layout(text);
    if (layout == DATE_LAYOUT::NONE)
        return true;   // the right length in no known layout: no date, no failure
    const DATE_FIELDS fields = read_date_fields(text, layout);
    if (length == 10)
        date->set_date(CALENDAR_MONTH(fields.month), CALENDAR_YEAR(fields.year),
                       CALENDAR_DAY(fields.day));
    else
        date->set_date_time(CALENDAR_MONTH(fields.month), CALENDAR_YEAR(fields.year),
                            CALENDAR_DAY(fields.day), number_at(text, 11, 2),
                            number_at(text, 14, 2), number_at(text, 17, 2));
    return true;
}

void set_game_time_zone_source(TIME_ZONE_SOURCE source)
{
    time_zone_source = source;
}

TIME_ZONE_SOURCE game_time_zone_source()
{
    return time_zone_source;
}

// start_time is the hour times 100 plus the minutes: 1905 splits into 19 and 5, and 19 - 12 gives
// "7:05 pm". An hour outside the day is moved by 24 once, so 2430 becomes hour 0 and shows as
// "12:30 am".
VOND_STRING &get_game_time_text(int16_t start_time, bool without_zone)
{
    static STRING_RING<3> ring;
    VOND_STRING &text = ring.next();
    int16_t hours = static_cast<int16_t>(start_time / 100);
    int16_t minutes = static_cast<int16_t>(start_time % 100);
    if (hours >= 24)
        hours = static_cast<int16_t>(hours - 24);
    else if (hours < 0)
        hours = static_cast<int16_t>(hours + 24);
    // Excess minutes are held at 59 and not carried into the hour: 1275 shows as "12:59 pm".
    if (minutes >= 60)
        minutes = 59;
    const int shown_hour = hours == 0 || hours == 12 ? 12 : (hours > 12 ? hours - 12 : hours);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%hd:%s%hd %s", static_cast<short>(shown_hour),
                  minutes < 10 ? "0" : "", minutes, hours < 12 ? "am" : "pm");
    text.set(buffer);
    float offset = 0;
    if (!without_zone && time_zone_source != nullptr && time_zone_source(&offset)) {
        text.append(" ");
        text.append(get_time_zone_abbreviation(offset).c_str());
    }
    return text;
}

// An offset that is not in the table gives an empty text. Comparing with == works because whole
// and half hours are exact as floats, so -4.5 finds its entry.
VOND_STRING &get_time_zone_abbreviation(float offset_hours)
{
    static STRING_RING<3> ring;
    static constexpr struct { float offset; const char *name; } ZONES[] = {
        {9, "JST"}, {2, "EET"}, {1, "CET"}, {0, "GMT"}, {-4.5f, "VET"},
        {-5, "EST"}, {-6, "CST"}, {-7, "MST"}, {-8, "PST"}, {-9, "AST"},
    };
    VOND_STRING &text = ring.next();
    text.set("");
    for (const auto &zone : ZONES) {
        if (zone.offset == offset_hours) {
            text.set(zone.name);
            break;
        }
    }
    return text;
}

VOND_STRING &get_utc_offset_text(float offset_hours)
{
    static STRING_RING<3> ring;
    VOND_STRING &text = ring.next();
    text.set("");
    if (offset_hours < -14 || offset_hours > 14)
        return text;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "UTC%s%s", offset_hours >= 0 ? "+" : "",
                  double_to_text_2(offset_hours));
    // Whole hours lose their ".00", so "UTC+1.00" becomes "UTC+1" while "UTC-4.50" stays as it is.
    // The + 1 moves the terminator along with the rest.
    char *whole = std::strstr(buffer, ".00");
    if (whole != nullptr)
        std::memmove(whole, whole + 3, std::strlen(whole + 3) + 1);
    text.set(buffer);
    return text;
}

VOND_STRING &get_month_name(int month, bool long_form)
{
    static STRING_RING<3> ring;
    return set_table_name(ring.next(), long_form ? LONG_MONTHS : SHORT_MONTHS, month);
}

VOND_STRING &get_weekday_name(CALENDAR_DATE date, bool long_form)
{
    static STRING_RING<3> ring;
    return set_table_name(ring.next(), long_form ? LONG_WEEKDAYS : SHORT_WEEKDAYS,
                          date.get_day_of_week());
}

// Longer spans are rounded to whole weeks or months, or given as a range when the rest falls in
// the middle. 9 days are a week and 2 days and give "one week", 10 give "1-2 weeks" and 13 give "2
// weeks".
VOND_STRING &get_duration_text(int days, bool capitalised)
{
    static STRING_RING<3> ring;
    VOND_STRING &text = ring.next();
    const char *unit_days = capitalised ? " Days" : " days";
    const char *unit_weeks = capitalised ? " Weeks" : " weeks";
    const char *unit_months = capitalised ? " Months" : " months";
    char buffer[64];
    if (days == 0) {
        std::snprintf(buffer, sizeof buffer, "%s", capitalised ? "No Days" : "no days");
    } else if (days == 1) {
        std::snprintf(buffer, sizeof buffer, "%s", capitalised ? "1 Day" : "1 day");
    } else if (days < 7) {
        std::snprintf(buffer, sizeof buffer, "%s%s", long_to_text(days), unit_days);
    } else if (days <= 60) {
        const int weeks = days / 7;
        const int rest = days % 7;
        if (rest <= 2 && weeks == 1)
            std::snprintf(buffer, sizeof buffer, "%s", capitalised ? "One Week" : "one week");
        else if (rest <= 2)
            std::snprintf(buffer, sizeof buffer, "%d%s", weeks, unit_weeks);
        else if (rest <= 4)
            std::snprintf(buffer, sizeof buffer, "%d-%d%s", weeks, weeks + 1, unit_weeks);
        else
            std::snprintf(buffer, sizeof buffer, "%d%s", weeks + 1, unit_weeks);
    } else {
        const int months = days / 30;
        // 60 is a multiple of 30, so this equals days % 30. 70 days leave 10 and give "2 months",
        // 75 give "2-3 months" and 85 give "3 months".
        const int rest = (days - 60) % 30;
        if (rest <= 10)
            std::snprintf(buffer, sizeof buffer, "%d%s", months, unit_months);
        else if (rest <= 20)
            std::snprintf(buffer, sizeof buffer, "%d-%d%s", months, months + 1, unit_months);
        else
            std::snprintf(buffer, sizeof buffer, "%d%s", months + 1, unit_months);
    }
    text.set(buffer);
    return text;
}

// Zero reads "0 years" in lower case but "None" otherwise.
VOND_STRING get_years_text(int count, bool lower_case)
{
    char buffer[32];
    if (lower_case)
        std::snprintf(buffer, sizeof buffer, "%d %s", count, count == 1 ? "year" : "years");
    else if (count == 0)
        std::snprintf(buffer, sizeof buffer, "None");
    else
        std::snprintf(buffer, sizeof buffer, "%s %s", short_to_text(static_cast<int16_t>(count)),
                      count == 1 ? "Year" : "Years");
    return make_string(buffer);
}

VOND_STRING get_days_text(int count)
{
    char buffer[32];
    if (count == 0)
        std::snprintf(buffer, sizeof buffer, "None");
    else
        std::snprintf(buffer, sizeof buffer, "%d %s", count, count == 1 ? "Day" : "Days");
    return make_string(buffer);
}
