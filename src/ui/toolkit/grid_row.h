// grid_row.h - GRID_ROW, one row of a WM_GRID: its cell objects, height,
// offset from the top of the content, and the column edges of both layouts
// (with and without a scroll bar) cached so that placing cells needs no
// layout work.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/toolkit/screen_object.h"
class WM_STYLE_SET;

// A style gap that reads -1 counts as 0 in row computations.
inline int grid_gap(int16_t gap)
{
    return gap < 0 ? 0 : gap;
}
// The scroll bar's width in a grid style (16 when the style leaves it unset).
int grid_scrollbar_width_of(const WM_STYLE_SET &style);

class GRID_ROW {
public:
    GRID_ROW() = default;
    ~GRID_ROW();
    GRID_ROW(const GRID_ROW &) = delete;
    GRID_ROW &operator=(const GRID_ROW &) = delete;

    // Height including y_spacing; the content below moves with the change.
    void set_height(const WM_STYLE_SET &style, int height_with_spacing);
    // A different count clears the row first; then the columns are laid out.
    void set_columns(int column_count, int width, const int16_t *column_weights,
                     const WM_STYLE_SET &style);
    void layout_columns(int width, const WM_STYLE_SET &style);
    // Row-relative bounds of a column; all zero for a bad column.
    void get_cell_bounds(int column, bool with_scroll_bar, int *top, int *bottom, int *left,
                         int *right) const;
    // Deletes the cell objects and frees the arrays.
    void clear();

    int32_t top_offset(int y_spacing) const { return bottom_offset - height - y_spacing; }
    WM_SCREEN_OBJECT *cell(int column) const
    {
        return column >= 0 && column < static_cast<int>(cells.size()) ? cells[column].get() : nullptr;
    }
    int used_cell_count() const;

    uint8_t selected = 0;
    std::vector<std::unique_ptr<WM_SCREEN_OBJECT>> cells;   // null for an empty cell
    int16_t cell_count = 0;
    int16_t height = 0;        // without y_spacing
    int16_t text_top = 0;
    int16_t text_bottom = 0;
    int32_t bottom_offset = 0;   // height + y_spacing summed down to this row
    std::vector<int16_t> left_edges, left_edges_scrolling;
    std::vector<int16_t> right_edges, right_edges_scrolling;
    std::vector<int16_t> weights;
    int16_t extra_width = 0;   // of the last column
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // on screen, written by the draw
};
