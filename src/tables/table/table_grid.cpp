// table_grid.cpp - the grid build, asking the owner for rows, and where a
// list row and a displayed column land in the grid.
//
// A page holds K = (V - 1) x r list rows, V being the grid rows that fit
// (the heading row among them) and r the repeat count. List rows run left
// to right through the r column groups, then down. A grid with room for
// the heading only has K = 0: it asks for no rows and places none.
#include "tables/table/table.h"

#include <algorithm>
#include <vector>

#include "ui/game/page_selector.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/script.h"

// Builds the grid, asks the owner for a range of list rows and translates between list rows and
// grid cells. A fill runs from ask_for_rows into the owner's callback, which is to call
// set_row_count first and set_cell afterwards, because cells at or beyond row_count are refused.
// The page number, page_rows and the repeat count together decide which rows belong to the page,
// and grid_cell_of applies that one mapping for both storing and fetching cells. saved_scroll
// carries the scroll position from one fill to the next.
int16_t TABLE::repeat() const
{
    return static_cast<int16_t>(std::max<int>(1, current_view.repeat_count));
}

int32_t TABLE::grid_scroll() const
{
    return grid ? grid->scroll_value() : saved_scroll;
}

void TABLE::build_grid()
{
    const int32_t shown = current_view.shown_count();
    // A view that shows no column leaves the previous grid and its headings standing.
    if (shown == 0 || row_height <= 0)
        return;
    if (grid) {
        // The headings go with the old grid, so the pointers to them are cleared first. This
        // covers the whole column list, since build_headings resets just the columns shown now.
        for (int32_t i = 0; i < current_view.columns.count(); ++i) {
            current_view.columns.get(i)->heading_button = nullptr;
            current_view.columns.get(i)->heading_label = nullptr;
        }
        background->remove_child(grid, true, false);
        grid = nullptr;
    }
    const int32_t cell_count = shown * repeat();
    std::vector<int16_t> widths(static_cast<size_t>(cell_count));
    // Each repeated group takes the same widths again: with 3 shown columns and a repeat of 2,
    // cells 3 to 5 get the widths of columns 0 to 2.
    for (int32_t i = 0; i < cell_count; ++i)
        widths[static_cast<size_t>(i)] = current_view.get_shown_column(i % shown)->width;

    const int gap_y = std::max<int>(0, get_style_set(nullptr, "TABLE_BACKGROUND", skin)->y_spacing);
    const int left = background->x + background->left_gap;
    const int right = background->x + background->width - background->right_gap - 1;
    int top = background->y + background->top_gap;
    if (upper_title)
        top += upper_title->height + gap_y;
    int bottom = background->y + background->height - background->bottom_gap - 1;
    if (lower_title)
        bottom -= lower_title->height + gap_y;
    grid = new WM_GRID(left, top, right, bottom, row_height, cell_count, widths.data(),
                       get_style_set(nullptr, "TABLE_GRID", skin),
                       get_style_set(nullptr, "TABLE_SCROLLBAR", skin));
    grid->keyboard_navigation = 1;
    grid->maximum_row_count = -1;   // the owner decides how long a list is
    background->add_child(grid, false);
    // A rebuild while the background is already on screen has to show the new grid itself.
    if (background->visible && background->drawn)
        grid->show(true);
    build_headings();
}

int32_t TABLE::page_rows() const
{
    if (!grid)
        return 0;
    // With 21 visible rows and a repeat of 2 a page holds 20 x 2 = 40 list rows.
    return std::max(0, grid->count_visible_rows() - 1) * repeat();
}

int32_t TABLE::get_rows_per_page() const
{
    return page_rows();
}

int32_t TABLE::first_page_row() const
{
    // Pages count from 1, so page 3 of 40 rows each starts at list row 80.
    return page_selector ? (page_selector->get_current_page() - 1) * page_rows() : 0;
}

void TABLE::ask_for_rows()
{
    const int32_t per_page = page_rows();
    if (!table_callback || per_page == 0)
        return;
    // Both ends are inclusive: page 3 of 40 rows asks for 80 to 119. Without a page selector the
    // range starts at 0 and runs to the end of one page or to TABLE_ALL_ROWS.
    int32_t first = 0, last = TABLE_ALL_ROWS;
    if (page_selector) {
        first = first_page_row();
        last = first + per_page - 1;
    } else if (table_flags & TABLE_FLAG_VISIBLE_ROWS_ONLY) {
        last = per_page - 1;
    }
    table_callback(this, TABLE_EVENT_FILL_ROWS, first, last, callback_data, nullptr, nullptr);
}

