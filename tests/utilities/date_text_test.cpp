// date_text_test.cpp - every date style set and unset, the ring's reuse, the
// server date parser and the time, zone, month and span texts.
#include "utilities/date_text.h"

#include <gtest/gtest.h>

#include "platform/vond_string.h"
#include "support/calendar_dates.h"

TEST(DateText, EveryStyleSetAndUnset)
{
    // Day 5 and month 1 show the leading zeros, and being different they tell day-first style 1
    // from month-first style 2.
    const CALENDAR_DATE date = make_date(2012, 1, 5, 14, 30, 9);
    const CALENDAR_DATE unset;
    struct CASE { int style; const char *set; const char *unset; };
    // Styles 14 and 15 write a set date as 12 and 13 do, but give an empty text for an unset one.
    // Numbers without a style, 0 and 99 here, fall back to style 3.
    const CASE cases[] = {
        {1, "05/01/2012", ""},
        {2, "01/05/2012", ""},
        {3, "5th Jan. 2012", "---- --- ----"},
        {4, "January 2012", "------ ----"},
        {5, "5th Jan.", "---- ---"},
        {6, "5th January 2012", "---- ------ ----"},
        {7, "Thursday 5th January 2012", "---- ------ ----"},
        {8, "Thursday, January 5th, 2012", "------ ----, ----"},
        {9, "Thu. 5th Jan. 14:30", "---- --- --:--"},
        {10, "on Thursday 5th January at 14:30", "---- ------ at --:--"},
        {11, "Thursday 5th January at 14:30", "---- ------ at --:--"},
        {12, "2012-01-05", "0000-00-00"},
        {13, "2012-01-05 14:30:09", "0000-00-00 00:00:00"},
        {14, "2012-01-05", ""},
        {15, "2012-01-05 14:30:09", ""},
        {16, "20120105", ""},
        {17, "Thu. Jan. 5th, 2012", "--- ----, ----"},
        {18, "January 5th, 2012", "------ ----, ----"},
        {0, "5th Jan. 2012", "---- --- ----"},
        {99, "5th Jan. 2012", "---- --- ----"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.style);
        // Both ways of asking take their buffers from the same ring. Each text is compared at
        // once, before further calls come round to its buffer.
        EXPECT_STREQ(page_date_text_ring.get_date_string(date, c.style), c.set);
        EXPECT_STREQ(format_date(unset, c.style, &page_date_text_ring), c.unset);
    }
}

TEST(DateText, OrdinalsMonthsAndPartlySetDates)
{
    struct CASE { CALENDAR_DATE date; int style; const char *want; };
    CALENDAR_DATE no_day = make_date(2012, 5, 1);
    // Clearing just the day leaves month and year in place, and style 3 then puts dashes for the
    // day alone.
    no_day.day = 0;
    // The endings follow the number, with 11 and 13 as exceptions: 1st, 2nd, 22nd, 23rd and 31st,
    // but 11th and 13th. The short form of May has no full stop, since nothing was cut off.
    const CASE cases[] = {
        {make_date(2012, 3, 1), 8, "Thursday, March 1st, 2012"},
        {make_date(2012, 6, 22), 3, "22nd Jun. 2012"},
        {make_date(2012, 5, 13), 3, "13th May 2012"},
        {make_date(2012, 2, 2), 5, "2nd Feb."},
        {make_date(2012, 12, 23), 17, "Sun. Dec. 23rd, 2012"},
        {make_date(2012, 9, 11), 6, "11th September 2012"},
        {make_date(2012, 7, 31, 9, 5), 9, "Tue. 31st Jul. 09:05"},
        {no_day, 3, "---- May 2012"},
    };
    for (const CASE &c : cases)
        EXPECT_STREQ(format_date(c.date, c.style, &page_date_text_ring), c.want) << c.want;
}

TEST(DateText, RingReusesItsFirstBufferOnTheThirtyThirdCall)
{
    // A ring of its own, because the shared one has already been moved on by other tests.
    DATE_TEXT_RING ring;
    const char *first = ring.get_date_string(make_date(2001, 1, 1), 12);
    // Starting at 1 makes one call fewer than the ring has buffers, so every other buffer is used
    // once and the first is still untouched.
    for (int i = 1; i < DATE_TEXT_RING_SIZE; ++i)
        EXPECT_NE(ring.get_date_string(make_date(2002, 2, 2), 12), first);
    EXPECT_STREQ(first, "2001-01-01");
    // Compares addresses: the ring has come round and hands out its first buffer again. A pointer
    // kept from the first call now shows the new date, so a text needed for longer must be copied.
    EXPECT_EQ(ring.get_date_string(make_date(2003, 3, 3), 12), first);
    EXPECT_STREQ(first, "2003-03-03");
}

