// page_columns_test.cpp - the twelve-column grid of the content area.
#include "app/page_columns.h"

#include <gtest/gtest.h>

namespace {

TEST(PageColumns, TwelfthsWithTheirGapsFillTheArea)
{
    struct CASE {
        int columns, main_width, width;
    } cases[] = {
        {12, 1280, 1280}, {6, 1280, 639}, {1, 1280, 104}, {4, 1024, 340}, {3, 1024, 254},
        // Held to 1 to 12.
        {0, 1280, 104}, {13, 1280, 1280},
        // An area narrower than its gaps gives no room, never a negative width.
        {1, 10, 0}, {12, 0, 0},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << " of " << c.main_width);
        EXPECT_EQ(page_column_width(c.columns, c.main_width), c.width);
    }
    // Two half-width columns and their gap make the whole area.
    EXPECT_EQ(2 * page_column_width(6, 1024) + PAGE_COLUMN_GAP, 1024);
    EXPECT_EQ(2 * page_column_width(6, 1280) + PAGE_COLUMN_GAP, 1280);
}

}  // namespace
