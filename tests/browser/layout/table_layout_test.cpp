// table_layout_test.cpp - column widths from cell content, width
// attributes, spans and the page's room; tables placed in their lines.
#include "browser/layout/html_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout_fixture.h"

namespace {

// Lays out small HTML tables through the layout fixture and compares the widths and positions that
// the layout leaves in the element nodes with figures worked out by hand. Cells hold an image of a
// given width, so the expected numbers do not depend on a font. The last two tests leave the page
// out and call HTML_TABLE directly, for column counts and refusals that are awkward to reach
// through markup. Node pointers are fetched from the fixture again after a layout, since each call
// to lay_out brings its own page.
class TableLayoutTest : public LayoutFixture {
protected:
    // A spacer cell whose content is exactly the width.
    static std::string cell(int width, const char *attributes = "")
    {
        return std::string("<td ") + attributes + "><img src=\"pixel.gif\" width=\"" + std::to_string(width)
               + "\" height=\"10\"></td>";
    }
    // Takes the width of each child of the row, whatever its type. An index past the last row
    // makes at() throw, which fails the test.
    std::vector<int32_t> widths_of_row(size_t row) const
    {
        std::vector<int32_t> widths;
        const HTML_ELEMENT_NODE *tr = elements(HTML_NODE_TYPE::TR).at(row);
        for (const auto &td : tr->children)
            widths.push_back(td->width);
        return widths;
    }
};

TEST_F(TableLayoutTest, ColumnsTakeContentAttributesAndTheRoomOfThePage)
{
    struct CASE {
        const char *what;
        std::string table;
        int page_width;
        std::vector<std::vector<int32_t>> rows;
    };
    // The figures follow from the content widths. In the first case 40 + 60 leaves 100 of the 200,
    // so each column gains 50. In the second, 100 is left over three columns: 33, 33 and 34. A
    // span of 300 over 100 + 120 is short by 80, so each column gains 40. The fixed column stays
    // at 80 although the second row holds 150 there, and the free one takes 300 - 80 = 220.
    // Padding counts on both sides: 40 + 2 * 3 = 46.
    const CASE cases[] = {
        {"a width attribute shares its extra room among the columns",
         "<table cellpadding=\"0\" width=\"200\"><tr>" + cell(40) + cell(60) + "</tr></table>", 600,
         {{90, 110}}},
        {"the last free column takes the remainder",
         "<table cellpadding=\"0\" width=\"130\"><tr>" + cell(10) + cell(10) + cell(10) + "</tr></table>", 600,
         {{43, 43, 44}}},
        {"a cell width fixes its column in every row; the others take the extra",
         "<table cellpadding=\"0\" width=\"300\"><tr>" + cell(20, "width=\"80\"") + cell(10) + "</tr><tr>"
             + cell(150) + cell(10) + "</tr></table>",
         600, {{80, 220}, {80, 220}}},
        {"a spanning cell raises the columns it spans",
         "<table cellpadding=\"0\"><tr>" + cell(100) + cell(120) + "</tr><tr>" + cell(300, "colspan=\"2\"")
             + "</tr></table>",
         600, {{140, 160}, {140, 160}}},
        {"a spanning cell's width attribute does the same and fixes no column",
         "<table cellpadding=\"0\"><tr>" + cell(100) + cell(120) + "</tr><tr>"
             + cell(10, "colspan=\"2\" width=\"300\"") + "</tr><tr>" + cell(5) + cell(5) + "</tr></table>",
         600, {{140, 160}, {140, 160}, {140, 160}}},
        {"a table wider than the page shrinks its free columns to the page",
         "<table cellpadding=\"0\"><tr>" + cell(200) + cell(200) + cell(200) + "</tr></table>", 300,
         {{100, 100, 100}}},
        {"a width in percent takes its share of the room",
         "<table cellpadding=\"0\" width=\"50%\"><tr>" + cell(10) + "</tr></table>", 600, {{300}}},
        {"the cell padding counts in the column",
         "<table cellpadding=\"3\"><tr>" + cell(40) + "</tr></table>", 600, {{46}}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        lay_out(c.table, c.page_width);
        // Stops here on a wrong row count, because the loop below looks rows up by index.
        ASSERT_EQ(elements(HTML_NODE_TYPE::TR).size(), c.rows.size());
        for (size_t row = 0; row < c.rows.size(); ++row)
            EXPECT_EQ(widths_of_row(row), c.rows[row]) << "row " << row;
        // The first row stands for the whole table because in each case it has one unspanned cell
        // per column.
        int32_t sum = 0;
        for (int32_t width : c.rows[0])
            sum += width;
        EXPECT_EQ(elements(HTML_NODE_TYPE::TABLE)[0]->width, sum);
    }
}

// A table without rows (a season page's All-Stars before they are
// recorded) has no column to widen to its width: it is laid out quietly.
TEST_F(TableLayoutTest, ATableWithoutRowsIsLaidOutWithoutABox)
{
    lay_out("<p>a</p><table width=\"100%\"></table><p>b</p>", 600);
    EXPECT_EQ(elements(HTML_NODE_TYPE::TABLE).size(), 1u);
    // gtest evaluates the streamed message only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(layout_fixture::boxes_seen.empty()) << layout_fixture::boxes_seen.front();
}

TEST_F(TableLayoutTest, CellsStandSideBySideAndRowsBelowEachOther)
{
    // The columns take the wider cell of the two rows, 30 and 50, which gives the row width of 80
    // checked below.
    lay_out("<table cellpadding=\"0\"><tr>" + cell(30) + cell(50) + "</tr><tr>" + cell(10) + cell(10)
            + "</tr></table>");
    const auto cells = elements(HTML_NODE_TYPE::TD);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0]->page_x, 0);
    EXPECT_EQ(cells[1]->page_x, 30);
    EXPECT_EQ(cells[2]->page_x, 0);
    const auto rows = elements(HTML_NODE_TYPE::TR);
    EXPECT_EQ(rows[1]->page_y, rows[0]->page_y + rows[0]->height);
    EXPECT_EQ(rows[0]->width, 80);
    // The cell's height is that of its row.
    EXPECT_EQ(cells[1]->height, rows[0]->height);
}

