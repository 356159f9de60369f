// grid_builders.cpp - framed grids and the grid cells' value styles.
#include "panels/widgets/grid_builders.h"

#include <new>

#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"

namespace {

// Builds a framed grid in two steps: a frame script is added to the parent, then a slightly
// smaller grid is made for the same area and returned for the caller to add. The public builders
// only choose the frame style and pass the rest to one of two shared helpers, one taking a row
// height and the other a number of visible rows. Separately, the value style functions turn a
// number into one of five cell styles by comparing it with four rising bounds. Nothing is kept
// between calls.
void add_frame(WM_SCREEN_OBJECT *parent, const char *frame_style, int left, int top, int right,
               int bottom)
{
    // A frame that cannot be allocated is simply left out; the grid is still made after it.
    auto *frame = new (std::nothrow)
        WM_SCRIPT(get_style_set(nullptr, frame_style), left, top, right, bottom, "");
    if (frame)
        parent->add_child(frame, true);
}

// Adds the frame before trying the grid, so a null result can leave the parent with a frame and no
// grid. The caller owns the returned grid until it adds it somewhere.
WM_GRID *full_grid(WM_SCREEN_OBJECT *parent, const char *frame_style, int left, int top, int right,
                   int bottom, int row_height, int column_count, const int16_t *column_widths,
                   const WM_STYLE_SET *grid_style, const WM_STYLE_SET *scroll_bar_style)
{
    add_frame(parent, frame_style, left, top, right, bottom);
    // The inset is uneven: a frame from 10 to 109 holds a grid from 11 to 107.
    return new (std::nothrow) WM_GRID(left + 1, top + 1, right - 2, bottom - 2, row_height,
                                      column_count, column_widths, grid_style, scroll_bar_style);
}

// Chooses between two ways of making the grid by the row count. With a positive count the simple
// grid works from the number of rows; with zero or less the ordinary constructor is used with row
// height 0.
WM_GRID *simple_grid(WM_SCREEN_OBJECT *parent, const char *frame_style, int left, int top,
                     int right, int bottom, int column_count, const int16_t *column_widths,
                     int16_t visible_row_count, const WM_STYLE_SET *grid_style,
                     const WM_STYLE_SET *scroll_bar_style)
{
    add_frame(parent, frame_style, left, top, right, bottom);
    // No count keeps the style's row height; the simple grid would make
    // one row fill the whole grid.
    if (visible_row_count <= 0)
        return new (std::nothrow) WM_GRID(left + 1, top + 1, right - 2, bottom - 2, 0,
                                          column_count, column_widths, grid_style,
                                          scroll_bar_style);
    // The factory hands back an owning pointer; release gives that ownership up to the caller, as
    // the plain new in the other branch does.
    return WM_GRID::WM_GRID_simple(grid_style, left + 1, top + 1, right - 2, bottom - 2,
                                   column_count, column_widths, visible_row_count,
                                   scroll_bar_style)
        .release();
}

// Upper bounds of very low, low, medium and high; above the last is very high.
WM_STYLE_SET *graded_entry_style(int16_t value, const int16_t (&bounds)[4])
{
    // One name more than there are bounds, in the same rising order; the grade found below is the
    // index, so the two lists must stay in step.
    static const char *const NAMES[5] = {"GRID_ENTRY_VERY_LOW_VALUE", "GRID_ENTRY_LOW_VALUE",
                                         "GRID_ENTRY_MEDIUM_VALUE", "GRID_ENTRY_HIGH_VALUE",
                                         "GRID_ENTRY_VERY_HIGH_VALUE"};
    int grade = 0;
    // Counts the bounds the value exceeds. With 30, 45, 60 and 75, a value of 45 passes 30 but not
    // 45, so it stops at grade 1, low. The grade test has to come first: at grade 4 there is no
    // bound left to read.
    while (grade < 4 && value > bounds[grade])
        ++grade;
    return get_style_set(nullptr, NAMES[grade]);
}

}   // namespace

WM_GRID *create_grid_with_background(WM_SCREEN_OBJECT *parent, int left, int top, int right,
                                     int bottom, int row_height, int column_count,
                                     const int16_t *column_widths, const WM_STYLE_SET *grid_style,
                                     const WM_STYLE_SET *scroll_bar_style)
{
    return full_grid(parent, "GRID_BACKGROUND", left, top, right, bottom, row_height, column_count,
                     column_widths, grid_style, scroll_bar_style);
}

WM_GRID *create_grid_with_beige_background(WM_SCREEN_OBJECT *parent, int left, int top, int right,
                                           int bottom, int row_height, int column_count,
                                           const int16_t *column_widths,
                                           const WM_STYLE_SET *grid_style,
                                           const WM_STYLE_SET *scroll_bar_style)
{
    return full_grid(parent, "GRID_BEIGE_BACKGROUND", left, top, right, bottom, row_height,
                     column_count, column_widths, grid_style, scroll_bar_style);
}

// Unlike the full grid's builders this takes no row height; a visible_row_count of zero or less
// falls back to the style's.
WM_GRID *create_simple_grid_with_background(WM_SCREEN_OBJECT *parent, int left, int top, int right,
                                            int bottom, int column_count,
                                            const int16_t *column_widths,
                                            int16_t visible_row_count,
                                            const WM_STYLE_SET *grid_style,
                                            const WM_STYLE_SET *scroll_bar_style)
{
    return simple_grid(parent, "GRID_BACKGROUND", left, top, right, bottom, column_count,
                       column_widths, visible_row_count, grid_style, scroll_bar_style);
}

WM_GRID *create_simple_grid_with_beige_background(WM_SCREEN_OBJECT *parent, int left, int top,
                                                  int right, int bottom, int column_count,
                                                  const int16_t *column_widths,
                                                  int16_t visible_row_count,
                                                  const WM_STYLE_SET *grid_style,
                                                  const WM_STYLE_SET *scroll_bar_style)
{
    return simple_grid(parent, "GRID_BEIGE_BACKGROUND", left, top, right, bottom, column_count,
                       column_widths, visible_row_count, grid_style, scroll_bar_style);
}

WM_STYLE_SET *get_rating_grid_entry_style(int16_t value)
{
    // The bounds must rise, because the search stops at the first one not exceeded. 30 is still
    // very low, 75 is high and 76 very high.
    static const int16_t BOUNDS[4] = {30, 45, 60, 75};
    return graded_entry_style(value, BOUNDS);
}

WM_STYLE_SET *get_ten_point_grid_entry_style(int16_t value)
{
    // 8 is still high and 9 very high; zero and negative values come out very low.
    static const int16_t BOUNDS[4] = {2, 4, 6, 8};
    return graded_entry_style(value, BOUNDS);
}
