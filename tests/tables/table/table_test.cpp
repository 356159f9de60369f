// table_test.cpp - the table's pages, fills, grid placement, wheel paging
// and view and filter changes, driven through a stub owner.
#include "tables/table/table.h"

#include <gtest/gtest.h>

#include "platform/input.h"
#include "table_fixture.h"
#include "ui/game/page_selector.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_settings.h"

namespace {

// A null object gives "(none)", so a missing cell shows up as a readable mismatch and not as a
// crash. The cast is unchecked: pass it nothing but labels.
const char *text_of(WM_SCREEN_OBJECT *object)
{
    return object ? static_cast<WM_SCRIPT *>(object)->get_text() : "(none)";
}

TEST_F(TableTest, PagesFollowTheListLength)
{
    const auto view = make_view(3, 2);
    struct CASE {
        int32_t rows;
        int expected_pages;
    } cases[] = {{0, 1}, {1, 1}, {10, 1}, {11, 2}, {237, 24}};
    // A grid of 11 rows has one heading and 10 list rows, so pages are rows / 10 rounded up: 11
    // rows need 2 and 237 need 24. An empty list still has page 1.
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.rows);
        owner.rows = c.rows;
        // The fixture keeps the table in its tables list, so the tests hold a plain pointer and do
        // not delete it.
        TABLE *table = make_table(*view, TABLE_FLAG_PAGE_SELECTOR, 11);
        ASSERT_EQ(table->get_rows_per_page(), 10);
        EXPECT_EQ(table->page_selector->get_page_count(), c.expected_pages);
        EXPECT_EQ(table->count_shown_rows(), std::min(c.rows, 10));
    }
}

TEST_F(TableTest, AShorterListMovesToItsNewLastPageAndShowsIt)
{
    const auto view = make_view(3, 2);
    owner.rows = 50;   // 5 pages of 10
    TABLE *table = make_table(*view, TABLE_FLAG_PAGE_SELECTOR, 11);
    table->page_selector->set_current_page(5);
    // Asks for new rows; the fill itself happens in monitor, so cells are looked at after that
    // call.
    table->request_rebuild();
    table->monitor();
    EXPECT_STREQ(text_of(table->get_cell(40, 1)), "40.1");

    owner.rows = 15;   // the filter leaves 2 pages
    owner.asked.clear();
    TABLE_FILTER filter;
    // The filter is put in directly because set_filter would go back to page 1, and then the page
    // past the end would not be tried.
    table->current_filter.copy_from(filter);
    table->request_rebuild();
    table->monitor();
    // The first request is for the old page 5, and the answer of 15 rows shows that it no longer
    // exists. The table then moves to page 2 and asks again in the same monitor call, so no empty
    // page is left showing.
    ASSERT_EQ(owner.asked.size(), 2u) << "page 5, then the new last page at once";
    EXPECT_EQ(owner.asked[1], std::make_pair(10, 19));
    EXPECT_EQ(table->page_selector->get_current_page(), 2);
    EXPECT_EQ(table->page_selector->get_page_count(), 2);
    EXPECT_STREQ(text_of(table->get_cell(14, 0)), "14.0");
    EXPECT_EQ(table->get_cell(40, 1), nullptr);
    int32_t first = 0, last = 0;
    table->get_shown_rows(&first, &last);
    EXPECT_EQ(first, 10);
    // The page has room up to row 19, but the list ends at 14.
    EXPECT_EQ(last, 14);
}

