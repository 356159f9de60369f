// calendar_date_test.cpp - CALENDAR_DATE against std::chrono's proleptic
// Gregorian calendar for years 1..32767, the setters' corrections, and the
// stream form.
#include "utilities/calendar_date.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/vond_string.h"
#include "support/calendar_dates.h"
#include "support/memory_device.h"

namespace {

namespace chrono = std::chrono;

// The independent reference: days since 1970 through std::chrono.
int64_t reference_day(int year, int month, int day)
{
    // The casts are needed because chrono::month and chrono::day take an unsigned, and brace
    // initialisation refuses to narrow an int.
    const chrono::year_month_day ymd{chrono::year{year}, chrono::month{static_cast<unsigned>(month)},
                                     chrono::day{static_cast<unsigned>(day)}};
    // The count is negative before 1970: 31 December 1969 gives -1. A month outside 1 to 12 has no
    // specified result here, so callers pass real months.
    return chrono::sys_days{ymd}.time_since_epoch().count();
}

// Takes just the calendar fields, so two dates that differ in their time of day give the same
// number. An unset date has month 0 and must not be passed.
int64_t reference_day(const CALENDAR_DATE &date)
{
    return reference_day(date.year, date.month, date.day);
}

// The inverse of reference_day: day number 0 gives 1 January 1970.
chrono::year_month_day reference_date(int64_t day_number)
{
    return chrono::year_month_day{chrono::sys_days{chrono::days{day_number}}};
}

// A failure is reported at a line in this helper, not at the caller's, so callers that loop over
// cases name the case with SCOPED_TRACE. The time of day is left to the caller to check.
void expect_date(const CALENDAR_DATE &date, int year, int month, int day)
{
    EXPECT_EQ(date.year, year);
    EXPECT_EQ(date.month, month);
    EXPECT_EQ(date.day, day);
}

// A small fixed generator of our own, so the sample does not depend on the
// code under test.
struct SAMPLER {
    // The state must not be 0, since shifting and xoring 0 gives 0 for ever. Each SAMPLER starts
    // from this same value, so a failing step turns up again on the next run.
    uint64_t state = 88172645463325252ull;
    // One xorshift step over 64 bits; the result is bits 11 to 42 of the new state.
    uint32_t next()
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<uint32_t>(state >> 11);
    }
    // Both ends can be drawn. The number of values, high - low + 1, has to be positive and fit an
    // int; the widest range used, FIRST_DAY to LAST_DAY, has 11,967,900 days.
    int in_range(int low, int high) { return low + static_cast<int>(next() % (high - low + 1)); }
};

// This is -719162, so the day numbers in these tests run from negative to positive.
const int64_t FIRST_DAY = reference_day(1, 1, 1);
// 32767 is the largest year that both an int16_t and chrono::year can hold.
const int64_t LAST_DAY = reference_day(32767, 12, 31);

// No time of day is passed, so two dates made here for the same day number are equal in time as
// well. The order checks rely on that.
CALENDAR_DATE date_of_reference_day(int64_t day_number)
{
    const chrono::year_month_day ymd = reference_date(day_number);
    return make_date(static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                     static_cast<unsigned>(ymd.day()));
}

// Day, month and year cannot be passed in each other's place, nor as bare ints.
static_assert(!std::is_convertible_v<int, CALENDAR_DAY>);
static_assert(!std::is_convertible_v<CALENDAR_DAY, CALENDAR_MONTH>);
// get_days_in_month takes the year first. A call with the two swapped would not compile and so
// cannot stand in a test; is_invocable asks the question without making the call.
static_assert(!std::is_invocable_v<decltype(get_days_in_month), CALENDAR_MONTH, CALENDAR_YEAR>);

} // namespace