TEST_F(TableLayoutTest, ATableAfterTextStartsAtItsEndAndWhatFollowsGoesBelow)
{
    lay_out("<span>before</span><table cellpadding=\"0\"><tr>" + cell(40) + "</tr></table><span>after</span>");
    const HTML_ELEMENT_NODE *table = elements(HTML_NODE_TYPE::TABLE)[0];
    const FIXED_SIZE_WM_SCRIPT *before = run("before");
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(table->page_x, before->page_x + before->width);
    EXPECT_EQ(table->page_y, before->page_y);
    const FIXED_SIZE_WM_SCRIPT *after = run("after");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->page_x, 0);
    // At least the table's bottom edge: the check leaves room for a gap but not for an overlap.
    EXPECT_GE(after->page_y, table->page_y + table->height);
}

TEST(HtmlTableTest, ColumnsPastFiftyKeepTheFirstWidths)
{
    HTML_TABLE table(2, 0);
    table.set_column_count(50);
    for (int32_t c = 0; c < 50; ++c)
        table.set_min_column_width(c, 10 + c, 1);
    table.set_column_count(51);
    EXPECT_EQ(table.get_column_count(), 51);
    for (int32_t c = 0; c < 50; ++c)
        EXPECT_EQ(table.get_column_width(c), 10 + c);
    // A column gained by raising the count starts at width 1.
    EXPECT_EQ(table.get_column_width(50), 1);
    EXPECT_EQ(table.get_column_width(51), 0);   // outside the count
    // Column sums are 32-bit: many wide columns pass 32,767.
    table.set_min_column_width(50, 40000, 1);
    // The first fifty columns hold 10 to 59, which is 500 + 1225 = 1725, so the sum is 41725.
    EXPECT_EQ(table.sum_column_widths(), 40000 + 50 * 10 + 49 * 50 / 2 + 0 * 1);
}

TEST(HtmlTableTest, BadColumnsAreSaidAndCountZero)
{
    std::vector<std::string> boxes;
    // The presenter is a lambda without captures, so it can reach the local list only through a
    // static pointer.
    static std::vector<std::string> *seen;
    seen = &boxes;
    set_message_box_presenter([](MESSAGE_BOX_KIND, const char *, const char *text, const char *) {
        seen->push_back(text ? text : "");
    });
    HTML_TABLE table(2, 0);
    // No column exists yet, so this call is refused with the one box expected at the end.
    table.set_min_column_width(3, 10, 1);
    table.set_column_count(2);
    table.set_min_column_width(0, 30, 1);
    table.fix_column(1, 0);
    // The two columns are to reach 100 together. Column 1 is fixed and counts 1, so column 0 rises
    // from 30 to 99.
    table.increase_column_width(0, 100, 2);   // only column 0 is free
    EXPECT_EQ(table.get_column_width(0), 99);
    EXPECT_EQ(table.get_column_width(1), 1);
    // Taken out before the ASSERT, which may return early and leave the presenter pointing at a
    // dead list.
    set_message_box_presenter(nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "HTML_TABLE::set_min_column_width - could not set column width");
}

}   // namespace
