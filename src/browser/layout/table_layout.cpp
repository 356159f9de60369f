// table_layout.cpp - tables of a browser page: rows, cells and the column
// widths their content and width attributes ask for; sizes growing upward.
#include "browser/html/html_element_node.h"
#include "browser/layout/html_table.h"
#include "browser/layout/layout_support.h"
#include "browser/layout/page_layout.h"
#include "browser/widgets/html_image.h"
#include "browser/widgets/html_link.h"
#include "browser/widgets/html_list_box.h"
#include "ui/game/fixed_size_script.h"

using T = HTML_NODE_TYPE;

// Sizes tables in two passes over one HTML_TABLE record of column widths. In the first,
// layout_table runs its rows, each row runs its cells, and cells report the widths they need to
// the record while growing content pushes sizes up through the parents. In the second,
// layout_table settles the column widths, shares out spans and gives rows and cells their final
// places. Positions set during the first pass are therefore provisional for rows and cells.
void HTML_ELEMENT_NODE::grow_width_upward(int32_t needed)
{
    for (HTML_ELEMENT_NODE *node = this; node;) {
        // Width stops at the cell: it goes into the column's record, and layout_table widens the
        // table from there once all rows are in.
        if (is_table_cell(node->type)) {
            if (!node->fixed_width && needed > node->width)
                node->width = needed;
            if (node->table)
                node->table->set_min_column_width(node->column_index, node->width, node->colspan);
            return;
        }
        if (node->type == T::TR) {
            if (!node->fixed_width && needed > node->width)
                node->width = needed;
            return;
        }
        HTML_ELEMENT_NODE *up = node->parent;
        if (!up)
            return;
        if (!node->fixed_width && needed > node->width)
            node->width = needed;
        // What the parent needs is its cursor, this node and its right padding: 10 + 80 + 2 = 92.
        // A fixed node does not grow, but still passes its own width up.
        needed = up->right_padding() + up->cursor_x + node->width;
        node = up;
    }
}

// Unlike width, height passes through a cell and stops at the row, which thus becomes as tall as
// its tallest cell. The table adds up its rows later.
void HTML_ELEMENT_NODE::grow_height_upward(int32_t needed)
{
    for (HTML_ELEMENT_NODE *node = this; node;) {
        if (node->type == T::TR) {
            if (needed > node->height)
                node->height = needed;
            return;
        }
        HTML_ELEMENT_NODE *up = node->parent;
        // An element without a parent does not grow here unless it is a table.
        if (!up && node->type != T::TABLE)
            return;
        if (needed > node->height)
            node->height = needed;
        if (!up)
            return;
        needed = up->bottom_padding() + up->cursor_y + node->height + node->bottom_margin();
        node = up;
    }
}

// Adds the cell's own column and those of the siblings it covers: columns of 40, 60 and 50 give
// 150. Without a record the plain width is returned.
int32_t HTML_ELEMENT_NODE::get_spanned_width() const
{
    if (!table)
        return width;
    int32_t sum = table->get_column_width(column_index);
    if (!parent)
        return sum;
    for (const auto &cell : parent->children)
        if (cell->spanned_by == this)
            sum += table->get_column_width(cell->column_index);
    return sum;
}

int32_t HTML_ELEMENT_NODE::sum_row_heights() const
{
    int32_t sum = 0;
    for (const auto &child : children)
        if (child->type == T::TR)
            sum += child->height;
    return sum;
}

// The first child in the column decides. If it is a row or cell, its first child that is neither
// is the answer, or null if there is none; later children of the same column are not tried.
HTML_ELEMENT_NODE *HTML_ELEMENT_NODE::find_column_content(int column)
{
    for (auto &child : children) {
        if (child->column_index != column)
            continue;
        if (child->type != T::TR && !is_table_cell(child->type))
            return child.get();
        for (auto &inner : child->children)
            if (inner->type != T::TR && !is_table_cell(inner->type))
                return inner.get();
        return nullptr;
    }
    return nullptr;
}

// Takes the largest single value in the subtree; heights of nested elements are not added
// together.
int32_t HTML_ELEMENT_NODE::max_content_height() const
{
    int32_t most = top_padding() + bottom_padding() + line_height;
    for (const auto &child : children)
        most = std::max(most, child->max_content_height());
    return most;
}

// Changes line_y only, so it has to run before compute_page_positions derives page_y from it.
void HTML_ELEMENT_NODE::move_widgets_vertically(int32_t distance)
{
    html_layout::each_widget(this, [distance](auto *widget) { widget->line_y += distance; });
    for (auto &child : children)
        child->move_widgets_vertically(distance);
}