TEST(CalendarDate, MonthLengthsMatchTheGregorianCalendarForEveryYear)
{
    for (int year = 1; year <= 32767; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // chrono works out the last day by its own leap year rule: February has 28 days in
            // 1900 and 29 in 2000.
            const chrono::year_month_day_last last{
                chrono::year{year}, chrono::month_day_last{chrono::month{static_cast<unsigned>(month)}}};
            // ASSERT rather than EXPECT: the loops make 393,204 comparisons, and a wrong rule
            // would otherwise flood the output.
            ASSERT_EQ(get_days_in_month(CALENDAR_YEAR(year), CALENDAR_MONTH(month)),
                      static_cast<int>(static_cast<unsigned>(last.day())))
                << year << "-" << month;
        }
    }
    // Year 0 stays out of the loop because the two calendars part there: chrono counts it as a
    // leap year, being divisible by 400, while this function gives its February 28 days.
    EXPECT_EQ(get_days_in_month(CALENDAR_YEAR(0), CALENDAR_MONTH(2)), 28);
    // A month outside 1 to 12 has 31 days, whether it lies above or below the range.
    EXPECT_EQ(get_days_in_month(CALENDAR_YEAR(2012), CALENDAR_MONTH(13)), 31);
    EXPECT_EQ(get_days_in_month(CALENDAR_YEAR(2012), CALENDAR_MONTH(0)), 31);
    // A year below 0 gives 31 for February too, the length that the day of year test below counts
    // on for year -4.
    EXPECT_EQ(get_days_in_month(CALENDAR_YEAR(-4), CALENDAR_MONTH(2)), 31);
}

TEST(CalendarDate, WeekdayAndDayOfYearMatchForEveryYear)
{
    for (int year = 1; year <= 32767; ++year) {
        // January lies before the leap day, February may hold it, March is the first month moved
        // by it, and December adds up eleven month lengths.
        for (const int month : {1, 2, 3, 12}) {
            // The 28th and the 27th exist in every February, so 1900, which divides by 4 without
            // being a leap year, needs no case of its own.
            const int day = month == 2 ? (year % 4 == 0 ? 28 : 27) : 1;
            const CALENDAR_DATE date = make_date(year, month, day);
            const chrono::sys_days reference{chrono::year{year} / month / day};
            // chrono numbers Sunday 0 to Saturday 6, the tested method 1 to 7, hence the + 1. 1
            // January 2012 was a Sunday: 0 + 1 = 1.
            ASSERT_EQ(date.get_day_of_week(),
                      static_cast<int>(chrono::weekday{reference}.c_encoding()) + 1)
                << year << "-" << month;
            // The distance from 1 January is one less than the day of the year: 1 March 2012 lies
            // 31 + 29 = 60 days on and is day 61.
            const int64_t from_new_year = (reference - chrono::sys_days{chrono::year{year} / 1 / 1}).count();
            ASSERT_EQ(date.get_day_of_year(), from_new_year + 1) << year << "-" << month;
        }
    }
    EXPECT_EQ(make_date(2012, 1, 1).get_day_of_week(), 1);
    EXPECT_EQ(make_date(2012, 1, 5).get_day_of_week(), 5);
    // An unset date gives 0, which no real date can, since 1 January is day 1.
    EXPECT_EQ(CALENDAR_DATE().get_day_of_year(), 0);
}