TEST_F(TableTest, RepeatedGroupsTakeListRowsAcrossThenDown)
{
    const auto view = make_view(3, 2, 3);
    owner.rows = 8;
    TABLE *table = make_table(*view, 0, 5);
    // Without a page selector the whole list is asked for in one go.
    EXPECT_EQ(owner.asked.front(), std::make_pair(0, TABLE_ALL_ROWS));
    // Row 4 is the second of grid row 2: columns 2 and 3 of six.
    EXPECT_STREQ(text_of(table->grid->get_cell_object(2, 2)), "4.0");
    // With 3 groups of 2 columns, row r lies in grid row 1 + r / 3 and starts at column (r % 3) *
    // 2. Row 4 gives grid row 2 and column 2, and its second cell is in column 3.
    EXPECT_STREQ(text_of(table->grid->get_cell_object(2, 3)), "4.1");
    EXPECT_STREQ(text_of(table->get_cell(4, 1)), "4.1");
    // Four grid rows below the heading, with three list rows in each.
    EXPECT_EQ(table->get_rows_per_page(), 12);
    // Refused: a column not shown, a row past the list, a null object.
    auto *label = new WM_SCRIPT(nullptr, 0, 0, 0, 0, "x");
    // The same label serves for each attempt, since a refusal leaves it with the caller. That is
    // also why it is deleted at the end.
    EXPECT_FALSE(table->set_cell(0, 2, label));
    EXPECT_FALSE(table->set_cell(8, 0, label));
    EXPECT_FALSE(table->set_cell(0, 0, nullptr));
    table->request_rebuild();   // a fill pending refuses every cell
    EXPECT_FALSE(table->set_cell(0, 0, label));
    delete label;
}

TEST_F(TableTest, VisibleRowsOnlyAsksForOnePage)
{
    const auto view = make_view(2, 2, 3);
    owner.rows = 100;
    make_table(*view, TABLE_FLAG_VISIBLE_ROWS_ONLY, 21);
    // The range is a full page, (21 - 1) * 3 = 60 rows, although the list has 100 and there is no
    // page selector.
    EXPECT_EQ(owner.asked.front(), std::make_pair(0, 59));   // 20 rows of 3
}

TEST_F(TableTest, AGridWithRoomForTheHeadingOnlyAsksForNothing)
{
    const auto view = make_view(2, 2);
    owner.rows = 30;
    TABLE *table = make_table(*view, TABLE_FLAG_PAGE_SELECTOR, 1);
    EXPECT_EQ(table->get_rows_per_page(), 0);
    EXPECT_EQ(owner.fills, 0);
    table->request_rebuild();
    table->monitor();
    EXPECT_EQ(owner.fills, 0);
    // With 0 rows per page the length cannot be divided into pages, and the count has to stay at
    // 1.
    table->set_row_count(30, 0, 29);
    EXPECT_EQ(table->page_selector->get_page_count(), 1);
    auto *label = new WM_SCRIPT(nullptr, 0, 0, 0, 0, "x");
    EXPECT_FALSE(table->set_cell(0, 0, label));
    delete label;
    // Starts from 5 so that both values are seen to be written. The result 0 to -1 is an empty
    // range, which a loop from first to last does not enter.
    int32_t first = 5, last = 5;
    table->get_shown_rows(&first, &last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, -1);
}

TEST_F(TableTest, AViewWithoutShownColumnsBuildsNoGrid)
{
    const auto view = make_view(2, 0);
    owner.rows = 5;
    TABLE *table = make_table(*view, TABLE_FLAG_PAGE_SELECTOR, 5);
    // The calls below have no grid to work on and must return without touching it.
    EXPECT_EQ(table->grid, nullptr);
    EXPECT_EQ(table->get_rows_per_page(), 0);
    EXPECT_EQ(table->get_cell(0, 0), nullptr);
    table->scroll_to_top();
    table->reset_scroll_if_invalid();
    EXPECT_EQ(owner.fills, 0);
}

TEST_F(TableTest, ChangesInOneFrameCostOneBuildAndOneFill)
{
    const auto view = make_view(4, 2);
    owner.rows = 30;
    TABLE *table = make_table(*view, TABLE_FLAG_PAGE_SELECTOR, 11);
    // Kept to show that the changes below are just noted: until monitor runs, the table still has
    // the old grid and the owner is not asked.
    const WM_GRID *first_grid = table->grid;
    owner.fills = 0;
    table->set_view(*view);
    // The callback receives the table as an integer, so the pointer is cast in the form the
    // handler turns back.
    TABLE::handle_callback(nullptr, reinterpret_cast<intptr_t>(table), 1);
    table->request_rebuild();
    table->set_view(*view);
    EXPECT_EQ(owner.fills, 0);
    EXPECT_EQ(table->grid, first_grid);
    table->monitor();
    EXPECT_EQ(owner.fills, 1);
    EXPECT_EQ(table->dirty, 0);
    // With nothing marked dirty, a further monitor call must not fill again.
    table->monitor();
    EXPECT_EQ(owner.fills, 1);
}

