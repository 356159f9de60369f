// table_headings_test.cpp - the heading row: styles by place, kind and sort
// key, clicks in any column group, short texts, groups and tooltips.
#include <gtest/gtest.h>

#include <string>

#include "tables/table/table.h"
#include "table_fixture.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"

namespace {

// Reads the heading row back from grid row 0. Grid columns count across all repeated groups, so
// with two columns the second group starts at grid column 2.
class TableHeadingsTest : public TableTest {
protected:
    // The fixture gives each style its own background colour, so the colour found on a heading
    // leads back to the style's name.
    std::string heading_style(TABLE *table, int grid_column)
    {
        WM_SCREEN_OBJECT *heading = table->grid->get_cell_object(0, grid_column);
        if (!heading)
            return "(none)";
        if (auto *button = dynamic_cast<WM_BUTTON *>(heading))
            return style_of(button->background_colour);
        // A heading that is no button is taken to be a WM_SCRIPT without a check, so a heading of
        // another kind would need its own branch here and in heading_text.
        return style_of(static_cast<WM_SCRIPT *>(heading)->background_colour);
    }
    std::string heading_text(TABLE *table, int grid_column)
    {
        WM_SCREEN_OBJECT *heading = table->grid->get_cell_object(0, grid_column);
        if (auto *button = dynamic_cast<WM_BUTTON *>(heading))
            return button->get_caption();
        return heading ? static_cast<WM_SCRIPT *>(heading)->get_text() : "(none)";
    }
    // Calls the button's callback directly with its own data, so no pointer events are needed. A
    // failed ASSERT leaves this helper but not the calling test. The button is looked up at each
    // call, so no pointer is kept from before a rebuild.
    void click(TABLE *table, int grid_column)
    {
        auto *button = dynamic_cast<WM_BUTTON *>(table->grid->get_cell_object(0, grid_column));
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->owner_callback, nullptr);
        button->owner_callback(button, button->user_data, button->extra);
    }
};

TEST_F(TableHeadingsTest, StylesTellPlaceKindAndSortKey)
{
    struct CASE {
        int columns;
        uint16_t repeat;
        uint32_t flags;
        // The number of styles must equal columns times repeat. Place is judged over the whole row
        // and not within a group: two columns repeated twice give first, middle, middle, last, and
        // one column is "only" just when it is not repeated.
        std::vector<std::string> styles;
    } cases[] = {
        {1, 1, 0, {"TABLE_HEADING_ONLY"}},
        {1, 2, 0, {"TABLE_HEADING_FIRST", "TABLE_HEADING_LAST"}},
        {3, 1, 0, {"TABLE_HEADING_FIRST", "TABLE_HEADING_MIDDLE", "TABLE_HEADING_LAST"}},
        {2, 2, TABLE_FLAG_SMALL_HEADINGS,
         {"TABLE_HEADING_FIRST_SMALL", "TABLE_HEADING_MIDDLE_SMALL", "TABLE_HEADING_MIDDLE_SMALL",
          "TABLE_HEADING_LAST_SMALL"}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.styles.back());
        const auto view = make_view(c.columns, c.columns, c.repeat);
        TABLE *table = make_table(*view, c.flags | TABLE_FLAG_NO_INITIAL_FILL, 5);
        // Stops here on a wrong column count, before the loop asks for headings that may not be
        // there.
        ASSERT_EQ(table->grid->get_column_count(), static_cast<int>(c.styles.size()));
        for (size_t i = 0; i < c.styles.size(); ++i)
            EXPECT_EQ(heading_style(table, static_cast<int>(i)), c.styles[i]) << i;
    }

    // Two sort keys show two sorting headings; a label never does.
    auto view = make_view(3, 3);
    // The priorities are written after the view was built, so build_sort_keys has to run before
    // the table is made from it.
    view->columns.get(0)->sort_priority = 0;
    view->columns.get(2)->sort_priority = 1;
    // This column is both a sort key and a label, and the label wins: its style is the
    // non-sortable one.
    view->columns.get(2)->flags = TABLE_COLUMN_LABEL_HEADING;
    view->build_sort_keys();
    TABLE *table = make_table(*view, TABLE_FLAG_NO_INITIAL_FILL, 5);
    EXPECT_EQ(heading_style(table, 0), "TABLE_HEADING_FIRST_SORTING");
    EXPECT_EQ(heading_style(table, 1), "TABLE_HEADING_MIDDLE");
    EXPECT_EQ(heading_style(table, 2), "TABLE_HEADING_LAST_NON_SORTABLE");
}

