// grid_builders.h - the framed grids most pages show their rows in: a
// background script in a frame style added to the parent, and a grid inset
// in it handed back unadded; and the five value styles of grid cells that
// colour a rating.
#pragma once

#include <cstdint>

class WM_GRID;
class WM_SCREEN_OBJECT;
class WM_STYLE_SET;

// Every builder takes the framed area's inclusive corners in the parent.
// The frame is the parent's child at once; the grid sits one pixel inside
// on the left and top and two on the right and bottom, and is the caller's
// to add and fill. Null when the grid cannot be made (the frame stays).
//
// The full grid: row height (0 the style's line height), columns, widths.
WM_GRID *create_grid_with_background(WM_SCREEN_OBJECT *parent, int left, int top, int right,
                                     int bottom, int row_height, int column_count,
                                     const int16_t *column_widths, const WM_STYLE_SET *grid_style,
                                     const WM_STYLE_SET *scroll_bar_style);
WM_GRID *create_grid_with_beige_background(WM_SCREEN_OBJECT *parent, int left, int top, int right,
                                           int bottom, int row_height, int column_count,
                                           const int16_t *column_widths,
                                           const WM_STYLE_SET *grid_style,
                                           const WM_STYLE_SET *scroll_bar_style);
// The simple grid: columns, widths, and the rows that fill its height.
WM_GRID *create_simple_grid_with_background(WM_SCREEN_OBJECT *parent, int left, int top, int right,
                                            int bottom, int column_count,
                                            const int16_t *column_widths,
                                            int16_t visible_row_count,
                                            const WM_STYLE_SET *grid_style,
                                            const WM_STYLE_SET *scroll_bar_style);
WM_GRID *create_simple_grid_with_beige_background(WM_SCREEN_OBJECT *parent, int left, int top,
                                                  int right, int bottom, int column_count,
                                                  const int16_t *column_widths,
                                                  int16_t visible_row_count,
                                                  const WM_STYLE_SET *grid_style,
                                                  const WM_STYLE_SET *scroll_bar_style);

// "GRID_ENTRY_VERY_LOW_VALUE" to "GRID_ENTRY_VERY_HIGH_VALUE": a 20-80
// rating by 30, 45, 60 and 75, a 1-10 value by 2, 4, 6 and 8 (upper bounds
// inclusive; anything lower is very low).
WM_STYLE_SET *get_rating_grid_entry_style(int16_t value);
WM_STYLE_SET *get_ten_point_grid_entry_style(int16_t value);