TEST(CalendarDate, DayOfYearOfDirectlyWrittenFieldsAddsTheMonthLengthsGiven)
{
    // Fields written directly past the calendar's table: a month below 1
    // counts no months before it, one past 12 counts twelve, and a year
    // before 0 counts every month as 31 days.
    struct CASE {
        int year;
        int month;
        int day;
        int expected;
    };
    // Worked out: 2011-13-2 is 365 + 2 = 367, and 2012-13-2 is 366 + 2 = 368. 2012-14-1 adds 31
    // days for month 13, so 366 + 31 + 1 = 398. Year -4 counts January and February as 31 each: 62
    // + 1 = 63.
    for (const CASE &c : {CASE{2011, 0, 5, 5}, CASE{2011, 13, 2, 367}, CASE{2012, 13, 2, 368},
                          CASE{2012, 14, 1, 398}, CASE{-4, 3, 1, 63}, CASE{-4, 1, 9, 9}}) {
        CALENDAR_DATE date;
        // The fields are assigned one by one because the setters would turn a month of 13 or a
        // year of -4 into 0.
        date.year = static_cast<int16_t>(c.year);
        date.month = static_cast<int8_t>(c.month);
        date.day = static_cast<int8_t>(c.day);
        EXPECT_EQ(day_of_year(date), c.expected) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(CalendarDate, DayStepsOverLongSpansLandOnTheReferenceDay)
{
    SAMPLER sampler;
    for (int i = 0; i < 20000; ++i) {
        const int64_t start = sampler.in_range(static_cast<int>(FIRST_DAY), static_cast<int>(LAST_DAY));
        // The room on either side bounds the steps, so that no step leaves the years 1 to 32767.
        // The + 1 in the modulus lets a step land on the last or first day itself.
        const int64_t room_up = LAST_DAY - start;
        const int64_t room_down = start - FIRST_DAY;
        const int up = static_cast<int>(room_up == 0 ? 0 : sampler.next() % (room_up + 1));
        const int down = static_cast<int>(room_down == 0 ? 0 : sampler.next() % (room_down + 1));

        CALENDAR_DATE date = date_of_reference_day(start);
        // An hour unlike midnight shows that stepping days leaves the time alone.
        date.hour = 7;
        date.add_days(up);
        ASSERT_EQ(reference_day(date), start + up) << "start " << start << " + " << up;
        EXPECT_EQ(date.hour, 7);

        // add_days changed the date in place, so the step down starts from a newly made one.
        date = date_of_reference_day(start);
        date.subtract_days(down);
        ASSERT_EQ(reference_day(date), start - down) << "start " << start << " - " << down;
    }
}

// Short steps, most within their month and some across its end, as the
// day-by-day walks make them.
TEST(CalendarDate, ShortDayStepsLandOnTheReferenceDay)
{
    SAMPLER sampler;
    for (int i = 0; i < 20000; ++i) {
        // The 40 days held back are the longest step drawn below, so start + count cannot pass
        // LAST_DAY.
        const int64_t start = sampler.in_range(static_cast<int>(FIRST_DAY), static_cast<int>(LAST_DAY) - 40);
        const int count = sampler.in_range(1, 40);
        CALENDAR_DATE date = date_of_reference_day(start);
        date.minute = 30;
        date.add_days(count);
        ASSERT_EQ(reference_day(date), start + count) << "start " << start << " + " << count;
        // The reference check alone would miss a day left past its month's end: chrono counts 31
        // April as 1 May, so both give the same day number.
        ASSERT_LE(date.day, get_days_in_month(CALENDAR_YEAR(date.year), CALENDAR_MONTH(date.month)))
            << "start " << start << " + " << count;
        EXPECT_EQ(date.minute, 30);
    }
}

TEST(CalendarDate, DayStepsAcrossMonthAndYearEnds)
{
    struct CASE {
        int year, month, day, count, want_year, want_month, want_day;
    };
    // The long steps span whole years: 366 days from 31 December 1999 cover the leap year 2000,
    // and 365 days from 1 January of year 1 cover a common one. The last case ends on the latest
    // date in range.
    const CASE cases[] = {
        {2011, 12, 31, 1, 2012, 1, 1},   {2012, 2, 28, 1, 2012, 2, 29},
        {2011, 2, 28, 1, 2011, 3, 1},    {2012, 3, 1, -1, 2012, 2, 29},
        {2012, 1, 1, -1, 2011, 12, 31},  {1900, 2, 28, 1, 1900, 3, 1},
        {2000, 2, 28, 1, 2000, 2, 29},   {1999, 12, 31, 366, 2000, 12, 31},
        {1, 1, 1, 365, 2, 1, 1},         {32767, 12, 30, 1, 32767, 12, 31},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << " by " << c.count);
        CALENDAR_DATE date = make_date(c.year, c.month, c.day);
        // Negative counts go to subtract_days as their size; add_days with a negative count is
        // tried separately below.
        if (c.count >= 0)
            date.add_days(c.count);
        else
            date.subtract_days(-c.count);
        expect_date(date, c.want_year, c.want_month, c.want_day);
    }

    // A negative count steps the other way.
    CALENDAR_DATE back = make_date(2012, 3, 1);
    back.add_days(-1);
    expect_date(back, 2012, 2, 29);

    // Unset dates do not move.
    CALENDAR_DATE unset;
    unset.add_days(10);
    unset.subtract_days(10);
    expect_date(unset, 0, 0, 0);

    // A day written directly past its month's end steps by the day rule.
    CALENDAR_DATE trusted = make_date(2012, 4, 30);
    trusted.day = 31;
    // Day 31 plus 1 passes April's 30 days, so the month turns and the day becomes 1. Going
    // through day numbers would take 31 April for 1 May and end on 2 May.
    trusted.add_days(1);
    expect_date(trusted, 2012, 5, 1);
}

TEST(CalendarDate, DaysBetweenAndOrderMatchTheReferenceDays)
{
    SAMPLER sampler;
    for (int i = 0; i < 20000; ++i) {
        const int64_t a = sampler.in_range(static_cast<int>(FIRST_DAY), static_cast<int>(LAST_DAY));
        // Mostly near spans, some across the whole range.
        const int64_t b = i % 4 == 0
            ? sampler.in_range(static_cast<int>(FIRST_DAY), static_cast<int>(LAST_DAY))
            : std::clamp<int64_t>(a + sampler.in_range(-800, 800), FIRST_DAY, LAST_DAY);
        const CALENDAR_DATE first = date_of_reference_day(a);
        const CALENDAR_DATE second = date_of_reference_day(b);
        // The sign follows the date the method is called on: positive when that date is the later
        // one.
        ASSERT_EQ(first.days_between(second), a - b);
        ASSERT_EQ(first.is_before(second), a < b);
        ASSERT_EQ(first.is_after(second), a > b);
        ASSERT_EQ(first.same_day(second), a == b);
        ASSERT_EQ(calendar_dates_differ(first, second), a != b);
    }
}

TEST(CalendarDate, TimeOfDayCountsInOrderAndDaysBetween)
{
    const CALENDAR_DATE morning = make_date(2012, 1, 5, 10, 0, 0);
    const CALENDAR_DATE noon = make_date(2012, 1, 5, 12, 0, 0);
    // The difference is rounded down to whole days, not towards zero: two hours back gives -1,
    // while two hours forward gives 0.
    EXPECT_EQ(morning.days_between(noon), -1);
    EXPECT_EQ(noon.days_between(morning), 0);
    EXPECT_TRUE(morning.is_before(noon));
    EXPECT_TRUE(morning.same_day(noon));
    // True although noon is the later time, because sharing the calendar day is enough.
    EXPECT_TRUE(noon.is_before_or_same_day(morning));
    EXPECT_FALSE(noon.is_before(morning));
    // From 1 February 10:00 to 1 March 09:00 is an hour short of 29 days, so 28 are counted.
    EXPECT_EQ(make_date(2012, 3, 1, 9).days_between(make_date(2012, 2, 1, 10)), 28);
    // With either date unset there is no distance to give, and the result is 0.
    EXPECT_EQ(noon.days_between(CALENDAR_DATE()), 0);
    EXPECT_EQ(CALENDAR_DATE().days_between(noon), 0);
    EXPECT_EQ(noon.seconds_of_day(), 12 * 3600);
}

TEST(CalendarDate, SettersCorrectWhatDoesNotFit)
{
    CALENDAR_DATE date;
    // set_date answers a day that the month lacks with day 0, which leaves the date unset.
    // make_date, tried next with the same day, gives day 1 instead.
    date.set_date(CALENDAR_MONTH(2), CALENDAR_YEAR(2011), CALENDAR_DAY(29));
    EXPECT_FALSE(date.is_set());
    EXPECT_EQ(date.day, 0);

    date = make_date(2011, 2, 29, 10, 0, 0);
    expect_date(date, 2011, 2, 1);
    EXPECT_EQ(date.hour, 10);

    // Each case spoils one field. That field becomes 0 and the other two keep their values, so
    // 24:05:05 turns into 00:05:05.
    for (const auto &[hour, minute, second] : {std::tuple{24, 5, 5}, {5, 60, 5}, {5, 5, -1}}) {
        const CALENDAR_DATE timed = make_date(2012, 1, 5, hour, minute, second);
        EXPECT_EQ(timed.hour, hour == 24 ? 0 : hour);
        EXPECT_EQ(timed.minute, minute == 60 ? 0 : minute);
        EXPECT_EQ(timed.second, second == -1 ? 0 : second);
    }

    date = make_date(2012, 2, 29);
    // 29 February does not exist in 2011. set_year clears the day, whereas set_month_and_year
    // below moves 31 March to 1 April.
    date.set_year(CALENDAR_YEAR(2011));
    EXPECT_EQ(date.day, 0);
    EXPECT_FALSE(date.is_set());

    date = make_date(2012, 3, 31, 8);
    date.set_month_and_year(CALENDAR_MONTH(4), CALENDAR_YEAR(2012));
    expect_date(date, 2012, 4, 1);
    EXPECT_EQ(date.hour, 8);

    // Each field is judged by itself: month 13 and year -5 become 0 while day 3 stays. The date
    // then counts as unset despite its day.
    date.set_date(CALENDAR_MONTH(13), CALENDAR_YEAR(-5), CALENDAR_DAY(3));
    expect_date(date, 0, 0, 3);
    EXPECT_FALSE(date.is_set());
    EXPECT_EQ(date.hour, 8);   // set_date leaves the time alone
}

TEST(CalendarDate, YearsBetweenAndWeekOfYear)
{
    const CALENDAR_DATE birthday = make_date(1980, 6, 10);
    // The day before the birthday still counts the lower number of years.
    EXPECT_EQ(years_between(birthday, make_date(2012, 6, 9)), 31);
    EXPECT_EQ(years_between(birthday, make_date(2012, 6, 10)), 32);
    // An end before the start gives 0, not a negative number.
    EXPECT_EQ(years_between(birthday, make_date(1979, 1, 1)), 0);
    EXPECT_EQ(years_between(birthday, CALENDAR_DATE()), 0);

    // Weeks begin on Sunday and week 1 on the year's first Sunday. 1 January 2011 was a Saturday
    // and falls in week 0; 2012 began on a Sunday and has 53 of them, so its last day is in week
    // 53.
    EXPECT_EQ(get_week_of_year(make_date(2012, 1, 1)), 1);
    EXPECT_EQ(get_week_of_year(make_date(2011, 1, 1)), 0);
    EXPECT_EQ(get_week_of_year(make_date(2011, 1, 2)), 1);
    EXPECT_EQ(get_week_of_year(make_date(2011, 1, 9)), 2);
    EXPECT_EQ(get_week_of_year(make_date(2012, 12, 31)), 53);

    EXPECT_STREQ(get_weekday_abbreviation(make_date(2012, 1, 5)).c_str(), "Thu");
    EXPECT_STREQ(get_weekday_abbreviation(make_date(2012, 1, 7)).c_str(), "Sat");
}

TEST(CalendarDate, TimeValuesConvertInUtc)
{
    CALENDAR_DATE date;
    set_date_from_time(1325773809, &date);   // 2012-01-05 14:30:09 UTC
    expect_date(date, 2012, 1, 5);
    EXPECT_EQ(date.hour, 14);
    EXPECT_EQ(date.minute, 30);
    EXPECT_EQ(date.second, 9);

    CALENDAR_DATE now;
    now.set_to_now();
    // The clock's value cannot be foreseen, so being set is all that is asked.
    EXPECT_TRUE(now.is_set());
    set_date_to_now(&now);
    EXPECT_TRUE(now.is_set());
}

TEST(CalendarDateIo, WritesSevenBytesInFieldOrder)
{
    CALENDAR_DATE date = make_date(2012, 1, 5, 14, 30, 9);
    MEMORY_DEVICE plain;
    ASSERT_TRUE(plain.put_client(&date));
    // Day, month, year, hour, minute, second. The year takes two bytes, low byte first: 2012 is
    // 0x07DC, written DC 07.
    EXPECT_EQ(plain.contents(), (std::vector<uint8_t>{5, 1, 0xDC, 0x07, 14, 30, 9}));

    MEMORY_DEVICE swapped;
    // Swapping turns round the two bytes of the year and leaves the single-byte fields alone.
    // Reading below goes through the same device, so the setting matches on both ways.
    swapped.swap_bytes = true;
    ASSERT_TRUE(swapped.put_client(&date));
    EXPECT_EQ(swapped.contents(), (std::vector<uint8_t>{5, 1, 0x07, 0xDC, 14, 30, 9}));

    swapped.rewind();
    CALENDAR_DATE read_back;
    ASSERT_TRUE(swapped.get_client(&read_back));
    expect_date(read_back, 2012, 1, 5);
    // One number covers all three time fields: 14 * 3600 + 30 * 60 + 9 = 52209.
    EXPECT_EQ(read_back.seconds_of_day(), date.seconds_of_day());
}

TEST(CalendarDateIo, UnsetDateReadsBackAsDayOneOfNoMonth)
{
    CALENDAR_DATE unset;
    MEMORY_DEVICE device;
    ASSERT_TRUE(device.put_client(&unset));
    device.rewind();
    // Starts as a real date, so the zeros found afterwards must have come from the stream.
    CALENDAR_DATE read_back = make_date(2012, 1, 5);
    ASSERT_TRUE(device.get_client(&read_back));
    expect_date(read_back, 0, 0, 1);
    EXPECT_FALSE(read_back.is_set());
    // Written as it reads back, so that it writes the same bytes again; the
    // date itself is left as it is.
    const std::vector<uint8_t> written = device.contents();
    EXPECT_EQ(written, (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(unset.day, 0);
    MEMORY_DEVICE again;
    ASSERT_TRUE(again.put_client(&read_back));
    EXPECT_EQ(again.contents(), written);
}

TEST(CalendarDateIo, DamagedFieldsAreCorrectedAndCutStreamsFail)
{
    const std::vector<uint8_t> damaged = {31, 2, 0xDC, 0x07, 30, 70, 9};   // 31 February, 30 h, 70 min
    MEMORY_DEVICE device(damaged);
    CALENDAR_DATE date;
    // Fields out of range do not make the read fail; they are corrected as make_date does it, with
    // day 31 of February becoming 1, and hour 30 and minute 70 becoming 0.
    ASSERT_TRUE(device.get_client(&date));
    expect_date(date, 2012, 2, 1);
    EXPECT_EQ(date.hour, 0);
    EXPECT_EQ(date.minute, 0);
    EXPECT_EQ(date.second, 9);

    const std::vector<uint8_t> good = {5, 1, 0xDC, 0x07, 14, 30, 9};
    const auto reads = [&](size_t cut) {
        MEMORY_DEVICE short_device(good.data(), cut);
        // The target holds a known date, which shows that a read failing part way changes none of
        // its calendar fields.
        CALENDAR_DATE kept = make_date(1999, 9, 9);
        const bool read = short_device.get_client(&kept);
        expect_date(kept, 1999, 9, 9);
        return read;
    };
    // The expected -1 says that no shortened stream was accepted.
    EXPECT_EQ(first_cut_that_reads(good.size(), reads), -1);
}