TEST_F(TableHeadingsTest, AClickInAnyGroupSortsThatColumn)
{
    // Two columns in three groups give grid columns 0 to 5. Grid column 5 is 2 * 2 + 1, so it is
    // column 1 of the third group, whose id is 11.
    const auto view = make_view(2, 2, 3);
    owner.rows = 10;
    TABLE *table = make_table(*view, 0, 5);
    click(table, 5);   // column 1 of the third group
    // The click itself just marks the grid and the rows as out of date; the rebuild and refill
    // wait for monitor.
    EXPECT_EQ(table->dirty, TABLE_DIRTY_GRID | TABLE_DIRTY_ROWS);
    // The table was already filled when it was made, so the counter is cleared to count the refill
    // alone. Both marks together must cost one fill.
    owner.fills = 0;
    table->monitor();
    EXPECT_EQ(owner.fills, 1);
    ASSERT_NE(table->current_view.get_sort_column(0), nullptr);
    EXPECT_EQ(table->current_view.get_sort_column(0)->id, 11);
    // Column 1 heads grid columns 1, 3 and 5, so the sorting style must appear in every group,
    // each with the style for its own place in the row.
    EXPECT_EQ(heading_style(table, 1), "TABLE_HEADING_MIDDLE_SORTING");
    EXPECT_EQ(heading_style(table, 5), "TABLE_HEADING_LAST_SORTING");
    // A column has one heading pointer but three buttons here, and it holds the one from the last
    // group.
    EXPECT_EQ(table->current_view.get_shown_column(1)->heading_button,
              table->grid->get_cell_object(0, 5)) << "the last group's heading";

    // Kept so that the second click can be checked as a reversal, whichever direction the first
    // one gave.
    const uint8_t direction = table->current_view.get_sort_column(0)->sort_direction;
    click(table, 1);   // the same column in the first group turns it round
    table->monitor();
    EXPECT_NE(table->current_view.get_sort_column(0)->sort_direction, direction);
    EXPECT_EQ(table->current_view.get_sort_column(1), nullptr);
    // A plain click on column 0 replaces the key, so the heading of column 1 must go back to its
    // ordinary style.
    click(table, 0);
    table->monitor();
    EXPECT_EQ(heading_style(table, 1), "TABLE_HEADING_MIDDLE") << "no longer a key";
}

TEST_F(TableHeadingsTest, ALabelHeadingIsNoButton)
{
    auto view = make_view(2, 2);
    view->columns.get(0)->flags = TABLE_COLUMN_LABEL_HEADING;
    TABLE *table = make_table(*view, TABLE_FLAG_NO_INITIAL_FILL, 5);
    TABLE_VIEW_COLUMN *column = table->current_view.get_shown_column(0);
    EXPECT_EQ(column->heading_button, nullptr);
    // Needed as well as the cast below, because a dynamic_cast of an empty cell would also give
    // null.
    ASSERT_NE(column->heading_label, nullptr);
    EXPECT_EQ(dynamic_cast<WM_BUTTON *>(table->grid->get_cell_object(0, 0)), nullptr);
    // Without a callback a click on the label has nothing to call, so it cannot change the sort.
    EXPECT_EQ(column->heading_label->owner_callback, nullptr);
    EXPECT_EQ(table->dirty, 0);

    // A blank heading stays a label or a button as flag 1 says; flag 8
    // centres the text whatever the style's justification.
    auto blank = make_view(3, 3);
    blank->columns.get(0)->flags = TABLE_COLUMN_LABEL_HEADING | TABLE_COLUMN_BLANK_HEADING;
    blank->columns.get(1)->flags = TABLE_COLUMN_BLANK_HEADING;
    blank->columns.get(2)->flags = TABLE_COLUMN_OWN_JUSTIFICATION;
    TABLE *other = make_table(*blank, TABLE_FLAG_NO_INITIAL_FILL, 5);
    EXPECT_EQ(heading_text(other, 0), "");
    EXPECT_NE(other->current_view.get_shown_column(0)->heading_label, nullptr);
    EXPECT_EQ(heading_text(other, 1), "");
    EXPECT_NE(other->current_view.get_shown_column(1)->heading_button, nullptr);
    const WM_BUTTON *centred = other->current_view.get_shown_column(2)->heading_button;
    ASSERT_NE(centred, nullptr);
    // Column 1 does not set its own justification, so it shows what the style gives. The fixture's
    // styles all justify left, which makes it the counterpart to the centred column 2.
    const auto *left_aligned = dynamic_cast<WM_BUTTON *>(other->grid->get_cell_object(0, 1));
    ASSERT_NE(left_aligned, nullptr);
    EXPECT_NE(left_aligned->button_flags & BUTTON_CAPTION_LEFT, 0u) << "the style's own";
    // Centred is expressed by the absence of both the left and the right flag.
    EXPECT_EQ(centred->button_flags & (BUTTON_CAPTION_LEFT | BUTTON_CAPTION_RIGHT), 0u);
}