TEST_F(TableTest, WheelNotchesTurnPagesOnlyOnceThePointerIsInside)
{
    const auto view = make_view(2, 2);
    owner.rows = 237;
    TABLE *table = make_table(*view, TABLE_FLAG_PAGE_SELECTOR, 11);
    // Ownership moves from the fixture's list to the root object. The clear then drops just the
    // emptied entry, and the plain pointer stays valid.
    root->add_child(tables.back().release(), true);
    tables.clear();
    move_to(5, 5);   // over the bar, not the body
    table->monitor();
    // These notches are turned before the table has seen the pointer inside. The next monitor call
    // notices the entry and discards them, so scrolling elsewhere does not turn a page here.
    mouse_wheel_position -= 3;   // pending while outside
    move_to(100, 100);
    table->monitor();
    EXPECT_EQ(table->page_selector->get_current_page(), 1) << "pending notches dropped";
    mouse_wheel_position -= 2;   // two notches towards the user
    EXPECT_EQ(table->monitor(), PMC_NOTHING);
    EXPECT_EQ(table->page_selector->get_current_page(), 3);
    // The page number changes at once, but the rows are only marked. The next monitor call fills
    // them, and page 3 starts at row (3 - 1) * 10 = 20.
    EXPECT_EQ(table->dirty, TABLE_DIRTY_ROWS);
    table->monitor();
    EXPECT_STREQ(text_of(table->get_cell(20, 0)), "20.0");
    // Ten notches back from page 3 would lead to page -7; the number stops at 1.
    mouse_wheel_position += 10;   // away: back, but not before page 1
    table->monitor();
    EXPECT_EQ(table->page_selector->get_current_page(), 1);
}

TEST_F(TableTest, TheBarSpaceLiesLeftOfThePageSelector)
{
    const auto view = make_view(2, 2);
    TABLE *paged = make_table(*view, TABLE_FLAG_PAGE_SELECTOR | TABLE_FLAG_NO_INITIAL_FILL, 5);
    int16_t left = -1, top = -1, right = -1, bottom = -1;
    paged->get_bar_space(&left, &top, &right, &bottom);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(top, 0);
    // The right edge is inclusive. In a table 300 wide with a selector 90 wide the space ends at
    // 209, and the selector starts at 210.
    EXPECT_EQ(right, paged->width - paged->page_selector->width - 1);
    EXPECT_EQ(bottom, paged->page_selector->height - 1);
    EXPECT_EQ(paged->page_selector->x + paged->page_selector->width, paged->width);
    EXPECT_EQ(paged->background->y, paged->page_selector->height) << "the body starts below the bar";

    TABLE *plain = make_table(*view, TABLE_FLAG_NO_INITIAL_FILL, 5);
    // The variables still hold the first table's values, so the new right and bottom must really
    // have been written.
    plain->get_bar_space(&left, &top, &right, &bottom);
    EXPECT_EQ(right, plain->width - 1);
    EXPECT_EQ(bottom, 0);
    EXPECT_EQ(plain->background->y, 0);
}

TEST_F(TableTest, ViewsByNameAndListing)
{
    const auto view = make_view(4, 2);
    TABLE *table = make_table(*view, TABLE_FLAG_NO_INITIAL_FILL, 5);
    table->set_view_by_name("Default");
    EXPECT_EQ(table->dirty, 0) << "the default view is not searched";
    EXPECT_TRUE(table->is_view_listed());

    auto wide = make_view(4, 4);
    // The saved view gets the same name as the built-in one but shows four columns and not two, so
    // the count tells which of them was applied.
    std::snprintf(wide->name, sizeof wide->name, "%s", "Default");
    table->add_view(*wide);
    EXPECT_TRUE(table->views_changed);
    table->set_view_by_name("default");
    EXPECT_EQ(table->dirty, 0) << "names compare case-sensitively";
    table->set_view_by_name("Default");
    EXPECT_EQ(table->dirty, TABLE_DIRTY_GRID | TABLE_DIRTY_ROWS);
    EXPECT_EQ(table->current_view.shown_count(), 4);
    EXPECT_TRUE(table->is_view_listed());
    table->current_view.set_column_shown(12, false);
    // With column 12 hidden, three columns are shown. That matches neither the built-in view with
    // two nor the saved one with four.
    EXPECT_FALSE(table->is_view_listed());
    table->current_view.set_column_shown(12, true);
    table->current_view.toggle_sort(0, false);
    EXPECT_TRUE(table->is_view_listed()) << "sort keys do not count";
}

