// grid_row.cpp - GRID_ROW: row height, column layout and cell bounds.
#include "ui/toolkit/grid_row.h"

#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/style_set.h"

int grid_scrollbar_width_of(const WM_STYLE_SET &style)
{
    return style.grid_scrollbar_width < 0 ? 16 : style.grid_scrollbar_width;
}

GRID_ROW::~GRID_ROW()
{
    clear();
}

void GRID_ROW::set_height(const WM_STYLE_SET &style, int height_with_spacing)
{
    const int top_gap = grid_gap(style.cell_top_gap);
    const int bottom_gap = grid_gap(style.cell_bottom_gap);
    int new_height = height_with_spacing - grid_gap(style.y_spacing);
    if (new_height < top_gap + bottom_gap + 2)
        new_height = top_gap + bottom_gap + 2;
    bottom_offset += new_height - height;
    height = static_cast<int16_t>(new_height);
    text_top = static_cast<int16_t>(top_gap);
    // Both edges are offsets from the row's top.
    text_bottom = static_cast<int16_t>(new_height - bottom_gap - 1);
}

void GRID_ROW::set_columns(int column_count, int width, const int16_t *column_weights,
                           const WM_STYLE_SET &style)
{
    if (column_count != cell_count)
        clear();
    if (column_count <= 0)
        return;
    const size_t count = static_cast<size_t>(column_count);
    if (cells.size() != count) {
        cells.clear();
        cells.resize(count);
        left_edges.assign(count, 0);
        left_edges_scrolling.assign(count, 0);
        right_edges.assign(count, 0);
        right_edges_scrolling.assign(count, 0);
    }
    weights.assign(count, 1);
    if (column_weights) {
        for (size_t i = 0; i < count; ++i)
            weights[i] = column_weights[i];
    }
    cell_count = static_cast<int16_t>(column_count);
    layout_columns(width, style);
}

void GRID_ROW::layout_columns(int width, const WM_STYLE_SET &style)
{
    const int count = cell_count;
    if (count <= 0)
        return;
    const int x_spacing = grid_gap(style.x_spacing);
    const int left_gap = grid_gap(style.cell_left_gap);
    const int right_gap = grid_gap(style.cell_right_gap);
    const int border_left = grid_gap(style.border_left_gap);
    const int border_right = grid_gap(style.border_right_gap);
    const int bar_width = grid_scrollbar_width_of(style);
    int fixed_total = 0;
    int share_total = 0;
    for (int i = 0; i < count; ++i) {
        if (weights[i] < 0)
            fixed_total += -weights[i] + x_spacing + left_gap + right_gap;
        else
            share_total += weights[i];
    }
    const int available = width - border_left - border_right;
    const int available_scrolling = available - bar_width;
    int shares_before = 0;
    int fixed_before = 0;
    for (int i = 0; i < count; ++i) {
        const int base = x_spacing / 2 + border_left + left_gap + fixed_before;
        const int left = base + (share_total > 0 ? (available - fixed_total) * shares_before / share_total : 0);
        const int left_scrolling =
            base + (share_total > 0 ? (available_scrolling - fixed_total) * shares_before / share_total : 0);
        left_edges[i] = static_cast<int16_t>(left);
        left_edges_scrolling[i] = static_cast<int16_t>(left_scrolling);
        if (i > 0) {
            right_edges[i - 1] = static_cast<int16_t>(left - x_spacing - right_gap - left_gap - 1);
            right_edges_scrolling[i - 1] =
                static_cast<int16_t>(left_scrolling - x_spacing - right_gap - left_gap - 1);
        }
        if (weights[i] < 0)
            fixed_before += -weights[i] + x_spacing + left_gap + right_gap;
        else
            shares_before += weights[i];
    }
    right_edges[count - 1] = static_cast<int16_t>(width - border_right - right_gap - 1);
    right_edges_scrolling[count - 1] =
        static_cast<int16_t>(width - bar_width - border_right - right_gap - 2);
}

void GRID_ROW::get_cell_bounds(int column, bool with_scroll_bar, int *top, int *bottom, int *left,
                               int *right) const
{
    if (column < 0 || column >= cell_count) {
        *top = *bottom = *left = *right = 0;
        return;
    }
    *top = text_top;
    *bottom = text_bottom;
    *left = with_scroll_bar ? left_edges_scrolling[column] : left_edges[column];
    *right = with_scroll_bar ? right_edges_scrolling[column] : right_edges[column];
    if (column == cell_count - 1)
        *right += extra_width;
}

int GRID_ROW::used_cell_count() const
{
    int used = 0;
    for (const std::unique_ptr<WM_SCREEN_OBJECT> &object : cells)
        used += object != nullptr;
    return used;
}

void GRID_ROW::clear()
{
    cells.clear();
    left_edges.clear();
    left_edges_scrolling.clear();
    right_edges.clear();
    right_edges_scrolling.clear();
    weights.clear();
    cell_count = 0;
    extra_width = 0;
    x1 = y1 = x2 = y2 = 0;
}