void HTML_ELEMENT_NODE::layout_table()
{
    x = parent->cursor_x;
    y = parent->cursor_y;
    // A negative padding is replaced before the record is built with it.
    if (style->cell_padding < 0)
        style->cell_padding = 2;
    html_layout::settle_box(this, 0);
    break_line_if_needed();
    if (cursor_x < 0 || cursor_y < 0)
        cursor_x = cursor_y = 0;
    parent->line_height = parent->base_line_height;
    // The element owns the record, while rows and cells keep plain pointers to it. Replacing it
    // here ends the old one, and laying out the rows below gives them the new pointer.
    own_table = std::make_unique<HTML_TABLE>(style->cell_padding, style->cell_spacing);
    HTML_TABLE *record = own_table.get();
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i]->type == T::TR)
            children[i]->layout(record, static_cast<int>(i), 0);

    const int32_t sum = record->sum_column_widths();
    bool change = false;
    int32_t target = 0;
    // Three cases choose a new total. A fixed table of 500 over columns of 420 widens to 500; a 50
    // percent table in 800 aims at 400, but only if that exceeds the columns; a table with neither
    // is brought down to the page width when its columns exceed it.
    if (fixed_width && width > sum) {
        target = width;
        change = true;
    } else if (width_percent > 0) {
        const int32_t base = available_width > 0 ? available_width : parent->width;
        target = base * width_percent / 100;
        change = target > sum;
    } else if (!fixed_width && sum > html_page_available_width) {
        target = html_page_available_width;
        change = true;
    }
    if (change)
        record->change_free_columns_to(target);
    // Spans come after the single columns have settled, so that a wide span adds only what its
    // columns still lack. This must precede the sum that sizes the table.
    for (auto &row : children)
        for (auto &cell : row->children)
            if (is_table_cell(cell->type) && cell->colspan >= 2 && !cell->spanned_by) {
                record->increase_column_width(cell->column_index, cell->width, cell->colspan);
                cell->width = record->get_spanned_width(cell->column_index, cell->colspan);
            }
    grow_width_upward(record->sum_column_widths());
    grow_height_upward(sum_row_heights());

    int32_t row_y = 0;
    for (auto &row : children) {
        if (row->type != T::TR)
            continue;
        // Uses the table's width after it has grown, so rows reach its full width.
        row->width = width;
        row->x = 0;
        row->y = row_y;
        row_y += row->height;
        int32_t cell_x = 0;
        for (size_t i = 0; i < row->children.size(); ++i) {
            HTML_ELEMENT_NODE *cell = row->children[i].get();
            if (!is_table_cell(cell->type))
                continue;
            // A spanning cell also gets just its first column here; its full width is read through
            // get_spanned_width. The child index serves as the column number, as in layout_row.
            cell->width = record->get_column_width(static_cast<int32_t>(i));
            cell->x = cell_x;
            cell->y = 0;
            cell_x += cell->width;
            // The content's height is saved before the cell is stretched to the row, because
            // vertical alignment needs the difference between them.
            cell->content_height = cell->height;
            cell->height = row->height;
        }
    }
    // The parent's cursor moves below the table and its margin: a height of 120 with a margin of
    // 10 moves it by 130. The line height then goes back to its base for what follows.
    if (parent->line_height < height)
        parent->line_height = height + bottom_margin();
    parent->cursor_x = html_layout::line_start(parent);
    parent->cursor_y += parent->line_height;
    parent->line_height = parent->base_line_height;
}

void HTML_ELEMENT_NODE::layout_row(HTML_TABLE *record, int row)
{
    table = record;
    row_index = static_cast<int16_t>(row);
    html_layout::settle_box(this, 0);
    x = parent->cursor_x;
    y = parent->cursor_y;
    if (cursor_x < 0 || cursor_y < 0)
        cursor_x = cursor_y = 0;
    // A fixed table makes its rows fixed too, so content cannot widen them.
    if (parent->fixed_width) {
        width = parent->width;
        fixed_width = true;
    }
    parent->line_height = parent->base_line_height;
    if (!record)
        return;
    for (size_t i = 0; i < children.size(); ++i) {
        HTML_ELEMENT_NODE *cell = children[i].get();
        if (!is_table_cell(cell->type))
            continue;
        const auto column = static_cast<int32_t>(i);
        // The record grows to the longest row seen so far; a shorter row leaves the count alone.
        if (record->get_column_count() < column + 1)
            record->set_column_count(column + 1);
        record->current_column = column;
        cell->layout(record, row, column);
    }
    HTML_ELEMENT_NODE *owner = parent;
    if (owner->cursor_x == owner->left_padding())
        owner->grow_height_upward(owner->line_height + owner->height);
    // Returns the table's cursor to the line start for the next row. layout_table replaces the row
    // positions once every height is known.
    owner->cursor_x = owner->left_padding();
    owner->cursor_y += owner->line_height;
    owner->line_height = owner->base_line_height;
}

void HTML_ELEMENT_NODE::layout_cell(HTML_TABLE *record, int row, int column)
{
    table = record;
    row_index = static_cast<int16_t>(row);
    column_index = static_cast<int16_t>(column);
    const int32_t cell_padding = record && record->cell_padding > 0 ? record->cell_padding : 0;
    html_layout::settle_box(this, static_cast<int16_t>(cell_padding));
    x = parent->cursor_x;
    y = parent->cursor_y;
    cursor_x = left_padding();
    cursor_y = top_padding();
    if (!record)
        return;
    // Reported before the children run, so the cell's own width is the least its column can have.
    if (width >= 1)
        record->set_min_column_width(column, width, colspan);
    // A spanning cell's width is the span's, not its first column's: it
    // fixes no column, and the span shares it out after the rows.
    if (fixed_width && colspan < 2)
        record->fix_column(column, width);
    else if (record->is_fixed(column)) {
        // A column fixed by an earlier row imposes its width on this cell.
        fixed_width = true;
        width = record->get_fixed_width(column);
    }
    parent->line_height = parent->base_line_height;
    // A cell's first line is its own: the row's line height at this point
    // is the tallest cell before it, not a line of this one.
    line_height = base_line_height;
    for (auto &child : children)
        child->layout(record, row, column);
    if (parent->line_height < height)
        parent->line_height = height;
    // Read after the children, since their content may have widened the column through
    // grow_width_upward.
    const int32_t column_width = record->get_column_width(column);
    if (column_width >= 1)
        parent->cursor_x += column_width;
}
