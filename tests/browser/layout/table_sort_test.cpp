// table_sort_test.cpp - a click on a marked column header reorders the
// table's rows on the page; the header and totals rows stay in place.
#include "browser/browser_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "layout_fixture.h"
#include "support/file_contents.h"
#include "support/source_data.h"

namespace {

// The orders themselves are the table row comparisons'; here, that each
// kind reaches its own.
TEST(BrowserSortKeys, EachKindOrdersByItsOwnReading)
{
    struct CASE {
        int16_t kind;
        const char *left, *right;
        int order;
    };
    const CASE cases[] = {
        {1, "1,234", "999", 1},          // a number, commas dropped
        {1, "", "0.5", -1},              // an empty cell is 0
        {2, "\xC9mile", "emile", 0},     // text, case and Latin-1 accents folded
        {2, "adam", "Bob", -1},
        {3, "01/02/2001", "31/12/2000", 1},   // a date, year first
        {4, "$5,000", "$900k", -1},
        {4, "$900k", "$1.5m", -1},
        {5, "6'2\"", "5'11\"", 1},     // 602 against 511
        {6, "SS", "2B", 1},
        {0, "a", "b", 0},                // no sort kind
    };
    for (const CASE &c : cases)
        EXPECT_EQ(compare_browser_sort_cells(c.kind, c.left, c.right), c.order)
            << c.kind << " '" << c.left << "' '" << c.right << "'";
}

class TableSortTest : public LayoutFixture {
protected:
    void TearDown() override
    {
        forget_browser_sort_header();
        LayoutFixture::TearDown();
    }
    void lay_out_table()
    {
        lay_out("<table cellpadding=\"0\">"
                "<tr><td><span class=\"hsn\">AB</span></td><td><span class=\"hsc\">Name</span></td></tr>"
                "<tr><td>1,234</td><td>Bo</td></tr>"
                "<tr><td></td><td>Al</td></tr>"
                "<tr><td>5</td><td>Cy</td></tr>"
                "<tr><td>5</td><td>Di</td></tr>"
                "<tr class=\"hsi\"><td>9,999</td><td>Totals</td></tr>"
                "</table>",
                600, "<style>span.hsn { color: #000000 } span.hsc { color: #000000 }</style>");
        const auto links = on_page<HTML_LINK>();
        ASSERT_EQ(links.size(), 2u);
        numbers = links[0];
        names = links[1];
    }
    // The second column's texts from the top of the page down, by where
    // their widgets stand.
    std::vector<std::string> names_down_the_page() const
    {
        std::vector<std::pair<int32_t, std::string>> seen;
        for (const char *name : {"Bo", "Al", "Cy", "Di", "Totals"}) {
            FIXED_SIZE_WM_SCRIPT *widget = run(name);
            seen.emplace_back(widget->page_y, name);
            EXPECT_EQ(widget->get_y(), widget->page_y) << name << " not moved on the script";
        }
        std::sort(seen.begin(), seen.end());
        std::vector<std::string> order;
        for (const auto &[y, name] : seen)
            order.push_back(name);
        return order;
    }
    HTML_LINK *numbers = nullptr, *names = nullptr;
};

TEST_F(TableSortTest, RowsMoveByTheColumnAndFixedRowsStay)
{
    lay_out_table();
    const int32_t header_y = numbers->page_y, totals_y = run("Totals")->page_y;
    using ORDER = std::vector<std::string>;

    ASSERT_TRUE(sort_browser_table(numbers));
    EXPECT_EQ(names_down_the_page(), (ORDER{"Al", "Cy", "Di", "Bo", "Totals"}));   // equal 5s keep order

    ASSERT_TRUE(sort_browser_table(numbers));   // the same header reverses
    EXPECT_EQ(names_down_the_page(), (ORDER{"Bo", "Cy", "Di", "Al", "Totals"}));

    ASSERT_TRUE(sort_browser_table(names));     // another keeps the direction
    EXPECT_EQ(names_down_the_page(), (ORDER{"Di", "Cy", "Bo", "Al", "Totals"}));

    EXPECT_EQ(numbers->page_y, header_y);
    EXPECT_EQ(run("Totals")->page_y, totals_y);
    // The tree holds the order shown, header first and totals last.
    const auto rows = elements(HTML_NODE_TYPE::TR);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[1]->children[1]->children.at(0)->text, "Di");
    EXPECT_EQ(rows[5]->row_kind, HTML_ROW_HSI);
}

// The player page's career table as the shipped templates and style sheet
// write it: its headers sort, its title and totals rows keep their places.
TEST_F(TableSortTest, TheShippedCareerTableSortsUnderItsTitleAboveItsTotals)
{
    const std::string templates = source_data_folder() + "/templates/";
    std::string start = file_text(templates + "player_report_career_batting_stats_start.tpl");
    start.replace(start.find("[%Title]"), 8, "Batting");
    std::string totals = file_text(templates + "player_report_career_batting_stats_totals.tpl");
    totals.replace(totals.find("[%Total]"), 8, "Total ML");
    std::string page = start;
    for (const char *team : {"POR", "ALB", "TUC"})
        page += std::string("<tr class=\"g\"><td>2030</td><td><a href=\"team_1.html\">") + team + "</a></td></tr>";
    page += totals + "</table>";
    lay_out(page, 1000, "<style>" + file_text(templates + "styles_Default.css") + "</style>");
    HTML_LINK *team = nullptr;
    for (HTML_LINK *link : on_page<HTML_LINK>())
        if (link->data_command == HTML_LINK_SORT_TABLE && std::string(link->get_caption()) == "Team")
            team = link;
    ASSERT_NE(team, nullptr);
    const int32_t title_y = run("Batting")->page_y, totals_y = run("Total ML")->page_y;
    ASSERT_TRUE(sort_browser_table(team));
    const auto rows = elements(HTML_NODE_TYPE::TR);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0]->row_kind, HTML_ROW_HSX);
    EXPECT_EQ(rows[5]->row_kind, HTML_ROW_HSI);
    std::vector<std::string> teams;
    for (size_t row = 2; row < 5; ++row) {
        const HTML_ELEMENT_NODE *node = rows[row]->children.at(1).get();
        while (node->text.empty() && !node->children.empty())
            node = node->children.front().get();
        teams.push_back(node->text);
    }
    EXPECT_EQ(teams, (std::vector<std::string>{"ALB", "POR", "TUC"}));
    EXPECT_EQ(run("Batting")->page_y, title_y);
    EXPECT_EQ(run("Total ML")->page_y, totals_y);
}

TEST_F(TableSortTest, ALinkOutsideATableSortsNothing)
{
    HTML_LINK loose(nullptr, "x");
    EXPECT_FALSE(sort_browser_table(&loose));
    EXPECT_FALSE(sort_browser_table(nullptr));
}

}   // namespace
