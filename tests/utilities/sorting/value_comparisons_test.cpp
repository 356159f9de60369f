// value_comparisons_test.cpp - dates, 16-bit keys and draft slots order
// larger first with a flag of 0 and smaller first otherwise.
#include "utilities/sorting/value_comparisons.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "utilities/calendar_date.h"

TEST(ValueComparisons, LargerFirstWithFlagZero)
{
    CALENDAR_DATE early;
    early.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2030), CALENDAR_DAY(30));
    CALENDAR_DATE late;
    late.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2030), CALENDAR_DAY(1));
    EXPECT_EQ(compare_dates(&late, &early, 0), -1);
    EXPECT_EQ(compare_dates(&late, &early, 1), 1);
    EXPECT_EQ(compare_dates(&late, &late, 1), 0);

    const int16_t small = -4;
    const int16_t large = 300;
    EXPECT_EQ(compare_short_keys(&large, &small, 0), -1);
    EXPECT_EQ(compare_short_keys(&large, &small, 1), 1);

    // Round 2 pick 1 ranks 1001, above round 1 pick 499 (999).
    const int32_t second_round[2] = {2, 1};
    const int32_t first_round[2] = {1, 499};
    EXPECT_EQ(compare_draft_slots(first_round, second_round, 1), -1);
    EXPECT_EQ(compare_draft_slots(first_round, first_round, 1), 0);
}