TEST_F(TableTest, FiltersClearAndListing)
{
    const auto view = make_view(4, 2);
    TABLE *table = make_table(*view, TABLE_FLAG_PAGE_SELECTOR | TABLE_FLAG_NO_INITIAL_FILL, 5);
    EXPECT_TRUE(table->is_filter_listed()) << "empty, with nothing saved";
    // Clearing a filter that is already empty marks nothing, which spares a needless fill.
    table->clear_filter();
    EXPECT_EQ(table->dirty, 0);

    TABLE_FILTER filter;
    TABLE_FILTER_CONDITION on_table, elsewhere;
    on_table.id = 11;
    elsewhere.id = 99;   // not a column of this table
    filter.add_condition(on_table);
    filter.add_condition(elsewhere);
    // The count is raised first so that page 3 exists, and the return to page 1 after set_filter
    // can be seen.
    table->page_selector->set_page_count(4);
    table->page_selector->set_current_page(3);
    table->set_filter(filter);
    // The condition on column 99 is dropped, as the table has no such column.
    EXPECT_EQ(table->current_filter.conditions.count(), 1);
    EXPECT_EQ(table->page_selector->get_current_page(), 1);
    EXPECT_FALSE(table->is_filter_listed());
    table->add_filter(filter);
    EXPECT_TRUE(table->is_filter_listed()) << "the saved copy is cut the same way";

    // Reset so that the marks checked at the end come from clear_filter alone.
    table->dirty = 0;
    table->page_selector->set_current_page(2);
    table->clear_filter();
    EXPECT_EQ(table->current_filter.conditions.count(), 0);
    EXPECT_EQ(table->page_selector->get_current_page(), 1);
    EXPECT_EQ(table->dirty, TABLE_DIRTY_GRID | TABLE_DIRTY_ROWS);
}

TEST_F(TableTest, ScrollResetsOnlyWhenOutOfRange)
{
    const auto view = make_view(2, 2);
    owner.rows = 40;
    TABLE *table = make_table(*view, 0, 6);
    // The top of the list is the highest scroll value, not 0: scroll_range gives the value for the
    // top.
    const int32_t top = table->grid->scroll_range();
    ASSERT_GT(top, 0);
    table->saved_scroll = top;
    table->reset_scroll_if_invalid();
    EXPECT_EQ(table->saved_scroll, top);
    // The value 0 stands for a position not yet set, so the list goes to the top as it does for
    // one out of range.
    table->saved_scroll = 0;   // a new table
    table->reset_scroll_if_invalid();
    EXPECT_EQ(table->saved_scroll, top);
    EXPECT_EQ(table->grid->scroll_value(), top);
    table->saved_scroll = top + 500;   // the list became shorter
    // The grid is moved away from the top first; otherwise the last check would pass even if the
    // reset did nothing.
    table->grid->set_parameter(top - 40);
    table->reset_scroll_if_invalid();
    EXPECT_EQ(table->grid->scroll_value(), top);
}

