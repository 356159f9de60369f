// date_selector_test.cpp - the date picker hands back the date it was set
// to, as a copy.
#include "ui/game/date_selector.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(DateSelector, ReturnsTheDateItWasSetToAsACopy)
{
    struct CASE {
        int day, month, year, hour, minute;
    };
    const CASE cases[] = {{29, 2, 2024, 0, 0}, {31, 12, 1999, 23, 59}, {1, 1, 1871, 13, 5}};
    auto selector = std::make_unique<DATE_SELECTOR>();
    EXPECT_FALSE(selector->get_date().is_set());
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.year);
        CALENDAR_DATE date;
        date.set_date_time(CALENDAR_MONTH(c.month), CALENDAR_YEAR(c.year), CALENDAR_DAY(c.day),
                           c.hour, c.minute, 7);
        selector->set_date(date);
        CALENDAR_DATE copy = selector->get_date();
        EXPECT_TRUE(copy.same_day(date));
        EXPECT_EQ(copy.hour, c.hour);
        EXPECT_EQ(copy.minute, c.minute);
        EXPECT_EQ(copy.second, 7);
        copy.add_days(1);
        EXPECT_TRUE(selector->get_date().same_day(date));
    }
    // Deleted through its base, as its owner does.
    std::unique_ptr<WM_SCREEN_OBJECT> owned(selector.release());
}

}  // namespace