TEST_F(TableHeadingsTest, NamesThatDoNotFitFallBackToTheirCodes)
{
    // Columns 0 and 1 share category 0, 2 and 3 category 1, 4 and 5 category 2.
    auto view = make_view(6, 6, 1, 10);
    view->columns.get(1)->width = -12;   // too narrow for "Column 1"
    // With its code emptied, column 2 has nothing to fall back on and must keep its full name,
    // although it is as narrow as column 1.
    view->columns.get(2)->code[0] = 0;   // no short text
    view->columns.get(2)->width = -12;
    view->columns.get(4)->flags = TABLE_COLUMN_BLANK_HEADING;
    view->columns.get(5)->width = -12;
    struct CASE {
        uint32_t flags;
        std::vector<std::string> texts;
    } cases[] = {
        {0, {"Column 0", "C1", "Column 2", "Column 3", "", "C5"}},
        // Column 2 is narrowed without a code of its own: column 3 still
        // follows it, and the blank column 4 stays out of column 5's group.
        {TABLE_FLAG_SHORTEN_GROUPS, {"C0", "C1", "Column 2", "C3", "", "C5"}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.flags);
        TABLE *table = make_table(*view, c.flags | TABLE_FLAG_NO_INITIAL_FILL, 5);
        for (size_t i = 0; i < c.texts.size(); ++i)
            EXPECT_EQ(heading_text(table, static_cast<int>(i)), c.texts[i]) << i;
    }

    // A later column of the group starts with its code.
    auto later = make_view(3, 3, 1, 10);
    // Here the first column of the category is the narrow one, so the shortening must also reach
    // forward to column 1. Column 2 belongs to the next category and keeps its name.
    later->columns.get(0)->width = -12;
    TABLE *table = make_table(*later, TABLE_FLAG_SHORTEN_GROUPS | TABLE_FLAG_NO_INITIAL_FILL, 5);
    EXPECT_EQ(heading_text(table, 0), "C0");
    EXPECT_EQ(heading_text(table, 1), "C1");
    EXPECT_EQ(heading_text(table, 2), "Column 2");
}

TEST_F(TableHeadingsTest, TooltipsShowTheTitleOrElseTheName)
{
    auto view = make_view(2, 2);
    // make_view leaves titles empty, so column 0 tests the fallback to the name and column 1 the
    // title itself.
    std::snprintf(view->columns.get(1)->title, TABLE_TEXT_SIZE, "%s", "The second");
    TABLE *table = make_table(*view, TABLE_FLAG_HEADING_TOOLTIPS | TABLE_FLAG_NO_INITIAL_FILL, 5);
    // Gives "(none)" both for a heading that is no button and for a button without a tooltip, so a
    // missing one fails the comparison instead of crashing.
    auto tooltip = [&](int column) -> std::string {
        auto *button = dynamic_cast<WM_BUTTON *>(table->grid->get_cell_object(0, column));
        return button && button->get_tooltip() ? button->get_tooltip()->get_text() : "(none)";
    };
    EXPECT_EQ(tooltip(0), "Column 0");
    EXPECT_EQ(tooltip(1), "The second");
    // The same view without the tooltip flag: the title set above must not bring up a tooltip by
    // itself.
    TABLE *plain = make_table(*view, TABLE_FLAG_NO_INITIAL_FILL, 5);
    auto *button = dynamic_cast<WM_BUTTON *>(plain->grid->get_cell_object(0, 0));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->get_tooltip(), nullptr);
}

}   // namespace