TEST(DateText, StringForms)
{
    const CALENDAR_DATE date = make_date(2012, 1, 5, 14, 30, 9);
    EXPECT_STREQ(get_date_text(7, date).c_str(), "Thursday 5th January 2012");
    // An unset date gives an empty text here, while the unchecked form below lets the style write
    // its zeros.
    EXPECT_STREQ(get_date_text(12, CALENDAR_DATE()).c_str(), "");
    EXPECT_STREQ(get_date_text_unchecked(12, CALENDAR_DATE()).c_str(), "0000-00-00");
    EXPECT_STREQ(get_date_text_mdy(CALENDAR_MONTH(1), CALENDAR_DAY(5), CALENDAR_YEAR(2012)).c_str(),
                 "01/05/2012");
    // A day that the month does not have gives an empty text rather than a neighbouring date.
    EXPECT_STREQ(get_date_text_mdy(CALENDAR_MONTH(2), CALENDAR_DAY(30), CALENDAR_YEAR(2012)).c_str(), "");
    EXPECT_STREQ(date_time_to_stamp_text(date).c_str(), "20120105_143009");
    // The year is not padded to four digits, so year 987 gives a date part of seven digits instead
    // of eight.
    EXPECT_STREQ(date_time_to_stamp_text(make_date(987, 11, 2, 3, 4, 5)).c_str(), "9871102_030405");
    // The current time cannot be compared, but style 13 has a fixed length of 19 characters.
    EXPECT_EQ(get_current_date_text(13).length(), 19);
}

TEST(DateText, ParsesTheServerDateForms)
{
    struct CASE { const char *text; bool result; int year, month, day, hour, minute, second; };
    // A result of true does not promise a set date: the forms with slashes return true with every
    // field 0, and 30 February returns true with day 0. A one-digit month, as in 2012-1-05, gives
    // false.
    const CASE cases[] = {
        {"2012-01-05 14:30:09", true, 2012, 1, 5, 14, 30, 9},
        {"05.01.2012 14:30:09", true, 2012, 1, 5, 14, 30, 9},
        {"2012-01-05", true, 2012, 1, 5, 0, 0, 0},
        {"05.01.2012", true, 2012, 1, 5, 0, 0, 0},
        {"20120105", true, 2012, 1, 5, 0, 0, 0},
        {"2012/01/05", true, 0, 0, 0, 0, 0, 0},
        {"2012/01/05 14:30:09", true, 0, 0, 0, 0, 0, 0},
        {"2012-02-30", true, 2012, 2, 0, 0, 0, 0},   // no such day: unset
        {"2012-1-05", false, 0, 0, 0, 0, 0, 0},
        {"", false, 0, 0, 0, 0, 0, 0},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.text);
        // Each field starts as something other than 0, so a 0 afterwards shows that the parser
        // cleared it.
        CALENDAR_DATE date = make_date(1999, 9, 9, 9, 9, 9);
        EXPECT_EQ(parse_date_text(c.text, &date), c.result);
        EXPECT_EQ(date.year, c.year);
        EXPECT_EQ(date.month, c.month);
        EXPECT_EQ(date.day, c.day);
        EXPECT_EQ(date.hour, c.hour);
        EXPECT_EQ(date.minute, c.minute);
        EXPECT_EQ(date.second, c.second);
    }
    CALENDAR_DATE date = make_date(1999, 9, 9);
    // A null text fails like an empty one and also leaves the date unset.
    EXPECT_FALSE(parse_date_text(nullptr, &date));
    EXPECT_FALSE(date.is_set());
}