TEST_F(TableTest, ClosingAndReopeningRestoresViewPageAndScroll)
{
    const auto view = make_view(4, 2);
    owner.rows = 237;
    {
        TABLE *table = make_table(*view, TABLE_FLAG_PAGE_SELECTOR, 11, "all_players");
        auto wide = make_view(4, 3);
        table->set_view(*wide);
        table->page_selector->set_current_page(3);
        table->monitor();
        // Destroying the table is what writes its files; there is no explicit save in this test.
        tables.clear();
    }
    FOLDER folder;
    ASSERT_TRUE(folder.set_path("$MYCUSTDATA/tables"));
    for (const char *name : {"all_players_state", "all_players_views", "all_players_filters"})
        EXPECT_TRUE(folder.file_exists(name)) << name;
    owner.asked.clear();
    TABLE *table = make_table(*view, TABLE_FLAG_PAGE_SELECTOR, 11, "all_players");
    // The table is built from the view with two shown columns, so three can have come only from
    // the saved state.
    EXPECT_EQ(table->current_view.shown_count(), 3);
    EXPECT_EQ(table->page_selector->get_current_page(), 3);
    ASSERT_FALSE(owner.asked.empty());
    // The very first request is already for page 3, rows 20 to 29, so the page is restored before
    // the first fill and page 1 is not asked for.
    EXPECT_EQ(owner.asked.front(), std::make_pair(20, 29));

    // Without a page selector the scroll position comes back.
    table->dirty = 0;
    TABLE *scrolling = make_table(*view, 0, 6, "scrolling");
    scrolling->scroll_to_top();
    // Half the range differs from both 0 and the top, so a restored value cannot be mistaken for a
    // reset one.
    const int32_t middle = scrolling->grid->scroll_range() / 2;
    scrolling->grid->set_parameter(middle);
    // Destroys the scrolling table alone, which saves its position before a new table with the
    // same key reads it.
    tables.pop_back();
    TABLE *again = make_table(*view, 0, 6, "scrolling");
    EXPECT_EQ(again->saved_scroll, middle);
    EXPECT_EQ(again->grid->scroll_value(), middle);
}

TEST_F(TableTest, CellValueStylesByGrade)
{
    for (const char *name : {"TABLE_CELL_NO_VALUE", "TABLE_CELL_MEDIUM_VALUE",
                             "TABLE_CELL_VERY_HIGH_VALUE", "TABLE_CELL_HIGHLIGHTED_NO_VALUE",
                             "TABLE_CELL_HIGHLIGHTED_LOW_VALUE", "TABLE_CELL_VERY_LOW_VALUE"})
        add_style(name, 0);
    current_skin->sort_lists();
    // Each case sets two scales, and coach_flag picks which of them grades the value. Value 0 has
    // no grade, and with scale NONE even 95 is medium. In the sixth case the coach's scale of ten
    // applies, so 3 is low.
    struct CASE {
        RATING_SCALE actual, coach;
        int16_t value;
        bool highlighted, coach_flag;
        const char *expected;
    } cases[] = {
        {RATING_SCALE::ONE_TO_FIVE, RATING_SCALE::ONE_TO_FIVE, 0, false, false, "TABLE_CELL_NO_VALUE"},
        {RATING_SCALE::ONE_TO_HUNDRED, RATING_SCALE::ONE_TO_HUNDRED, 0, true, true,
         "TABLE_CELL_HIGHLIGHTED_NO_VALUE"},
        {RATING_SCALE::NONE, RATING_SCALE::NONE, 95, false, false, "TABLE_CELL_MEDIUM_VALUE"},
        {static_cast<RATING_SCALE>(7), RATING_SCALE::NONE, 1, false, true, "TABLE_CELL_MEDIUM_VALUE"},
        {RATING_SCALE::TWENTY_TO_EIGHTY, RATING_SCALE::ONE_TO_FIVE, 80, false, false,
         "TABLE_CELL_VERY_HIGH_VALUE"},
        {RATING_SCALE::TWENTY_TO_EIGHTY, RATING_SCALE::ONE_TO_TEN, 3, true, true,
         "TABLE_CELL_HIGHLIGHTED_LOW_VALUE"},
        {RATING_SCALE::ONE_TO_TWENTY, RATING_SCALE::ONE_TO_TEN, 2, false, true,
         "TABLE_CELL_VERY_LOW_VALUE"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.expected);
        rating_scales.actual = c.actual;
        rating_scales.coach_scout = c.coach;
        EXPECT_EQ(get_table_cell_value_style(c.value, c.highlighted, c.coach_flag)->name,
                  c.expected);
    }
    // The scales are global, so they are put back for the tests that follow.
    rating_scales = RATING_SCALES();
}

}   // namespace
