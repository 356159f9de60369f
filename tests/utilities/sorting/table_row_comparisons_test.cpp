// table_row_comparisons_test.cpp - browser table rows order by each kind of
// column, both ways, with unreadable cells kept in one place.
#include "utilities/sorting/table_row_comparisons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ptr_array.h"

namespace {

using TEXTS = std::vector<std::string>;

// The cells sorted by the comparator with the flag, as texts.
TEXTS sorted(const TEXTS &cells, PTRARRAY::COMPARE compare, intptr_t flag)
{
    std::vector<TABLE_ROW_SORT_KEY> keys;
    for (const std::string &cell : cells)
        keys.push_back(make_table_row_sort_key(cell.c_str()));
    PTRARRAY rows;
    for (TABLE_ROW_SORT_KEY &key : keys)
        rows.add(&key);
    rows.sort(compare, flag);
    TEXTS out;
    for (int32_t i = 0; i < rows.count(); ++i)
        out.push_back(rows.get_as<TABLE_ROW_SORT_KEY>(i)->text);
    return out;
}

TEST(TableRowComparisons, EachKindOrdersAscendingWithFlagZeroAndReversesOtherwise)
{
    struct ORDER_CASE {
        const char *what;
        PTRARRAY::COMPARE compare;
        TEXTS cells;
        TEXTS ascending;
    };
    const ORDER_CASE cases[] = {
        {"number", compare_table_rows_by_number, {"1,200", "15", "-3", "2.5"}, {"-3", "2.5", "15", "1,200"}},
        {"text", compare_table_rows_by_text, {"b\xE9la", "Alba", "BETA"}, {"Alba", "b\xE9la", "BETA"}},
        {"date", compare_table_rows_by_date, {"02/03/2031", "01/04/2030", "30/12/2030"},
         {"01/04/2030", "30/12/2030", "02/03/2031"}},
        {"money", compare_table_rows_by_money, {"$2m", "$350,000", "$1,500k", ""},
         {"", "$350,000", "$1,500k", "$2m"}},
        {"height", compare_table_rows_by_height, {"6'2\"", "5'11\"", "6'0\""}, {"5'11\"", "6'0\"", "6'2\""}},
        // P and DH read as 0, before the catcher.
        {"position", compare_table_rows_by_position, {"SS", "C", "DH", "RF", "P"}, {"DH", "P", "C", "SS", "RF"}},
    };
    for (const ORDER_CASE &test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(sorted(test.cells, test.compare, 0), test.ascending);
        TEXTS descending = test.ascending;
        std::reverse(descending.begin(), descending.end());
        // Equal cells keep their order, so only distinct keys reverse exactly.
        if (std::string(test.what) != "position") {
            EXPECT_EQ(sorted(test.ascending, test.compare, 1), descending);
        }
    }
}

TEST(TableRowComparisons, MoneyAndHeightReadings)
{
    EXPECT_EQ(table_money_value("$1,500k"), 1500000);
    EXPECT_EQ(table_money_value("$2m"), 2000000);
    EXPECT_EQ(table_money_value("$2M"), 2000000);
    EXPECT_EQ(table_money_value("$350,000"), 350000);
    EXPECT_EQ(table_height_value("6'2\""), 602);
    EXPECT_EQ(table_height_value("5'11\""), 511);
    EXPECT_EQ(table_height_value("6'"), 600);   // no quote: no inches
    EXPECT_EQ(table_height_value("11\""), 11);  // no apostrophe: inches only
}

TEST(TableRowComparisons, UnreadableCellsGoAfterEveryReadableOneInEveryInputOrder)
{
    // One empty cell between two others once compared equal to both and left
    // them in the input order.
    struct MEND_CASE {
        const char *what;
        PTRARRAY::COMPARE compare;
        TEXTS cells;
        TEXTS ascending;   // the readable cells in order, then the unreadable ones
        long unreadable;
    };
    const MEND_CASE cases[] = {
        {"text", compare_table_rows_by_text, {"B", "", "A"}, {"A", "B", ""}, 1},
        {"date", compare_table_rows_by_date, {"02/01/2030", "2/1/2030", "01/01/2030", "01/01/20300"},
         {"01/01/2030", "02/01/2030", "2/1/2030", "01/01/20300"}, 2},
        {"height", compare_table_rows_by_height, {"6'2\"", "", "5'11\"", "tall"}, {"5'11\"", "6'2\"", "", "tall"}, 2},
        {"position", compare_table_rows_by_position, {"CF", "", "C"}, {"C", "CF", ""}, 1},
    };
    for (const MEND_CASE &test : cases) {
        SCOPED_TRACE(test.what);
        const long readable = static_cast<long>(test.ascending.size()) - test.unreadable;
        TEXTS cells = test.cells;
        std::sort(cells.begin(), cells.end());
        do {
            for (intptr_t flag : {0, 1}) {
                TEXTS out = sorted(cells, test.compare, flag);
                if (flag != 0)
                    std::reverse(out.begin(), out.end());
                // Unreadable cells equal each other, so among themselves they
                // keep the input order.
                ASSERT_TRUE(std::equal(out.begin(), out.begin() + readable, test.ascending.begin()));
                ASSERT_TRUE(std::is_permutation(out.begin() + readable, out.end(), test.ascending.begin() + readable));
            }
        } while (std::next_permutation(cells.begin(), cells.end()));
    }
}

}   // namespace