TEST(DateText, GameTimesAndZones)
{
    struct CASE { int16_t time; const char *want; };
    // The time is hours * 100 + minutes: 1305 is 1:05 pm. Hours 0 and 24 both read as 12 am, and a
    // minute of 60 is held to 59, so 2460 gives 12:59 am.
    for (const CASE &c : {CASE{0, "12:00 am"}, {1200, "12:00 pm"}, {1305, "1:05 pm"},
                          {2460, "12:59 am"}, {1905, "7:05 pm"}, {930, "9:30 am"}, {2359, "11:59 pm"}})
        EXPECT_STREQ(get_game_time_text(c.time, false).c_str(), c.want) << c.time;

    // With a source installed the abbreviation for its offset follows the time, EST for -5;
    // passing true as the second argument leaves it out.
    set_game_time_zone_source([](float *offset) { *offset = -5; return true; });
    EXPECT_STREQ(get_game_time_text(1905, false).c_str(), "7:05 pm EST");
    EXPECT_STREQ(get_game_time_text(1905, true).c_str(), "7:05 pm");
    // The source outlives the test, so it is removed to keep other tests' times free of a zone.
    set_game_time_zone_source(nullptr);

    struct ZONE_CASE { float offset; const char *abbreviation; const char *utc; };
    // Whole offsets are written without decimals and others with two, as in UTC-4.50. An offset
    // without an abbreviation, such as 3, still gets its UTC text; -15 and 14.5 get neither.
    for (const ZONE_CASE &c : {ZONE_CASE{9, "JST", "UTC+9"}, {1, "CET", "UTC+1"}, {0, "GMT", "UTC+0"},
                               {-4.5f, "VET", "UTC-4.50"}, {-9, "AST", "UTC-9"}, {3, "", "UTC+3"},
                               {5.75f, "", "UTC+5.75"}, {-15, "", ""}, {14.5f, "", ""}}) {
        EXPECT_STREQ(get_time_zone_abbreviation(c.offset).c_str(), c.abbreviation) << c.offset;
        EXPECT_STREQ(get_utc_offset_text(c.offset).c_str(), c.utc) << c.offset;
    }
}

TEST(DateText, NamesAndSpans)
{
    EXPECT_STREQ(get_month_name(1, true).c_str(), "January");
    EXPECT_STREQ(get_month_name(9, false).c_str(), "Sep");
    // A month number past 12 gives a dash instead of a name.
    EXPECT_STREQ(get_month_name(13, true).c_str(), "-");
    EXPECT_STREQ(get_weekday_name(make_date(2012, 1, 5), true).c_str(), "Thursday");
    EXPECT_STREQ(get_weekday_name(make_date(2012, 1, 1), false).c_str(), "Sun");

    struct CASE { int days; const char *capitalised; const char *lower; };
    // Days are counted up to 6, weeks from 7 to 60 and months from 61 on. Lengths between two
    // whole numbers give a span: 10 days are 1-2 weeks, 75 days are 2-3 months. A negative number
    // keeps its sign and the plural.
    const CASE cases[] = {
        {0, "No Days", "no days"},      {1, "1 Day", "1 day"},          {5, "5 Days", "5 days"},
        {-3, "-3 Days", "-3 days"},     {7, "One Week", "one week"},    {9, "One Week", "one week"},
        {10, "1-2 Weeks", "1-2 weeks"}, {12, "2 Weeks", "2 weeks"},     {14, "2 Weeks", "2 weeks"},
        {60, "8-9 Weeks", "8-9 weeks"}, {61, "2 Months", "2 months"},   {63, "2 Months", "2 months"},
        {75, "2-3 Months", "2-3 months"}, {85, "3 Months", "3 months"},
    };
    for (const CASE &c : cases) {
        EXPECT_STREQ(get_duration_text(c.days, true).c_str(), c.capitalised) << c.days;
        EXPECT_STREQ(get_duration_text(c.days, false).c_str(), c.lower) << c.days;
    }

    // Zero reads "None" in the capitalised form but "0 years" in the lower-case one.
    EXPECT_STREQ(get_years_text(0, false).c_str(), "None");
    EXPECT_STREQ(get_years_text(0, true).c_str(), "0 years");
    EXPECT_STREQ(get_years_text(1, false).c_str(), "1 Year");
    EXPECT_STREQ(get_years_text(1, true).c_str(), "1 year");
    EXPECT_STREQ(get_years_text(12, false).c_str(), "12 Years");
    EXPECT_STREQ(get_days_text(0).c_str(), "None");
    EXPECT_STREQ(get_days_text(1).c_str(), "1 Day");
    EXPECT_STREQ(get_days_text(40).c_str(), "40 Days");

    // A fourth call of a ring of 3 reuses the first string.
    VOND_STRING &first = get_month_name(1, true);
    // The results are dropped on purpose; the calls are there to move the ring on.
    get_month_name(2, true);
    get_month_name(3, true);
    // The addresses are compared, not the texts: the reference held since the first call now
    // refers to April's string.
    EXPECT_EQ(&get_month_name(4, true), &first);
}