void TABLE::set_row_count(int32_t count, int32_t first, int32_t last)
{
    // A negative count changes nothing, so the earlier rows and pages stay.
    if (count < 0)
        return;
    row_count = count;
    if (grid && grid->get_row_count() > 1)
        grid->remove_leading_rows(grid->get_row_count() - 1);
    if (!page_selector)
        return;
    const int32_t per_page = page_rows();
    // Rounds up: 81 rows at 40 a page give (40 + 81 - 1) / 40 = 3. The sum is 64-bit because a
    // large count plus a page could overflow 32 bits, and an empty list still has one page.
    const int64_t pages =
        per_page > 0 ? (static_cast<int64_t>(per_page) + count - 1) / per_page : 1;
    const int page_count = static_cast<int>(std::clamp<int64_t>(pages, 1, 0xFFFF));
    if (page_count != page_selector->get_page_count()) {
        // Must be noted before set_page_count, which pulls the page back into range. The request
        // below then calls the owner again from inside its own set_row_count, so the owner's fill
        // has to bear being re-entered.
        const bool is_beyond = page_selector->get_current_page() > page_count;
        page_selector->set_page_count(page_count);   // keeps the page within the new count
        if (is_beyond)
            ask_for_rows();   // the rows of the new last page, at once
    }
    // The page follows the rows being filled: a first row of 80 at 40 a page means page 3. After a
    // nested fill the outer first row lies past the end, so the new last page is left alone.
    if (per_page > 0 && first <= last && first < count)
        page_selector->set_current_page(first / per_page + 1);
}

bool TABLE::grid_cell_of(int32_t row, int16_t column, int *grid_column, int *grid_row) const
{
    const int32_t shown = current_view.shown_count();
    if (!grid || column < 0 || column >= shown || row < 0 || row >= row_count)
        return false;
    if (page_selector) {
        const int32_t first = first_page_row();
        if (row < first || row >= first + page_rows())
            return false;
        // From here row counts within the page. With 3 shown columns, a repeat of 2 and a page
        // starting at 80, row 85 and column 1 become row 5, then grid column 1 + 3 x 1 = 4 and
        // grid row 5 / 2 + 1 = 3, the 1 being the heading row.
        row -= first;
    }
    *grid_column = column + shown * (row % repeat());
    *grid_row = row / repeat() + 1;
    return true;
}

bool TABLE::set_cell(int32_t row, int16_t column, WM_SCREEN_OBJECT *object)
{
    int grid_column = 0, grid_row = 0;
    // While a build or fill is pending the cell is refused, as that fill will supply the rows
    // anew.
    if ((dirty & (TABLE_DIRTY_GRID | TABLE_DIRTY_ROWS)) || !object ||
        !grid_cell_of(row, column, &grid_column, &grid_row))
        return false;
    if (!grid->set_cell(grid_column, grid_row, object))
        return false;
    grid->set_parameter(saved_scroll);
    return true;
}

WM_SCREEN_OBJECT *TABLE::get_cell(int32_t row, int16_t column) const
{
    int grid_column = 0, grid_row = 0;
    if (!grid_cell_of(row, column, &grid_column, &grid_row))
        return nullptr;
    // The grid takes the row first here, but the column first in set_cell.
    return grid->get_cell_object(grid_row, grid_column);
}

void TABLE::get_shown_rows(int32_t *first, int32_t *last) const
{
    if (!grid || page_rows() == 0) {
        *first = 0;
        *last = -1;
        return;
    }
    *first = first_page_row();
    *last = *first + repeat() * (grid->get_row_count() - 1) - 1;
    if (*first >= row_count)
        *first = row_count - 1;
    if (*last >= row_count)
        *last = row_count - 1;
}

int32_t TABLE::count_shown_rows() const
{
    if (!grid)
        return 0;
    const int32_t first = first_page_row();
    const int32_t room = repeat() * std::max(0, grid->get_row_count() - 1);
    // A page starting at 80 in a list of 85 with room for 6 rows shows 5; a page starting past the
    // end shows 0.
    return std::clamp(row_count - first, 0, room);
}

void TABLE::request_rebuild()
{
    // Keeps the user's place over the coming fill, in which set_cell applies saved_scroll again.
    // The grid and headings are not rebuilt, since just the rows bit is set.
    if (!page_selector)
        saved_scroll = grid_scroll();
    dirty |= TABLE_DIRTY_ROWS;
}

void TABLE::scroll_to_top()
{
    if (!grid)
        return;
    // The top of the list is the upper end of the scroll range, not 0, which is why
    // reset_scroll_if_invalid treats a saved 0 as no position.
    grid->set_parameter(grid->scroll_range());
    if (grid->visible)
        grid->update_visible_rows();
    saved_scroll = grid->scroll_value();
}

void TABLE::reset_scroll_if_invalid()
{
    if (grid && (saved_scroll == 0 || saved_scroll > grid->scroll_range()))
        scroll_to_top();
}
